/*
 * Ties the update button to the store link that ShopServices supplies, listening from enable to
 * disable; a template without the button is accepted.
 */
#include "dialogs/screens/NewVersionDialog.h"

#include "dialogs/screens/ShopServices.h"
#include "platform/Button.h"
#include "platform/Engine.h"

namespace bingo::dialogs {

void NewVersionDialog::onEnable() {
  if (updateButton != nullptr) updateButton->onClick.add(this, [this] { updateClicked(); });
}

void NewVersionDialog::onDisable() {
  if (updateButton != nullptr) updateButton->onClick.remove(this);
}

void NewVersionDialog::updateClicked() {
  engine().openUrl(ShopServices::storeLink());
}

}  // namespace bingo::dialogs
