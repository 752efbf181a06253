/*
 * Runs one cell of a card: its number, its daub, the prize it may carry and its hint mark. A tap,
 * or the card's automatic check, goes to buttonCliked, which asks the balls controller whether the
 * number has been called. If it has, the cell pays experience, advances the energy bar and hands
 * over its prize; if not, it only takes a wrong daub that can be undone. Round totals are kept in
 * GameDataController, and an instant prize goes back to the card as a win.
 */
#include "round/TicketTile.h"

#include <string>

#include "clips/ClipTemplates.h"
#include "data/GameDataController.h"
#include "data/PlayerOptions.h"
#include "data/Saturating.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "round/BingoBallsController.h"
#include "round/BingoRules.h"
#include "round/RoundTemplates.h"
#include "round/TicketController.h"
#include "round/UIControllerG.h"
#include "sound/AudioManager.h"

namespace bingo::round {
namespace {

const char* bigPicture(int code) {
  switch (code) {
    case kPrizeCoin:
      return "gameplay/ticketCoinStart";
    case kPrizeTicket:
      return "gameplay/ticketTicketStart";
    case kPrizeCrate:
      return "gameplay/ticketCrateStart";
    case kPrizeInstant:
      return "gameplay/ticketInstantStart";
    default:
      // Null tells the callers to leave the sprite's present picture alone.
      return nullptr;
  }
}

const char* smallMark(int code) {
  switch (code) {
    case kPrizeCoin:
      return "gameplay/ticketCoin";
    case kPrizeTicket:
      return "gameplay/ticketTicket";
    case kPrizeCrate:
      return "gameplay/ticketCrate";
    case kPrizeInstant:
      return "gameplay/ticketInstant";
    default:
      // Type 0, a cell with no prize, ends here, so setAdditionalType shows no mark for it.
      return nullptr;
  }
}

void show(platform::Sprite* sprite, bool visible) {
  if (sprite != nullptr) sprite->gameObject().setActive(visible);
}

bool shown(const platform::Sprite* sprite) {
  return sprite != nullptr && sprite->gameObject().activeSelf();
}

}  // namespace

void TicketTile::onEnable() {
  if (button != nullptr) button->onClick.add(this, [this] { buttonCliked(); });
}

void TicketTile::onDisable() {
  if (button != nullptr) button->onClick.remove(this);
}

bool TicketTile::numberCalled() const {
  const auto* balls = BingoBallsController::instance();
  return balls != nullptr && balls->checkForSelectedNumber(tileNumber);
}

// A wild or a prize is placed only on a cell that passes this, so it never replaces a daub, a wild
// or another prize.
bool TicketTile::isFree() const {
  return tileNumber != kWildNumber && !isSelected && additionalType == 0;
}

// Reads correctNumber to choose between the right and the wrong look, so buttonCliked has to
// settle that flag before calling this. The mark is hidden by scaling it to zero, not by switching
// its object off.
void TicketTile::showDaub(bool daubed) {
  const bool wrong = daubed && !correctNumber;
  // The number stays dark inside a hollow wrong daub, so it reads as struck, not taken.
  if (numberLabel != nullptr)
    numberLabel->setColor(daubed && !wrong ? platform::Color::white() : kNumberColor);
  if (daubMark != nullptr) {
    const bool safe = data::Options::current().colourBlindDaubs;
    if (wrong) {
      daubMark->setSpriteName(safe ? kSafeWrongDaubSprite : kWrongDaubSprite);
    } else {
      daubMark->setSpriteName(safe ? kSafeDaubSprite : kDaubSprite);
    }
    const float s = daubed ? 1.0f : 0.0f;
    daubMark->gameObject().setLocalScale({s, s, s});
  }
}

void TicketTile::showWinDaub() {
  if (daubMark == nullptr || tileNumber == kWildNumber) return;
  daubMark->setSpriteName(kWinDaubSprite);
  if (numberLabel != nullptr) numberLabel->setColor(palette::kCardText);
}

void TicketTile::greyOut() {
  // A daubed number keeps its colour, since the mark behind it is greyed instead.
  if (numberLabel != nullptr && !isSelected) numberLabel->setColor(palette::kCardOut);
  if (daubMark != nullptr) daubMark->setColor(palette::kCardOut);
  if (additionalSprite != nullptr) additionalSprite->setColor(palette::kCardOut);
}

void TicketTile::setNumber(int n) {
  tileNumber = n;
  if (numberLabel != nullptr) {
    numberLabel->setText(std::to_string(n));
    numberLabel->setSize(data::Options::current().largeNumbers ? kLargeNumberSize : kNumberSize);
  }
  // Ordinary numbers stop here. A wild goes on to blank the text just written and to count as
  // correctly daubed from the start, with its button off so that a tap cannot undo it.
  if (n != kWildNumber) return;
  if (numberLabel != nullptr) numberLabel->setText("");
  if (additionalSprite != nullptr) {
    additionalSprite->setSpriteName("gameplay/ticketWild");
    // The wild mark fills the cell; prize marks sit in its corner.
    additionalSprite->gameObject().setLocalPosition({0, 0, -0.004f});
    additionalSprite->gameObject().setLocalScale({1, 1, 1});
    show(additionalSprite, true);
  }
  isSelected = true;
  correctNumber = true;
  disableTile();
  show(hintMark, false);
}

void TicketTile::disableTile() {
  if (button != nullptr) button->setInteractable(false);
}

void TicketTile::buttonCliked() {
  // By touch, only a daub on an uncalled number gets back here, because a correct one switches the
  // button off. The prize, if there is one, is still on the cell.
  if (isSelected) {
    isSelected = false;
    showDaub(false);
    return;
  }
  HideHintMark();
  const bool called = numberCalled();
  auto* audio = sound::AudioManager::instance();
  if (!called && audio != nullptr) audio->playSelectedTile();
  auto* data = data::GameDataController::instance();
  const int multiplier = data != nullptr ? data->themeMultiplier : 1;
  // The first daub on a called number pays, and wasExp stops a second payment. This is also the
  // only place outside setNumber that sets correctNumber, which the card needs before it counts
  // the cell.
  if (!wasExp && called) {
    engine().hooks().reportObjectiveProgress(9, 1);
    engine().hooks().reportObjectiveProgress(13, 1);
    engine().hooks().reportObjectiveProgress(3, 1);
    disableTile();
    if (audio != nullptr) audio->playStumpFx();
    wasExp = true;
    correctNumber = true;
    // Both effects are sized to the card: a card at scale 0.8 gives a factor of 1.0.
    const float k = (card != nullptr ? card->scaleRate : 1.0f) + 0.2f;
    const platform::Vec3 at = gameObject().worldPosition();
    if (platform::GameObject* exp = engine().instantiate(kExpTemplate)) {
      exp->setWorldPosition({at.x, at.y, -5.0f});
      exp->setLocalScale(exp->localScale() * k);
      if (auto* text = exp->getComponentInChildren<platform::Label>()) {
        text->setText("+" + std::to_string(multiplier) + " exp");
      }
    }
    if (platform::GameObject* fx = engine().instantiate(clips::kStumpFxTemplate)) {
      fx->setWorldPosition({at.x, at.y, -6.0f});
      fx->setLocalScale(fx->localScale() * k);
    }
    if (data != nullptr) data::countUp(data->roundExpCount, multiplier);
    if (auto* hud = UIControllerG::insance()) hud->moveProgres();
  }
  isSelected = true;
  showDaub(true);
  // A wrong daub leaves the prize in place, so it can still be won by undoing the daub and tapping
  // again after the call.
  if (additionalType != 0 && called) {
    const int code = additionalType;
    pickUpExtras();
    if (data != nullptr) {
      if (code == kPrizeCoin) data::countUp(data->roundCoinsCount, 1);
      if (code == kPrizeTicket) data::countUp(data->roundTicketsCount, 1);
      if (code == kPrizeCrate) data::countUp(data->roundCratesCount, 1);
    }
    if (code == kPrizeInstant && card != nullptr) {
      // Wins the card at once, whatever its daubs, and disables all its cells, this one included.
      card->bingoWin();
      engine().hooks().reportObjectiveProgress(11, 1);
      engine().hooks().reportObjectiveProgress(14, 1);
    }
    // Cleared last, because pickUpExtras reads the type to choose its picture and sound.
    additionalType = 0;
  }
}

// Stores the prize at once but shows its big picture only after the delay. The start callback sets
// the scale to zero at that moment, so the picture grows from nothing. If the cell has no big
// sprite, only the type is stored.
void TicketTile::setAdditionalTypeStart(int type, float delay, bool autoRemove) {
  additionalType = type;
  platform::Sprite* big = additionalSpriteStart;
  if (big == nullptr) return;
  if (const char* picture = bigPicture(type)) big->setSpriteName(picture);
  platform::GameObject& obj = big->gameObject();
  engine()
      .tweens()
      .scaleLocal(obj, {1, 1, 1}, 0.8f)
      .setEase(platform::Ease::EaseOutElastic)
      .setDelay(delay)
      .setOnStart([big] {
        if (auto* audio = sound::AudioManager::instance()) audio->playBubble();
        big->gameObject().setActive(true);
        big->gameObject().setLocalScale({0, 0, 0});
      });
  // With the 0.1 second delay that addExtras passes, the 0.8 second growth ends at 0.9, just
  // before this removal at 1.0.
  if (autoRemove) invoke("removeStartSprite", 1.0f, [this] { removeStartSprite(); });
}

void TicketTile::removeStartSprite() {
  if (additionalSpriteStart != nullptr) {
    additionalSpriteStart->gameObject().setLocalScale({0, 0, 0});
    show(additionalSpriteStart, false);
  }
  // Passing the stored type back in brings up the small corner mark. If the prize was collected in
  // the meantime the type is 0 and no mark appears.
  setAdditionalType(additionalType);
}

void TicketTile::setAdditionalType(int type) {
  additionalType = type;
  const char* mark = smallMark(type);
  if (mark == nullptr || additionalSprite == nullptr) return;
  additionalSprite->setSpriteName(mark);
  show(additionalSprite, true);
}

void TicketTile::pickUpExtras() {
  show(additionalSprite, false);
  platform::Sprite* big = additionalSpriteStart;
  if (big == nullptr) return;
  show(big, true);
  auto* audio = sound::AudioManager::instance();
  // An instant prize keeps the picture it already has and plays nothing here, as bingoWin plays
  // its own sound straight after.
  if (additionalType != kPrizeInstant) {
    if (const char* picture = bigPicture(additionalType)) big->setSpriteName(picture);
    if (audio != nullptr) {
      if (additionalType == kPrizeCrate) audio->playCrateTicket();
      if (additionalType == kPrizeTicket) audio->playTicketTicket();
      if (additionalType == kPrizeCoin) audio->playCoinTicket();
    }
  }
  platform::GameObject& obj = big->gameObject();
  platform::TweenManager& tweens = engine().tweens();
  // Swells to 1.2 for half a second, then shrinks to nothing for another half. The object is
  // switched off only when the second tween ends, so the shrinking stays visible.
  tweens.scaleLocal(obj, {1.2f, 1.2f, 1.2f}, 0.5f)
      .setEase(platform::Ease::EaseOutElastic)
      .setOnComplete([&tweens, &obj] {
        tweens.scaleLocal(obj, {0, 0, 0}, 0.5f)
            .setEase(platform::Ease::EaseInElastic)
            .setOnComplete([&obj] { obj.setActive(false); });
      });
}

void TicketTile::showHintMark() {
  // A mark that is already showing is left alone, so repeated hint checks do not stack another
  // endless rotation on it.
  if (shown(hintMark) || tileNumber == kWildNumber || hintMark == nullptr) return;
  show(hintMark, true);
  engine()
      .tweens()
      .rotateLocal(hintMark->gameObject(), {0, 0, 90}, 0.5f)
      .setEase(platform::Ease::EaseOutElastic)
      .setLoopPingPong();
}

void TicketTile::HideHintMark() {
  show(hintMark, false);
}

}  // namespace bingo::round
