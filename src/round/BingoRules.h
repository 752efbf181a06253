#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/Math.h"

namespace bingo::platform {
class RandomStream;
}

// The plain rules of a bingo round, apart from any scene: numbers, patterns, layouts
// and prize tables.
namespace bingo::round {

inline constexpr int kWildNumber = 777;
inline constexpr int kPrizeCoin = 778;
inline constexpr int kPrizeTicket = 779;
inline constexpr int kPrizeCrate = 780;
inline constexpr int kPrizeInstant = 781;
inline constexpr int kCellCount = 25;
inline constexpr int kCentreCell = 12;

// Five columns of five numbers; column c holds distinct numbers of 15c+1 ... 15c+15.
using CardColumns = std::array<std::array<int, 5>, 5>;
// Cells flattened column by column (index = 5 * column + row).
using CardCells = std::array<int, kCellCount>;

[[nodiscard]] std::array<int, 5> randomColumn(platform::RandomStream& random, int column);
[[nodiscard]] CardColumns randomColumns(platform::RandomStream& random);
// The columns one after the other, with the wild number in the centre.
[[nodiscard]] CardCells flattenCard(const CardColumns& columns);

// A uniformly random order of a letter's 15 numbers, drawn the caller's way: draw
// until a new number comes up.
[[nodiscard]] std::vector<int> letterDrawOrder(platform::RandomStream& random, int letter);

// The caller's letter for the next ball, from how many numbers of each letter have been
// called (15: none left; one letter always has some): uniform among the letters with
// numbers left; then, while the win letter (0..4, or -1 for none) has numbers left, the
// win letter one time in four.
[[nodiscard]] int nextBallLetter(platform::RandomStream& random,
                                 const std::array<int, 5>& calledPerLetter, int winLetter);

// Fisher-Yates, one swap per position from the end.
void shuffle(std::vector<int>& list, platform::RandomStream& random);

enum class PatternKind { Column, Row, Diagonal, Corners };
struct Pattern {
  PatternKind kind;
  int index;  // column, row or diagonal number; 0 for the corners
  std::array<int, 5> cells;
  int size;  // 4 for the corners
};
// Every pattern in the order a claim tests them.
[[nodiscard]] const std::vector<Pattern>& patternsInClaimOrder();
// The first complete pattern, where `counts` says which cells count.
[[nodiscard]] std::optional<Pattern> firstCompletePattern(
    const std::array<bool, kCellCount>& counts);

// Where addTickets places each card, and at which scale.
struct CardPlacement {
  std::vector<platform::Vec3> positions;
  float scale = 1;
};
[[nodiscard]] CardPlacement cardLayout(int count, bool fullUI);

// A starting prize: crate 81/101, coin and ticket 10/101 each.
[[nodiscard]] int startingPrizeCode(platform::RandomStream& random);

// The energy boost's gift to one card: the wild number for one card in five; otherwise
// instant bingo 3/100 (when the card has none yet), else coin, ticket or crate alike.
[[nodiscard]] int energyBoostGift(platform::RandomStream& random, bool cardHasInstant);

struct PlacePrize {
  int coins;
  int tickets;
};
// The winners panel's prize for a place index 0..2 (nothing beyond).
[[nodiscard]] std::optional<PlacePrize> placePrize(int placeIndex, int themeMultiplier);

[[nodiscard]] const char* letterName(int letter);

}  // namespace bingo::round
