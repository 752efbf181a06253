#include "lobby/SelectCardsSceneManager.h"

#include "data/GameDataController.h"
#include "data/PrefKeys.h"
#include "dialogs/DialogsController.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Singleton.h"
#include "sound/AudioManager.h"

namespace bingo::lobby {
namespace {
using Instance = platform::Singleton<SelectCardsSceneManager>;

void show(platform::GameObject* o, bool on) {
  if (o != nullptr) o->setActive(on);
}

int openDialogs() {
  const auto* dialogs = dialogs::DialogsController::instance();
  return dialogs != nullptr ? dialogs->getOpenedDialogsCount() : 0;
}
}  // namespace

SelectCardsSceneManager* SelectCardsSceneManager::instance() {
  return Instance::get();
}

void SelectCardsSceneManager::awake() {
  Instance::claimNewest(*this);
}

void SelectCardsSceneManager::onDestroy() {
  Instance::release(*this);
}

void SelectCardsSceneManager::onEnable() {
  if (homeButton != nullptr) {
    homeButton->onClick.add(this, [this] { engine().loadScene("MainMenu"); });
  }
}

void SelectCardsSceneManager::onDisable() {
  if (homeButton != nullptr) homeButton->onClick.remove(this);
  dialogs::DialogsController::OnObjectivesDialogClosed.remove(this);
}

void SelectCardsSceneManager::start() {
  const auto* data = data::GameDataController::instance();
  if (auto* audio = sound::AudioManager::instance(); audio != nullptr && data != nullptr) {
    audio->playThemeMusic(data->selectedThemeId);
  }
  // Each part is switched once, to what this arrival shows: switching a shown panel off
  // and on again would drop a touch that has already begun on it.
  const bool afterRound = data != nullptr && data->roundCompleted;
  // NOTE: the crates dialog opens first when the round won crates, once it is built;
  // until then the round's crates are not opened and the results come at once.
  const bool crates = afterRound && data->roundCratesCount > 0 && cratesDialogObj != nullptr;
  show(selectCardsObj, !afterRound);
  show(slotsObj, !afterRound);
  show(cratesDialogObj, crates);
  show(roundOverObj, afterRound && !crates);
}

void SelectCardsSceneManager::showResults() {
  show(roundOverObj, true);
}

void SelectCardsSceneManager::update(float /*dt*/) {
  if (!engine().input().backReleased() || openDialogs() != 0) return;
  // The results are confirmed with their OK: leaving past them would show them again on
  // the next visit and count the round a second time.
  if (roundOverObj != nullptr && roundOverObj->activeSelf()) return;
  engine().loadScene("MainMenu");
}

void SelectCardsSceneManager::hideCrateDialog() {
  show(cratesDialogObj, false);
  // NOTE: a newly completed objective shows the objectives dialog here first, once the
  // objectives exist.
  if (auto* dialogs = dialogs::DialogsController::instance()) dialogs->destoyOpenedDialog();
  showResults();
}

void SelectCardsSceneManager::hideRoundOverShowSelectCards() {
  show(selectCardsObj, true);
  show(roundOverObj, false);
  show(slotsObj, true);
  const auto* data = data::GameDataController::instance();
  auto& prefs = engine().prefs();
  if (data != nullptr && data->curLevel >= 4 && !prefs.hasKey(data::PrefKeys::kGoToMainMenu)) {
    prefs.setInt(data::PrefKeys::kGoToMainMenu, 1);
    engine().loadScene("MainMenu");
  }
}

void SelectCardsSceneManager::showSelectCards() {
  if (auto* dialogs = dialogs::DialogsController::instance()) dialogs->destoyOpenedDialog();
  auto* data = data::GameDataController::instance();
  if (data != nullptr && data->newThemeOpened) {
    data->newThemeOpened = false;
    engine().loadScene("MainMenu");
    return;
  }
  auto& prefs = engine().prefs();
  if (data == nullptr || data->curLevel < 4 || prefs.hasKey(data::PrefKeys::kGoToMainMenu)) {
    show(selectCardsObj, true);
    show(slotsObj, true);
    return;
  }
  prefs.setInt(data::PrefKeys::kGoToMainMenu, 1);
  engine().loadScene("MainMenu");
}

}  // namespace bingo::lobby
