#include "dialogs/screens/BuyEnergyDialog.h"

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "services/Velmora.h"

namespace bingo::dialogs {

std::function<bool()> BuyEnergyDialog::inRound;

BuyEnergyDialog::BuyEnergyDialog() : CoinShopDialog(services::Velmora::ENTRANCE_FREE_ENERGY) {}

void BuyEnergyDialog::give(data::GameDataController& data, int amount) {
  data.addEnergy(amount);
}

void BuyEnergyDialog::bought() {
  if (inRound && inRound()) close();
}

platform::GameObject* DialogsController::showBuyEnergyDialog() {
  return openRewardableDialog(BuyEnergyDialog::kTemplate, BuyEnergyDialog::kRewardedTemplate,
                              services::Velmora::ENTRANCE_FREE_ENERGY, dialogsScale);
}

}  // namespace bingo::dialogs
