/*
 * Draws the sound switches, the option switches and the volume rows from the stored settings, and
 * writes each press straight back. Enabling paints the stored state and then attaches the
 * handlers; disabling detaches them by owner. A switch press goes through flipped, which repaints
 * the button and hands back the value to store, while a volume press stores first and redraws
 * every row from the result. Rows and options are addressed by index, so the button arrays must
 * keep the order of kVolumes and kOptions.
 */
#include "dialogs/screens/SettingsDialog.h"

#include "data/GameDataController.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Sprite.h"

namespace bingo::dialogs {
namespace {
using data::GameDataController;

// The picture is looked for among the button's children. A button without one is left as it looks,
// and the press still stores its new state.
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
  // The index is captured by value, so each handler keeps its own row after the loop has moved on.
  for (std::size_t g = 0; g < kVolumes.size(); ++g) {
    if (volumeDown[g] != nullptr)
      volumeDown[g]->onClick.add(this, [this, g] { stepVolume(g, -kVolumeStep); });
    if (volumeUp[g] != nullptr)
      volumeUp[g]->onClick.add(this, [this, g] { stepVolume(g, kVolumeStep); });
  }
  for (std::size_t o = 0; o < kOptions.size(); ++o) {
    if (optionButton[o] != nullptr)
      optionButton[o]->onClick.add(this, [this, o] { optionClicked(o); });
  }
}

void SettingsDialog::onDisable() {
  for (platform::Button* b : {firstButton, secondButton, thirdButton}) {
    if (b != nullptr) b->onClick.remove(this);
  }
  for (auto* list : {&volumeDown, &volumeUp}) {
    for (platform::Button* b : *list) {
      if (b != nullptr) b->onClick.remove(this);
    }
  }
  for (platform::Button* b : optionButton) {
    if (b != nullptr) b->onClick.remove(this);
  }
}

void SettingsDialog::showVolumes() {
  for (std::size_t g = 0; g < kVolumes.size(); ++g) {
    const int v = data::Options::volume(kVolumes[g]);
    if (volumeLabel[g] != nullptr) volumeLabel[g]->setText(std::to_string(v) + "%");
    // At an end of the range the button leading past it is switched off: a stored 100 leaves minus
    // pressable and plus not.
    if (volumeDown[g] != nullptr) volumeDown[g]->setInteractable(v > 0);
    if (volumeUp[g] != nullptr) volumeUp[g]->setInteractable(v < 100);
  }
}

void SettingsDialog::stepVolume(std::size_t group, int by) {
  const data::VolumeOf g = kVolumes.at(group);
  // The step is added to the volume as stored now, so 40 with -10 asks for 30. The redraw reads
  // the volume back instead of trusting the sum.
  data::Options::setVolume(engine(), g, data::Options::volume(g) + by);
  showVolumes();
}

void SettingsDialog::optionClicked(std::size_t option) {
  const data::Option o = kOptions.at(option);
  // The old state is read while the arguments are worked out, before set runs. An index past the
  // end throws from at().
  data::Options::set(engine(), o, flipped(optionButton.at(option), data::Options::isOn(o)));
}

void SettingsDialog::showSwitches() {
  const auto* data = GameDataController::instance();
  // Without game data nothing is painted, the options and volumes included.
  if (data == nullptr) return;
  showSwitch(firstButton, data->musicOn);
  showSwitch(secondButton, data->soundsOn);
  showSwitch(thirdButton, data->voiceOn);
  for (std::size_t o = 0; o < kOptions.size(); ++o) {
    showSwitch(optionButton[o], data::Options::isOn(kOptions[o]));
  }
  showVolumes();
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
