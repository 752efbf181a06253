#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "round/BingoRules.h"

namespace bingo::platform {
class Engine;
}

namespace bingo::round {

// What the player's round looked like when it ended, kept with the engine so the results
// (in the next scene) can show it back: a copy of the round's own state, never a rule.
struct CardRecord {
  CardCells numbers{};
  std::array<bool, kCellCount> daubed{};
  std::array<bool, kCellCount> counted{};
  bool badClaim = false;
};

struct RoundRecord {
  std::vector<int> calls;  // in call order
  std::vector<CardRecord> cards;
  bool present = false;

  [[nodiscard]] static RoundRecord& of(platform::Engine& engine);
  // Copies the running round's balls and cards; the round's scene must still be loaded.
  static void capture(platform::Engine& engine);

  [[nodiscard]] bool wasCalled(int number) const;
};

// "B4", "N38" ...; the free centre reads "FREE".
[[nodiscard]] std::string ballName(int number);
// The calls, so many to a line.
[[nodiscard]] std::string callsText(const std::vector<int>& calls, int perLine);
// A bad claim's nearest line: the pattern with the fewest cells that did not count
// (the first in claim order on a tie).
[[nodiscard]] Pattern nearestPattern(const CardRecord& card);
[[nodiscard]] std::string patternName(const Pattern& pattern);
// The lines a card's part of the details page shows.
[[nodiscard]] std::vector<std::string> cardLines(const RoundRecord& round, std::size_t index);

}  // namespace bingo::round
