#pragma once

#include "clips/ClipAnim.h"

namespace bingo::clips {

// The fortune wheel turning slowly on its button.
class WheelAnim : public ClipAnim {
 public:
  WheelAnim() : ClipAnim("koleso") {}

 protected:
  void start() override;
};

}  // namespace bingo::clips
