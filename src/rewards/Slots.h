#pragma once

#include "platform/Event.h"

namespace bingo::rewards {

// The slot machine beside the card selection. Card selection waits for its spin to stop
// before the round loads; the machine itself raises the event when it is built.
struct Slots {
  static platform::Event onStopSpin;
};

}  // namespace bingo::rewards
