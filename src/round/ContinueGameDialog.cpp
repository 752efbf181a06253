/*
 * Offers extra balls and waits for one answer. Enabling the dialog wires its buttons, the video
 * event and a countdown, and disabling it undoes all of these. Paying and a completed video both
 * start the extra run, while declining or running out of time has the round's end announced. The
 * shared latch is answered_: switchOff sets it, and the click, video and withdraw handlers then do
 * nothing.
 */
#include "round/ContinueGameDialog.h"

#include <string>

#include "data/GameDataController.h"
#include "data/Prices.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/DialogsController.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "round/BingoBallsController.h"
#include "services/Velmora.h"

namespace bingo::round {

int ContinueGameDialog::price() const {
  const auto* data = data::GameDataController::instance();
  return data::extraBallsPrice(data != nullptr ? data->themeMultiplier : 1);
}

void ContinueGameDialog::onEnable() {
  // The first tick comes after one second, so a counter of 5 reaches 0 after five seconds.
  invokeRepeating("counterFun", 1.0f, 1.0f, [this] { counterFun(); });
  if (okButton != nullptr) okButton->onClick.add(this, [this] { okClicked(); });
  if (watchButton != nullptr) watchButton->onClick.add(this, [this] { watchClicked(); });
  if (cancelButton != nullptr) cancelButton->onClick.add(this, [this] { cancelClicked(); });
  services::Velmora::onExtraBallsCompleted.add(this, [this] { OnExtraBallsCompleted(); });
  const auto* bridge = services::Velmora::instance();
  const bool videoReady =
      bridge != nullptr && bridge->IsRewardedVideoAvailable(ENTRANCE_EXTRA_BALLS);
  // Only one way to accept is shown: the video when one is available, otherwise payment in
  // tickets.
  if (watchButton != nullptr) watchButton->gameObject().setActive(videoReady);
  if (okButton != nullptr) okButton->gameObject().setActive(!videoReady);
}

void ContinueGameDialog::onDisable() {
  cancelInvoke("counterFun");
  // The event belongs to the service rather than to this dialog, so a handler left on it could be
  // called after the dialog has gone.
  services::Velmora::onExtraBallsCompleted.remove(this);
  if (okButton != nullptr) okButton->onClick.remove(this);
  if (watchButton != nullptr) watchButton->onClick.remove(this);
  if (cancelButton != nullptr) cancelButton->onClick.remove(this);
}

void ContinueGameDialog::start() {
  // The label names what the player pays, the price taken on ok.
  if (okButtonLabel != nullptr) okButtonLabel->setText("Play with " + std::to_string(price()));
}

void ContinueGameDialog::counterFun() {
  --counter;
  if (counterLabel != nullptr) counterLabel->setText(std::to_string(counter));
  if (counter > 0) return;
  switchOff();
  close();
  if (auto* dialogs = dialogs::DialogsController::instance()) dialogs->roundOverAnnounce();
}

void ContinueGameDialog::okClicked() {
  if (answered_) return;
  // Stopped before the price check, so a player sent to buy tickets is not timed out. In that case
  // answered_ stays false and ok can be pressed again.
  cancelInvoke("counterFun");
  auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  if (data->getTicketsCount() < price()) {
    if (auto* dialogs = dialogs::DialogsController::instance()) dialogs->showBuyTicketsDialog();
    return;
  }
  data->reduceTickets(price());
  if (auto* balls = BingoBallsController::instance()) balls->startGame(2.0f, true);
  switchOff();
  close();
}

void ContinueGameDialog::watchClicked() {
  if (answered_) return;
  // The countdown must not run out behind the video. Nothing is granted here: the balls come only
  // with OnExtraBallsCompleted, and until then the offer counts as unanswered.
  cancelInvoke("counterFun");
  if (auto* bridge = services::Velmora::instance()) bridge->ShowRewardedVideo(ENTRANCE_EXTRA_BALLS);
}

void ContinueGameDialog::OnExtraBallsCompleted() {
  // A completion that arrives after another answer, or after withdraw, must not start the balls.
  if (answered_) return;
  if (auto* balls = BingoBallsController::instance()) balls->startGame(2.0f, true);
  switchOff();
  close();
}

void ContinueGameDialog::cancelClicked() {
  if (answered_) return;
  switchOff();
  if (auto* dialogs = dialogs::DialogsController::instance()) dialogs->roundOverAnnounce();
}

// Makes no announcement, because the table's endRound makes it right after this call.
void ContinueGameDialog::withdraw() {
  if (answered_) return;
  switchOff();
  close();
}

void ContinueGameDialog::switchOff() {
  // Disabled buttons stop clicks, but the video event does not pass through a button, so the flag
  // is needed as well.
  answered_ = true;
  cancelInvoke("counterFun");
  if (okButton != nullptr) okButton->setInteractable(false);
  if (watchButton != nullptr) watchButton->setInteractable(false);
  if (cancelButton != nullptr) cancelButton->setInteractable(false);
}

void ContinueGameDialog::close() {
  dialogs::closeDialog(gameObject());
}

}  // namespace bingo::round
