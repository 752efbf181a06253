#pragma once

#include "clips/ClipAnim.h"

namespace bingo::clips {

// A spinning star; it stands still until playAction.
class testAnim : public ClipAnim {
 public:
  testAnim() : ClipAnim("TETS3") {}
  void playAction();
  using ClipAnim::removeSelf;

 protected:
  void start() override;
};

}  // namespace bingo::clips
