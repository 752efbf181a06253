/*
 * Shows the level reached, then leads into the bonus dialog. awake starts the clip and the
 * slide-in and schedules the sound and the OK button, which is built at zero scale. A click
 * shrinks the button, and the end of that tween calls removeSelf, which takes this dialog down and
 * asks the controller for the bonus one.
 */
#include "rewards/NewLevel.h"

#include <string>

#include "data/GameDataController.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogsController.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "sound/AudioManager.h"

namespace bingo::rewards {
namespace {
using platform::Ease;
using platform::GameObject;
namespace kit = platform::kit;
}  // namespace

void NewLevel::awake() {
  loadAndAttach("newLevel");
  playLabel("start");
  invoke("idle", 1.0f, [this] { playLabel("idle"); });
  if (const auto* data = data::GameDataController::instance(); data != nullptr && levelLabel) {
    levelLabel->setText("Level " + std::to_string(data->curLevel));
  }
  const platform::Vec3 p = gameObject().localPosition();
  engine().tweens().moveLocal(gameObject(), {0, p.y, p.z}, 0.4f).setEase(Ease::EaseOutBack);
  // The slide takes 0.4 s, so the sound comes just after the panel has settled. The button starts
  // growing at 1.8 s and is full size at 2.3 s.
  invoke("playSound", 0.5f, [this] { playSound(); });
  invoke("showButton", 1.8f, [this] { showButton(); });
}

void NewLevel::onEnable() {
  if (okButton != nullptr) okButton->onClick.add(this, [this] { okClicked(); });
}

void NewLevel::onDisable() {
  if (okButton != nullptr) okButton->onClick.remove(this);
}

void NewLevel::playSound() {
  if (auto* audio = sound::AudioManager::instance()) audio->playNewLeveDialog();
}

void NewLevel::showButton() {
  if (okButton == nullptr) return;
  engine()
      .tweens()
      .scaleLocal(okButton->gameObject(), {1, 1, 1}, 0.5f)
      .setEase(Ease::EaseOutElastic);
}

void NewLevel::okClicked() {
  if (_okDone) return;
  // Set at the first click, so later ones cannot start a second shrink and with it a second bonus
  // dialog.
  _okDone = true;
  if (okButton == nullptr) return;
  okButton->setInteractable(false);
  engine()
      .tweens()
      .scaleLocal(okButton->gameObject(), {0, 0, 1}, 0.5f)
      .setEase(Ease::EaseInBack)
      .setOnComplete([this] { removeSelf(); });
}

void NewLevel::removeSelf() {
  if (auto* manager = dialogs::DialogsController::instance()) {
    // This dialog leaves the list before the bonus one is asked for. levelChanged is not cleared
    // here, since the bonus dialog reads it for its title and its tickets.
    manager->removeOpenedDialog(&gameObject());
    manager->showBonusDialog();
  }
  engine().destroy(&gameObject());
}

void buildNewLevel(platform::Engine& engine, GameObject& root) {
  const dialogs::DialogFrame frame =
      dialogs::buildDialogFrame(engine, &root, "Level up!", 7.0f, 5.8f);
  frame.closeButton->gameObject().setActive(false);
  auto* dialog = root.addComponent<NewLevel>();
  // The text is a placeholder; awake puts in the current level when the game data exists.
  dialog->levelLabel = kit::label(engine, &root, "levelLabel", "Level 2", {0, -0.95f, -0.05f},
                                  0.75f, palette::kStarYellow);
  dialog->levelLabel->setOutline(palette::kInk, 0.08f);
  dialog->levelLabel->setMaxWidth(5.0f);
  dialog->okButton = dialogs::buildButton(engine, &root, "okButton", "OK", {0, -2.15f, -0.03f},
                                          dialogs::ButtonStyle::Green);
  dialog->okButton->gameObject().setLocalScale({0, 0, 1});
}

}  // namespace bingo::rewards
