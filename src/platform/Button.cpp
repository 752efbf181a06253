/*
 * Tests touches against a scaled rectangle and turns a press followed by a release inside it into
 * a click.
 */
#include "platform/Button.h"

namespace bingo::platform {
namespace {
constexpr float kPressedScale = 0.93f;
}

bool HitArea::contains(Vec3 world) const {
  const Vec3 scale = gameObject().worldScale();
  Vec3 centre = gameObject().worldPosition();
  centre.y += offsetY_ * scale.y;
  // A mirrored object has a negative scale, so the sign is dropped: width 2 at scale -1.5 gives a
  // half width of 1.5.
  const float halfW = width_ * (scale.x < 0 ? -scale.x : scale.x) / 2;
  const float halfH = height_ * (scale.y < 0 ? -scale.y : scale.y) / 2;
  return world.x >= centre.x - halfW && world.x <= centre.x + halfW &&
         world.y >= centre.y - halfH && world.y <= centre.y + halfH;
}

void Button::pointerDown() {
  if (!interactable_) return;
  held_ = true;
  gameObject().setDisplayScale(kPressedScale);
}

void Button::pointerUp(bool stillInside) {
  const bool wasHeld = held_;
  held_ = false;
  gameObject().setDisplayScale(1.0f);
  if (wasHeld && stillInside && interactable_ && isActiveAndEnabled()) onClick.invoke();
}

void Button::onDisable() {
  // Forgets a press cut short by hiding, so a later release cannot click.
  held_ = false;
  gameObject().setDisplayScale(1.0f);
}

}  // namespace bingo::platform
