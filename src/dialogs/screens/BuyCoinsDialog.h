#pragma once

#include "dialogs/screens/StoreShopDialog.h"

namespace bingo::dialogs {

// Coin packs for real money; the fifth is 30 free coins for a video when one is ready.
class BuyCoinsDialog final : public StoreShopDialog {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/buyCoinsDialog";
  static constexpr const char* kRewardedTemplate = "Prefabs/Dialogs/buyCoinsDialogRewarded";

  BuyCoinsDialog();
};

}  // namespace bingo::dialogs
