#pragma once

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace bingo::platform {
class Engine;
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::lobby {

// The HUD bar over the lobby and the card selection: the wallet counters with their
// icons, and the player's level with the experience bar.
class MainMenuUIController : public platform::Behaviour {
 public:
  [[nodiscard]] static MainMenuUIController* instance();

  platform::GameObject* homeButton = nullptr;
  // Play was pressed in card selection: the bar's buttons are off until the round.
  bool _playClicked = false;
  // The slot machine's reels are turning; the round waits for them.
  bool _slotsSpinning = false;
  platform::Label* coinsLabel = nullptr;
  platform::Label* ticketsLabel = nullptr;
  platform::Label* energyLabel = nullptr;
  platform::Label* keysLabel = nullptr;
  platform::Label* levelLabel = nullptr;
  platform::Label* expLabel = nullptr;
  platform::Sprite* expBarFill = nullptr;
  // Where reward tokens fly to.
  platform::GameObject* coinSprite = nullptr;
  platform::GameObject* ticketSprite = nullptr;
  platform::GameObject* expSprite = nullptr;
  platform::GameObject* keySprite = nullptr;
  platform::GameObject* energySprite = nullptr;

  void updateLabels();
  void updateProgressBar(bool anim);
  void showPrevLevelStats(int prevExp);
  void hideHomeButton();
  void showHomeButton();
  void disableButtonsOnPlayClicked();

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
};

// Builds the bar across the top of the screen; in card selection it has a home button
// (a Button on the object "homeButton").
MainMenuUIController* buildHudBar(platform::Engine& engine, platform::GameObject* parent,
                                  bool withHome = false);

}  // namespace bingo::lobby
