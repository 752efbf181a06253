#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
class Engine;
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::rewards {

inline constexpr const char* kGotRewardedTemplate = "Prefabs/Dialogs/gotRewarded";

// The reward notice: the picture and amount of a reward just granted, and OK. It shows
// what was credited; whoever opens it has credited the wallet already.
class GotRewarded : public platform::Behaviour {
 public:
  // Gift kinds (the notice's own numbering).
  static constexpr int kCoins = 1;
  static constexpr int kEnergy = 2;
  static constexpr int kKeys = 3;
  static constexpr int kTickets = 4;

  platform::Sprite* rewardedSprite = nullptr;
  platform::Label* countLabel = nullptr;
  platform::Button* okButton = nullptr;

  // Another kind keeps the template's picture.
  void SetData(int count, int type);
  void okClicked();

 protected:
  void onEnable() override;
  void onDisable() override;
};

// The reward dialogs' templates and openers; called once at start-up.
void registerRewardDialogs(platform::Engine& engine);

}  // namespace bingo::rewards
