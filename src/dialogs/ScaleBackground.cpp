/*
 * Scales a sprite's object, each axis on its own, until the picture fills the camera's view.
 */
#include "dialogs/ScaleBackground.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Sprite.h"

namespace bingo::dialogs {

void ScaleBackground::awake() {
  background = gameObject().getComponent<platform::Sprite>();
  apply();
}

void ScaleBackground::apply() {
  if (background == nullptr) return;
  if (pixelPerMeter <= 0 || width <= 0 || height <= 0) {
    platform::Log::warning("ScaleBackground on " + gameObject().name() + " has no picture size");
    return;
  }
  const platform::Camera& cam = engine().camera();
  // A 1280 pixel picture at 100 pixels per unit is 12.8 units wide; a 16 unit view gives 16 / 12.8
  // = 1.25.
  background->gameObject().setLocalScale({cam.visibleWidth() / (width / pixelPerMeter),
                                          cam.visibleHeight() / (height / pixelPerMeter), 0.0f});
}

}  // namespace bingo::dialogs
