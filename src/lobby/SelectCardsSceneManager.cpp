#include "lobby/SelectCardsSceneManager.h"

#include "data/GameDataController.h"
#include "platform/Engine.h"
#include "sound/AudioManager.h"

namespace bingo::lobby {
namespace {
SelectCardsSceneManager* gInstance = nullptr;
}

SelectCardsSceneManager* SelectCardsSceneManager::instance() {
  return gInstance;
}

void SelectCardsSceneManager::awake() {
  gInstance = this;
}

void SelectCardsSceneManager::onDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void SelectCardsSceneManager::start() {
  const auto* data = data::GameDataController::instance();
  if (auto* audio = sound::AudioManager::instance(); audio != nullptr && data != nullptr) {
    audio->playThemeMusic(data->selectedThemeId);
  }
  const bool results = data != nullptr && data->roundCompleted && roundOverDialog != nullptr;
  if (roundOverDialog != nullptr) roundOverDialog->setActive(results);
  if (selectCardsPanel != nullptr) selectCardsPanel->setActive(!results);
}

void SelectCardsSceneManager::hideRoundOverShowSelectCards() {
  if (roundOverDialog != nullptr) roundOverDialog->setActive(false);
  if (selectCardsPanel != nullptr) selectCardsPanel->setActive(true);
}

}  // namespace bingo::lobby
