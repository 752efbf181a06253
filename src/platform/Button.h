#pragma once

#include "platform/Behaviour.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace bingo::platform {

// A touchable rectangle centred on its object (world units at scale 1). The
// front-most area under the pointer (smallest world z) takes the touch, so an area
// also swallows touches meant for what lies behind it (a dialog's backdrop).
class HitArea : public Behaviour {
 public:
  HitArea() = default;
  HitArea(float width, float height) : width_(width), height_(height) {}

  void setSize(float width, float height) {
    width_ = width;
    height_ = height;
  }
  [[nodiscard]] float width() const { return width_; }
  [[nodiscard]] float height() const { return height_; }
  // Moves the area's centre up or down from the object's (local units), so a touch area
  // can grow away from a neighbour it must not cover.
  void setOffsetY(float offset) { offsetY_ = offset; }
  [[nodiscard]] float offsetY() const { return offsetY_; }
  [[nodiscard]] bool contains(Vec3 world) const;

  // Called by the engine's input handling.
  virtual void pointerDown() {}
  virtual void pointerUp(bool /*stillInside*/) {}

 private:
  float width_ = 1;
  float height_ = 1;
  float offsetY_ = 0;
};

// A touch button: press and release on it raise onClick while its switch is on. It
// shrinks a little while held.
class Button : public HitArea {
 public:
  using HitArea::HitArea;

  Event onClick;

  [[nodiscard]] bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  void pointerDown() override;
  void pointerUp(bool stillInside) override;

 protected:
  void onDisable() override;

 private:
  bool interactable_ = true;
  bool held_ = false;
};

}  // namespace bingo::platform
