/*
 * Gives the store shop its five coin packs, largest first in button order, and the entrance for
 * free coins.
 */
#include "dialogs/screens/BuyCoinsDialog.h"

#include "services/Velmora.h"

namespace bingo::dialogs {

BuyCoinsDialog::BuyCoinsDialog()
    : StoreShopDialog({StorePack::Coins5000, StorePack::Coins2500, StorePack::Coins1000,
                       StorePack::Coins500, StorePack::Coins100},
                      services::Velmora::ENTRANCE_FREE_COINS) {}

}  // namespace bingo::dialogs
