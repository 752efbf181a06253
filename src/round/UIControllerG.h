#pragma once

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace bingo::platform {
class Button;
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::round {

// The gameplay HUD: the round's counters, the panels laid out by UI mode, the energy
// bar and the move button that brings the second row of cards into view.
class UIControllerG : public platform::Behaviour {
 public:
  [[nodiscard]] static UIControllerG* insance();

  platform::Button* homeButton = nullptr;
  platform::Button* energyButton = nullptr;
  platform::Button* moveButton = nullptr;
  platform::Label* bingoLeftLabel = nullptr;
  platform::Label* playersCountLabel = nullptr;
  platform::Label* cardsCountLabel = nullptr;
  platform::GameObject* depthMask = nullptr;
  platform::GameObject* bigTicket = nullptr;
  platform::GameObject* infoPanel = nullptr;
  platform::GameObject* animationObj = nullptr;
  platform::GameObject* depthMaskProgress = nullptr;
  platform::GameObject* readyAnim = nullptr;
  platform::GameObject* bubbleAnim = nullptr;

  int countEnergy = 0;
  int moveSteps = 0;
  bool canMove = true;
  bool moveUp = true;

  void setBingosLeftCount(int count);
  void setPlayersCount(int count);
  void setCardsCount(int count);
  void moveProgres();
  void moveClicked();

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void moveCompleted();
  void layOut();
};

}  // namespace bingo::round
