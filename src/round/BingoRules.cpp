/*
 * Works out numbers, letters, patterns, card positions and prizes from its arguments, keeping no
 * state but a pattern table that is built once. Chance comes from the stream the caller passes in,
 * so the number and order of draws are part of the behaviour: an added or skipped draw changes
 * what the same seed gives afterwards. Cells are indexed column by column, so a column is five
 * neighbouring cells and a row steps by 5.
 */
#include "round/BingoRules.h"

#include <algorithm>
#include <utility>

#include "platform/RandomStream.h"

namespace bingo::round {

std::array<int, 5> randomColumn(platform::RandomStream& random, int column) {
  std::array<int, 5> numbers{};
  int count = 0;
  while (count < 5) {
    const int n = random.range(15 * column + 1, 15 * column + 15);
    // Only the first count entries are compared, since the rest are still zeros. A repeat is
    // dropped and drawn again; column 2 draws from 31 to 45.
    if (std::find(numbers.begin(), numbers.begin() + count, n) == numbers.begin() + count) {
      numbers[static_cast<std::size_t>(count++)] = n;
    }
  }
  return numbers;
}

CardColumns randomColumns(platform::RandomStream& random) {
  CardColumns columns{};
  for (int c = 0; c < 5; ++c) columns[static_cast<std::size_t>(c)] = randomColumn(random, c);
  return columns;
}

CardCells flattenCard(const CardColumns& columns) {
  CardCells cells{};
  for (std::size_t c = 0; c < 5; ++c) {
    for (std::size_t r = 0; r < 5; ++r) cells[5 * c + r] = columns[c][r];
  }
  // Cell 12 is column 2, row 2; the number drawn for it is overwritten.
  cells[kCentreCell] = kWildNumber;
  return cells;
}

std::vector<int> letterDrawOrder(platform::RandomStream& random, int letter) {
  std::vector<int> order;
  order.reserve(15);
  while (order.size() < 15) {
    const int n = random.range(15 * letter + 1, 15 * letter + 15);
    if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
  }
  return order;
}

int nextBallLetter(platform::RandomStream& random, const std::array<int, 5>& calledPerLetter,
                   int winLetter) {
  const auto left = [&calledPerLetter](int letter) {
    return calledPerLetter[static_cast<std::size_t>(letter)] < 15;
  };
  // The redraw relies on some letter having numbers left; with all five at 15 it would never end.
  int letter = random.range(0, 4);
  while (!left(letter)) letter = random.range(0, 4);
  // This second draw is made only while the win letter has numbers left. With all letters open,
  // the win letter comes up 0.25 + 0.75 * 0.2 = 40% of the time and the others 15% each.
  if (winLetter >= 0 && winLetter <= 4 && left(winLetter) && random.range(0, 99) <= 24) {
    letter = winLetter;
  }
  return letter;
}

void shuffle(std::vector<int>& list, platform::RandomStream& random) {
  for (std::size_t n = list.size(); n >= 2; --n) {
    // The pick may be position n - 1 itself, which a uniform order needs. Lists of 0 or 1 entries
    // are left as they are.
    const auto k = static_cast<std::size_t>(random.range(0, static_cast<int>(n) - 1));
    std::swap(list[k], list[n - 1]);
  }
}

const std::vector<Pattern>& patternsInClaimOrder() {
  static const std::vector<Pattern> patterns = [] {
    std::vector<Pattern> all;
    for (int c = 0; c < 5; ++c) {
      all.push_back(
          {PatternKind::Column, c, {5 * c, 5 * c + 1, 5 * c + 2, 5 * c + 3, 5 * c + 4}, 5});
    }
    for (int r = 0; r < 5; ++r) {
      all.push_back({PatternKind::Row, r, {r, r + 5, r + 10, r + 15, r + 20}, 5});
    }
    all.push_back({PatternKind::Diagonal, 0, {0, 6, 12, 18, 24}, 5});
    all.push_back({PatternKind::Diagonal, 1, {4, 8, 12, 16, 20}, 5});
    // The fifth cell is filler; size 4 keeps firstCompletePattern from reading it.
    all.push_back({PatternKind::Corners, 0, {0, 20, 4, 24, 0}, 4});
    return all;
  }();
  return patterns;
}

// The centre has no special standing here: the caller must mark it as counting. When several
// patterns are complete, columns win over rows, then diagonals, then corners.
std::optional<Pattern> firstCompletePattern(const std::array<bool, kCellCount>& counts) {
  for (const Pattern& p : patternsInClaimOrder()) {
    bool complete = true;
    for (int i = 0; i < p.size && complete; ++i) {
      complete = counts[static_cast<std::size_t>(p.cells[static_cast<std::size_t>(i)])];
    }
    if (complete) return p;
  }
  return std::nullopt;
}

CardPlacement cardLayout(int count, bool fullUI) {
  CardPlacement layout;
  if (count <= 0) return layout;
  float x0 = 0;
  float dx = 0;
  float y1 = 0;
  float y2 = 0;
  float s = 1;
  if (count == 1) {
    y1 = -0.45f;
    s = 1.8f;
  } else if (count == 2) {
    x0 = fullUI ? -1.6f : -1.9f;
    dx = fullUI ? 3.4f : 4.35f;
    y1 = -0.45f;
    s = fullUI ? 1.4f : 1.8f;
  } else if (count <= 4) {
    x0 = fullUI ? -1.5f : -1.9f;
    dx = fullUI ? 3.3f : 4.35f;
    y1 = fullUI ? 1.3f : -0.45f;
    // The lower row leaves its BINGO buttons a finger's height above the boost bar.
    y2 = fullUI ? -1.95f : -9.0f;
    s = fullUI ? 1.1f : 1.8f;
  }
  // Counts above four never come from card selection; they would all sit at the origin.
  layout.scale = s;
  float x = x0;
  float y = y1;
  for (int i = 0; i < count; ++i) {
    layout.positions.push_back({x, y, -0.01f});
    // The row wraps after the second card: four full cards stand at x -1.5 and 1.8, first at y 1.3
    // and then at -1.95.
    if (i == 1) {
      x = x0;
      y = y2;
    } else {
      x += dx;
    }
  }
  return layout;
}

int startingPrizeCode(platform::RandomStream& random) {
  // 71 of the 101 values give a crate outright; the other 30 split evenly over codes 778 to 780,
  // which adds 10 for the crate.
  if (random.range(0, 100) < 71) return kPrizeCrate;
  return kPrizeCoin + random.range(0, 2);
}

int energyBoostGift(platform::RandomStream& random, bool cardHasInstant) {
  if (random.range(1, 15) <= 3) return kWildNumber;
  // Drawn whether or not the card can take it, so one seed gives the same later draws.
  if (random.range(1, 100) <= 3 && !cardHasInstant) return kPrizeInstant;
  return kPrizeCoin + random.range(0, 2);
}

std::optional<PlacePrize> placePrize(int placeIndex, int themeMultiplier) {
  switch (placeIndex) {
    case 0:
      // The multiplier raises only the tickets: place 1 at multiplier 3 gives 40 coins and 12
      // tickets.
      return PlacePrize{50, 5 * themeMultiplier};
    case 1:
      return PlacePrize{40, 4 * themeMultiplier};
    case 2:
      return PlacePrize{30, 3 * themeMultiplier};
    default:
      return std::nullopt;
  }
}

const char* letterName(int letter) {
  static constexpr std::array<const char*, 5> kLetters{"B", "I", "N", "G", "O"};
  return letter >= 0 && letter < 5 ? kLetters[static_cast<std::size_t>(letter)] : "?";
}

}  // namespace bingo::round
