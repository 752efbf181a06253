#include "lobby/LockedDialog.h"

#include "dialogs/BaseDialog.h"
#include "dialogs/DialogsController.h"
#include "lobby/MainMenuData.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"

namespace bingo::lobby {

void LockedDialog::setLevel(int level) {
  if (descriptionLabel != nullptr) descriptionLabel->setText(lockedMessage(level));
}

void LockedDialog::onEnable() {
  if (okButton != nullptr) okButton->onClick.add(this, [this] { okClicked(); });
}

void LockedDialog::onDisable() {
  if (okButton != nullptr) okButton->onClick.remove(this);
}

void LockedDialog::okClicked() {
  if (okButton != nullptr) okButton->setInteractable(false);
  if (auto* base = gameObject().getComponent<dialogs::BaseDialog>()) base->playCloseAnim();
}

}  // namespace bingo::lobby

namespace bingo::dialogs {

platform::GameObject* DialogsController::showLockedDialog(int level) {
  platform::GameObject* dialog = engine().instantiate("Prefabs/Dialogs/lockedDialog");
  if (dialog == nullptr) return nullptr;  // the engine logged the missing template
  // The text is set before the dialog is scaled and shown.
  if (auto* locked = dialog->getComponent<lobby::LockedDialog>()) locked->setLevel(level);
  dialog->setLocalScale({dialogsScale, dialogsScale, dialogsScale});
  addOpenedDialog(dialog);
  return dialog;
}

}  // namespace bingo::dialogs
