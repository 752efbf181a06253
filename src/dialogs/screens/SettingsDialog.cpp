#include "dialogs/screens/SettingsDialog.h"

#include "data/GameDataController.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"

namespace bingo::dialogs {
namespace {
using data::GameDataController;

void showSwitch(platform::Button* button, bool on) {
  if (button == nullptr) return;
  if (auto* sprite = button->gameObject().getComponentInChildren<platform::Sprite>()) {
    sprite->setSpriteName(on ? SettingsDialog::kOnSprite : SettingsDialog::kOffSprite);
  }
}

// A press shows the switch's new state, which the caller then stores.
bool flipped(platform::Button* button, bool wasOn) {
  showSwitch(button, !wasOn);
  return !wasOn;
}
}  // namespace

void SettingsDialog::onEnable() {
  showSwitches();
  if (firstButton != nullptr) firstButton->onClick.add(this, [this] { firstButtonClicked(); });
  if (secondButton != nullptr) secondButton->onClick.add(this, [this] { secondButtonClicked(); });
  if (thirdButton != nullptr) thirdButton->onClick.add(this, [this] { thirdButtonClicked(); });
}

void SettingsDialog::onDisable() {
  for (platform::Button* b : {firstButton, secondButton, thirdButton}) {
    if (b != nullptr) b->onClick.remove(this);
  }
}

void SettingsDialog::showSwitches() {
  const auto* data = GameDataController::instance();
  if (data == nullptr) return;
  showSwitch(firstButton, data->musicOn);
  showSwitch(secondButton, data->soundsOn);
  showSwitch(thirdButton, data->voiceOn);
}

void SettingsDialog::firstButtonClicked() {
  if (auto* data = GameDataController::instance())
    data->setMusicOn(flipped(firstButton, data->musicOn));
}

void SettingsDialog::secondButtonClicked() {
  if (auto* data = GameDataController::instance())
    data->setSoundsOn(flipped(secondButton, data->soundsOn));
}

void SettingsDialog::thirdButtonClicked() {
  if (auto* data = GameDataController::instance())
    data->setVoiceOn(flipped(thirdButton, data->voiceOn));
}

}  // namespace bingo::dialogs
