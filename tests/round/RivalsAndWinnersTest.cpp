// The rivals, the winners panel and the bingos-left count with its voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoundSession.h"
#include "data/GameDataController.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "round/BingoBallsController.h"
#include "round/BingoRules.h"
#include "round/BingoTableController.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"
#include "round/UIControllerG.h"
#include "round/WinPlayersPanelController.h"
#include "round/r2d2.h"

namespace bingo::round {
namespace {
using platform::GameObject;
using testing::RoundSession;

// Plays rounds through RoundSession and checks how the bingos-left count, the winners panel and
// the rivals' claims move together. A win reaches the table either directly through registerWin or
// by calling balls, daubing and claiming, and the tests then read back the labels, panel rows,
// coins and tickets. Sounds are taken once before the step under test, so the clips read
// afterwards belong to that step. Tests that set or compare exact counts turn the rivals off,
// since a rival's claim lowers the same count.
std::vector<std::string> bingosLeftVoice(RoundSession& round) {
  std::vector<std::string> voice;
  for (const std::string& clip : round.takeSounds()) {
    // Searching from position 0 makes this a prefix test, so other sounds made by the same win are
    // left out.
    if (clip.rfind("Audio/SFX/12 bingo/", 0) == 0) voice.push_back(clip);
  }
  return voice;
}

// Rows come back in the panel's child order, which the fourth-winner test relies on: index 0 must
// carry crown 1 and index 2 crown 3.
std::vector<GameObject*> winnerRows() {
  std::vector<GameObject*> rows;
  GameObject& panel = WinPlayersPanelController::instance()->gameObject();
  for (std::size_t i = 0; i < panel.childCount(); ++i) {
    if (panel.child(i)->name() == "winPlayer(Clone)") rows.push_back(panel.child(i));
  }
  return rows;
}

// Daubs the first card's win-letter column after its numbers are called, and claims.
void playerWinsWithTheWinColumn(RoundSession& round) {
  const int letter = round.balls()._winLetterIndex;
  // The index is negative in a round without a win letter, so callers start with totalBingos = 0.
  // A failed ASSERT leaves only this helper, and the calling test runs on.
  ASSERT_GE(letter, 0);
  for (int n : round.card().lettersNumbersList[static_cast<std::size_t>(letter)]) {
    ASSERT_TRUE(round.callUntilCalled(n));
  }
  for (int r = 0; r < 5; ++r) {
    // Cells are stored column by column, five to a letter: letter 2 with r = 2 gives cell 12, the
    // centre.
    const auto cell = static_cast<std::size_t>(5 * letter + r);
    if (round.cell(cell).tileNumber != kWildNumber) round.tapCell(cell);
  }
  round.claim();
  ASSERT_TRUE(round.card().winTicket);
}

// Each case sets the count by hand and registers one win, and the clip names the count after that
// win: 8 becomes 7 and speaks, while 9 to 8 and 1 to 0 stay silent.
TEST(BingosLeft, VoiceSpeaksFromSevenDownToOne) {
  struct Case {
    int from;
    std::vector<std::string> voice;
    const char* label;
  };
  const Case cases[] = {
      {9, {}, "8"},
      {8, {"Audio/SFX/12 bingo/7 user"}, "7"},
      {5, {"Audio/SFX/12 bingo/4 user"}, "4"},
      {2, {"Audio/SFX/12 bingo/1 user"}, "1"},
      {1, {}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    RoundSession round({.rivals = false});
    round.table().bingoLeftCount = c.from;
    (void)round.takeSounds();
    round.table().registerWin();
    EXPECT_EQ(round.table().bingoLeftCount, c.from - 1);
    EXPECT_EQ(bingosLeftVoice(round), c.voice);
    EXPECT_EQ(UIControllerG::insance()->bingoLeftLabel->text(), c.label);
  }
}

TEST(BingosLeft, ClaimsAfterZeroGoNegativeButTheHudStaysAtZero) {
  RoundSession round({.rivals = false});
  // By 12 s the starting announcements are gone; an earlier end would leave them to upset the
  // empty check below.
  round.advanceTo(12.0);
  round.table().bingoLeftCount = 1;
  round.table().registerWin();  // ends the round: the offer
  round.table().registerWin();  // a claim during the offer
  EXPECT_EQ(round.table().bingoLeftCount, -1);
  EXPECT_EQ(UIControllerG::insance()->bingoLeftLabel->text(), "0");
  // The count goes 1, 0, -1, yet the second claim must not open another offer.
  EXPECT_EQ(round.roots("continueGameDialog(Clone)").size(), 1u);
  round.frames(1);
  EXPECT_TRUE(round.roots("announce(Clone)").empty());
}

TEST(WinnersPanel, ThePlayerFirstInAFourTimesRoomTakesTheFirstPrize) {
  // A second card keeps the round going after the win.
  RoundSession round({.multiplier = 4, .cards = 2, .totalBingos = 0, .rivals = false});
  round.advanceTo(4.7);  // before the starting prizes, so the daubs collect none
  (void)round.takeSounds();
  playerWinsWithTheWinColumn(round);

  EXPECT_EQ(round.data().roundCoinsCount, 50);
  // 20 tickets are the first-place prize and 9 the reward for the bingo itself, so the row shows
  // only the 20.
  EXPECT_EQ(round.data().roundTicketsCount, 20 + 9);
  EXPECT_EQ(round.data().getTotalBingos(), 1);
  const auto rows = winnerRows();
  ASSERT_EQ(rows.size(), 1u);
  const auto* row = rows[0]->getComponent<WinPlayer>();
  EXPECT_EQ(row->nameLabel->text(), "You");
  EXPECT_EQ(row->coinsCountLabel->text(), "50");
  EXPECT_EQ(row->ticketsCountLabel->text(), "20");
  EXPECT_EQ(row->crownSprite->spriteName(), "gameplay/crown_1");
  EXPECT_EQ(row->avatar->spriteName(), "avatars/default");
  round.advance(5.0);  // the winner line waits for the caller and the player's "Bingo!"
  const auto voice = bingosLeftVoice(round);
  // Hearing the clip for 1 means the win took the count from 2 to 1, and an exact count of one
  // also catches a repeated clip.
  EXPECT_EQ(std::count(voice.begin(), voice.end(), "Audio/SFX/12 bingo/1 user"), 1);

  // The card is finished: a second press claims nothing.
  const int bingosLeft = round.table().bingoLeftCount;
  round.claim();
  EXPECT_EQ(round.table().bingoLeftCount, bingosLeft);
  EXPECT_EQ(round.data().roundTicketsCount, 20 + 9);
  EXPECT_EQ(winnerRows().size(), 1u);
}

TEST(WinnersPanel, TheFourthWinnerGetsNoRowAndNoPrize) {
  RoundSession round({.multiplier = 4, .totalBingos = 0, .rivals = false});
  round.advanceTo(4.7);
  // Three rivals win first, the way a rival claims.
  for (int i = 0; i < 3; ++i) {
    WinPlayersPanelController::instance()->addPlayer(
        guestRivalName(round.engine().random().gameplay()));
    round.table().registerWin();
  }
  // Read after the three rival wins, so the later difference of one is the player's claim alone.
  const int bingosLeft = round.table().bingoLeftCount;
  const auto rows = winnerRows();
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i]->getComponent<WinPlayer>()->crownSprite->spriteName(),
              "gameplay/crown_" + std::to_string(i + 1));
  }
  EXPECT_EQ(rows[2]->getComponent<WinPlayer>()->coinsCountLabel->text(), "30");
  EXPECT_EQ(rows[2]->getComponent<WinPlayer>()->ticketsCountLabel->text(), "12");
  // Prizes shown on the rivals' rows must not reach the player's own round totals.
  EXPECT_EQ(round.data().roundCoinsCount, 0);
  (void)round.takeSounds();

  playerWinsWithTheWinColumn(round);
  EXPECT_EQ(winnerRows().size(), 3u);
  EXPECT_EQ(round.data().roundCoinsCount, 0);
  EXPECT_EQ(round.data().roundTicketsCount, 9);  // the bingo reward alone
  // A full panel withholds the row and the place prize, but the claim still uses up a bingo.
  EXPECT_EQ(round.table().bingoLeftCount, bingosLeft - 1);
  EXPECT_EQ(WinPlayersPanelController::instance()->place, 3);
}

// Works out the card from the calls alone: a cell counts when it is wild or its number has been
// called, with no daub needed. Any complete pattern is enough.
bool rivalHasPattern(const r2d2& rival, const BingoBallsController& balls) {
  std::array<bool, kCellCount> counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const int n = rival.ticketNumbers[i];
    counts[i] = n == kWildNumber || balls.checkForSelectedNumber(n);
  }
  return firstCompletePattern(counts).has_value();
}

TEST(Rivals, ClaimOnlyCompletePatternsAndFromThreeGamesOnAlways) {
  struct Case {
    int totalGames;
    bool somePass;
  };
  // The cases 2 and 3 sit on either side of the limit: below three games some rivals let a
  // finished card go unclaimed, from three on none does.
  const Case cases[] = {{0, true}, {2, true}, {3, false}, {8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.totalGames);
    RoundSession round({.seed = 40 + static_cast<std::uint64_t>(c.totalGames),
                        .totalGames = c.totalGames,
                        .totalBingos = 5});
    BingoTableController& table = round.table();
    const int bots = table.botsCount;
    const int bingosAtStart = table.bingoLeftCount;
    ASSERT_EQ(round.rivalsLeft(), static_cast<std::size_t>(bots));
    // Every rival looks at its card at least once before the first ball; none claims.
    while (round.balls().selectedNumbers.empty()) {
      // Stepping by single frames makes an early claim fail at the moment it happens.
      round.frames(1);
      ASSERT_EQ(table.bingoLeftCount, bingosAtStart) << "at " << round.sinceSetUp();
    }
    // First looks fall between 4 and 7 s, so a first ball after 7 s proves that every rival has
    // already looked at an uncalled card.
    EXPECT_GT(round.sinceSetUp(), 7.0);
    EXPECT_EQ(round.rivalsLeft(), static_cast<std::size_t>(bots));

    // Many balls at once, then a quiet spell: each rival decides on the same calls.
    round.balls().endRound();
    // A count this high cannot run down to zero and end the round, and 1000 minus what remains
    // gives the number of claims.
    table.bingoLeftCount = 1000;
    for (int i = 0; i < 40; ++i) round.callBall();
    round.advance(7.5);  // every rival looks every 4 to 7 s

    int left = 0;
    // The list keeps the ids of rivals that have gone, so each is looked up again; a null result
    // means the rival has left, with or without a claim.
    for (GameObject::Id id : table.r2d2List) {
      const GameObject* obj = round.engine().objectById(id);
      if (obj == nullptr) {
        ++left;
        continue;
      }
      EXPECT_FALSE(rivalHasPattern(*obj->getComponent<r2d2>(), round.balls()))
          << "a rival with a complete pattern is still playing";
    }
    const int claims = 1000 - table.bingoLeftCount;
    // Enough rivals must have left for the comparisons below to mean anything.
    EXPECT_GT(left, 10);
    if (c.somePass) {
      // With 20 gone, for example, 11 to 19 claims pass: at least one rival passed, but more than
      // half claimed.
      EXPECT_LT(claims, left);
      EXPECT_GT(claims, left / 2);
    } else {
      EXPECT_EQ(claims, left);
    }
  }
}

TEST(Rivals, ARivalOfARoundThatEndsBeforeItsFirstLookNeverClaims) {
  RoundSession round({.totalGames = 5});
  const int bingos = round.table().bingoLeftCount;
  // No frame runs between these calls, so no rival can look at its card before the round ends.
  for (int i = 0; i < 60; ++i) round.callBall();  // every rival's card is full of patterns
  round.table().endRound();
  round.frames(1);
  EXPECT_EQ(round.rivalsLeft(), 0u);
  // Past every rival's first look (4 to 7 s), until the offer's countdown ends the scene.
  while (round.engine().sceneName() == "GameplayScene") {
    ASSERT_EQ(round.table().bingoLeftCount, bingos) << "at " << round.sinceSetUp();
    ASSERT_EQ(WinPlayersPanelController::instance()->place, 0);
    round.frames(1);
  }
  // Guards the loop above: had the scene ended before 7 s, some first looks would never have come
  // due and the test would prove little.
  EXPECT_GT(round.sinceSetUp(), 7.0);
}

}  // namespace
}  // namespace bingo::round
