#pragma once

#include "clips/ClipAnim.h"

namespace bingo::clips {

// The spinning ball of a loading screen; it stands still until playAction.
class LoadingAnim : public ClipAnim {
 public:
  LoadingAnim() : ClipAnim("loading") {}
  void playAction();
  using ClipAnim::removeSelf;

 protected:
  void start() override;
};

}  // namespace bingo::clips
