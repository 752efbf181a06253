#pragma once

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Tweens.h"
#include "round/GameplayLayout.h"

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
  platform::Button* checkNumbersButton = nullptr;
  platform::Button* hintsButton = nullptr;
  platform::Button* autoBoostButton = nullptr;
  platform::Button* moveButton = nullptr;
  platform::Sprite* hintsCostSprite = nullptr;
  // Its child holds the price text, hidden when a video pays.
  platform::Sprite* autoBoostCostSprite = nullptr;
  // The texts on the hints and check-numbers buttons.
  platform::Label* hintsText = nullptr;
  platform::Label* checkNumbersText = nullptr;
  platform::Label* readyLabel = nullptr;
  platform::Label* bingoLeftLabel = nullptr;
  platform::Label* playersCountLabel = nullptr;
  platform::Label* cardsCountLabel = nullptr;
  platform::GameObject* depthMask = nullptr;
  platform::GameObject* bigTicket = nullptr;
  platform::GameObject* infoPanel = nullptr;
  platform::GameObject* animationObj = nullptr;
  platform::GameObject* depthMaskProgress = nullptr;
  // Set by the scene: the UI mode the round was built for.
  UiLayout layout = UiLayout::Compact;
  // The bar's fill follows the mask's position: 1.35 units of travel fill it.
  platform::Sprite* energyFill = nullptr;
  platform::GameObject* readyAnim = nullptr;
  platform::GameObject* bubbleAnim = nullptr;

  int countEnergy = 0;
  int moveSteps = 0;
  bool canMove = true;
  bool _hintsActive = false;
  int hintsSeconds = 60;
  bool _autoBoost = false;
  bool moveUp = true;
  platform::Vec3 defPosText;
  platform::TweenSequence seq;

  void setBingosLeftCount(int count);
  void setPlayersCount(int count);
  void setCardsCount(int count);
  void moveProgres();
  void moveClicked();
  void homeButtonClicked();
  void energyButtonClicked();
  void checkNumbersClicked();
  void hintsClicked();
  void AutoBoostClicked();
  void OnFreeHintsCompleted();
  void OnAutoBoostCompleted();
  void ShowHintsTimer();
  void ShowTryText();
  void HideTryText();
  void CheckAds();
  void CheckHintsAdsAvailable();
  void CheckAutoBoostAdsAvailable();

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update(float dt) override;

 private:
  void moveCompleted();
  void moveProgressBack();
  void zeroProgress();
  void checkTicketsCountForCheckNumbers();
  void playHintsAnim();
  void shakeOnce();
  void stopHintsAnim();
  void layOut();

  platform::Vec3 shakeBase_;
  bool shaking_ = false;
  // The third step has finished and its boost is not used yet. The step count reaches 3
  // when that step starts and stays there while the bar drains, so it cannot tell.
  bool barFull_ = false;
};

}  // namespace bingo::round
