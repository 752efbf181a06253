#pragma once

#include <array>
#include <vector>

#include "platform/Behaviour.h"

namespace bingo::platform {
class Label;
}

namespace bingo::round {

// Draws the round's balls: one every 5.5 s without repetition, per letter in a random
// order, with the win letter drawn more often for new players.
class BingoBallsController : public platform::Behaviour {
 public:
  [[nodiscard]] static BingoBallsController* instance();

  std::vector<std::vector<int>> ballsLetterList;
  std::vector<int> selectedNumbers;
  int lastIndexB = 0, lastIndexI = 0, lastIndexN = 0, lastIndexG = 0, lastIndexO = 0;
  int ballsCount = 0;
  float ballsDelay = 5.5f;
  int extraBallsCount = 3;
  bool extraGame = false;
  int _winLetterIndex = -1;
  platform::Label* testLabel = nullptr;

  void createNumbers();
  void startGame(float delay, bool extra);
  void selectNumber();
  [[nodiscard]] bool checkForSelectedNumber(int number) const;
  [[nodiscard]] int getFreeBallsCount() const;
  [[nodiscard]] std::vector<int> getNumbersForLetter(int letter) const;
  void endRound();
  void endExtraGame();

 protected:
  // The number lists exist before any start runs, so the first card can read them.
  void awake() override;
  void onDestroy() override;

 private:
  int& lastIndex(int letter);
  std::array<bool, 76> called_{};
};

}  // namespace bingo::round
