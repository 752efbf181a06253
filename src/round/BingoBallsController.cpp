/*
 * Calls the round's balls on a repeating timer. The order of each letter's 15 numbers is fixed in
 * awake, so a tick only picks a letter and takes the next number from that letter's list. The tick
 * records the number first and then passes it to the shelf, the big card, the sound and the hints.
 * A normal run and an extra run share the same lists and counters, so extra balls carry on where
 * the first run stopped.
 */
#include "round/BingoBallsController.h"

#include <string>

#include "dialogs/DialogsController.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Singleton.h"
#include "round/BallsShelfController.h"
#include "round/BigTicketController.h"
#include "round/BingoRules.h"
#include "round/BingoTableController.h"
#include "sound/AudioManager.h"

namespace bingo::round {
namespace {
using Instance = platform::Singleton<BingoBallsController>;
}

BingoBallsController* BingoBallsController::instance() {
  return Instance::get();
}

void BingoBallsController::awake() {
  Instance::claimNewest(*this);
  createNumbers();
}

void BingoBallsController::onDestroy() {
  Instance::release(*this);
}

void BingoBallsController::createNumbers() {
  ballsLetterList.clear();
  for (int letter = 0; letter < 5; ++letter) {
    ballsLetterList.push_back(letterDrawOrder(engine().random().gameplay(), letter));
  }
}

int& BingoBallsController::lastIndex(int letter) {
  switch (letter) {
    case 0:
      return lastIndexB;
    case 1:
      return lastIndexI;
    case 2:
      return lastIndexN;
    case 3:
      return lastIndexG;
    default:
      return lastIndexO;
  }
}

void BingoBallsController::startGame(float delay, bool extra) {
  extraGame = extra;
  // The name is the key by which cancelInvoke stops this timer, so the strings must match.
  invokeRepeating("selectNumber", delay, ballsDelay, [this] { selectNumber(); });
}

void BingoBallsController::selectNumber() {
  if (extraGame) {
    // With 3 extra balls, the third tick brings this to 0 and stops the timer but still goes on to
    // draw, so three balls come and the end follows 5 s later.
    --extraBallsCount;
    if (extraBallsCount == 0) {
      cancelInvoke("selectNumber");
      invoke("endExtraGame", 5.0f, [this] { endExtraGame(); });
    }
  }
  ++ballsCount;
  // The 75th tick ends the round without a draw, so at most 74 numbers are called and
  // nextBallLetter still has a letter to choose.
  if (ballsCount == 75) {
    if (auto* table = BingoTableController::instance()) table->endRound();
    // The round is over already: a pending extra-game end must not announce it twice.
    cancelInvoke("endExtraGame");
    cancelInvoke("selectNumber");
    return;
  }
  const int letter =
      nextBallLetter(engine().random().gameplay(),
                     {lastIndexB, lastIndexI, lastIndexN, lastIndexG, lastIndexO}, _winLetterIndex);
  // Serves both as the next position in the letter's list and as the count of its numbers already
  // called; at 15 the letter is no longer chosen.
  int& index = lastIndex(letter);
  const int n = ballsLetterList[static_cast<std::size_t>(letter)][static_cast<std::size_t>(index)];
  selectedNumbers.push_back(n);
  called_[static_cast<std::size_t>(n)] = true;
  ++index;
  if (testLabel != nullptr)
    testLabel->setText(std::string(letterName(letter)) + "_" + std::to_string(n));

  if (auto* shelf = BallsShelfController::instance()) shelf->addBall(letter + 1, n);
  if (auto* big = BigTicketController::instance()) big->addMarker(n);
  if (auto* audio = sound::AudioManager::instance()) audio->playBall(letter + 1, n);
  if (auto* table = BingoTableController::instance(); table != nullptr && table->hintsActive) {
    table->checkForHints();
  }
}

bool BingoBallsController::checkForSelectedNumber(int number) const {
  return number >= 1 && number <= 75 && called_[static_cast<std::size_t>(number)];
}

int BingoBallsController::getFreeBallsCount() const {
  return 75 - static_cast<int>(selectedNumbers.size());
}

// Picks alternate entries of the draw order, so all five numbers come up within the letter's first
// nine balls. Needs a letter from 0 to 4 and the lists made by createNumbers.
std::vector<int> BingoBallsController::getNumbersForLetter(int letter) const {
  std::vector<int> numbers;
  const auto& order = ballsLetterList[static_cast<std::size_t>(letter)];
  for (std::size_t position : {0u, 2u, 4u, 6u, 8u}) {
    numbers.push_back(order[position]);
    platform::Log::line("Letter number == " + std::to_string(order[position]));
  }
  return numbers;
}

void BingoBallsController::endRound() {
  cancelInvoke("selectNumber");
  // A card finished during the extra balls has ended the round already.
  cancelInvoke("endExtraGame");
  if (testLabel != nullptr) testLabel->setText("ROUND OVER");
}

// Closes the round directly, without the table's endRound, so no new offer can follow the extra
// balls.
void BingoBallsController::endExtraGame() {
  if (auto* table = BingoTableController::instance()) table->disableTickets();
  if (auto* dialogs = dialogs::DialogsController::instance()) dialogs->roundOverAnnounce();
}

}  // namespace bingo::round
