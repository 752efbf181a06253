#include "platform/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace bingo::platform {
namespace {

std::vector<double> draws(Random& r) {
  std::vector<double> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(r.range(1, 75));
    out.push_back(r.unit());
    out.push_back(r.rangeFloat(-1.0f, 1.0f));
  }
  return out;
}

TEST(Random, SameSeedReplaysTheSameDraws) {
  Random a(42);
  Random b(42);
  const std::vector<double> first = draws(a);
  EXPECT_EQ(first, draws(b));
  a.reseed(42);
  EXPECT_EQ(a.seed(), 42u);
  EXPECT_EQ(draws(a), first);
  Random other(43);
  EXPECT_NE(draws(other), first);
}

// Saved seeds must replay the same game on every standard library; these values pin
// the mapping from engine output to draws.
TEST(Random, DrawsArePinnedForAGivenSeed) {
  Random r(2026);
  std::vector<int> balls;
  for (int i = 0; i < 8; ++i) balls.push_back(r.range(1, 75));
  EXPECT_EQ(balls, (std::vector<int>{27, 46, 67, 57, 75, 37, 10, 58}));
}

TEST(Random, RangeIsInclusiveAndReachesBothEnds) {
  Random r(1);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(r.range(1, 3));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

  seen.clear();
  for (int i = 0; i < 1000; ++i) seen.insert(r.range(3, -1));  // swapped bounds
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2, 3}));

  EXPECT_EQ(r.range(5, 5), 5);
  constexpr int lo = std::numeric_limits<int>::min();
  constexpr int hi = std::numeric_limits<int>::max();
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 100; ++i) {
    const int v = r.range(lo, hi);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
  EXPECT_EQ(r.range(hi, hi), hi);
  EXPECT_EQ(r.range(lo, lo), lo);
}

TEST(Random, SeventyFiveBallsComeUpEvenly) {
  Random r(9);
  std::vector<int> counts(76, 0);
  constexpr int kPerBall = 2000;
  for (int i = 0; i < 75 * kPerBall; ++i) ++counts[static_cast<std::size_t>(r.range(1, 75))];
  EXPECT_EQ(counts[0], 0);
  for (int ball = 1; ball <= 75; ++ball) {
    // About six standard deviations either side.
    EXPECT_NEAR(counts[static_cast<std::size_t>(ball)], kPerBall, 270) << "ball " << ball;
  }
}

TEST(Random, UnitAndRangeFloatStayInBounds) {
  Random r(5);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    const double u = r.unit();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    sum += u;
    const float f = r.rangeFloat(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
  }
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
  EXPECT_FALSE(r.chance(0.0));
  EXPECT_TRUE(r.chance(1.0));
}

TEST(Random, SystemSeedsDiffer) {
  const Random a;
  const Random b;
  EXPECT_NE(a.seed(), b.seed());
}

}  // namespace
}  // namespace bingo::platform
