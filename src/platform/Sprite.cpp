/*
 * Stores what a picture should look like; each setter here calls the engine's markChanged() after
 * its change, even when the value stays the same.
 */
#include "platform/Sprite.h"

#include "platform/Engine.h"

namespace bingo::platform {

void Sprite::setSpriteName(std::string name) {
  name_ = std::move(name);
  engine().markChanged();
}

void Sprite::setColor(Color c) {
  color_ = c;
  engine().markChanged();
}

void Sprite::setAlpha(float alpha) {
  const float a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
  // Adding 0.5 rounds to nearest: alpha 0.5 gives 127.5 + 0.5 = 128.
  color_.a = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
  engine().markChanged();
}

void Sprite::setSize(float width, float height) {
  width_ = width;
  height_ = height;
  engine().markChanged();
}

Vec3 Sprite::size() const {
  // Both sides must be positive, so setSize(3, 0) still yields the sprite's own size.
  if (width_ > 0 && height_ > 0) return {width_, height_, 0};
  return engine().resources().spriteSize(name_);
}

void Sprite::setFillAmount(float amount) {
  fill_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
  engine().markChanged();
}

void Sprite::setFlipX(bool flip) {
  flipX_ = flip;
  engine().markChanged();
}

}  // namespace bingo::platform
