#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
class Engine;
class GameObject;
class Label;
}  // namespace bingo::platform

namespace bingo::round {

// The round's results: shows the ledger, flies each kind's tokens to the HUD bar and
// credits the wallet, then lets the player go on.
class roundOverDialog : public platform::Behaviour {
 public:
  platform::Label* coinsLabel = nullptr;
  platform::Label* ticketsLabel = nullptr;
  platform::Label* keysLabel = nullptr;
  platform::Label* expLabel = nullptr;
  platform::Label* energyLabel = nullptr;
  // What kind of round it was, in words, under the title.
  platform::Label* headlineLabel = nullptr;
  platform::GameObject* coinSprite = nullptr;
  platform::GameObject* ticketSprite = nullptr;
  platform::GameObject* expSprite = nullptr;
  platform::GameObject* keysSprite = nullptr;
  platform::GameObject* energySprite = nullptr;
  platform::Button* okButton = nullptr;
  // Opens the round details page over the results.
  platform::Button* detailsButton = nullptr;
  platform::GameObject* pointsObj = nullptr;

  void startMoveRewards();
  void showOkButton();
  void okClicked();
  void detailsClicked();

  [[nodiscard]] static std::string headline(int bingos, bool collected);
  // The counters run up from zero over this time before the credits begin.
  static constexpr float kCountUp = 1.0f;

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void flyOut(int kind);
  void credit(int kind);
};

void registerResultsTemplate(platform::Engine& engine);

}  // namespace bingo::round
