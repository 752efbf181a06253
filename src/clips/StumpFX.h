#pragma once

#include "clips/ClipAnim.h"

namespace bingo::clips {

// The ink splash on a daubed card cell; it removes itself when done.
class StumpFX : public ClipAnim {
 public:
  StumpFX() : ClipAnim("stumpFx") {}
  using ClipAnim::removeSelf;

 protected:
  void start() override;
};

}  // namespace bingo::clips
