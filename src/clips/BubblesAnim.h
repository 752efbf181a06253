#pragma once

#include "clips/ClipAnim.h"

namespace bingo::clips {

// The bubbles on the gameplay energy bar.
class BubblesAnim : public ClipAnim {
 public:
  BubblesAnim() : ClipAnim("bubbles") {}
  // Bubbles rising while the energy bar runs back.
  void playAction();
  // The last bubbles pop when the bar is full.
  void playBubblesEnd();
  using ClipAnim::removeSelf;

 protected:
  void start() override;
};

}  // namespace bingo::clips
