#pragma once

#include "dialogs/screens/StoreShopDialog.h"

namespace bingo::dialogs {

// Ticket packs for real money; the fifth is 4 free tickets for a video when one is ready.
class BuyTicketsDialog final : public StoreShopDialog {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/buyTicketsDialog";
  static constexpr const char* kRewardedTemplate = "Prefabs/Dialogs/buyTicketsDialogRewarded";

  BuyTicketsDialog();
};

}  // namespace bingo::dialogs
