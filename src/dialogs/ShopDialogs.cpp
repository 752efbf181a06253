// The shop's openers. The shop dialogs' templates are registered with the shop; until
// a template exists its opener logs one line and opens nothing.
#include "dialogs/DialogsController.h"

namespace bingo::dialogs {

platform::GameObject* DialogsController::showBuyTicketsDialog() {
  return openRewardableDialog("Prefabs/Dialogs/buyTicketsDialog",
                              "Prefabs/Dialogs/buyTicketsDialogRewarded", "freeTickets",
                              dialogsScale);
}

}  // namespace bingo::dialogs
