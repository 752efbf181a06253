#include "dialogs/screens/StoreShopDialog.h"

#include "dialogs/BaseDialog.h"
#include "dialogs/screens/ShopServices.h"
#include "platform/Button.h"

namespace bingo::dialogs {

void StoreShopDialog::onEnable() {
  const auto all = buttons();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] != nullptr) all[i]->onClick.add(this, [this, i] { itemClicked(i); });
  }
}

void StoreShopDialog::onDisable() {
  for (platform::Button* b : buttons()) {
    if (b != nullptr) b->onClick.remove(this);
  }
}

void StoreShopDialog::itemClicked(std::size_t index) {
  if (index >= packs_.size()) return;
  // The last pack gives way to a video whenever one is ready, whichever template shows.
  if (index + 1 == packs_.size() && ShopServices::isVideoAvailable(entrance_)) {
    closeDialog(gameObject());
    ShopServices::showVideo(entrance_);
    return;
  }
  ShopServices::purchase(packs_[index], gameObject());
}

}  // namespace bingo::dialogs
