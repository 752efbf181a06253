/*
 * Runs the lobby's timed bonus button, which is either waiting, with a countdown, or ready, with a
 * glow, a shaking clock and a live button. checkForBonus picks the state from the game data's
 * remaining seconds on awake, on return from a pause and after a collect. While waiting, timer
 * repeats each second and switches to ready through setBonusReady once nothing remains.
 * buildSpecialBonusButton makes the objects and connects them to the controller and the HUD.
 */
#include "lobby/SpecialBonusController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "lobby/MainMenuUIController.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "services/Velmora.h"
#include "sound/AudioManager.h"

namespace bingo::lobby {
namespace {
namespace kit = platform::kit;
using platform::Vec3;

// "HH:mm:ss" of a wait of at most a day; a full day reads 23:59:59, not 00:00:00.
std::string waitText(std::int64_t seconds) {
  // The clamp also keeps hours to two digits, so the text fits the buffer. 3725 seconds gives 1
  // hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
  const std::int64_t s = std::clamp<std::int64_t>(seconds, 0, 86399);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
  return buf;
}
}  // namespace

void SpecialBonusController::awake() {
  // Taken before checkForBonus, which may start the shake: both clock methods work from this
  // resting place.
  if (clockSprite != nullptr) clockRest_ = clockSprite->gameObject().localPosition();
  // Off until a state is chosen; without game data checkForBonus returns early and the button
  // stays off.
  if (bonusButton != nullptr) bonusButton->setInteractable(false);
  checkForBonus();
}

void SpecialBonusController::onEnable() {
  if (bonusButton != nullptr) bonusButton->onClick.add(this, [this] { bonusClicked(); });
}

void SpecialBonusController::onDisable() {
  if (bonusButton != nullptr) bonusButton->onClick.remove(this);
}

void SpecialBonusController::onApplicationPause(bool paused) {
  // The wait may have run out during the pause, so the state is chosen afresh on return.
  if (!paused) checkForBonus();
}

void SpecialBonusController::checkForBonus() {
  auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  // The game clock decides, as the countdown does: see the profile's timed rewards.
  if (data->secondsUntilBonus() <= 0) {
    cancelInvoke("timer");
    setBonusReady();
    return;
  }
  if (glowAnim != nullptr) glowAnim->setActive(false);
  if (bonusButton != nullptr) bonusButton->setInteractable(false);
  // Drops a countdown that may already be running, as after a pause, so that one repeat is left.
  cancelInvoke("timer");
  invokeRepeating("timer", 0.0f, 1.0f, [this] { timer(); });
  stopClockAnim();
}

void SpecialBonusController::timer() {
  auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  // Read anew on each tick instead of counted down, so late or missed ticks cannot make the label
  // drift.
  const std::int64_t remaining = data->secondsUntilBonus();
  if (remaining <= 0) {
    cancelInvoke("timer");
    setBonusReady();
    return;
  }
  if (label != nullptr) label->setText(waitText(remaining));
}

void SpecialBonusController::setBonusReady() {
  playClockAnim();
  if (glowAnim != nullptr) glowAnim->setActive(true);
  if (label != nullptr) label->setText("Collect!!!");
  if (bonusButton != nullptr) bonusButton->setInteractable(true);
}

void SpecialBonusController::playClockAnim() {
  // setBonusReady can run again while the bonus is already waiting to be collected; the flag keeps
  // a second endless tween off the clock.
  if (clockSprite == nullptr || shaking_) return;
  shaking_ = true;
  platform::GameObject& clock = clockSprite->gameObject();
  const Vec3 r = clockRest_;
  // Starts at one end of the swing, so the back-and-forth move is centred on the rest position,
  // 0.05 to either side on both axes.
  clock.setLocalPosition({r.x - 0.05f, r.y - 0.05f, r.z});
  engine().tweens().moveLocal(clock, {r.x + 0.05f, r.y + 0.05f, r.z}, 0.1f).setLoopPingPong();
}

void SpecialBonusController::stopClockAnim() {
  if (clockSprite == nullptr || !shaking_) return;
  shaking_ = false;
  // The loop has no end of its own. It is cancelled before the clock is put back, or it would move
  // the clock off its rest position again.
  engine().tweens().cancelTarget(clockSprite->gameObject().id());
  clockSprite->gameObject().setLocalPosition(clockRest_);
}

void SpecialBonusController::bonusClicked() {
  auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  // Off at once, so a second tap in the same moment cannot open a second bonus.
  if (bonusButton != nullptr) bonusButton->setInteractable(false);
  data->setSpecialBonusFixed();
  if (auto* bridge = services::Velmora::instance()) {
    // The reminder is set 24 hours from the game clock's present time; with no bridge the rest of
    // the collect still goes ahead.
    bridge->ScheduleNotificationDaily(engine().clock().now().addHours(24));
  }
  data->updateSpecialBonusTime();
  // Comes after updateSpecialBonusTime because it reads the wait again: time left starts the
  // countdown, none makes the button ready once more.
  checkForBonus();
}

SpecialBonusController* buildSpecialBonusButton(platform::Engine& engine,
                                                platform::GameObject* parent,
                                                MainMenuUIController* hud) {
  const platform::Camera& cam = engine.camera();
  platform::GameObject* root =
      kit::object(engine, parent, "specialBonus", {cam.right() - 1.25f, cam.bottom() + 1.45f, -1});
  auto* glow = kit::sprite(engine, root, "glowAnim", "hud/bonusGlow", {0, 0.1f, 0.02f}, 1.0f);
  // The glow turns from the start; the controller only shows or hides its object.
  engine.tweens().rotateLocal(glow->gameObject(), {0, 0, 180}, 6.0f).setLoopPingPong();
  auto* picture =
      kit::sprite(engine, root, "specialBonusButton", "hud/bonusButton", {0, 0.1f, 0}, 1.0f);
  // 1.3 world units: well over 48 dp on every screen the game runs on.
  auto* button = picture->gameObject().addComponent<platform::Button>(1.3f, 1.3f);
  auto* clock =
      kit::sprite(engine, root, "clockSprite", "hud/bonusClock", {0.45f, 0.5f, -0.02f}, 1.0f);
  kit::sprite(engine, root, "labelPlate", "hud/counter", {0, -0.75f, -0.01f}, 0.62f);
  auto* label = kit::label(engine, root, "label", "", {0, -0.73f, -0.02f}, 0.34f, palette::kGold);
  label->setOutline(palette::kInk, 0.05f);
  label->setMaxWidth(1.45f);

  auto* controller = root->addComponent<SpecialBonusController>();
  controller->bonusButton = button;
  controller->label = label;
  controller->glowAnim = &glow->gameObject();
  controller->clockSprite = clock;
  // Gives the HUD the same button; a null hud is allowed and leaves the bonus working by itself.
  if (hud != nullptr) hud->specialBonusButton = button;
  return controller;
}

}  // namespace bingo::lobby
