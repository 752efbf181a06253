/*
 * Drives the round's on-screen controls: the energy bar, the paid hints, the auto boost, the
 * number check and the counters. Correct daubs call moveProgres, three steps fill the bar, and a
 * full bar can be spent on a wild through BingoTableController, by a tap or by the auto boost.
 * Hints and the boost can be had by video or for energy, and both ways end in the same completion
 * method. Timed calls run the countdown, the reminder text and the regular look at which videos
 * are ready. The flags _hintsActive, _autoBoost and barFull_ decide which of these steps may run.
 */
#include "round/UIControllerG.h"

#include <string>

#include <algorithm>
#include <cstdio>
#include "clips/BubblesAnim.h"
#include "data/GameDataController.h"
#include "data/Prices.h"
#include "dialogs/DialogsController.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Singleton.h"
#include "platform/Sprite.h"
#include "round/BingoTableController.h"
#include "services/Velmora.h"
#include "sound/AudioManager.h"

namespace bingo::round {
namespace {
using Instance = platform::Singleton<UIControllerG>;
constexpr platform::Color kHintsRed = palette::kDangerRed;
constexpr platform::Color kTryYellow = palette::kStarYellow;

bool videoAvailable(const char* entrance) {
  const auto* bridge = services::Velmora::instance();
  return bridge != nullptr && bridge->IsRewardedVideoAvailable(entrance);
}

void setActive(platform::GameObject* o, bool on) {
  if (o != nullptr) o->setActive(on);
}
}  // namespace

UIControllerG* UIControllerG::insance() {
  return Instance::get();
}

void UIControllerG::awake() {
  Instance::claimNewest(*this);
}

void UIControllerG::onDestroy() {
  Instance::release(*this);
}

// The fill follows the mask as it moves, so the tweens only have to move the mask. Its x runs from
// 0 to 1.35: one step of 0.45 shows a third of the bar, and anything outside the range is clamped.
// The fill is written only when it has changed.
void UIControllerG::update(float /*dt*/) {
  if (energyFill == nullptr || depthMaskProgress == nullptr) return;
  const float fill = std::clamp(depthMaskProgress->localPosition().x / 1.35f, 0.0f, 1.0f);
  if (fill != energyFill->fillAmount()) energyFill->setFillAmount(fill);
}

void UIControllerG::onEnable() {
  // Each handler is registered under this object as its key, which lets onDisable take them all
  // off without keeping the lambdas.
  const auto bind = [this](platform::Button* b, void (UIControllerG::*handler)()) {
    if (b != nullptr) b->onClick.add(this, [this, handler] { (this->*handler)(); });
  };
  bind(moveButton, &UIControllerG::moveClicked);
  bind(homeButton, &UIControllerG::homeButtonClicked);
  bind(energyButton, &UIControllerG::energyButtonClicked);
  bind(checkNumbersButton, &UIControllerG::checkNumbersClicked);
  bind(hintsButton, &UIControllerG::hintsClicked);
  bind(autoBoostButton, &UIControllerG::AutoBoostClicked);
  services::Velmora::onFreeHintsCompleted.add(this, [this] { OnFreeHintsCompleted(); });
  services::Velmora::onAutoBoostCompleted.add(this, [this] { OnAutoBoostCompleted(); });
}

void UIControllerG::onDisable() {
  for (platform::Button* b :
       {moveButton, homeButton, energyButton, checkNumbersButton, hintsButton, autoBoostButton}) {
    if (b != nullptr) b->onClick.remove(this);
  }
  // These two events are static members of the bridge class and do not go away with this object.
  // Their handlers hold this, so they have to be taken off here.
  services::Velmora::onFreeHintsCompleted.remove(this);
  services::Velmora::onAutoBoostCompleted.remove(this);
}

void UIControllerG::start() {
  if (energyButton != nullptr) energyButton->setInteractable(false);
  CheckAutoBoostAdsAvailable();
  CheckHintsAdsAvailable();
  invoke("ShowTryText", 13.0f, [this] { ShowTryText(); });
  auto* data = data::GameDataController::instance();
  if (data != nullptr) data->setFullUI();
  // Hidden first, because layOut only ever turns this button on: it needs a layout that has the
  // button and more than two cards.
  setActive(moveButton != nullptr ? &moveButton->gameObject() : nullptr, false);
  layOut();
  const int multiplier = data != nullptr ? data->themeMultiplier : 1;
  if (checkNumbersText != nullptr) {
    checkNumbersText->setText("Check numbers for  " +
                              std::to_string(data::checkNumbersPrice(multiplier)) + "          ");
  }
  // The resting place of the text, which stopHintsAnim returns to. It has to be read before the
  // first shake, and the earliest reminder comes 13 seconds in.
  if (hintsText != nullptr) defPosText = hintsText->gameObject().worldPosition();
  invokeRepeating("CheckAds", 10.0f, 10.0f, [this] { CheckAds(); });
}

// The scene's builder has placed every piece for the round's UI mode (GameplayLayout.h);
// what is left is what shows, which also depends on the number of cards.
void UIControllerG::layOut() {
  const auto* data = data::GameDataController::instance();
  const GameplayLayout& place = gameplayLayout(layout);
  const int cards = data != nullptr ? data->ticketsCountToPlay : 1;
  if (layout == UiLayout::Full) {
    platform::Log::line("NON CROP");
    platform::Log::line("FULL UI ANDROID");
  } else {
    platform::Log::line("NO FULL");
    platform::Log::line("NON FULL NO CROP Android");
    setActive(depthMask, true);
    if (layout == UiLayout::Crop) platform::Log::line("CROP");
  }
  setActive(bigTicket, place.bigTicketShown);
  if (place.moveButtonShown && cards > 2 && moveButton != nullptr) {
    moveButton->gameObject().setActive(true);
  }
  if (layout == UiLayout::Crop) setActive(animationObj, false);
  if (layout == UiLayout::Full && animationObj != nullptr) {
    animationObj->setLocalPosition({-0.9f, 3.0f, animationObj->localPosition().z});
  }
}

void UIControllerG::setBingosLeftCount(int count) {
  // A negative count is ignored and the label keeps its last value.
  if (count < 0 || bingoLeftLabel == nullptr) return;
  bingoLeftLabel->setText(std::to_string(count));
}

void UIControllerG::setPlayersCount(int count) {
  if (playersCountLabel != nullptr) playersCountLabel->setText(std::to_string(count) + " players");
}

void UIControllerG::setCardsCount(int count) {
  if (cardsCountLabel != nullptr) cardsCountLabel->setText(std::to_string(count) + " cards");
}

// Called for each newly correct daub. One step runs at a time, and canMove stays false until
// moveCompleted.
void UIControllerG::moveProgres() {
  if (!canMove) {
    ++moveSteps;
    return;
  }
  ++countEnergy;
  // Once the bar is full, further daubs add nothing. They raise countEnergy past 3 and stop here
  // until zeroProgress sets it back to 0, so the bar does not refill while it drains.
  if (countEnergy > 3) return;
  setActive(bubbleAnim, true);
  canMove = false;
  if (depthMaskProgress == nullptr) {
    // Without a mask there is nothing to animate, so the step finishes at once and the counting
    // still works.
    moveCompleted();
    return;
  }
  const platform::Vec3 p = depthMaskProgress->localPosition();
  engine()
      .tweens()
      .moveLocal(*depthMaskProgress, {p.x + 0.45f, p.y, p.z}, 0.5f)
      .setEase(platform::Ease::EaseInOutCubic)
      .setDelay(0.1f)
      .setOnComplete([this] { moveCompleted(); });
}

void UIControllerG::moveCompleted() {
  canMove = true;
  // The third step fills the bar. The button is opened and barFull_ is set before the boost is
  // looked at, because energyButtonClicked clears both again.
  if (countEnergy == 3) {
    if (auto* audio = sound::AudioManager::instance()) audio->playEnergyFull();
    if (auto* bubbles =
            bubbleAnim != nullptr ? bubbleAnim->getComponent<clips::BubblesAnim>() : nullptr) {
      bubbles->playBubblesEnd();
    }
    setActive(readyAnim, true);
    if (energyButton != nullptr) energyButton->setInteractable(true);
    barFull_ = true;
    moveSteps = 0;
    if (_autoBoost) energyButtonClicked();
  }
  if (moveSteps != 0) moveProgres();
}

// Spends a full bar on a wild. Without the boost this costs energy, and too little energy opens
// the purchase dialog and leaves the bar full. With the boost both the check and the charge are
// skipped, since the boost was obtained beforehand.
void UIControllerG::energyButtonClicked() {
  auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  if (data->getEnergyCount() < data::kEnergyBoostEnergy && !_autoBoost) {
    if (auto* dialogs = dialogs::DialogsController::instance()) dialogs->showBuyEnergyDialog();
    return;
  }
  engine().hooks().reportObjectiveProgress(10, 1);
  engine().hooks().reportObjectiveProgress(12, 1);
  engine().hooks().reportObjectiveProgress(18, 1);
  // Cleared as soon as the bar is spent, so that a boost bought during the drain does not use the
  // same bar again.
  barFull_ = false;
  if (auto* table = BingoTableController::instance()) table->addWild();
  moveProgressBack();
  if (!_autoBoost) data->reduceEnergy(data::kEnergyBoostEnergy);
  if (energyButton != nullptr) energyButton->setInteractable(false);
}

// Lets the bar run down by its full length of 1.35 over 30 seconds. Only when that ends does
// zeroProgress allow new steps, so the drain is also a waiting time.
void UIControllerG::moveProgressBack() {
  setActive(bubbleAnim, true);
  if (auto* bubbles =
          bubbleAnim != nullptr ? bubbleAnim->getComponent<clips::BubblesAnim>() : nullptr) {
    bubbles->playAction();
  }
  setActive(readyAnim, false);
  if (depthMaskProgress == nullptr) {
    zeroProgress();
    return;
  }
  const platform::Vec3 p = depthMaskProgress->localPosition();
  engine()
      .tweens()
      .moveLocal(*depthMaskProgress, {p.x - 1.35f, p.y, p.z}, 30.0f)
      .setEase(platform::Ease::EaseInSine)
      .setDelay(0.1f)
      .setOnComplete([this] { zeroProgress(); });
}

void UIControllerG::zeroProgress() {
  setActive(bubbleAnim, false);
  countEnergy = 0;
  if (energyButton != nullptr) energyButton->setInteractable(false);
}

void UIControllerG::CheckAds() {
  CheckAutoBoostAdsAvailable();
  CheckHintsAdsAvailable();
}

void UIControllerG::CheckHintsAdsAvailable() {
  // While hints run, the button and its text belong to the countdown, and this regular check must
  // not overwrite them.
  if (_hintsActive) return;
  if (hintsButton != nullptr) hintsButton->setInteractable(true);
  if (hintsCostSprite == nullptr) return;
  hintsCostSprite->gameObject().setActive(true);
  // The icon and the text follow the same order as hintsClicked: a video if one is ready,
  // otherwise energy.
  const bool video = videoAvailable(services::Velmora::ENTRANCE_FREE_HINTS);
  hintsCostSprite->setSpriteName(video ? "gameplay/camera" : "gameplay/energy_1Small");
  if (hintsText != nullptr) {
    hintsText->setText(video ? "Get Hints"
                             : "Get Hints\nfor " + std::to_string(data::kHintsEnergy));
  }
}

// Tries a video first, then energy, then the purchase dialog. The video only starts here, and the
// hints begin when the bridge raises onFreeHintsCompleted. Paying with energy has no such event,
// so the completion method is called directly.
void UIControllerG::hintsClicked() {
  auto* data = data::GameDataController::instance();
  if (videoAvailable(services::Velmora::ENTRANCE_FREE_HINTS)) {
    if (auto* bridge = services::Velmora::instance()) {
      bridge->ShowRewardedVideo(services::Velmora::ENTRANCE_FREE_HINTS);
    }
  } else if (data != nullptr && data->getEnergyCount() >= data::kHintsEnergy) {
    data->reduceEnergy(data::kHintsEnergy);
    OnFreeHintsCompleted();
  } else if (auto* dialogs = dialogs::DialogsController::instance()) {
    dialogs->showBuyEnergyDialog();
  }
  HideTryText();
}

// Common end of both ways to get hints. The table's flag goes up before checkForHints is called.
// _hintsActive has to be set before HideTryText, which would otherwise schedule another reminder.
void UIControllerG::OnFreeHintsCompleted() {
  auto* table = BingoTableController::instance();
  if (table != nullptr) table->hintsActive = true;
  if (hintsButton != nullptr) hintsButton->setInteractable(false);
  invokeRepeating("ShowHintsTimer", 0.1f, 1.0f, [this] { ShowHintsTimer(); });
  _hintsActive = true;
  if (table != nullptr) table->checkForHints();
  if (hintsCostSprite != nullptr) hintsCostSprite->gameObject().setActive(false);
  HideTryText();
}

// Shows the time left, then takes off one second. Starting from 60, the first tick shows 01:00 and
// the last shows 00:01, brings the count to 0 and goes straight on to the ending below.
void UIControllerG::ShowHintsTimer() {
  if (hintsText != nullptr) {
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    hintsText->setText(two(hintsSeconds / 60) + ":" + two(hintsSeconds % 60));
  }
  --hintsSeconds;
  // The test comes after the subtraction, so the text turns red on the tick that shows 00:11.
  if (hintsSeconds <= 10 && hintsText != nullptr) {
    hintsText->setColor(kHintsRed);
    hintsText->gameObject().setLocalScale({1.3f, 1.3f, 1.3f});
    // Starting again during a shake would record a shifted position as the new base.
    if (!shaking_) playHintsAnim();
  }
  if (hintsSeconds > 0) return;
  cancelInvoke("ShowHintsTimer");
  if (hintsButton != nullptr) hintsButton->setInteractable(false);
  if (auto* audio = sound::AudioManager::instance()) audio->playEndHints();
  stopHintsAnim();
  if (hintsText != nullptr) {
    hintsText->gameObject().setLocalScale({1, 1, 1});
    hintsText->setColor(platform::Color::white());
    hintsText->setText("Get Hints");
  }
  // Ready for the next purchase, which counts down from a full minute.
  hintsSeconds = 60;
  if (auto* table = BingoTableController::instance()) table->hintsActive = false;
  // Has to come before the calls below: both ShowTryText and CheckHintsAdsAvailable return early
  // while this is set. The second one reopens the button that was closed above.
  _hintsActive = false;
  invoke("ShowTryText", 10.0f, [this] { ShowTryText(); });
  CheckAutoBoostAdsAvailable();
  CheckHintsAdsAvailable();
}

void UIControllerG::playHintsAnim() {
  if (hintsText == nullptr) return;
  shakeBase_ = hintsText->gameObject().localPosition();
  shaking_ = true;
  shakeOnce();
}

// One round takes 0.2 seconds, and the callback then starts the next. Both targets are measured
// from shakeBase_ and not from the current position, so the text does not drift however long it
// shakes.
void UIControllerG::shakeOnce() {
  if (!shaking_ || hintsText == nullptr) return;
  // Down-left, up-right, and again: the sequence restarts itself while the shake runs.
  platform::TweenDef down;
  down.target = hintsText->gameObject().id();
  down.kind = platform::TweenKind::MoveLocal;
  down.to = shakeBase_ - platform::Vec3{0.02f, 0.02f, 0};
  down.duration = 0.1f;
  platform::TweenDef up = down;
  up.to = shakeBase_ + platform::Vec3{0.02f, 0.02f, 0};
  seq = engine().tweens().sequence(gameObject().id());
  seq.append(down).append(up).appendCallback([this] { shakeOnce(); });
}

void UIControllerG::stopHintsAnim() {
  // Lowered first, so that a callback still to come finds it false and does not start a new round.
  // The text is then put back at the place recorded in start.
  shaking_ = false;
  seq.stop();
  if (hintsText != nullptr) hintsText->gameObject().setWorldPosition(defPosText);
}

// Half of a loop with HideTryText: the reminder shows for 3 seconds, then rests for 10, until
// hints become active. Pending calls of the same name are cancelled first, since several methods
// schedule one.
void UIControllerG::ShowTryText() {
  if (_hintsActive) return;
  cancelInvoke("ShowTryText");
  if (hintsText != nullptr) {
    hintsText->setColor(kTryYellow);
    hintsText->gameObject().setLocalScale({1.3f, 1.3f, 1.3f});
    hintsText->setText("TRY NOW!!");
  }
  playHintsAnim();
  invoke("HideTryText", 3.0f, [this] { HideTryText(); });
}

void UIControllerG::HideTryText() {
  stopHintsAnim();
  if (hintsText != nullptr) {
    // Hints bought during the nag: the countdown must not inherit its look. A countdown
    // already running keeps its time.
    hintsText->setColor(platform::Color::white());
    hintsText->gameObject().setLocalScale({1, 1, 1});
    // With hints active, only a leftover reminder is replaced, and the next tick of the countdown
    // then writes the time over it.
    if (!_hintsActive || hintsText->text() == "TRY NOW!!") hintsText->setText("Get Hints");
  }
  if (!_hintsActive) invoke("ShowTryText", 10.0f, [this] { ShowTryText(); });
}

void UIControllerG::CheckAutoBoostAdsAvailable() {
  // The boost has no timer here. Once on it stays on, and the button is not opened again.
  if (_autoBoost) return;
  if (autoBoostButton != nullptr) autoBoostButton->setInteractable(true);
  if (autoBoostCostSprite == nullptr) return;
  const bool video = videoAvailable(services::Velmora::ENTRANCE_AUTO_BOOST);
  autoBoostCostSprite->setSpriteName(video ? "gameplay/camera" : "gameplay/energy_1Small");
  if (autoBoostCostSprite->gameObject().childCount() > 0) {
    // The first child shows only when the boost is paid for with energy and is hidden when a video
    // is offered.
    autoBoostCostSprite->gameObject().child(0)->setActive(!video);
  }
}

// Same order as for hints: video, energy, dialog. The video way waits for onAutoBoostCompleted
// from the bridge.
void UIControllerG::AutoBoostClicked() {
  auto* data = data::GameDataController::instance();
  if (videoAvailable(services::Velmora::ENTRANCE_AUTO_BOOST)) {
    if (auto* bridge = services::Velmora::instance()) {
      bridge->ShowRewardedVideo(services::Velmora::ENTRANCE_AUTO_BOOST);
    }
  } else if (data == nullptr || data->getEnergyCount() < data::kAutoBoostEnergy) {
    if (auto* dialogs = dialogs::DialogsController::instance()) dialogs->showBuyEnergyDialog();
  } else {
    data->reduceEnergy(data::kAutoBoostEnergy);
    OnAutoBoostCompleted();
  }
}

void UIControllerG::OnAutoBoostCompleted() {
  if (autoBoostButton != nullptr) {
    if (auto* sprite = autoBoostButton->gameObject().getComponent<platform::Sprite>()) {
      sprite->setSpriteName("gameplay/boost_on");
    }
    autoBoostButton->setInteractable(false);
  }
  // Has to be set before energyButtonClicked below, which would otherwise ask for energy and
  // charge it on top of the boost.
  _autoBoost = true;
  if (autoBoostCostSprite != nullptr) autoBoostCostSprite->gameObject().setActive(false);
  // A bar still stepping fires when its step ends; a draining one has paid already.
  if (barFull_) energyButtonClicked();
  CheckAutoBoostAdsAvailable();
  CheckHintsAdsAvailable();
}

// Pays tickets to have the table daub the called numbers. The price is worked out afresh from the
// theme multiplier, and a player who cannot pay it loses nothing. After paying, the button is
// closed if the tickets left do not cover another check.
void UIControllerG::checkNumbersClicked() {
  auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  const int price = data::checkNumbersPrice(data->themeMultiplier);
  if (data->getTicketsCount() < price) return;
  data->reduceTickets(price);
  if (auto* table = BingoTableController::instance()) table->checkForSelectedNumbers();
  checkTicketsCountForCheckNumbers();
}

void UIControllerG::checkTicketsCountForCheckNumbers() {
  const auto* data = data::GameDataController::instance();
  if (data == nullptr || data->getTicketsCount() >= data::checkNumbersPrice(data->themeMultiplier))
    return;
  if (checkNumbersText != nullptr) checkNumbersText->setText("You have not enought  ");
  if (checkNumbersButton != nullptr) checkNumbersButton->setInteractable(false);
}

void UIControllerG::homeButtonClicked() {
  if (auto* dialogs = dialogs::DialogsController::instance()) dialogs->showExitDialog(2);
}

void UIControllerG::moveClicked() {
  // The table gets the direction as it stood before the tap. The flag is then flipped, and the
  // arrow picture is chosen from the new value.
  if (auto* table = BingoTableController::instance()) table->moveTickets(moveUp);
  moveUp = !moveUp;
  if (moveButton == nullptr) return;
  if (auto* sprite = moveButton->gameObject().getComponentInChildren<platform::Sprite>()) {
    sprite->setSpriteName(moveUp ? "gameplay/button_downSmall" : "gameplay/button_upSmall");
  }
}

}  // namespace bingo::round
