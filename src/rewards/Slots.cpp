/*
 * Storage for one static event, shared by its raisers and listeners.
 */
#include "rewards/Slots.h"

namespace bingo::rewards {

platform::Event Slots::onStopSpin;

}  // namespace bingo::rewards
