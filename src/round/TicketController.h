#pragma once

#include <array>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "round/BingoRules.h"

namespace bingo::platform {
class Button;
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::round {

class TicketTile;

// One of the player's cards: its numbers and cells, prizes, hint marks and the
// bingo claim. A card is finished by a won bingo or a bad one.
class TicketController : public platform::Behaviour {
 public:
  platform::Button* bingoButton = nullptr;
  platform::Label* statusLabel = nullptr;
  platform::Sprite* bingoSprite = nullptr;
  // What happened to the card, in words, over a dark bar (hidden until needed).
  platform::Label* noticeLabel = nullptr;
  platform::Sprite* cardSprite = nullptr;
  std::vector<TicketTile*> tilesList;
  CardColumns lettersNumbersList{};
  float scaleRate = 1;
  bool winTicket = false;
  bool badBingo = false;
  bool haveInstant = false;
  platform::Vec3 startPos;
  bool isDisabled = false;

  void init();
  void createNumbers();
  void createTicketTiles();
  void checkForBingo();
  void bingoWin();
  void makeTicketDisabled();
  void addExtrasOnStart();
  void removeStartSpritesOnTiles();
  void addWildTile();
  void addExtras(int type);
  void checkForSelectedNumbers();
  void playHintAnim();
  void HideHints();

  // Which cells count towards a bingo now.
  [[nodiscard]] std::array<bool, kCellCount> countingCells() const;

  static constexpr const char* kBadBingoNotice = "Not a bingo:\ncard out for this round";

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  [[nodiscard]] TicketTile* findFreeTile(int tries);
  [[nodiscard]] bool calledAndUndaubed(const TicketTile& tile) const;
};

}  // namespace bingo::round
