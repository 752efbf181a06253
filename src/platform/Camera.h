/*
 * Converts between world units and screen pixels for a view of fixed height, using only the screen
 * size and the camera's position. Nothing is cached, so a change to either counts from the next
 * call.
 */
#pragma once

#include "platform/Math.h"

namespace bingo::platform {

// The orthographic 2D camera: 10 world units of height fill the screen, the width
// follows the aspect ratio. Screen pixels have y pointing down.
class Camera {
 public:
  void setScreen(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void setPosition(Vec3 p) { position_ = p; }
  [[nodiscard]] Vec3 position() const { return position_; }

  [[nodiscard]] int screenWidth() const { return width_; }
  [[nodiscard]] int screenHeight() const { return height_; }
  [[nodiscard]] float visibleHeight() const { return kVisibleHeight; }
  [[nodiscard]] float visibleWidth() const {
    // At 1280x720 this is 10 * 1280 / 720, about 17.8 units. The height must not be 0.
    return kVisibleHeight * static_cast<float>(width_) / static_cast<float>(height_);
  }
  [[nodiscard]] float pixelsPerUnit() const { return static_cast<float>(height_) / kVisibleHeight; }
  [[nodiscard]] float left() const { return position_.x - visibleWidth() / 2; }
  [[nodiscard]] float right() const { return position_.x + visibleWidth() / 2; }
  [[nodiscard]] float top() const { return position_.y + kVisibleHeight / 2; }
  [[nodiscard]] float bottom() const { return position_.y - kVisibleHeight / 2; }

  void worldToScreen(Vec3 w, float& px, float& py) const {
    // With the default screen and the camera at the origin, world (1, 2) lands at 72 + 640 = 712
    // across and 360 - 144 = 216 down.
    px = (w.x - position_.x) * pixelsPerUnit() + static_cast<float>(width_) / 2;
    py = static_cast<float>(height_) / 2 - (w.y - position_.y) * pixelsPerUnit();
  }
  [[nodiscard]] Vec3 screenToWorld(float px, float py) const {
    // The inverse of worldToScreen: pixel (712, 216) gives (1, 2) again. Depth is lost, so z comes
    // back as 0.
    return {(px - static_cast<float>(width_) / 2) / pixelsPerUnit() + position_.x,
            (static_cast<float>(height_) / 2 - py) / pixelsPerUnit() + position_.y, 0};
  }

 private:
  static constexpr float kVisibleHeight = 10.0f;
  Vec3 position_;
  int width_ = 1280;
  int height_ = 720;
};

}  // namespace bingo::platform
