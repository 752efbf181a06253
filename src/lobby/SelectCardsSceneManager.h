#pragma once

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Weak.h"

namespace bingo::platform {
class Button;
}

namespace bingo::lobby {

// The card-selection scene: after a finished round the crates, the objectives and the
// results come first; then the card choice, or the lobby when a room was unlocked (and
// once, the first time the player is at level 4 or above).
class SelectCardsSceneManager : public platform::Behaviour {
 public:
  [[nodiscard]] static SelectCardsSceneManager* instance();

  // The scene's other top-level objects (the HUD bar's home button, the card choice, the
  // results ...): held weakly, they may go before this manager does.
  platform::Weak<platform::Button> homeButton;
  platform::Weak<platform::GameObject> selectCardsObj;
  platform::Weak<platform::GameObject> slotsObj;
  platform::Weak<platform::GameObject> roundOverObj;
  platform::Weak<platform::GameObject> cratesDialogObj;

  void hideCrateDialog();
  void showSelectCards();
  void hideRoundOverShowSelectCards();

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update(float dt) override;
  void onDestroy() override;

 private:
  void showResults();
};

}  // namespace bingo::lobby
