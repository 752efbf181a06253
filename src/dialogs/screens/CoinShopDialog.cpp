/*
 * Turns a tap on an item into a video or a coin purchase. Handlers are added on enable and removed
 * on disable under the same key, this, so enabling again does not double them. Subclasses supply
 * give and may override bought.
 */
#include "dialogs/screens/CoinShopDialog.h"

#include "data/GameDataController.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/DialogsController.h"
#include "dialogs/screens/ShopCatalog.h"
#include "dialogs/screens/ShopServices.h"
#include "platform/Button.h"

namespace bingo::dialogs {

void CoinShopDialog::onEnable() {
  const auto all = buttons();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] != nullptr) all[i]->onClick.add(this, [this, i] { itemClicked(i); });
  }
}

void CoinShopDialog::onDisable() {
  for (platform::Button* b : buttons()) {
    if (b != nullptr) b->onClick.remove(this);
  }
}

void CoinShopDialog::close() {
  closeDialog(gameObject());
}

void CoinShopDialog::itemClicked(std::size_t index) {
  if (index >= kCoinItems.size()) return;
  if (index + 1 == kCoinItems.size() && ShopServices::isVideoAvailable(entrance_)) {
    // The bridge gives the reward when the video is finished.
    close();
    ShopServices::showVideo(entrance_);
    return;
  }
  auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  const CoinItem& item = kCoinItems[index];
  // Leaves before experience or coins change. A balance equal to the price is enough.
  if (data->getCoinsCount() < item.price) {
    if (auto* dialogs = DialogsController::instance()) dialogs->showBuyCoinsDialog();
    return;
  }
  data->addUserExperience(kCoinPurchaseExperience);
  data->reduceCoins(item.price);
  give(*data, item.amount);
  // Last, because an override may close the dialog.
  bought();
}

}  // namespace bingo::dialogs
