/*
 * Gives the store shop its five ticket packs, largest first in button order, and the entrance for
 * free tickets.
 */
#include "dialogs/screens/BuyTicketsDialog.h"

#include "services/Velmora.h"

namespace bingo::dialogs {

BuyTicketsDialog::BuyTicketsDialog()
    : StoreShopDialog({StorePack::Tickets1000, StorePack::Tickets500, StorePack::Tickets200,
                       StorePack::Tickets100, StorePack::Tickets50},
                      services::Velmora::ENTRANCE_FREE_TICKTES) {}

}  // namespace bingo::dialogs
