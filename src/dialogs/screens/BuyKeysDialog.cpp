/*
 * Credits keys for the coin shop, which has already checked and taken the coins when give runs.
 */
#include "dialogs/screens/BuyKeysDialog.h"

#include "data/GameDataController.h"
#include "services/Velmora.h"

namespace bingo::dialogs {

BuyKeysDialog::BuyKeysDialog() : CoinShopDialog(services::Velmora::ENTRANCE_FREE_KEYS) {}

void BuyKeysDialog::give(data::GameDataController& data, int amount) {
  data.addKeys(amount);
}

}  // namespace bingo::dialogs
