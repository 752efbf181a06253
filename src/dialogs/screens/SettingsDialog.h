#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
}  // namespace bingo::platform

namespace bingo::dialogs {

// The three sound switches: music, sound effects and the caller's voice. Each press
// flips one and stores it at once.
class SettingsDialog : public platform::Behaviour {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/settingsDialog";
  static constexpr const char* kOnSprite = "dialogs/settingsButtonOn";
  static constexpr const char* kOffSprite = "dialogs/settingsButtonOff";

  platform::Button* firstButton = nullptr;   // music
  platform::Button* secondButton = nullptr;  // sound effects
  platform::Button* thirdButton = nullptr;   // caller's voice

  void firstButtonClicked();
  void secondButtonClicked();
  void thirdButtonClicked();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void showSwitches();
};

}  // namespace bingo::dialogs
