// The round's random rules, drawn many times over fixed seeds and held against their
// tables: a changed range, order, shuffle or prize table shows here even when no single
// round would notice it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "platform/RandomStream.h"
#include "round/BingoRules.h"

namespace bingo::round {
namespace {

using Random = platform::RandomStream;

// A chi-square limit that a fair draw passes except about once in a million (Wilson and
// Hilferty's approximation of the quantile): no flake on any seed, yet far below what a
// changed table gives over thousands of draws.
double chiSquareLimit(int degreesOfFreedom) {
  const double k = degreesOfFreedom;
  const double z = 4.75;
  const double a = 2.0 / (9.0 * k);
  return k * std::pow(1.0 - a + z * std::sqrt(a), 3.0);
}

// Counts by outcome against the chances each outcome should have.
double chiSquare(const std::map<int, int>& counts, const std::map<int, double>& chances) {
  int total = 0;
  for (const auto& [outcome, n] : counts) total += n;
  double sum = 0;
  for (const auto& [outcome, chance] : chances) {
    const double expected = chance * total;
    const auto it = counts.find(outcome);
    const double seen = it == counts.end() ? 0.0 : it->second;
    sum += (seen - expected) * (seen - expected) / expected;
  }
  return sum;
}

// Every seen outcome must be one of the table's.
void expectOnlyTableOutcomes(const std::map<int, int>& counts,
                             const std::map<int, double>& chances) {
  for (const auto& [outcome, n] : counts) {
    EXPECT_TRUE(chances.contains(outcome)) << "outcome " << outcome << " seen " << n << " times";
  }
}

const std::array<std::uint64_t, 3> kSeeds{1, 21, 2026};

TEST(RuleDraws, CardColumnsHoldFiveDistinctNumbersOfTheirRangeAndReachAllOfIt) {
  for (const std::uint64_t seed : kSeeds) {
    Random random(seed);
    std::array<std::set<int>, 5> seen;
    for (int card = 0; card < 400; ++card) {
      const CardColumns columns = randomColumns(random);
      for (int c = 0; c < 5; ++c) {
        const auto& column = columns[static_cast<std::size_t>(c)];
        const std::set<int> distinct(column.begin(), column.end());
        EXPECT_EQ(distinct.size(), 5u) << "seed " << seed << " column " << c;
        for (const int n : column) {
          EXPECT_GE(n, 15 * c + 1) << "column " << c;
          EXPECT_LE(n, 15 * c + 15) << "column " << c;
          seen[static_cast<std::size_t>(c)].insert(n);
        }
      }
      const CardCells cells = flattenCard(columns);
      EXPECT_EQ(cells[kCentreCell], kWildNumber);
      EXPECT_EQ(cells[5 * 4 + 3], columns[4][3]);
    }
    // Over 400 cards every number of every column turns up: both ends of each range.
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(seen[static_cast<std::size_t>(c)].size(), 15u)
          << "seed " << seed << " column " << c;
      EXPECT_EQ(*seen[static_cast<std::size_t>(c)].begin(), 15 * c + 1);
      EXPECT_EQ(*seen[static_cast<std::size_t>(c)].rbegin(), 15 * c + 15);
    }
  }
}

TEST(RuleDraws, EachLetterDrawOrderIsAFairPermutationOfItsFifteenNumbers) {
  for (const std::uint64_t seed : kSeeds) {
    Random random(seed);
    for (int letter = 0; letter < 5; ++letter) {
      // Which number comes first: each of the 15 alike.
      std::map<int, int> first;
      std::map<int, double> chances;
      for (int n = 15 * letter + 1; n <= 15 * letter + 15; ++n) chances[n] = 1.0 / 15.0;
      for (int round = 0; round < 1500; ++round) {
        std::vector<int> order = letterDrawOrder(random, letter);
        ++first[order.front()];
        std::sort(order.begin(), order.end());
        std::vector<int> all(15);
        std::iota(all.begin(), all.end(), 15 * letter + 1);
        ASSERT_EQ(order, all) << "seed " << seed << " letter " << letter;
      }
      EXPECT_LT(chiSquare(first, chances), chiSquareLimit(14))
          << "seed " << seed << " letter " << letter;
    }
  }
}

TEST(RuleDraws, BallLettersAreFairAmongThoseLeftAndTheWinLetterGetsAQuarterMore) {
  struct Case {
    const char* name;
    std::array<int, 5> called;
    int winLetter;
    std::map<int, double> chances;
  };
  const Case cases[] = {
      {"no win letter", {0, 0, 0, 0, 0}, -1, {{0, 0.2}, {1, 0.2}, {2, 0.2}, {3, 0.2}, {4, 0.2}}},
      {"letters used up", {15, 3, 15, 0, 15}, -1, {{1, 0.5}, {3, 0.5}}},
      // 0.25 + 0.75 / 5 for the win letter, 0.75 / 5 for each other one.
      {"win letter G", {0, 0, 0, 0, 0}, 3, {{0, 0.15}, {1, 0.15}, {2, 0.15}, {3, 0.4}, {4, 0.15}}},
      {"win letter with two left", {15, 15, 15, 7, 2}, 4, {{3, 0.375}, {4, 0.625}}},
      {"win letter used up", {0, 15, 0, 0, 0}, 1, {{0, 0.25}, {2, 0.25}, {3, 0.25}, {4, 0.25}}},
  };
  for (const Case& c : cases) {
    for (const std::uint64_t seed : kSeeds) {
      Random random(seed);
      std::map<int, int> counts;
      for (int i = 0; i < 8000; ++i) ++counts[nextBallLetter(random, c.called, c.winLetter)];
      expectOnlyTableOutcomes(counts, c.chances);
      EXPECT_LT(chiSquare(counts, c.chances),
                chiSquareLimit(static_cast<int>(c.chances.size()) - 1))
          << c.name << ", seed " << seed;
    }
  }
}

TEST(RuleDraws, ShuffleGivesAPermutationWithEveryItemEquallyLikelyInEveryPlace) {
  for (const std::uint64_t seed : kSeeds) {
    Random random(seed);
    // counts[item][place]
    std::array<std::array<int, 5>, 5> counts{};
    constexpr int kShuffles = 20000;
    for (int i = 0; i < kShuffles; ++i) {
      std::vector<int> list{0, 1, 2, 3, 4};
      shuffle(list, random);
      std::vector<int> sorted = list;
      std::sort(sorted.begin(), sorted.end());
      ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4})) << "seed " << seed;
      for (std::size_t place = 0; place < 5; ++place) {
        ++counts[static_cast<std::size_t>(list[place])][place];
      }
    }
    double sum = 0;
    const double expected = kShuffles / 5.0;
    for (const auto& item : counts) {
      for (const int n : item) sum += (n - expected) * (n - expected) / expected;
    }
    // Rows and columns each add up to the shuffles: (5 - 1) * (5 - 1) free cells.
    EXPECT_LT(sum, chiSquareLimit(16)) << "seed " << seed;
  }
  // One item, or none, is left as it is.
  Random random(1);
  std::vector<int> one{7};
  shuffle(one, random);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> none;
  shuffle(none, random);
  EXPECT_TRUE(none.empty());
}

TEST(RuleDraws, StartingPrizesFollowTheirTable) {
  // Crate 81/101, coin and ticket 10/101 each, never an instant bingo.
  const std::map<int, double> table{
      {kPrizeCrate, 81.0 / 101.0}, {kPrizeCoin, 10.0 / 101.0}, {kPrizeTicket, 10.0 / 101.0}};
  for (const std::uint64_t seed : kSeeds) {
    Random random(seed);
    std::map<int, int> counts;
    for (int i = 0; i < 10100; ++i) ++counts[startingPrizeCode(random)];
    expectOnlyTableOutcomes(counts, table);
    EXPECT_LT(chiSquare(counts, table), chiSquareLimit(2)) << "seed " << seed;
  }
}

TEST(RuleDraws, EnergyBoostGiftsFollowTheirTable) {
  // A wild cell for one card in five; otherwise instant bingo 3/100 unless the card has
  // one, the rest coin, ticket and crate alike.
  const double rest = 4.0 / 5.0;
  const std::map<int, double> withoutInstant{{kWildNumber, 0.2},
                                             {kPrizeInstant, rest * 0.03},
                                             {kPrizeCoin, rest * 0.97 / 3},
                                             {kPrizeTicket, rest * 0.97 / 3},
                                             {kPrizeCrate, rest * 0.97 / 3}};
  const std::map<int, double> withInstant{{kWildNumber, 0.2},
                                          {kPrizeCoin, rest / 3},
                                          {kPrizeTicket, rest / 3},
                                          {kPrizeCrate, rest / 3}};
  for (const bool hasInstant : {false, true}) {
    const auto& table = hasInstant ? withInstant : withoutInstant;
    for (const std::uint64_t seed : kSeeds) {
      Random random(seed);
      std::map<int, int> counts;
      for (int i = 0; i < 20000; ++i) ++counts[energyBoostGift(random, hasInstant)];
      expectOnlyTableOutcomes(counts, table);
      EXPECT_LT(chiSquare(counts, table), chiSquareLimit(static_cast<int>(table.size()) - 1))
          << "seed " << seed << (hasInstant ? ", card with instant bingo" : "");
    }
  }
}

TEST(RuleDraws, PlacePrizesFollowTheWinnersTable) {
  for (const int multiplier : {1, 2, 3, 4}) {
    const auto first = placePrize(0, multiplier);
    const auto second = placePrize(1, multiplier);
    const auto third = placePrize(2, multiplier);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->coins, 50);
    EXPECT_EQ(first->tickets, 5 * multiplier);
    EXPECT_EQ(second->coins, 40);
    EXPECT_EQ(second->tickets, 4 * multiplier);
    EXPECT_EQ(third->coins, 30);
    EXPECT_EQ(third->tickets, 3 * multiplier);
    EXPECT_FALSE(placePrize(3, multiplier)) << "a fourth winner takes no prize";
    EXPECT_FALSE(placePrize(-1, multiplier));
  }
}

}  // namespace
}  // namespace bingo::round
