#include "dialogs/screens/OfferDialog.h"

#include "dialogs/screens/ShopCatalog.h"
#include "dialogs/screens/ShopServices.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"

namespace bingo::dialogs {

std::optional<platform::DateTime> OfferDialog::openedTime;

void OfferDialog::awake() {
  if (!openedTime) openedTime = engine().clock().now();
  // The template's text would show for a second before the first tick.
  if (timeLabel != nullptr) timeLabel->setText(formatTimeOfDay(remainingSeconds()));
  invokeRepeating("timer", 1.0f, 1.0f, [this] { timer(); });
}

void OfferDialog::onEnable() {
  if (buyButton != nullptr) buyButton->onClick.add(this, [this] { buyClicked(); });
}

void OfferDialog::onDisable() {
  if (buyButton != nullptr) buyButton->onClick.remove(this);
}

std::int64_t OfferDialog::remainingSeconds() const {
  const platform::DateTime start = openedTime.value_or(engine().clock().now());
  return start.addSeconds(kWindowSeconds).seconds - engine().clock().now().seconds;
}

void OfferDialog::timer() {
  const std::int64_t remaining = remainingSeconds();
  if (remaining <= 0) {
    // A new window; the label catches up on the next tick.
    openedTime = engine().clock().now();
    return;
  }
  if (timeLabel != nullptr) timeLabel->setText(formatTimeOfDay(remaining));
}

void OfferDialog::buyClicked() {
  ShopServices::purchase(StorePack::Offer80, gameObject());
}

}  // namespace bingo::dialogs
