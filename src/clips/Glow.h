#pragma once

#include <string>

#include "clips/ClipAnim.h"

namespace bingo::clips {

// The flash where a reward token lands. Made from "Prefabs/Animations/glow"; nothing
// plays until createGlow names the reward kind.
class Glow : public ClipAnim {
 public:
  Glow() : ClipAnim("") {}

  std::string labelName;

  // 1 coins, 2 tickets, 3 energy, 4 keys, 5 experience star; any other type plays the
  // file and label already set. The glow removes itself 0.3 s later.
  void createGlow(int type);
  using ClipAnim::removeSelf;
};

}  // namespace bingo::clips
