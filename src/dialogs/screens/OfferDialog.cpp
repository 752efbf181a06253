#include "dialogs/screens/OfferDialog.h"

#include "data/GameDataController.h"

#include "dialogs/screens/ShopCatalog.h"
#include "dialogs/screens/ShopServices.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"

namespace bingo::dialogs {

void OfferDialog::awake() {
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
  const auto* data = data::GameDataController::instance();
  if (data == nullptr) return kWindowSeconds;
  // A window that starts later than the clock (set by an earlier, later-running clock)
  // never shows more than the window's length.
  const std::int64_t remaining =
      data->openedTime.addSeconds(kWindowSeconds).seconds - data->curTime().seconds;
  return std::min(remaining, kWindowSeconds);
}

void OfferDialog::timer() {
  const std::int64_t remaining = remainingSeconds();
  if (remaining <= 0) {
    // A new window, on the game clock the countdown reads; the label catches up on the
    // next tick.
    if (auto* data = data::GameDataController::instance()) data->openedTime = data->curTime();
    return;
  }
  if (timeLabel != nullptr) timeLabel->setText(formatTimeOfDay(remaining));
}

void OfferDialog::buyClicked() {
  ShopServices::purchase(StorePack::Offer80, gameObject());
}

}  // namespace bingo::dialogs
