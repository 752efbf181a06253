#pragma once

#include <deque>

#include "platform/Math.h"

namespace bingo::platform {

// The primary pointer and the back key, as the frame sees them. Back ends (and the
// script interface) queue raw events; the engine takes at most one pointer change per
// frame so that "pressed this frame" and "released this frame" mean what they say.
class Input {
 public:
  void queuePress(float x, float y) { queue_.push_back({true, x, y}); }
  void queueRelease(float x, float y) { queue_.push_back({false, x, y}); }
  void queueMove(float x, float y) {
    x_ = x;
    y_ = y;
  }
  void queueBack() { backQueued_ = true; }

  [[nodiscard]] bool pointerHeld() const { return held_; }
  [[nodiscard]] bool pressedThisFrame() const { return pressed_; }
  [[nodiscard]] bool releasedThisFrame() const { return released_; }
  [[nodiscard]] float pointerX() const { return x_; }
  [[nodiscard]] float pointerY() const { return y_; }
  // The back key (Escape on a desktop) was released this frame.
  [[nodiscard]] bool backReleased() const { return back_; }
  // An overlay took this frame's back key: nothing else sees it.
  void takeBack() { back_ = false; }
  [[nodiscard]] bool hasQueued() const { return !queue_.empty() || backQueued_; }

  struct Change {
    bool press;
    float x;
    float y;
  };
  // Called by the engine at the start of a frame; returns the pointer change to handle.
  bool beginFrame(Change& change) {
    pressed_ = released_ = false;
    back_ = backQueued_;
    backQueued_ = false;
    if (queue_.empty()) return false;
    change = queue_.front();
    queue_.pop_front();
    x_ = change.x;
    y_ = change.y;
    held_ = change.press;
    (change.press ? pressed_ : released_) = true;
    return true;
  }

 private:
  std::deque<Change> queue_;
  bool backQueued_ = false;
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  bool back_ = false;
  float x_ = 0;
  float y_ = 0;
};

}  // namespace bingo::platform
