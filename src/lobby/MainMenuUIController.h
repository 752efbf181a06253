#pragma once

#include <span>

#include "dialogs/DialogOpeners.h"
#include "platform/Behaviour.h"
#include "platform/Event.h"
#include "platform/GameObject.h"

namespace bingo::platform {
class Button;
class Engine;
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::dialogs {
class DialogsController;
}  // namespace bingo::dialogs

namespace bingo::lobby {

// The HUD bar over the lobby and the card selection: the wallet counters with their shop
// buttons, the player's level with the experience bar, and the feature buttons.
class MainMenuUIController : public platform::Behaviour {
 public:
  [[nodiscard]] static MainMenuUIController* instance();

  static platform::Event onDailyBonusPressed;
  static platform::Event onTournamentPressed;
  static platform::Event onWheelPressed;

  platform::GameObject* homeButton = nullptr;
  // The player's badge (picture and level); it takes touches once the statistics exist.
  platform::Button* playerButton = nullptr;
  platform::Sprite* avatarSprite = nullptr;
  platform::Label* coinsLabel = nullptr;
  platform::Label* ticketsLabel = nullptr;
  platform::Label* energyLabel = nullptr;
  platform::Label* keysLabel = nullptr;
  platform::Button* addCoinsButton = nullptr;
  platform::Button* addTicketsButton = nullptr;
  platform::Button* addEnergyButton = nullptr;
  platform::Button* addKeysButton = nullptr;
  platform::Button* settingsButton = nullptr;
  // Feature buttons missing from a layout stay null and are skipped.
  platform::Button* specialBonusButton = nullptr;
  platform::Button* tournamentButton = nullptr;
  platform::Button* collectionButton = nullptr;
  platform::Button* objectivesButton = nullptr;
  platform::Button* wheelOfFortuneButton = nullptr;
  platform::Button* lotoButton = nullptr;
  platform::Button* freeGreditsButton = nullptr;
  platform::Label* levelLabel = nullptr;
  platform::Label* expLabel = nullptr;
  // Its local x uncovers the experience bar: -0.67 empty, 0.63 full.
  platform::GameObject* depthMask = nullptr;
  platform::Sprite* expBarFill = nullptr;
  // Where reward tokens fly to.
  platform::GameObject* coinSprite = nullptr;
  platform::GameObject* ticketSprite = nullptr;
  platform::GameObject* expSprite = nullptr;
  platform::GameObject* keySprite = nullptr;
  platform::GameObject* energySprite = nullptr;
  // Play was pressed in card selection: the bar's buttons are off until the round.
  bool _playClicked = false;
  // The slot machine's reels are turning; the round waits for them.
  bool _slotsSpinning = false;

  // A button of the bar and the dialog it opens. A button whose dialog no library has
  // registered is not shown (or, for the badge, takes no touch).
  struct Feature {
    platform::Button* MainMenuUIController::*button;
    dialogs::DialogOpener opener;
    platform::GameObject* (dialogs::DialogsController::*open)();
    // Raised before the dialog opens; null for none.
    platform::Event* before = nullptr;
    // Below this level the lock message opens instead; 0 for none.
    int fromLevel = 0;
  };
  [[nodiscard]] static std::span<const Feature> features();

  void updateLabels();
  void updateProgressBar(bool anim);
  void showPrevLevelStats(int prevExp);
  void hideHomeButton();
  void showHomeButton();
  void disableButtonsOnPlayClicked();
  void CheckAdsTimer();
  void changeSpecialBonusLayer();
  void changeWheelLayer();
  void changeTournamentLayer();

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update(float dt) override;

 private:
  void restartProgress();
};

// Builds the bar across the top of the screen; in card selection it has a home button
// (a Button on the object "homeButton").
MainMenuUIController* buildHudBar(platform::Engine& engine, platform::GameObject* parent,
                                  bool withHome = false);

}  // namespace bingo::lobby
