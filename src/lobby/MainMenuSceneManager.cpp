#include "lobby/MainMenuSceneManager.h"

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "platform/Engine.h"

namespace bingo::lobby {

void MainMenuSceneManager::start() {
  // A progress file that could not be opened at start may be readable by now.
  if (auto* data = data::GameDataController::instance()) data->retryWaitingFile();
}

void MainMenuSceneManager::update(float /*dt*/) {
  auto* dialogs = dialogs::DialogsController::instance();
  if (dialogs == nullptr || dialogs->getOpenedDialogsCount() != 0) return;
  if (engine().input().backReleased()) {
    dialogs->showExitDialog(1);
    return;
  }
  auto* data = data::GameDataController::instance();
  if (data != nullptr && data->saveNotices().pending()) dialogs->showSaveNoticeDialog();
}

}  // namespace bingo::lobby
