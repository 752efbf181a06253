#pragma once

#include "clips/MascotClip.h"

namespace bingo::clips {

// Zibbo spinning round.
class SpinAnim : public MascotClip {
 public:
  SpinAnim() : MascotClip("spin-1") {}

 protected:
  void start() override;
};

}  // namespace bingo::clips
