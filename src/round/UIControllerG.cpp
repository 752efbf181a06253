#include "round/UIControllerG.h"

#include <string>

#include "data/GameDataController.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "round/BingoTableController.h"
#include "sound/AudioManager.h"

namespace bingo::round {
namespace {
UIControllerG* gInstance = nullptr;

void setActive(platform::GameObject* o, bool on) {
  if (o != nullptr) o->setActive(on);
}
void place(platform::GameObject* o, platform::Vec3 p, float scale) {
  if (o == nullptr) return;
  o->setLocalPosition(p);
  o->setLocalScale({scale, scale, scale});
}
}  // namespace

UIControllerG* UIControllerG::insance() {
  return gInstance;
}

void UIControllerG::awake() {
  gInstance = this;
}

void UIControllerG::onDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void UIControllerG::onEnable() {
  if (moveButton != nullptr) moveButton->onClick.add(this, [this] { moveClicked(); });
}

void UIControllerG::onDisable() {
  if (moveButton != nullptr) moveButton->onClick.remove(this);
}

void UIControllerG::start() {
  if (energyButton != nullptr) energyButton->setInteractable(false);
  if (auto* data = data::GameDataController::instance()) data->setFullUI();
  setActive(moveButton != nullptr ? &moveButton->gameObject() : nullptr, false);
  layOut();
}

void UIControllerG::layOut() {
  const auto* data = data::GameDataController::instance();
  const bool full = data != nullptr && data->isFullUI;
  const bool crop = data != nullptr && data->isCropUI;
  const int cards = data != nullptr ? data->ticketsCountToPlay : 1;
  platform::GameObject* move = moveButton != nullptr ? &moveButton->gameObject() : nullptr;
  if (!full) {
    platform::Log::line("NO FULL");
    platform::Log::line("NON FULL NO CROP Android");
    setActive(depthMask, true);
    if (bigTicket != nullptr && move != nullptr) {
      const platform::Vec3 m = move->worldPosition();
      bigTicket->setWorldPosition({m.x + 1.4f, -0.45f, -0.01f});
      bigTicket->setLocalScale({0.9f, 0.9f, 0.9f});
    }
    if (cards > 2) setActive(move, true);
    if (crop) {
      platform::Log::line("CROP");
      setActive(bigTicket, false);
      setActive(animationObj, false);
      if (infoPanel != nullptr) {
        place(infoPanel, {2.6f, -0.76f, infoPanel->localPosition().z}, 1.0f);
      }
      if (move != nullptr) {
        const platform::Vec3 p = move->localPosition();
        move->setLocalPosition({5.33f, p.y, p.z});
      }
    }
    return;
  }
  platform::Log::line("NON CROP");
  if (infoPanel != nullptr) infoPanel->setLocalScale({1.2f, 1.2f, 1.2f});
  place(bigTicket, {-1.62f, -1.25f, -0.01f}, 1.2f);
  platform::Log::line("FULL UI ANDROID");
  setActive(move, false);
  if (infoPanel != nullptr) place(infoPanel, {2.7f, -0.25f, infoPanel->localPosition().z}, 1.0f);
  place(bigTicket, {-1.7f, -1.0f, -0.01f}, 1.0f);
  if (animationObj != nullptr) {
    animationObj->setLocalPosition({-0.9f, 3.0f, animationObj->localPosition().z});
  }
}

void UIControllerG::setBingosLeftCount(int count) {
  if (count < 0 || bingoLeftLabel == nullptr) return;
  bingoLeftLabel->setText(std::to_string(count));
}

void UIControllerG::setPlayersCount(int count) {
  if (playersCountLabel != nullptr) playersCountLabel->setText(std::to_string(count) + " players");
}

void UIControllerG::setCardsCount(int count) {
  if (cardsCountLabel != nullptr) cardsCountLabel->setText(std::to_string(count) + " cards");
}

void UIControllerG::moveProgres() {
  if (!canMove) {
    ++moveSteps;
    return;
  }
  ++countEnergy;
  if (countEnergy > 3) return;
  setActive(bubbleAnim, true);
  canMove = false;
  if (depthMaskProgress == nullptr) {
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
  if (countEnergy == 3) {
    if (auto* audio = sound::AudioManager::instance()) audio->playEnergyFull();
    setActive(readyAnim, true);
    if (energyButton != nullptr) energyButton->setInteractable(true);
    moveSteps = 0;
  }
  if (moveSteps != 0) moveProgres();
}

void UIControllerG::moveClicked() {
  if (auto* table = BingoTableController::instance()) table->moveTickets(moveUp);
  moveUp = !moveUp;
  if (moveButton == nullptr) return;
  if (auto* sprite = moveButton->gameObject().getComponentInChildren<platform::Sprite>()) {
    sprite->setSpriteName(moveUp ? "gameplay/button_downSmall" : "gameplay/button_upSmall");
  }
}

}  // namespace bingo::round
