#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "round/GameplayLayout.h"

namespace bingo::platform {
class Sprite;
}

namespace bingo::round {

class TicketController;

// The round director: sets the round up, counts bingos and finished cards, decides
// how the round ends, and carries the actions that reach every card.
class BingoTableController : public platform::Behaviour {
 public:
  [[nodiscard]] static BingoTableController* instance();

  int bingoLeftCount = 10;
  // Set by the scene: the round's UI mode arranges the cards.
  UiLayout layout = UiLayout::Compact;
  int botsCount = 0;
  std::vector<TicketController*> ticketsList;
  // Rivals leave on their own, so they are kept by id.
  std::vector<platform::GameObject::Id> r2d2List;
  float delayToStartGame = 4;
  int usedTicketsCount = 0;
  bool wasExtra = false;
  bool hintsActive = false;
  // The continue offer made at the first end, while it is on screen.
  platform::GameObject::Id continueOffer = 0;

  void addTickets(int count);
  void createBots();
  void addExtrasOnStart();
  void removeStartSpritesOnTickets();
  void registerWin();
  void IncreaseUsedTicketsCount();
  void endRound();
  void disableTickets();
  void checkForHints();
  void checkForSelectedNumbers();
  void addWild();
  void moveTickets(bool up);

 protected:
  void awake() override;
  // The set-up: every object of the scene exists and the ball caller has its lists.
  void start() override;
  void onDestroy() override;
};

// Shows the background of the room being played.
class ThemeManager : public platform::Behaviour {
 public:
  platform::Sprite* backgroundSprite = nullptr;

 protected:
  void start() override;
};

}  // namespace bingo::round
