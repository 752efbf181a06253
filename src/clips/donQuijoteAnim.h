#pragma once

#include "clips/MascotClip.h"

namespace bingo::clips {

// Zibbo as a knight on horseback, for the tournament room.
class donQuijoteAnim : public MascotClip {
 public:
  donQuijoteAnim() : MascotClip("donQuijote") {}

 protected:
  void start() override;
};

}  // namespace bingo::clips
