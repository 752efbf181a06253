/*
 * Draws one room of the lobby strip, bobs its picture and answers its tap. setData stores the
 * room's row and calls setSprite, which picks tint, padlock and texts from the player's level.
 * start finds the picture and hands it to playIdle, which queues a new pass each time one ends,
 * until killSeq stops it or the picture is gone. A tap on the centred room opens the lock message
 * or stores the theme and loads the card selection.
 */
#include "lobby/MainMenuItem.h"

#include <algorithm>

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "lobby/MainMenuController.h"
#include "lobby/MainMenuData.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Sprite.h"

namespace bingo::lobby {
namespace {
using platform::Color;

constexpr float kBob = 0.2f;
// A locked room is drawn at half brightness.
constexpr Color kLockedTint = palette::kLockedGrey;
}  // namespace

int playerLevel() {
  const auto* data = data::GameDataController::instance();
  return std::max(data != nullptr ? data->curLevel : 1, 1);
}

void MainMenuItem::setData(int type, const std::string& spriteName, int position, int themeId,
                           int unlockedOn, int multiplier) {
  _type = type;
  _spriteName = spriteName;
  _position = position;
  _themeId = themeId;
  _unlockedOnLevel = unlockedOn;
  _multilplier = multiplier;
  setSprite();
}

// Worked out anew on each call, while the tint and padlock change only when setSprite runs. A room
// with _unlockedOnLevel 5 is locked at level 4 and open at 5.
bool MainMenuItem::isLocked() const {
  return playerLevel() < _unlockedOnLevel;
}

void MainMenuItem::setSprite() {
  const bool locked = isLocked();
  if (itemSprite != nullptr) {
    itemSprite->setSpriteName(_spriteName);
    itemSprite->setColor(locked ? kLockedTint : Color::white());
  }
  if (keySprite != nullptr) keySprite->gameObject().setActive(locked);
  if (nameLabel != nullptr) nameLabel->setText(roomName(_themeId));
  if (levelLabel != nullptr) levelLabel->setText(std::to_string(_unlockedOnLevel));
}

void MainMenuItem::onEnable() {
  // Registered under this, so onDisable can take it off and a room enabled again does not answer
  // twice.
  if (button != nullptr) button->onClick.add(this, [this] { buttonClicked(); });
}

void MainMenuItem::onDisable() {
  if (button != nullptr) button->onClick.remove(this);
}

void MainMenuItem::start() {
  platform::GameObject* picture = nullptr;
  // The first direct child that carries a sprite itself is the one that bobs; without one the room
  // stays still.
  for (std::size_t i = 0; i < gameObject().childCount() && picture == nullptr; ++i) {
    platform::GameObject* child = gameObject().child(i);
    if (child->getComponent<platform::Sprite>() != nullptr) picture = child;
  }
  if (picture == nullptr) return;
  // Kept as an id and looked up for each pass, so a picture destroyed meanwhile ends the bobbing.
  bobbing_ = picture->id();
  restY_ = picture->localPosition().y;
  downTime_ = engine().random().presentation().rangeFloat(3.5f, 7.5f);
  upTime_ = engine().random().presentation().rangeFloat(3.5f, 8.5f);
  playIdle(true);
}

// The bobbing runs there and back for ever: down, up past the rest, then the same in
// reverse (down, back to rest), each leg over its own drawn time.
void MainMenuItem::playIdle(bool forward) {
  platform::GameObject* picture = engine().objectById(bobbing_);
  if (picture == nullptr) return;
  const platform::Vec3 p = picture->localPosition();
  platform::TweenDef down;
  down.target = bobbing_;
  down.to = {p.x, restY_ - kBob, p.z};
  // With restY_ 0, downTime_ 4 and upTime_ 6, the forward pass goes to -0.2 in 4 and to 0.2 in 6;
  // the pass back goes to -0.2 in 6 and to 0 in 4.
  down.duration = forward ? downTime_ : upTime_;
  platform::TweenDef second = down;
  second.to.y = forward ? restY_ + kBob : restY_;
  second.duration = forward ? upTime_ : downTime_;
  seq = engine().tweens().sequence(bobbing_);
  seq.append(down).append(second).appendCallback([this, forward] { playIdle(!forward); });
}

void MainMenuItem::killSeq() {
  seq.stop();
}

void MainMenuItem::buttonClicked() {
  MainMenuController* map = MainMenuController::instance();
  if (map == nullptr || !map->acceptsTaps() || map->releaseIsSwipe()) return;
  // Only the centred room answers: one at the side is brought in with the arrows or a
  // swipe.
  if (!enabled) return;
  if (isLocked()) {
    if (auto* dialogs = dialogs::DialogsController::instance()) {
      dialogs->showLockedDialog(_unlockedOnLevel);
    }
    return;
  }
  // The choice is written before the scene loads. Without a data controller the scene still loads
  // and nothing is stored.
  if (auto* data = data::GameDataController::instance()) {
    data->selectedThemeId = _themeId;
    data->themeMultiplier = _multilplier;
  }
  map->killSeqForItems();
  engine().loadScene("SelectCardsScene");
}

}  // namespace bingo::lobby
