#pragma once

#include "clips/ClipAnim.h"

namespace bingo::clips {

// The slot machine's combination symbols pulsing.
class Combinations : public ClipAnim {
 public:
  Combinations() : ClipAnim("combinations") {}

 protected:
  void start() override;
};

}  // namespace bingo::clips
