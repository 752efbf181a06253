// The card choice: prices, what too few tickets do, the wait before the round and the
// slot machine holding the round back.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "lobby/MainMenuUIController.h"
#include "platform/Random.h"
#include "platform/Sprite.h"
#include "rewards/Slots.h"
#include "round/BingoTableController.h"

namespace bingo::lobby {
namespace {

using Cards = testing::LobbyFixture;

// A seed whose first wait drawn is this many seconds.
std::uint64_t seedDrawingWait(int wait) {
  // Tries seeds 1, 2, 3 and so on, each on its own generator, until the first draw from 15 to 36
  // gives the wanted wait. There is no upper limit, so a wait outside that range would loop
  // forever. The result holds only while the dialog draws its wait with this same range and as the
  // first gameplay draw after the reseed.
  for (std::uint64_t seed = 1;; ++seed) {
    platform::Random random(seed);
    if (random.gameplay().range(15, 36) == wait) return seed;
  }
}

// The button needs a child named "price" that carries a label; neither lookup is checked for null.
std::string priceOn(const platform::Button* button) {
  return button->gameObject().find("price")->getComponent<platform::Label>()->text();
}

// Which highlights are shown, by number of cards.
std::array<bool, 4> highlights(const SelectCardsDialog& choice) {
  // Element i stands for i + 1 cards. activeSelf reads the highlight's own switch, whatever its
  // parents are set to.
  std::array<bool, 4> on{};
  for (std::size_t i = 0; i < 4; ++i) on[i] = choice.selectedSprites[i]->gameObject().activeSelf();
  return on;
}

// Takes 1 to 4 cards; 0 or 5 would index outside the array.
platform::Button* choiceButton(const SelectCardsDialog& choice, int cards) {
  const std::array<platform::Button*, 4> buttons{choice.oneTicketButton, choice.twoTicketButton,
                                                 choice.threeTicketButton, choice.fourTicketButton};
  return buttons[static_cast<std::size_t>(cards - 1)];
}

// A price is the number of cards times the multiplier, so four cards at multiplier 3 cost 12. The
// multiplier is set before the scene is entered.
TEST_F(Cards, PricesFollowTheRoomMultiplier) {
  struct Case {
    int multiplier;
    std::array<const char*, 4> prices;
  };
  const Case cases[] = {{1, {"1", "2", "3", "4"}}, {3, {"3", "6", "9", "12"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier);
    data().themeMultiplier = c.multiplier;
    arrive("SelectCardsScene");
    const SelectCardsDialog* choice = cardChoice();
    ASSERT_NE(choice, nullptr);
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(priceOn(choiceButton(*choice, n)), c.prices[static_cast<std::size_t>(n - 1)]);
    }
  }
}

TEST_F(Cards, TooFewTicketsOpenTheShopAndKeepTheEarlierChoice) {
  data().setTickestCount(7);
  data().themeMultiplier = 2;  // prices 2, 4, 6, 8
  arrive("SelectCardsScene");
  SelectCardsDialog* choice = cardChoice();
  ASSERT_NE(choice, nullptr);
  EXPECT_FALSE(choice->playButton->gameObject().activeSelf()) << "no choice yet";
  // Three cards cost 6 of the 7 tickets, so these choices are all allowed. Comparing the whole
  // array also checks that the highlight of the choice before has gone out.
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    tap(choiceButton(*choice, n));
    EXPECT_EQ(data().ticketsCountToPlay, n);
    std::array<bool, 4> expected{};
    expected[static_cast<std::size_t>(n - 1)] = true;
    EXPECT_EQ(highlights(*choice), expected);
    EXPECT_TRUE(choice->playButton->gameObject().activeSelf());
    EXPECT_EQ(topDialog(), "");
  }
  // Four cards cost 8, one ticket more than there is. The refused tap must leave the third
  // highlight at full size, and choosing alone must not have cost anything, so the count is still
  // 7.
  seconds(1);
  tap(choiceButton(*choice, 4));
  EXPECT_EQ(topDialog(), "buyTicketsDialog(Clone)");
  EXPECT_EQ(data().ticketsCountToPlay, 3);
  EXPECT_EQ(highlights(*choice), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(choice->selectedSprites[2]->gameObject().localScale().x, 1.0f);
  EXPECT_EQ(data().getTicketsCount(), 7);
}

// Two cards at multiplier 2 cost 4 and leave 1 of the 5 tickets; four would cost 8 and are
// refused. One ticket left and two cards in the round together show that play used the kept
// choice.
TEST_F(Cards, PlayChargesTheKeptChoiceAndTheRoundHasThoseCards) {
  data().setTickestCount(5);
  data().themeMultiplier = 2;
  arrive("SelectCardsScene");
  SelectCardsDialog* choice = cardChoice();
  ASSERT_NE(choice, nullptr);
  tap(choice->twoTicketButton);
  tap(choice->fourTicketButton);
  ASSERT_EQ(topDialog(), "buyTicketsDialog(Clone)");
  seconds(1);
  back();  // leaves the shop without buying
  seconds(1);
  // With no dialog open the back key would have gone to the lobby, so both checks are needed
  // before play can be tapped.
  ASSERT_EQ(dialogs().getOpenedDialogsCount(), 0);
  ASSERT_EQ(scene(), "SelectCardsScene");

  tap(choice->playButton);
  EXPECT_EQ(data().getTicketsCount(), 1);
  // At most 2400 frames, 40 seconds at 60 frames a second, which is more than the longest wait of
  // 36. Going frame by frame stops the loop as soon as the scene changes.
  for (int i = 0; i < 60 * 40 && scene() == "SelectCardsScene"; ++i) frames(1);
  ASSERT_EQ(scene(), "GameplayScene");
  frames(2);
  ASSERT_NE(round::BingoTableController::instance(), nullptr);
  EXPECT_EQ(round::BingoTableController::instance()->ticketsList.size(), 2u);
}

// The wait is drawn from 15 to 36 and counted down once a second from the moment play
// is pressed; the round loads when it reaches 0.
TEST_F(Cards, TheWaitCountsDownAndThenLoadsTheRound) {
  // Both ends of the range are tried.
  for (int wait : {15, 36}) {
    SCOPED_TRACE(wait);
    data().setTickestCount(40);
    arrive("SelectCardsScene");
    SelectCardsDialog* choice = cardChoice();
    ASSERT_NE(choice, nullptr);
    tap(choice->oneTicketButton);
    seconds(1);
    // Reseeded just before play, after the choice and the second of frames, so that no draw of
    // theirs can come before the wait's own.
    engine().random().reseed(seedDrawingWait(wait));
    tap(choice->playButton);
    const double playedAt = engine().gameTime();
    EXPECT_EQ(data().getTicketsCount(), 39) << "paid at once";
    EXPECT_EQ(MainMenuUIController::instance()->ticketsLabel->text(), "39");
    EXPECT_EQ(choice->title->text(), "Waiting for other\nplayers");

    // Keeps a text only when it differs from the last one kept, which turns the frame-by-frame
    // readings into the sequence the player sees.
    std::vector<std::string> seen;
    while (scene() == "SelectCardsScene" && engine().gameTime() - playedAt < 40) {
      if (seen.empty() || seen.back() != choice->timerLabel->text()) {
        seen.push_back(choice->timerLabel->text());
      }
      frames(1);
    }
    const double loadedAfter = engine().gameTime() - playedAt;
    ASSERT_EQ(scene(), "GameplayScene");
    // The label already shows one second less when play has been pressed, so a wait of 15 starts
    // at "0:14" and loads the round after about 14 seconds. Two frames of slack are allowed.
    EXPECT_NEAR(loadedAfter, wait - 1, 2 * testing::kFrame);
    // "0:00" is set in the frame the round loads.
    std::vector<std::string> expected;
    for (int left = wait - 1; left >= 1; --left) {
      expected.push_back((left <= 9 ? "0:0" : "0:") + std::to_string(left));
    }
    EXPECT_EQ(seen, expected);
  }
}

// Two cards at multiplier 3 cost 6, so 40 tickets become 34 and stay 34 to the end. The home
// button is hidden during the wait, but the back key still leaves.
TEST_F(Cards, PlayLocksTheChoiceAndLeavingDoesNotRefund) {
  data().setTickestCount(40);
  data().themeMultiplier = 3;
  arrive("SelectCardsScene");
  SelectCardsDialog* choice = cardChoice();
  ASSERT_NE(choice, nullptr);
  tap(choice->twoTicketButton);
  tap(choice->playButton);
  EXPECT_EQ(data().getTicketsCount(), 34);
  EXPECT_FALSE(choice->homeButton->activeSelf());
  const auto* playLabel =
      choice->playButton->gameObject().getComponentInChildren<platform::Label>();
  EXPECT_EQ(playLabel->text(), "Waiting");
  EXPECT_EQ(playLabel->color().r, 128);
  EXPECT_EQ(choice->playButton->gameObject().getComponent<platform::Sprite>()->color().g, 128);
  seconds(1);
  // Neither tap may have an effect: an open choice would now say 4, and paying again for two cards
  // would leave 28.
  tap(choice->fourTicketButton);
  tap(choice->playButton);
  EXPECT_EQ(data().ticketsCountToPlay, 2);
  EXPECT_EQ(data().getTicketsCount(), 34) << "play pays once";

  back();
  EXPECT_EQ(scene(), "MainMenu");
  EXPECT_EQ(data().getTicketsCount(), 34);
}

// A wait that ends while the slot machine spins holds the round until the spin stops; a
// spin that stops earlier does not start it early.
TEST_F(Cards, ASpinningSlotMachineHoldsTheRoundUntilItStops) {
  arrive("SelectCardsScene");
  SelectCardsDialog* choice = cardChoice();
  ASSERT_NE(choice, nullptr);
  // The flag is set and the stop event raised by hand, so the test alone decides when the machine
  // spins and stops.
  MainMenuUIController::instance()->_slotsSpinning = true;
  tap(choice->oneTicketButton);
  engine().random().reseed(seedDrawingWait(15));
  tap(choice->playButton);
  // Five seconds into a countdown of about 14, so this stop comes too early to start the round.
  seconds(5);
  rewards::Slots::onStopSpin.invoke();
  frames(1);
  EXPECT_EQ(scene(), "SelectCardsScene");

  // About 14.5 seconds after play the countdown has run out, yet the scene must stay. The ten
  // seconds after that show that the hold does not time out.
  seconds(9.5);
  ASSERT_EQ(scene(), "SelectCardsScene");
  EXPECT_EQ(choice->timerLabel->text(), "0:00");
  EXPECT_EQ(choice->title->text(), "Loading room ...");
  seconds(10);
  EXPECT_EQ(scene(), "SelectCardsScene");

  rewards::Slots::onStopSpin.invoke();
  frames(1);
  EXPECT_EQ(scene(), "GameplayScene");
}

}  // namespace
}  // namespace bingo::lobby
