#include "dialogs/screens/BuyKeysDialog.h"

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "services/Velmora.h"

namespace bingo::dialogs {

BuyKeysDialog::BuyKeysDialog() : CoinShopDialog(services::Velmora::ENTRANCE_FREE_KEYS) {}

void BuyKeysDialog::give(data::GameDataController& data, int amount) {
  data.addKeys(amount);
}

platform::GameObject* DialogsController::showBuyKeysDialog() {
  return openRewardableDialog(BuyKeysDialog::kTemplate, BuyKeysDialog::kRewardedTemplate,
                              services::Velmora::ENTRANCE_FREE_KEYS, dialogsScale);
}

}  // namespace bingo::dialogs
