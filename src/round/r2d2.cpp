/*
 * Plays a rival that holds a random card and checks it on a timer against the selected numbers.
 * The first check that finds a complete pattern ends the rival: it rolls for a win, may arrange
 * extra wins, then stops its timer and destroys itself. Extra wins run on RivalWinScheduler, so
 * they outlast the rival that arranged them.
 */
#include "round/r2d2.h"

#include <string>

#include "data/GameDataController.h"
#include "platform/Engine.h"
#include "platform/Singleton.h"
#include "round/BingoBallsController.h"
#include "round/BingoTableController.h"
#include "round/WinPlayersPanelController.h"

namespace bingo::round {
namespace {
using Instance = platform::Singleton<RivalWinScheduler>;

// The two steps are independent: once the panel has its three winners, addPlayer drops the name
// but the table is still told of the win.
void rivalWins(platform::Engine& engine) {
  if (auto* panel = WinPlayersPanelController::instance()) {
    panel->addPlayer(guestRivalName(engine.random().gameplay()));
  }
  if (auto* table = BingoTableController::instance()) table->registerWin();
}
}  // namespace

std::string guestRivalName(platform::RandomStream& random) {
  return "Guest" + std::to_string(random.range(100, 9998));
}

void r2d2::start() {
  platform::RandomStream& random = engine().random().gameplay();
  checkBingoRate = random.range(4, 7);
  lettersNumbersList = randomColumns(random);
  ticketNumbers = flattenCard(lettersNumbersList);
  const auto rate = static_cast<float>(checkBingoRate);
  invokeRepeating("checkForBingo", rate, rate, [this] { checkForBingo(); });
}

void r2d2::checkForBingo() {
  // Sent away by the round's end earlier in this frame: its check is still due.
  if (gameObject().isDestroying()) return;
  const auto* balls = BingoBallsController::instance();
  std::array<bool, kCellCount> counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const int n = ticketNumbers[i];
    // Wild cells count from the first check; with no balls controller they are the only ones that
    // do.
    counts[i] = n == kWildNumber || (balls != nullptr && balls->checkForSelectedNumber(n));
  }
  if (!firstCompletePattern(counts)) return;

  platform::RandomStream& random = engine().random().gameplay();
  const auto* data = data::GameDataController::instance();
  const int totalGames = data != nullptr ? data->getTotalGames() : 0;
  // Up to two total games the threshold is drawn from 70 to 80; a threshold of 75 lets rolls 0 to
  // 75 through. After that, 100 is above every roll from 0 to 99, so the claim is certain.
  const int chance = totalGames <= 2 ? random.range(70, 80) : 100;
  if (random.range(0, 99) <= chance) {
    rivalWins(engine());
    const auto* table = BingoTableController::instance();
    const bool hints = table != nullptr && table->hintsActive;
    auto* scheduler = RivalWinScheduler::instance();
    if (hints && totalGames >= 5 && random.range(0, 99) >= 91 && scheduler != nullptr) {
      scheduler->scheduleAdditionalWin(3.0f);
    }
    const bool tournament = data != nullptr && data->selectedThemeId == 101;
    // Rolled separately from the case above, so one tournament claim can arrange two extra wins.
    if (tournament && hints && random.range(0, 99) >= 81 && scheduler != nullptr) {
      scheduler->scheduleAdditionalWin(3.0f);
    }
  }
  // Reached after a failed roll too, so a rival gets one chance and then leaves.
  cancelInvoke("checkForBingo");
  engine().destroy(&gameObject());
}

RivalWinScheduler* RivalWinScheduler::instance() {
  return Instance::get();
}

void RivalWinScheduler::awake() {
  Instance::claimNewest(*this);
}

void RivalWinScheduler::onDestroy() {
  Instance::release(*this);
}

void RivalWinScheduler::scheduleAdditionalWin(float delay) {
  // Each arranged win has its own name, so two arranged together both happen.
  invoke("additionalWin" + std::to_string(scheduled_++), delay, [this] { rivalWins(engine()); });
}

void RivalWinScheduler::cancelAdditionalWins() {
  // scheduled_ never goes down, so counting from 0 rebuilds every name handed out, including those
  // of wins already played.
  for (int i = 0; i < scheduled_; ++i) cancelInvoke("additionalWin" + std::to_string(i));
}

}  // namespace bingo::round
