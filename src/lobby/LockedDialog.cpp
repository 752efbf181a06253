/*
 * Fills the locked room's message from the level it is given and closes the dialog on OK. The OK
 * handler is attached while the dialog is enabled.
 */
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
  // Switched off before the close, so a second press cannot ask for it again.
  if (okButton != nullptr) okButton->setInteractable(false);
  dialogs::closeDialog(gameObject());
}

}  // namespace bingo::lobby
