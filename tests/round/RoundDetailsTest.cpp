// The results' round details page: a round played through taps, then the page read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoundSession.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Hooks.h"
#include "round/BingoBallsController.h"
#include "round/BingoRules.h"
#include "round/BingoTableController.h"
#include "round/ContinueGameDialog.h"
#include "round/RoundDetailsDialog.h"
#include "round/RoundRecord.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"

namespace bingo::round {
namespace {
using platform::GameObject;
using testing::RoundSession;
using testing::textsUnder;

GameObject* findRoot(RoundSession& round, const std::string& name) {
  const auto found = round.roots(name);
  return found.empty() ? nullptr : found.front();
}

bool contains(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

TEST(RoundDetails, ShowsTheCallsTheDaubThatDidNotCountAndTheBadBingosMissingCell) {
  RoundSession round({.rivals = false});
  round.advanceTo(12.0);  // the announcements are gone and the calls have begun
  TicketController& card = round.card();
  // One cell of column B daubed before its ball, the rest of the column after theirs.
  std::size_t earlyCell = 0;
  while (earlyCell < 5 &&
         round.balls().checkForSelectedNumber(card.tilesList[earlyCell]->tileNumber))
    ++earlyCell;
  ASSERT_LT(earlyCell, 5u);
  const int early = card.tilesList[earlyCell]->tileNumber;
  round.tapCell(earlyCell);
  for (std::size_t cell = 0; cell < 5; ++cell) {
    if (cell == earlyCell) continue;
    ASSERT_TRUE(round.callUntilCalled(card.tilesList[cell]->tileNumber));
    round.tapCell(cell);
  }
  ASSERT_TRUE(round.callUntilCalled(early));
  const std::vector<int> calls = round.balls().selectedNumbers;
  round.claim();
  ASSERT_TRUE(card.badBingo);

  // The bad bingo ends the player's last card early: turn the extra balls down.
  round.advance(2.0);
  GameObject* offer = round.engine().objectById(round.table().continueOffer);
  if (offer != nullptr)
    round.tap(offer->getComponent<ContinueGameDialog>()->cancelButton->gameObject());
  for (int s = 0; s < 60 && round.engine().sceneName() != "SelectCardsScene"; ++s) {
    round.advance(1.0);
  }
  ASSERT_EQ(round.engine().sceneName(), "SelectCardsScene");
  // Card selection makes the results through the round's hook, as here.
  GameObject* results = round.engine().hooks().makeRoundResults();
  ASSERT_NE(results, nullptr);
  round.advance(1.0);
  GameObject* detailsButton = results->findChild("detailsButton");
  ASSERT_NE(detailsButton, nullptr);
  (void)round.takeSounds();
  round.tap(*detailsButton);
  EXPECT_FALSE(round.takeSounds().empty());
  round.advance(1.0);
  GameObject* page = findRoot(round, "roundDetailsDialog(Clone)");
  ASSERT_NE(page, nullptr);

  const std::vector<std::string> texts = textsUnder(*page);
  EXPECT_TRUE(contains(texts, "Balls in call order (" + std::to_string(calls.size()) + ")"));
  std::string order;
  for (std::size_t i = 0; i < 3 && i < calls.size(); ++i) {
    order += (i > 0 ? "  " : "") + ballName(calls[i]);
  }
  EXPECT_TRUE(contains(texts, order)) << order;
  EXPECT_TRUE(contains(texts, "Not counted: " + ballName(early) + " (daubed before the call)"));
  EXPECT_TRUE(contains(texts, "Bad bingo: column B was missing " + ballName(early)));

  // Back returns to the results, which still take the player on.
  GameObject* back = page->findChild("backButton");
  ASSERT_NE(back, nullptr);
  round.tap(*back);
  round.advance(1.0);
  EXPECT_EQ(findRoot(round, "roundDetailsDialog(Clone)"), nullptr);
  EXPECT_NE(findRoot(round, "roundOverDialog(Clone)"), nullptr);
}

TEST(RoundDetails, NearestLineOfABadClaimIsTheOneWithFewestCellsMissing) {
  CardRecord card;
  for (int i = 0; i < kCellCount; ++i) card.numbers[static_cast<std::size_t>(i)] = i + 1;
  card.counted[kCentreCell] = true;
  for (int c : {2, 7, 17}) card.counted[static_cast<std::size_t>(c)] = true;  // row 3 but one
  EXPECT_EQ(patternName(nearestPattern(card)), "row 3");
  EXPECT_EQ(ballName(1), "B1");
  EXPECT_EQ(ballName(75), "O75");
  EXPECT_EQ(callsText({1, 16, 31}, 2), "B1  I16\nN31");
}

}  // namespace
}  // namespace bingo::round
