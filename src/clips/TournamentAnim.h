#pragma once

#include "clips/ClipAnim.h"

namespace bingo::clips {

// The shining trophy of the tournament button.
class TournamentAnim : public ClipAnim {
 public:
  TournamentAnim() : ClipAnim("tournament") {}
  using ClipAnim::removeSelf;

 protected:
  void start() override;
};

}  // namespace bingo::clips
