#include "dialogs/screens/BuyEnergyDialog.h"

#include "data/GameDataController.h"
#include "platform/Engine.h"
#include "services/Velmora.h"

namespace bingo::dialogs {

BuyEnergyDialog::BuyEnergyDialog() : CoinShopDialog(services::Velmora::ENTRANCE_FREE_ENERGY) {}

void BuyEnergyDialog::give(data::GameDataController& data, int amount) {
  data.addEnergy(amount);
}

void BuyEnergyDialog::bought() {
  // Energy bought in a round closes its dialog; in the lobby it stays open.
  if (engine().hooks().roundRunning()) close();
}

}  // namespace bingo::dialogs
