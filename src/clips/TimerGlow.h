#pragma once

#include "clips/ClipAnim.h"

namespace bingo::clips {

// The ring pulsing round a timer that has run out.
class TimerGlow : public ClipAnim {
 public:
  TimerGlow() : ClipAnim("timerGlow") {}
  using ClipAnim::removeSelf;

 protected:
  void start() override;
};

}  // namespace bingo::clips
