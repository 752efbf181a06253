#pragma once

#include "dialogs/screens/CoinShopDialog.h"

namespace bingo::dialogs {

// Energy for coins. Bought during a round it closes, so the player is back at the cards
// at once; in the lobby it stays open for more.
class BuyEnergyDialog final : public CoinShopDialog {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/buyEnergyDialog";
  static constexpr const char* kRewardedTemplate = "Prefabs/Dialogs/buyEnergyDialogRewarded";

  BuyEnergyDialog();

 protected:
  void give(data::GameDataController& data, int amount) override;
  void bought() override;
};

}  // namespace bingo::dialogs
