/*
 * Plays one-shot effects: each start sets off a movement or growth together with a fade of the
 * same length, and the end of the fade destroys the object.
 */
#include "round/Effects.h"

#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Sprite.h"

namespace bingo::round {

void FloatAway::start() {
  platform::GameObject& obj = gameObject();
  const platform::Vec3 p = obj.localPosition();
  auto* label = obj.getComponentInChildren<platform::Label>();
  engine()
      .tweens()
      .moveLocal(obj, {p.x, p.y + rise_, p.z}, seconds_)
      .setEase(platform::Ease::EaseOutQuad);
  // Dividing by 0.4 makes the fade begin at exactly 1, so there is no jump; a value of 0.2 gives
  // alpha 0.5.
  engine()
      .tweens()
      .value(obj, 1, 0, seconds_,
             [label](float a) {
               // Stays solid for most of the way, then fades.
               if (label != nullptr) label->setAlpha(a > 0.4f ? 1.0f : a / 0.4f);
             })
      .setOnComplete([this] { engine().destroy(&gameObject()); });
}

void StampSplash::start() {
  platform::GameObject& obj = gameObject();
  auto* sprite = obj.getComponentInChildren<platform::Sprite>();
  // Read before the shrink below, so both ends refer to the object's own scale: it grows from 0.6
  // to 1.5 times that.
  const platform::Vec3 s = obj.localScale();
  obj.setLocalScale(s * 0.6f);
  engine().tweens().scaleLocal(obj, s * 1.5f, 0.35f).setEase(platform::Ease::EaseOutQuad);
  engine()
      .tweens()
      .value(obj, 0.8f, 0, 0.35f,
             [sprite](float a) {
               if (sprite != nullptr) sprite->setAlpha(a);
             })
      .setOnComplete([this] { engine().destroy(&gameObject()); });
}

}  // namespace bingo::round
