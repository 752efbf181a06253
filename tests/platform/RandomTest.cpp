#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"

namespace bingo::platform {
namespace {

std::vector<double> draws(RandomStream& r) {
  std::vector<double> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(r.range(1, 75));
    out.push_back(r.unit());
    out.push_back(r.rangeFloat(-1.0f, 1.0f));
  }
  return out;
}

TEST(RandomStream, SameSeedReplaysTheSameDraws) {
  RandomStream a(42);
  RandomStream b(42);
  const std::vector<double> first = draws(a);
  EXPECT_EQ(first, draws(b));
  a.reseed(42);
  EXPECT_EQ(draws(a), first);
  RandomStream other(43);
  EXPECT_NE(draws(other), first);
}

// Saved seeds must replay the same game on every standard library; these values pin
// the mapping from engine output to draws.
TEST(RandomStream, DrawsArePinnedForAGivenSeed) {
  RandomStream r(2026);
  std::vector<int> balls;
  for (int i = 0; i < 8; ++i) balls.push_back(r.range(1, 75));
  EXPECT_EQ(balls, (std::vector<int>{27, 46, 67, 57, 75, 37, 10, 58}));
}

TEST(RandomStream, RangeIsInclusiveAndReachesBothEnds) {
  RandomStream r(1);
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

TEST(RandomStream, SeventyFiveBallsComeUpEvenly) {
  RandomStream r(9);
  std::vector<int> counts(76, 0);
  constexpr int kPerBall = 2000;
  for (int i = 0; i < 75 * kPerBall; ++i) ++counts[static_cast<std::size_t>(r.range(1, 75))];
  EXPECT_EQ(counts[0], 0);
  for (int ball = 1; ball <= 75; ++ball) {
    // About six standard deviations either side.
    EXPECT_NEAR(counts[static_cast<std::size_t>(ball)], kPerBall, 270) << "ball " << ball;
  }
}

TEST(RandomStream, UnitAndRangeFloatStayInBounds) {
  RandomStream r(5);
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

// The derivation is part of what a seed replays: a recorded script or a reported seed
// must deal the same cards after any refactoring.
TEST(Random, StreamSeedsArePinned) {
  EXPECT_EQ(Random::streamSeed(0, Random::Stream::Gameplay), 6791897765849424158u);
  EXPECT_EQ(Random::streamSeed(11, Random::Stream::Gameplay), 4812848887025454323u);
  EXPECT_EQ(Random::streamSeed(11, Random::Stream::Presentation), 4151575084847030871u);
  EXPECT_EQ(Random::streamSeed(11, Random::Stream::Autoplay), 1476324957876442837u);
}

// Each stream replays from the run seed alone, whatever the others drew; streams of one
// run, and the same stream of neighbouring runs, differ.
TEST(Random, StreamsAreIndependentAndReplayFromTheRunSeed) {
  Random quiet(11);
  const std::vector<double> gameplay = draws(quiet.gameplay());

  Random busy(11);
  for (int i = 0; i < 1000; ++i) {
    (void)busy.presentation().unit();
    (void)busy.autoplay().range(1, 4);
  }
  EXPECT_EQ(draws(busy.gameplay()), gameplay);

  Random fresh(11);
  EXPECT_NE(draws(fresh.presentation()), gameplay);
  EXPECT_NE(draws(fresh.autoplay()), gameplay);
  Random neighbour(12);
  EXPECT_NE(draws(neighbour.gameplay()), gameplay);

  // A reseed starts every stream over, wherever it had got to.
  busy.reseed(11);
  EXPECT_EQ(busy.seed(), 11u);
  EXPECT_EQ(draws(busy.gameplay()), gameplay);
  Random again(11);
  EXPECT_EQ(draws(busy.presentation()), draws(again.presentation()));
}

// Without --seed the run's seed comes from the system and is logged, so the run can be
// replayed; a seed given on the command line is known already and is not logged.
TEST(Random, AnEngineOnTheSystemSeedLogsTheSeedThatReplaysIt) {
  Log::setEchoToStderr(false);
  (void)Log::takeRecent();
  for (const bool given : {false, true}) {
    EngineConfig config;
    if (given) config.seed = 5;
    config.assetDir = BINGO_TEST_ASSETS;
    auto engine = std::make_unique<Engine>(config, makeHeadlessBackend(config.assetDir));
    const std::string expected =
        "random seed " + std::to_string(engine->random().seed()) + " (--seed replays this run)";
    const std::vector<std::string> lines = Log::takeRecent();
    const bool logged = std::find(lines.begin(), lines.end(), expected) != lines.end();
    EXPECT_EQ(logged, !given) << expected;
    Random replay(engine->random().seed());
    EXPECT_EQ(draws(engine->random().gameplay()), draws(replay.gameplay()));
  }
  Log::setEchoToStderr(true);
}

}  // namespace
}  // namespace bingo::platform
