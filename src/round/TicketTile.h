#pragma once

#include "palette/Palette.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace bingo::platform {
class Button;
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::round {

class TicketController;

// One cell of a card: its number, the daub, a prize it may carry, the hint mark.
class TicketTile : public platform::Behaviour {
 public:
  static constexpr platform::Color kNumberColor = palette::kCardText;
  static constexpr const char* kDaubSprite = "gameplay/daub";
  // A daub on a number not called: hollow and struck, until it is undone and redone.
  static constexpr const char* kWrongDaubSprite = "gameplay/daubWrong";
  static constexpr const char* kWinDaubSprite = "gameplay/daubWin";
  // The colour-blind option's pair: blue and ticked, orange and hollow.
  static constexpr const char* kSafeDaubSprite = "gameplay/daubSafe";
  static constexpr const char* kSafeWrongDaubSprite = "gameplay/daubWrongSafe";
  static constexpr float kNumberSize = 0.25f;
  static constexpr float kLargeNumberSize = 0.32f;

  platform::Button* button = nullptr;
  platform::Sprite* additionalSprite = nullptr;
  platform::Sprite* additionalSpriteStart = nullptr;
  platform::Sprite* hintMark = nullptr;
  // Inside the touch area: the number and the daub mark.
  platform::Label* numberLabel = nullptr;
  platform::Sprite* daubMark = nullptr;
  // The card this cell belongs to (set by the card when it builds its cells).
  TicketController* card = nullptr;

  int additionalType = 0;
  bool wasExp = false;
  int tileNumber = 0;
  bool isSelected = false;
  bool correctNumber = false;

  void setNumber(int n);
  void buttonCliked();
  void disableTile();
  void setAdditionalTypeStart(int type, float delay, bool autoRemove);
  void removeStartSprite();
  void setAdditionalType(int type);
  // One of the daubs of the line that won the card.
  void showWinDaub();
  // The card is out after a bad bingo: the number fades to grey.
  void greyOut();
  void showHintMark();
  void HideHintMark();
  [[nodiscard]] bool isFree() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void pickUpExtras();
  void showDaub(bool daubed);
  [[nodiscard]] bool numberCalled() const;
};

}  // namespace bingo::round
