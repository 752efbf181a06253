#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Tweens.h"

namespace bingo::platform {
class Button;
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::lobby {

// One room button of the lobby strip: its picture, the lock over it while the player's
// level is too low, and the room's row from the menu file.
class MainMenuItem : public platform::Behaviour {
 public:
  platform::Button* button = nullptr;
  platform::Sprite* itemSprite = nullptr;
  // The padlock badge, shown only on a locked room.
  platform::Sprite* keySprite = nullptr;
  // The room's name on its ribbon and the level on the padlock.
  platform::Label* nameLabel = nullptr;
  platform::Label* levelLabel = nullptr;

  int _type = 0;
  std::string _spriteName;
  int _position = 0;
  int _themeId = 0;
  int _unlockedOnLevel = 1;
  int _multilplier = 1;
  // The centred room: the only one that answers a tap.
  bool enabled = false;
  // The idle bobbing of the picture.
  platform::TweenSequence seq;

  void setData(int type, const std::string& spriteName, int position, int themeId, int unlockedOn,
               int multiplier);
  void setSprite();
  [[nodiscard]] int getUnlockedOn() const { return _unlockedOnLevel; }
  [[nodiscard]] bool isLocked() const;
  void buttonClicked();
  void killSeq();

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void playIdle(bool forward);
  platform::GameObject::Id bobbing_ = 0;
  float restY_ = 0;
  float downTime_ = 0;
  float upTime_ = 0;
};

// The player's level as the map judges it: a new player is at least level 1 even before
// (or without) the level table.
[[nodiscard]] int playerLevel();

}  // namespace bingo::lobby
