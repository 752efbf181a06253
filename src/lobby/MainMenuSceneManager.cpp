#include "lobby/MainMenuSceneManager.h"

#include "dialogs/DialogsController.h"
#include "platform/Engine.h"

namespace bingo::lobby {

void MainMenuSceneManager::update(float /*dt*/) {
  if (!engine().input().backReleased()) return;
  auto* dialogs = dialogs::DialogsController::instance();
  if (dialogs != nullptr && dialogs->getOpenedDialogsCount() == 0) dialogs->showExitDialog(1);
}

}  // namespace bingo::lobby
