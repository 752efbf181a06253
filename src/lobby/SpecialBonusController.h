#pragma once

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace bingo::platform {
class Button;
class Engine;
class GameObject;
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::lobby {

class MainMenuUIController;

// The daily bonus button on the lobby's HUD: a countdown "HH:mm:ss" while the bonus
// waits, "Collect!!!" with a glow and a shaking clock when it is due (and only then can
// it be pressed). Pressing it restarts the 24 hours; the HUD opens the bonus dialog.
class SpecialBonusController : public platform::Behaviour {
 public:
  platform::Button* bonusButton = nullptr;
  platform::Label* label = nullptr;
  platform::GameObject* glowAnim = nullptr;
  platform::Sprite* clockSprite = nullptr;

  void checkForBonus();
  void timer();
  void setBonusReady();
  void playClockAnim();
  void bonusClicked();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onApplicationPause(bool paused) override;

 private:
  void stopClockAnim();
  bool shaking_ = false;
  platform::Vec3 clockRest_{};
};

// The button, placed in the lobby's lower right corner; the HUD bar opens the dialog
// from it.
SpecialBonusController* buildSpecialBonusButton(platform::Engine& engine,
                                                platform::GameObject* parent,
                                                MainMenuUIController* hud);

}  // namespace bingo::lobby
