// The cards and balls of a round depend on the run's seed and the player's play only:
// time in the lobby, its animations and the caller's voice leave them as they were.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "LobbyFixture.h"
#include "data/GameDataController.h"
#include "lobby/MainMenuController.h"
#include "lobby/MainMenuItem.h"
#include "round/BingoBallsController.h"
#include "round/BingoTableController.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"

namespace bingo::lobby {
namespace {

struct Deal {
  std::vector<int> numbers;
  std::vector<int> prizes;
  std::vector<int> balls;
  std::size_t rivals = 0;
  int bingosLeft = 0;

  bool operator==(const Deal&) const = default;
};

void PrintTo(const Deal& d, std::ostream* os) {
  *os << "numbers " << ::testing::PrintToString(d.numbers) << ", prizes "
      << ::testing::PrintToString(d.prizes) << ", balls " << ::testing::PrintToString(d.balls)
      << ", " << d.rivals << " rivals, " << d.bingosLeft << " bingos left";
}

class DealTest : public testing::LobbyFixture {
 protected:
  void openCentredRoom() {
    MainMenuController* map = MainMenuController::instance();
    ASSERT_NE(map, nullptr);
    tap(map->menuItemsList.at(static_cast<std::size_t>(map->centerItemIndex))->gameObject());
    frames(1);
    ASSERT_EQ(scene(), "SelectCardsScene");
  }

  // From the lobby into a two-card round, 40 s of it with nothing daubed.
  Deal playFromLobby() {
    Deal deal;
    openCentredRoom();
    SelectCardsDialog* choice = cardChoice();
    if (choice == nullptr) {
      ADD_FAILURE() << "no card choice";
      return deal;
    }
    tap(choice->twoTicketButton);
    tap(choice->playButton);
    for (int i = 0; i < 60 * 40 && scene() != "GameplayScene"; ++i) frames(1);
    EXPECT_EQ(scene(), "GameplayScene");
    seconds(40);
    auto* table = round::BingoTableController::instance();
    auto* balls = round::BingoBallsController::instance();
    if (table == nullptr || balls == nullptr) {
      ADD_FAILURE() << "no round";
      return deal;
    }
    for (const round::TicketController* card : table->ticketsList) {
      for (const round::TicketTile* tile : card->tilesList) {
        deal.numbers.push_back(tile->tileNumber);
        deal.prizes.push_back(tile->additionalType);
      }
    }
    deal.balls = balls->selectedNumbers;
    deal.rivals = table->r2d2List.size();
    deal.bingosLeft = table->bingoLeftCount;
    EXPECT_EQ(deal.numbers.size(), 50u);
    EXPECT_GE(deal.balls.size(), 4u);
    return deal;
  }
};

TEST_F(DealTest, TimeInTheLobbyAndItsAnimationsDoNotChangeTheDeal) {
  const Deal straight = playFromLobby();

  // Idling with the rooms bobbing, then a visit to card selection and back: the lobby
  // is built again and every room draws new bobbing times.
  startGame();
  seconds(30);
  openCentredRoom();
  back();
  for (int i = 0; i < 60 && scene() != "MainMenu"; ++i) frames(1);
  ASSERT_EQ(scene(), "MainMenu");
  seconds(12);
  EXPECT_EQ(playFromLobby(), straight);
}

// With the voice on, every ball draws whether a phrase comes before it; with it off
// nothing is drawn. The balls are the same either way.
TEST_F(DealTest, TheCallersVoiceDoesNotChangeTheBalls) {
  const Deal voiced = playFromLobby();
  startGame();
  data().setVoiceOn(false);
  EXPECT_EQ(playFromLobby(), voiced);
}

// The built-in player draws its card counts and pace from its own stream.
TEST_F(DealTest, TheBuiltInPlayersDrawsDoNotChangeTheDeal) {
  const Deal straight = playFromLobby();
  startGame();
  for (int i = 0; i < 500; ++i) (void)engine().random().autoplay().rangeFloat(0.25f, 0.6f);
  EXPECT_EQ(playFromLobby(), straight);
}

}  // namespace
}  // namespace bingo::lobby
