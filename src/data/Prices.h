#pragma once

// What things cost. The label that shows a price and the code that charges it both read
// these, so the two cannot drift apart. The energy and keys shops' coin prices are in
// dialogs/screens/ShopCatalog.h, the store packs' in assets/settings.xml.
namespace bingo::data {

// Tickets for one card, times the room's multiplier.
inline constexpr int kCardTickets = 1;
// Tickets for the three extra balls offered after an early end, times the room's multiplier.
inline constexpr int kExtraBallsTickets = 2;
// Tickets for one check of the called numbers, times the room's multiplier.
inline constexpr int kCheckNumbersTickets = 2;
// Energy for one use of each boost of the round.
inline constexpr int kEnergyBoostEnergy = 1;
inline constexpr int kHintsEnergy = 3;
inline constexpr int kAutoBoostEnergy = 5;

[[nodiscard]] constexpr int extraBallsPrice(int multiplier) {
  return kExtraBallsTickets * multiplier;
}
[[nodiscard]] constexpr int checkNumbersPrice(int multiplier) {
  return kCheckNumbersTickets * multiplier;
}

}  // namespace bingo::data
