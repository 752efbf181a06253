#include "dialogs/DialogTemplates.h"

#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"

namespace bingo::dialogs {
namespace {
using platform::GameObject;

// In front of the scenes (z >= 0), behind the round's announcements (-3) and the
// dialogs (-7).
constexpr float kModalDepth = -2.5f;
constexpr platform::Color kModalTint = palette::kBackdrop;

void buildModal(GameObject& root) {
  platform::Engine& engine = root.engine();
  const platform::Camera& cam = engine.camera();
  root.setLocalPosition({cam.position().x, cam.position().y, kModalDepth});
  // The plain square until the dialog art has its own.
  const char* picture =
      engine.resources().spriteFile("dialogs/modal") ? "dialogs/modal" : "ui/white_square";
  auto* sprite = root.addComponent<platform::Sprite>(picture);
  sprite->setColor(kModalTint);
  sprite->setSize(cam.visibleWidth(), cam.visibleHeight());
  // A plain hit area: it takes the touch and does nothing with it.
  root.addComponent<platform::HitArea>(cam.visibleWidth(), cam.visibleHeight());
}
}  // namespace

void registerDialogTemplates(platform::Engine& engine) {
  engine.registerTemplate(kModalTemplate, buildModal);
}

}  // namespace bingo::dialogs
