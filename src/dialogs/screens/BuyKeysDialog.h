#pragma once

#include "dialogs/screens/CoinShopDialog.h"

namespace bingo::dialogs {

// Keys for coins; it stays open after a purchase.
class BuyKeysDialog final : public CoinShopDialog {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/buyKeysDialog";
  static constexpr const char* kRewardedTemplate = "Prefabs/Dialogs/buyKeysDialogRewarded";

  BuyKeysDialog();

 protected:
  void give(data::GameDataController& data, int amount) override;
};

}  // namespace bingo::dialogs
