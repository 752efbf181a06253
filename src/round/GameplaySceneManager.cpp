/*
 * Lets a released back key open the exit dialog, once the opening delay has passed and only while
 * no other dialog is open.
 */
#include "round/GameplaySceneManager.h"

#include "dialogs/DialogsController.h"
#include "platform/Engine.h"

namespace bingo::round {

void GameplaySceneManager::start() {
  invoke("setCan", 5.0f, [this] { setCan(); });
}

void GameplaySceneManager::update(float /*dt*/) {
  // A release before setCan has run is dropped, not remembered.
  if (!canShowDialogs || !engine().input().backReleased()) return;
  auto* dialogs = dialogs::DialogsController::instance();
  if (dialogs != nullptr && dialogs->getOpenedDialogsCount() == 0) dialogs->showExitDialog(2);
}

}  // namespace bingo::round
