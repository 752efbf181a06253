/*
 * Turns the OK click into a restart from the splash scene, listening from enable to disable.
 */
#include "dialogs/screens/NoConnectionDialog.h"

#include "dialogs/DialogsController.h"
#include "platform/Button.h"
#include "platform/Engine.h"

namespace bingo::dialogs {

void NoConnectionDialog::onEnable() {
  if (okButton != nullptr) okButton->onClick.add(this, [this] { okClicked(); });
}

void NoConnectionDialog::onDisable() {
  if (okButton != nullptr) okButton->onClick.remove(this);
}

void NoConnectionDialog::okClicked() {
  // Removed before the scene loads; the restart goes ahead even without a controller.
  if (auto* dialogs = DialogsController::instance()) dialogs->removeOpenedDialog(&gameObject());
  engine().loadScene("SplashScene");
}

}  // namespace bingo::dialogs
