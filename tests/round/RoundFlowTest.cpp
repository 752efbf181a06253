// The round's clock and the caller: when the first ball comes, the win letter's column,
// and the end of the supply.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "RoundSession.h"
#include "data/GameDataController.h"
#include "platform/Label.h"
#include "round/Announce.h"
#include "round/BingoBallsController.h"
#include "round/BingoTableController.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"

namespace bingo::round {
namespace {
using testing::RoundSession;

// Checks when the first ball comes, in what order a win letter's numbers are called, and how the
// round ends once the supply runs out. The clock test lets time run and compares it with a figure
// worked out from the prizes on the cards, while the caller tests mostly draw balls by hand with
// callBall. Both read the caller's shared state, above all selectedNumbers and the counters kept
// for each letter.
int prizesOn(const TicketController& card) {
  return static_cast<int>(
      std::count_if(card.tilesList.begin(), card.tilesList.end(),
                    [](const TicketTile* t) { return t->additionalType != 0; }));
}

// Puts the five counters in B, I, N, G, O order so that a column index picks its own. There is no
// range check: letter must be 0 to 4, which the caller asserts first, because -1 stands for no win
// letter.
int calledOfLetter(const BingoBallsController& balls, int letter) {
  const int counts[] = {balls.lastIndexB, balls.lastIndexI, balls.lastIndexN, balls.lastIndexG,
                        balls.lastIndexO};
  return counts[letter];
}

TEST(RoundClock, FirstBallComesWhenTheStartingPrizesHaveAppeared) {
  struct Case {
    std::uint64_t seed;
    int cards;
  };
  const Case cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 3}, {8, 4}};
  std::set<int> prizeCountsSeen;
  bool sawTwoPrizeCard = false;
  for (const Case& c : cases) {
    RoundSession round({.seed = c.seed, .cards = c.cards});
    round.advanceTo(5.0);
    // The fixed part is 11 s, and each card adds 0.2 s for every prize plus one more step. One
    // card with two prizes gives 11 + 0.2 * 3 = 11.6 s.
    double expected = 5 + 4 + 2;
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.cards); ++i) {
      const int n = prizesOn(round.card(i));
      prizeCountsSeen.insert(n);
      expected += 0.2 * (n + 1);
    }
    // Two frames early there must be no ball yet; the loop below then finds the frame in which it
    // comes.
    round.advanceTo(expected - 2 * RoundSession::kFrame);
    ASSERT_TRUE(round.balls().selectedNumbers.empty()) << "seed " << c.seed;
    while (round.balls().selectedNumbers.empty() && round.sinceSetUp() < 30) round.frames(1);
    EXPECT_NEAR(round.sinceSetUp(), expected, RoundSession::kFrame) << "seed " << c.seed;
    if (c.cards == 1 && prizesOn(round.card()) == 2) {
      sawTwoPrizeCard = true;
      // A written-out figure, so a mistake in the sum above cannot hide itself.
      EXPECT_NEAR(round.sinceSetUp(), 11.6, RoundSession::kFrame);
    }
    // Then one every 5.5 s.
    round.advance(5.5);
    EXPECT_EQ(round.balls().selectedNumbers.size(), 2u) << "seed " << c.seed;
  }
  EXPECT_TRUE(sawTwoPrizeCard);
  // Shows that the chosen seeds cover cards with one, two and three prizes, and that no other
  // number turned up.
  EXPECT_EQ(prizeCountsSeen, (std::set<int>{1, 2, 3}));
}

TEST(BallCaller, WinLetterColumnIsCompleteByTheNinthCallOfItsLetter) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    RoundSession round({.seed = seed, .cards = 2, .totalBingos = 0, .rivals = false});
    BingoBallsController& balls = round.balls();
    const int letter = balls._winLetterIndex;
    ASSERT_GE(letter, 0) << "seed " << seed;
    ASSERT_LE(letter, 4);
    const auto& column = round.card().lettersNumbersList[static_cast<std::size_t>(letter)];
    const auto& order = balls.ballsLetterList[static_cast<std::size_t>(letter)];
    // The column's five numbers hold the even places of the letter's call order, so odd places go
    // to other numbers. Multisets ignore the order within the column.
    EXPECT_EQ((std::multiset<int>(column.begin(), column.end())),
              (std::multiset<int>{order[0], order[2], order[4], order[6], order[8]}));

    auto columnCalled = [&] {
      return std::all_of(column.begin(), column.end(),
                         [&](int n) { return balls.checkForSelectedNumber(n); });
    };
    while (calledOfLetter(balls, letter) < 8) round.callBall();
    // Eight calls cover places 0 to 7 and so only four of the five numbers; the ninth call brings
    // place 8 and completes the column.
    EXPECT_FALSE(columnCalled()) << "seed " << seed;
    while (calledOfLetter(balls, letter) < 9) round.callBall();
    EXPECT_TRUE(columnCalled()) << "seed " << seed;
  }
}

TEST(BallCaller, OnlyPlayersWithFewBingosGetAWinLetter) {
  // 4 and 5 test the limit from both sides.
  for (const int bingos : {0, 4, 5, 40}) {
    RoundSession round({.cards = 4, .totalBingos = bingos, .rivals = false});
    if (bingos <= 4) {
      EXPECT_NE(round.balls()._winLetterIndex, -1) << bingos << " bingos";
    } else {
      EXPECT_EQ(round.balls()._winLetterIndex, -1) << bingos << " bingos";
    }
  }
}

TEST(BallCaller, SeventyFourBallsThenTheRoundEndsWithOneLeft) {
  RoundSession round({.totalBingos = 5});
  round.advanceTo(5.0);  // the start announcements are gone, the caller not started yet
  ASSERT_EQ(round.balls()._winLetterIndex, -1);
  for (int i = 0; i < 74; ++i) round.callBall();
  // A reference, not a copy, so the size check after the 75th tick sees the live list.
  const auto& called = round.balls().selectedNumbers;
  ASSERT_EQ(called.size(), 74u);
  // A set drops repeats, so 74 entries mean that no ball was called twice.
  EXPECT_EQ(std::set<int>(called.begin(), called.end()).size(), 74u);
  EXPECT_TRUE(std::all_of(called.begin(), called.end(), [](int n) { return n >= 1 && n <= 75; }));
  EXPECT_EQ(round.balls().getFreeBallsCount(), 1);
  // With no announcement on screen now, those found after the last tick must come from the round's
  // end.
  EXPECT_TRUE(round.roots("announce(Clone)").empty());

  round.callBall();  // the 75th tick draws nothing and ends the round
  EXPECT_EQ(called.size(), 74u);
  EXPECT_EQ(round.balls().testLabel->text(), "ROUND OVER");
  EXPECT_TRUE(round.card().isDisabled);
  EXPECT_EQ(round.rivalsLeft(), 0u);
  // Running out of balls ends the round without offering extra ones.
  EXPECT_TRUE(round.roots("continueGameDialog(Clone)").empty());
  const double endedAt = round.sinceSetUp();
  round.frames(1);
  bool roundOver = false;
  for (auto* a : round.roots("announce(Clone)")) {
    roundOver = roundOver || a->getComponent<Announce>()->type == 3;
  }
  EXPECT_TRUE(roundOver);
  // One frame short of 2.3 s after the end the scene must still stand; two frames later it has
  // changed.
  round.advanceTo(endedAt + 2.3 - RoundSession::kFrame);
  EXPECT_EQ(round.engine().sceneName(), "GameplayScene");
  round.frames(2);
  EXPECT_EQ(round.engine().sceneName(), "SelectCardsScene");
  EXPECT_TRUE(round.data().roundCompleted);
}

}  // namespace
}  // namespace bingo::round
