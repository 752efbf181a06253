#pragma once

#include <array>
#include <vector>

#include "platform/Behaviour.h"
#include "round/BingoRules.h"

namespace bingo::round {

// A simulated rival with a card of its own: it looks at the card every few seconds and
// claims its first complete pattern (new players' rivals sometimes let it pass).
class r2d2 : public platform::Behaviour {
 public:
  int checkBingoRate = 4;
  CardColumns lettersNumbersList{};
  CardCells ticketNumbers{};

  void checkForBingo();

 protected:
  void start() override;
};

// A further rival win arranged by a claim; it belongs to the round, not to the rival,
// which has already left.
class RivalWinScheduler : public platform::Behaviour {
 public:
  [[nodiscard]] static RivalWinScheduler* instance();
  void scheduleAdditionalWin(float delay);
  // The round's calling has ended: the rivals have left, and their arranged wins with them.
  void cancelAdditionalWins();

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  int scheduled_ = 0;
};

// A rival's generated name, "Guest" and a number.
[[nodiscard]] std::string guestRivalName(platform::RandomStream& random);

}  // namespace bingo::round
