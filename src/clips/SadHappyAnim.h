#pragma once

#include "clips/MascotClip.h"

namespace bingo::clips {

// Zibbo who can be sad or happy, starting happy.
class SadHappyAnim : public MascotClip {
 public:
  SadHappyAnim() : MascotClip("sadHappy3") {}

 protected:
  void start() override;
};

}  // namespace bingo::clips
