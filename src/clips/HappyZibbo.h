#pragma once

#include "clips/MascotClip.h"

namespace bingo::clips {

// Zibbo bouncing for joy.
class HappyZibbo : public MascotClip {
 public:
  HappyZibbo() : MascotClip("happy") {}

 protected:
  void start() override;
};

}  // namespace bingo::clips
