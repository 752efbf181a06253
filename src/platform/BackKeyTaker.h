#pragma once

#include <functional>

#include "platform/Behaviour.h"

namespace bingo::platform {

// An overlay that answers the back key itself, as a full-screen sheet of the system
// would. While its object is active, the front-most taker (smallest world z, later in
// the tree on a tie) gets the key at the frame's beginning and nothing else of the game
// sees it that frame: no dialog closes under it, no scene acts on it.
class BackKeyTaker : public Behaviour {
 public:
  BackKeyTaker() = default;
  explicit BackKeyTaker(std::function<void()> action) : onBack(std::move(action)) {}

  std::function<void()> onBack;
};

}  // namespace bingo::platform
