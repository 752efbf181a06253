#pragma once

#include "clips/MascotClip.h"

namespace bingo::clips {

// Zibbo drooping with a tear, sighing every few seconds.
class SadZibbo : public MascotClip {
 public:
  SadZibbo() : MascotClip("sad") {}

 protected:
  void start() override;
};

}  // namespace bingo::clips
