#pragma once

#include <array>

#include "clips/ClipAnim.h"
#include "platform/Event.h"

namespace bingo::platform {
class Button;
class Engine;
class GameObject;
class Label;
}  // namespace bingo::platform

namespace bingo::rewards {

inline constexpr const char* kBonusDialogTemplate = "Prefabs/Dialogs/bonusDialog";

// The daily bonus (10 tickets and 15 coins), also opened after every level-up, when it
// pays only the coins below level 10. Its gift clip plays while the prizes grow in and
// their tokens fly to the HUD; the wallet is paid once per dialog, 0.7 s into each
// flight. OK is the only way on (the back key leaves it alone): it hands card
// selection back its choice after a level-up.
class BonusDialog : public clips::ClipAnim {
 public:
  static constexpr int kTickets = 10;
  static constexpr int kCoins = 15;
  static constexpr int kLevelForTickets = 10;

  static platform::Event onOkClicked;

  BonusDialog() : ClipAnim("bonus") {}

  platform::Button* okButton = nullptr;
  // 0 the tickets prize, 1 the coins prize; both start at scale 0.
  std::array<platform::GameObject*, 2> items{};
  platform::GameObject* ticketsPicture = nullptr;
  platform::GameObject* coinsPicture = nullptr;
  platform::Label* coinsLabel = nullptr;
  platform::Label* ticketsLabel = nullptr;
  // "Your bonus!", or "Level-up bonus!" when opened after a level-up.
  platform::Label* titleLabel = nullptr;
  int coinsCount = 0;
  bool _showTicketsReward = true;

  void showItems();
  void moveRewards();
  void createTicketsReward();
  void createCoinsReward();
  void showButton();
  void okClicked();
  void removeSelf();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool _okDone = false;
};

void buildBonusDialog(platform::Engine& engine, platform::GameObject& root);

}  // namespace bingo::rewards
