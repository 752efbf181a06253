// How a round ends: the continue offer, its countdown and extra balls, and the
// round-over announcement that leads to card selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoundSession.h"
#include "data/GameDataController.h"
#include "dialogs/DialogOpeners.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/RewardedVideo.h"
#include "round/Announce.h"
#include "round/BingoBallsController.h"
#include "round/BingoRules.h"
#include "round/BingoTableController.h"
#include "round/ContinueGameDialog.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"
#include "round/r2d2.h"

namespace bingo::round {
namespace {
using platform::GameObject;
using testing::RoundSession;

constexpr const char* kOffer = "continueGameDialog(Clone)";
// After the first ball: the director's own start of the caller is behind us.
constexpr double kMidRound = 12.0;

int roundOverAnnouncements(const RoundSession& round) {
  int n = 0;
  for (GameObject* a : round.roots("announce(Clone)")) {
    if (a->getComponent<Announce>()->type == 3) ++n;
  }
  return n;
}

ContinueGameDialog* offer(const RoundSession& round) {
  const auto found = round.roots(kOffer);
  return found.size() == 1 ? found[0]->getComponent<ContinueGameDialog>() : nullptr;
}

// The rivals' way of using up the room's bingos.
void rivalsTakeAllBingos(RoundSession& round) {
  while (round.table().bingoLeftCount > 0) round.table().registerWin();
}

// Steps one frame at a time, noting the time of each new ball, until `until`.
std::vector<double> ballTimesUntil(RoundSession& round, double until) {
  std::vector<double> times;
  std::size_t seen = round.balls().selectedNumbers.size();
  while (round.sinceSetUp() < until - RoundSession::kFrame / 2) {
    round.frames(1);
    if (round.engine().sceneName() != "GameplayScene") break;
    if (round.balls().selectedNumbers.size() != seen) {
      seen = round.balls().selectedNumbers.size();
      times.push_back(round.sinceSetUp());
    }
  }
  return times;
}

TEST(RoundEnd, TheFirstEndWithFiveBallsLeftOffersToContinueLaterOnesDoNot) {
  struct Case {
    int ballsCalled;
    bool offered;
  };
  const Case cases[] = {{1, true}, {70, true}, {71, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ballsCalled);
    RoundSession round({.cards = 2, .rivals = false});
    round.advanceTo(kMidRound);
    while (static_cast<int>(round.balls().selectedNumbers.size()) < c.ballsCalled) {
      round.callBall();
    }
    rivalsTakeAllBingos(round);
    round.frames(1);
    const std::size_t calledAtEnd = round.balls().selectedNumbers.size();
    if (!c.offered) {
      EXPECT_EQ(offer(round), nullptr);
      EXPECT_EQ(roundOverAnnouncements(round), 1);
      EXPECT_TRUE(round.card(0).isDisabled);
      EXPECT_TRUE(round.card(1).isDisabled);
      continue;
    }
    ASSERT_NE(offer(round), nullptr);
    EXPECT_EQ(roundOverAnnouncements(round), 0);
    EXPECT_FALSE(round.card(0).isDisabled);
    round.advance(3.0);  // the caller stays stopped while the offer is open
    EXPECT_EQ(round.balls().selectedNumbers.size(), calledAtEnd);

    // Any later end goes straight to the round-over announcement.
    round.table().endRound();
    round.frames(1);
    EXPECT_EQ(roundOverAnnouncements(round), 1);
    EXPECT_TRUE(round.card(0).isDisabled);
  }
}

TEST(RoundEnd, LastCardWinningTheLastBingoOffersThenEndsOnce) {
  RoundSession round({.seed = 2, .multiplier = 1, .totalBingos = 0, .rivals = false});
  round.advanceTo(4.7);
  while (round.table().bingoLeftCount > 1) round.table().registerWin();
  const int letter = round.balls()._winLetterIndex;
  ASSERT_GE(letter, 0);
  for (int n : round.card().lettersNumbersList[static_cast<std::size_t>(letter)]) {
    ASSERT_TRUE(round.callUntilCalled(n));
  }
  for (int r = 0; r < 5; ++r) {
    const std::size_t cell = static_cast<std::size_t>(5 * letter + r);
    if (round.cell(cell).tileNumber != kWildNumber) round.tapCell(cell);
  }
  round.claim();
  const double endedAt = round.sinceSetUp() - RoundSession::kFrame;  // the release frame
  EXPECT_TRUE(round.card().winTicket);
  EXPECT_EQ(round.table().bingoLeftCount, 0);
  EXPECT_TRUE(round.table().wasExtra);
  round.frames(1);
  // The card ended the round first (the offer), the bingo then ended it for good.
  EXPECT_EQ(round.roots(kOffer).size(), 1u);
  EXPECT_EQ(roundOverAnnouncements(round), 1);
  round.advanceTo(endedAt + 2.3 - RoundSession::kFrame);
  EXPECT_EQ(round.engine().sceneName(), "GameplayScene");
  EXPECT_EQ(roundOverAnnouncements(round), 1);
  round.frames(2);
  EXPECT_EQ(round.engine().sceneName(), "SelectCardsScene");
}

// The player's only card ends with one bingo left while a rival's arranged extra win is
// still to come. The rivals leave when the calling stops, and their arranged wins with
// them: the offer is the player's to answer, and what it sells comes.
TEST(ContinueOffer, ARivalWinArrangedBeforeTheOfferNeverEndsTheRoundUnderIt) {
  RoundSession round({.multiplier = 2, .rivals = false});
  round.data().setTickestCount(10);
  round.advanceTo(kMidRound);
  while (round.table().bingoLeftCount > 1) round.table().registerWin();
  ASSERT_NE(RivalWinScheduler::instance(), nullptr);
  RivalWinScheduler::instance()->scheduleAdditionalWin(3.0f);
  round.claim();  // no bingo on it: the card is finished
  ContinueGameDialog* dialog = offer(round);
  ASSERT_NE(dialog, nullptr);
  round.advance(3.5);
  EXPECT_EQ(round.table().bingoLeftCount, 1);
  EXPECT_EQ(roundOverAnnouncements(round), 0);
  EXPECT_TRUE(dialog->okButton->interactable());

  round.tap(dialog->okButton->gameObject());
  const double acceptedAt = round.sinceSetUp() - RoundSession::kFrame;
  EXPECT_EQ(round.data().getTicketsCount(), 6);
  EXPECT_EQ(ballTimesUntil(round, acceptedAt + 17.9).size(), 3u);
  EXPECT_EQ(round.engine().sceneName(), "GameplayScene");
  round.advanceTo(acceptedAt + 18.0 + RoundSession::kFrame);
  EXPECT_EQ(roundOverAnnouncements(round), 1);
}

// However the round ends for good while the offer waits for an answer, the offer goes
// with its buttons off: nothing can be paid for balls after the round is over.
TEST(ContinueOffer, TheRoundEndingForGoodWithdrawsAnUnansweredOffer) {
  for (const bool watch : {false, true}) {
    SCOPED_TRACE(watch);
    RoundSession round({.multiplier = 2,
                        .rivals = false,
                        .videos = watch ? platform::VideoMode::Ready : platform::VideoMode::None});
    round.data().setTickestCount(10);
    round.advanceTo(kMidRound);
    rivalsTakeAllBingos(round);
    ContinueGameDialog* dialog = offer(round);
    ASSERT_NE(dialog, nullptr);
    round.advance(1.0);  // slid in

    round.table().endRound();  // a later end, as the player's last bingo makes one
    EXPECT_EQ(roundOverAnnouncements(round), 1);
    platform::Button* pay = watch ? dialog->watchButton : dialog->okButton;
    EXPECT_FALSE(pay->interactable());
    EXPECT_FALSE(dialog->cancelButton->interactable());
    round.tap(pay->gameObject());
    if (watch) {
      EXPECT_FALSE(round.video()->showing());
    }
    round.advance(1.0);
    EXPECT_EQ(round.data().getTicketsCount(), 10);
    EXPECT_TRUE(round.roots(kOffer).empty());
    EXPECT_EQ(roundOverAnnouncements(round), 1);
    round.advance(2.0);
    EXPECT_EQ(round.engine().sceneName(), "SelectCardsScene");
    EXPECT_EQ(round.data().getTicketsCount(), 10);
  }
}

TEST(ContinueOffer, CountdownRunsOutIntoTheRoundOverAnnouncement) {
  RoundSession round({.rivals = false});
  round.advanceTo(kMidRound);
  rivalsTakeAllBingos(round);
  const double openedAt = round.sinceSetUp();
  ContinueGameDialog* dialog = offer(round);
  ASSERT_NE(dialog, nullptr);
  for (const char* shown : {"4", "3", "2", "1"}) {
    round.advanceTo(openedAt + (5 - std::stoi(shown)) + 0.05);
    EXPECT_EQ(dialog->counterLabel->text(), shown);
    EXPECT_EQ(roundOverAnnouncements(round), 0);
  }
  round.advanceTo(openedAt + 5 + RoundSession::kFrame);
  EXPECT_EQ(dialog->counterLabel->text(), "0");
  EXPECT_EQ(roundOverAnnouncements(round), 1);
  EXPECT_FALSE(dialog->okButton->interactable());
  EXPECT_FALSE(dialog->cancelButton->interactable());

  round.advanceTo(openedAt + 5 + 2.3 - RoundSession::kFrame);
  EXPECT_EQ(round.engine().sceneName(), "GameplayScene");
  EXPECT_TRUE(round.roots(kOffer).empty());  // closed by its animation
  round.advance(0.05);
  EXPECT_EQ(round.engine().sceneName(), "SelectCardsScene");
  EXPECT_TRUE(round.data().roundCompleted);
}

TEST(ContinueOffer, CancelAtOneSecondLeftAnnouncesOnce) {
  RoundSession round({.rivals = false});
  round.advanceTo(kMidRound);
  rivalsTakeAllBingos(round);
  const double openedAt = round.sinceSetUp();
  ContinueGameDialog* dialog = offer(round);
  ASSERT_NE(dialog, nullptr);
  round.advanceTo(openedAt + 4.05);
  ASSERT_EQ(dialog->counterLabel->text(), "1");
  round.tap(dialog->cancelButton->gameObject());
  EXPECT_EQ(roundOverAnnouncements(round), 1);
  round.advanceTo(openedAt + 5.5);
  EXPECT_EQ(roundOverAnnouncements(round), 1);
  EXPECT_EQ(dialog->counterLabel->text(), "1");
}

TEST(ContinueOffer, OkBuysThreeExtraBallsForTwiceTheMultiplier) {
  RoundSession round({.multiplier = 2, .rivals = false});
  const int ticketsBefore = round.data().getTicketsCount();
  ASSERT_GE(ticketsBefore, 4);
  round.advanceTo(kMidRound);
  rivalsTakeAllBingos(round);
  ContinueGameDialog* dialog = offer(round);
  ASSERT_NE(dialog, nullptr);
  round.advance(1.0);  // slid in
  EXPECT_EQ(dialog->okButtonLabel->text(), "Play with 4");
  round.tap(dialog->okButton->gameObject());
  const double acceptedAt = round.sinceSetUp() - RoundSession::kFrame;
  EXPECT_EQ(round.data().getTicketsCount(), ticketsBefore - 4);

  const std::vector<double> times = ballTimesUntil(round, acceptedAt + 17.9);
  ASSERT_EQ(times.size(), 3u);
  const double expected[] = {2.0, 7.5, 13.0};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(times[i] - acceptedAt, expected[i], 1.5 * RoundSession::kFrame) << i;
  }
  EXPECT_EQ(roundOverAnnouncements(round), 0);
  EXPECT_FALSE(round.card().isDisabled);  // usable through the extra balls
  round.advanceTo(acceptedAt + 18.0 + RoundSession::kFrame);
  EXPECT_EQ(roundOverAnnouncements(round), 1);
  EXPECT_TRUE(round.card().isDisabled);
  EXPECT_EQ(round.data().getTicketsCount(), ticketsBefore - 4);
}

TEST(ContinueOffer, ACardFinishedAfterTheLastExtraBallEndsTheRoundOnce) {
  RoundSession round({.rivals = false});
  round.advanceTo(kMidRound);
  rivalsTakeAllBingos(round);
  round.advance(1.0);
  round.tap(offer(round)->okButton->gameObject());
  const double acceptedAt = round.sinceSetUp() - RoundSession::kFrame;
  ASSERT_EQ(ballTimesUntil(round, acceptedAt + 16.5).size(), 3u);
  round.claim();
  EXPECT_EQ(roundOverAnnouncements(round), 1);
  // Past the extra game's own end at 18 s, until the scene changes.
  int most = 0;
  while (round.engine().sceneName() == "GameplayScene") {
    most = std::max(most, roundOverAnnouncements(round));
    round.frames(1);
  }
  EXPECT_EQ(most, 1);
  EXPECT_GT(round.sinceSetUp() - acceptedAt, 18.5);
}

TEST(ContinueOffer, OkWithoutEnoughTicketsOpensTheShopAndStopsTheCountdown) {
  RoundSession round({.multiplier = 2, .rivals = false});
  // A stand-in shop, defined as the shop's library defines its opener.
  round.engine().registerTemplate("Prefabs/Dialogs/buyTicketsDialog", [](GameObject& root) {
    root.setLocalPosition({30, 0, 0});
  });
  dialogs::DialogOpeners::of(round.engine())
      .add(dialogs::DialogOpener::showBuyTicketsDialog,
           dialogs::DialogOpeners::plain("Prefabs/Dialogs/buyTicketsDialog"));
  round.data().setTickestCount(3);
  round.advanceTo(kMidRound);
  rivalsTakeAllBingos(round);
  ContinueGameDialog* dialog = offer(round);
  ASSERT_NE(dialog, nullptr);
  round.advance(1.0);
  const std::size_t called = round.balls().selectedNumbers.size();
  round.tap(dialog->okButton->gameObject());
  EXPECT_EQ(round.roots("buyTicketsDialog(Clone)").size(), 1u);
  EXPECT_EQ(round.data().getTicketsCount(), 3);
  round.advance(8.0);
  EXPECT_EQ(roundOverAnnouncements(round), 0);
  EXPECT_EQ(round.roots(kOffer).size(), 1u);
  EXPECT_EQ(round.balls().selectedNumbers.size(), called);
}

TEST(ContinueOffer, ExtraBallsBoughtBeforeTheFirstBallAreStillThree) {
  // A bad bingo on the only card before any ball: the offer comes while the director
  // has yet to start the caller.
  RoundSession round({.multiplier = 1, .rivals = false});
  round.advanceTo(4.7);
  round.claim();
  ASSERT_TRUE(round.card().badBingo);
  ContinueGameDialog* dialog = offer(round);
  ASSERT_NE(dialog, nullptr);
  round.advance(1.0);
  round.tap(dialog->okButton->gameObject());
  const double acceptedAt = round.sinceSetUp() - RoundSession::kFrame;
  const std::vector<double> times = ballTimesUntil(round, acceptedAt + 30);
  EXPECT_EQ(times.size(), 3u);
  EXPECT_EQ(round.engine().sceneName(), "SelectCardsScene");
}

}  // namespace
}  // namespace bingo::round
