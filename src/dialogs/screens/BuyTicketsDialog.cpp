#include "dialogs/screens/BuyTicketsDialog.h"

#include "dialogs/DialogsController.h"
#include "services/Velmora.h"

namespace bingo::dialogs {

BuyTicketsDialog::BuyTicketsDialog()
    : StoreShopDialog({StorePack::Tickets1000, StorePack::Tickets500, StorePack::Tickets200,
                       StorePack::Tickets100, StorePack::Tickets50},
                      services::Velmora::ENTRANCE_FREE_TICKTES) {}

platform::GameObject* DialogsController::showBuyTicketsDialog() {
  return openRewardableDialog(BuyTicketsDialog::kTemplate, BuyTicketsDialog::kRewardedTemplate,
                              services::Velmora::ENTRANCE_FREE_TICKTES, dialogsScale);
}

}  // namespace bingo::dialogs
