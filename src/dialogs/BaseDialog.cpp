/*
 * Slides a dialog along x with tweens, to 0 when it starts and to -10 when it closes, keeping its
 * y. The close button and closeDialog both lead to playCloseAnim, where closing_ lets only the
 * first call through. When that tween completes, deleteSelf ends the dialog.
 */
#include "dialogs/BaseDialog.h"

#include "dialogs/DialogsController.h"
#include "platform/Button.h"
#include "platform/Check.h"
#include "platform/Engine.h"
#include "sound/AudioManager.h"

namespace bingo::dialogs {
namespace {
using platform::Ease;

float dialogDepth() {
  const DialogsController* c = DialogsController::instance();
  return c != nullptr ? c->layerOrder() : -7.0f;
}
}  // namespace

platform::Event BaseDialog::onDialogShowCompleted;

void BaseDialog::start() {
  playShowAnim();
}

void BaseDialog::onEnable() {
  if (closeButton != nullptr) closeButton->onClick.add(this, [this] { closeButtonClicked(); });
}

void BaseDialog::onDisable() {
  // Removes the handler under the same owner key that onEnable used, so switching the dialog off
  // and on does not stack up handlers.
  if (closeButton != nullptr) closeButton->onClick.remove(this);
}

void BaseDialog::playShowAnim() {
  const platform::Vec3 p = gameObject().localPosition();
  engine()
      .tweens()
      .moveLocal(gameObject(), {0.0f, p.y, dialogDepth()}, 0.5f)
      .setEase(Ease::EaseOutBack)
      .setDelay(0.3f)
      .setOnComplete([] { onDialogShowCompleted.invoke(); });
}

void BaseDialog::closeButtonClicked() {
  if (closeButton != nullptr) closeButton->setInteractable(false);
  playCloseAnim();
}

void BaseDialog::playCloseAnim() {
  if (closing_) return;
  closing_ = true;
  if (auto* audio = sound::AudioManager::instance()) audio->playSwipe();
  const platform::Vec3 p = gameObject().localPosition();
  engine()
      .tweens()
      .moveLocal(gameObject(), {-10.0f, p.y, dialogDepth()}, 0.3f)
      .setEase(Ease::EaseInBack)
      .setDelay(0.1f)
      .setOnComplete([this] { deleteSelf(); });
}

void BaseDialog::deleteSelf() {
  // Taken off the controller's list before the object is destroyed, so the list does not keep a
  // pointer to a dead dialog.
  if (DialogsController* c = DialogsController::instance()) c->removeOpenedDialog(&gameObject());
  engine().destroy(&gameObject());
}

void closeDialog(platform::GameObject& dialog) {
  auto* base = dialog.getComponent<BaseDialog>();
  // Without a BaseDialog nothing is closed and the dialog stays open.
  if (!BINGO_CHECK(base != nullptr, dialog.name() + " has no BaseDialog")) return;
  base->playCloseAnim();
}

}  // namespace bingo::dialogs
