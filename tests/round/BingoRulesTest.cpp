#include "round/BingoRules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace bingo::round {
namespace {

using Counts = std::array<bool, kCellCount>;

Counts only(std::initializer_list<int> cells) {
  Counts counts{};
  for (int c : cells) counts[static_cast<std::size_t>(c)] = true;
  return counts;
}

struct PatternCase {
  const char* name;
  std::initializer_list<int> cells;
  PatternKind kind;
  int index;
};

// Cells are numbered column by column: 5 * column + row.
const PatternCase kPatterns[] = {
    {"column B", {0, 1, 2, 3, 4}, PatternKind::Column, 0},
    {"column N", {10, 11, 12, 13, 14}, PatternKind::Column, 2},
    {"column O", {20, 21, 22, 23, 24}, PatternKind::Column, 4},
    {"top row", {0, 5, 10, 15, 20}, PatternKind::Row, 0},
    {"middle row", {2, 7, 12, 17, 22}, PatternKind::Row, 2},
    {"bottom row", {4, 9, 14, 19, 24}, PatternKind::Row, 4},
    {"diagonal from top left", {0, 6, 12, 18, 24}, PatternKind::Diagonal, 0},
    {"diagonal from bottom left", {4, 8, 12, 16, 20}, PatternKind::Diagonal, 1},
    {"four corners", {0, 4, 20, 24}, PatternKind::Corners, 0},
};

TEST(BingoRules, EachPatternCompletesAloneAndNotWithACellMissing) {
  for (const PatternCase& p : kPatterns) {
    const auto found = firstCompletePattern(only(p.cells));
    ASSERT_TRUE(found) << p.name;
    EXPECT_EQ(found->kind, p.kind) << p.name;
    EXPECT_EQ(found->index, p.index) << p.name;
    for (int missing : p.cells) {
      Counts counts = only(p.cells);
      counts[static_cast<std::size_t>(missing)] = false;
      EXPECT_FALSE(firstCompletePattern(counts)) << p.name << " without cell " << missing;
    }
  }
}

TEST(BingoRules, ClaimOrderIsColumnsRowsDiagonalsCorners) {
  // Column O, the bottom row, a diagonal and the corners all at once: the column wins.
  const auto all = firstCompletePattern(only({20, 21, 22, 23, 24, 4, 9, 14, 19, 0, 6, 12, 18}));
  ASSERT_TRUE(all);
  EXPECT_EQ(all->kind, PatternKind::Column);
  EXPECT_EQ(all->index, 4);
  // Corners plus the diagonal: the diagonal comes first.
  const auto diag = firstCompletePattern(only({0, 4, 20, 24, 6, 12, 18}));
  ASSERT_TRUE(diag);
  EXPECT_EQ(diag->kind, PatternKind::Diagonal);
}

TEST(BingoRules, NoPatternInAnEmptyOrScatteredCard) {
  EXPECT_FALSE(firstCompletePattern(Counts{}));
  // All but the top-left diagonal and one more cell: every line and the corners miss one.
  EXPECT_FALSE(firstCompletePattern(
      only({1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 21, 23})));
}

}  // namespace
}  // namespace bingo::round
