#pragma once

#include <array>

#include "data/PlayerOptions.h"
#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
class Label;
}  // namespace bingo::platform

namespace bingo::dialogs {

// The three sound switches: music, sound effects and the caller's voice. Each press
// flips one and stores it at once. Beside each switch, its group's volume in steps of 10 %;
// below, the player's options (colour-blind daubs, large numbers, captions, reduced
// motion), each a switch like the sound ones.
class SettingsDialog : public platform::Behaviour {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/settingsDialog";
  static constexpr const char* kOnSprite = "dialogs/settingsButtonOn";
  static constexpr const char* kOffSprite = "dialogs/settingsButtonOff";

  platform::Button* firstButton = nullptr;   // music
  platform::Button* secondButton = nullptr;  // sound effects
  platform::Button* thirdButton = nullptr;   // caller's voice

  // Volume steps: minus and plus per group (music, effects, voice), and the percent shown.
  std::array<platform::Button*, 3> volumeDown{};
  std::array<platform::Button*, 3> volumeUp{};
  std::array<platform::Label*, 3> volumeLabel{};
  // colour-blind daubs, large numbers, captions, reduced motion
  std::array<platform::Button*, 4> optionButton{};

  static constexpr int kVolumeStep = 10;
  static constexpr std::array<data::VolumeOf, 3> kVolumes{
      data::VolumeOf::Music, data::VolumeOf::Effects, data::VolumeOf::Voice};
  static constexpr std::array<data::Option, 4> kOptions{
      data::Option::ColourBlindDaubs, data::Option::LargeNumbers, data::Option::Captions,
      data::Option::ReducedMotion};

  void firstButtonClicked();
  void secondButtonClicked();
  void thirdButtonClicked();
  void stepVolume(std::size_t group, int by);
  void optionClicked(std::size_t option);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void showSwitches();
  void showVolumes();
};

}  // namespace bingo::dialogs
