/*
 * Plays the game by itself and reports the outcome as one JSON line. The main loop runs a frame,
 * lets the player look at the screen every few tenths of a second, and counts a round when the
 * gameplay scene is left with the round completed. The player picks its move from open dialogs
 * first and the scene name second, and its taps go through the engine's input queue. Those taps
 * run frames of their own, so time and scene can change inside a single look.
 */
#include "app/Autoplay.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "lobby/MainMenuItem.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/automation/ObjectQuery.h"
#include "platform/automation/ScriptRunner.h"
#include "round/BingoBallsController.h"
#include "round/BingoRules.h"
#include "round/BingoTableController.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"

namespace bingo::app {
namespace {
using platform::Engine;
using platform::GameObject;
using Json = nlohmann::ordered_json;

// A round that takes longer than this (game time) means the player is stuck.
constexpr double kStuckAfter = 600.0;

// A missing controller gives JSON null, so the summary still has its wallet fields.
Json wallet(const data::GameDataController* d) {
  if (d == nullptr) return nullptr;
  return Json{{"coins", d->getCoinsCount()},          {"tickets", d->getTicketsCount()},
              {"energy", d->getEnergyCount()},        {"keys", d->getKeysCount()},
              {"experience", d->getUserExperience()}, {"level", d->curLevel}};
}

// Remembers nothing between looks: each act reads the screen afresh, so a tap that failed is
// simply tried again later. The engine and driver are held by reference and must outlive it.
class Player {
 public:
  Player(Engine& engine, platform::FrameDriver& driver) : engine_(engine), driver_(driver) {}

  // One look at the screen and at most one tap.
  void act() {
    // Dialogs come before the scene. A false result means nothing was tapped, so the scene still
    // gets its turn.
    if (closeNotices()) return;
    const std::string& scene = engine_.sceneName();
    if (scene == "MainMenu") {
      tapCentredRoom();
    } else if (scene == "SelectCardsScene") {
      selectCards();
    } else if (scene == "GameplayScene") {
      playRound();
    }
  }

 private:
  [[nodiscard]] GameObject* active(const std::string& path) const {
    for (GameObject* o : platform::queryObjects(engine_, path)) {
      if (o->activeInHierarchy() && !o->isDestroying()) return o;
    }
    return nullptr;
  }

  // A press and a release at the object's centre, if the object is what a finger
  // would touch there.
  bool tap(GameObject* target) {
    // Null is accepted so that callers can pass a failed lookup straight in.
    if (target == nullptr) return false;
    float px = 0, py = 0;
    engine_.camera().worldToScreen(target->worldPosition(), px, py);
    const platform::Camera& cam = engine_.camera();
    if (px < 0 || py < 0 || px > static_cast<float>(cam.screenWidth()) ||
        py > static_cast<float>(cam.screenHeight())) {
      return false;
    }
    const platform::HitArea* hit = engine_.hitTest(px, py);
    if (hit == nullptr) return false;
    const GameObject& front = hit->gameObject();
    // The hit area may sit on a child of the target; anything else in front, such as a dialog,
    // makes the tap fail.
    if (&front != target && !front.isDescendantOf(*target)) return false;
    if (const auto* button = dynamic_cast<const platform::Button*>(hit);
        button != nullptr && !button->interactable()) {
      return false;
    }
    // Press and release need a frame each to be seen separately. After a true result two frames
    // have run and the target may be gone, so callers return without touching it again.
    engine_.input().queuePress(px, py);
    driver_.frame();
    engine_.input().queueRelease(px, py);
    driver_.frame();
    return true;
  }

  bool tapFirst(std::initializer_list<const char*> paths) {
    for (const char* p : paths) {
      if (tap(active(p))) return true;
    }
    return false;
  }

  // Reward notices and shops opened on the way: take the reward, or close them.
  bool closeNotices() {
    auto* dialogs = dialogs::DialogsController::instance();
    if (dialogs == nullptr || dialogs->getOpenedDialogsCount() == 0) return false;
    GameObject* top = dialogs->topDialog();
    if (top == nullptr) return false;
    const std::string& name = top->name();
    // The offer of extra balls is a decision of the round, so it is left to playRound.
    if (name == "continueGameDialog(Clone)") return false;
    // A prefix match, so that each variant of the shop dialog is caught, the rewarded one
    // included.
    if (name.rfind("buyTicketsDialog", 0) == 0) {
      // Out of tickets: the free video first, otherwise leave the shop.
      if (name == "buyTicketsDialogRewarded(Clone)" && tap(top->find("fifthItemButton")))
        return true;
      return tap(top->find("closeButton"));
    }
    if (tap(top->find("okButton"))) return true;
    return tap(top->find("closeButton"));
  }

  // The room in the middle of the strip: the one that takes taps.
  void tapCentredRoom() {
    for (GameObject* o : platform::queryObjects(engine_, "menuItem(Clone)")) {
      const auto* item = o->getComponent<lobby::MainMenuItem>();
      if (item != nullptr && item->enabled && o->activeInHierarchy()) {
        tap(o);
        return;
      }
    }
  }

  void selectCards() {
    if (GameObject* results = active("roundOverDialog(Clone)")) {
      GameObject* ok = results->find("okButton");
      // Waits until the button has grown to nearly full size. The return below holds in either
      // case, so no cards are chosen while the results are up.
      if (ok != nullptr && ok->localScale().x > 0.99f) tap(ok);
      return;
    }
    if (active("selectCardsDialog") == nullptr) return;
    GameObject* play = active("selectCardsDialog/playButton");
    // No active play button means the number of cards is still open. Choose it now and press play
    // on a later look; a draw of 3 takes choices[2], threeTicketButton.
    if (play == nullptr) {
      const char* choices[] = {"oneTicketButton", "twoTicketButton", "threeTicketButton",
                               "fourTicketButton"};
      const int n = engine_.random().autoplay().range(1, 4);
      tap(active(std::string("selectCardsDialog/") + choices[n - 1]));
      return;
    }
    tap(play);
  }

  void playRound() {
    if (GameObject* offer = active("continueGameDialog(Clone)")) {
      // Take the extra balls when they are affordable, half of the time.
      if (engine_.random().autoplay().chance(0.5) &&
          tapFirst(
              {"continueGameDialog(Clone)/watchButton", "continueGameDialog(Clone)/okButton"})) {
        return;
      }
      tap(offer->find("cancelButton"));
      return;
    }
    auto* table = round::BingoTableController::instance();
    auto* balls = round::BingoBallsController::instance();
    if (table == nullptr || balls == nullptr) return;
    bool offScreen = false;
    for (round::TicketController* card : table->ticketsList) {
      if (card->isDisabled) continue;
      // A complete card is claimed before more daubing; if the claim button cannot be tapped, its
      // tiles are still looked at.
      if (round::firstCompletePattern(card->countingCells())) {
        if (tap(&card->bingoButton->gameObject())) return;
      }
      for (round::TicketTile* tile : card->tilesList) {
        const bool called = balls->checkForSelectedNumber(tile->tileNumber);
        // A wrong daub is taken off again; a called number is daubed.
        const bool wrong = tile->isSelected && !tile->correctNumber;
        if (!(called && !tile->isSelected) && !wrong) continue;
        if (tap(&tile->gameObject())) return;
        // The tile needs a tap but did not take one. The other cards are tried first, and
        // moveButton is pressed only if nothing could be tapped.
        offScreen = true;
      }
    }
    if (offScreen) tap(active("moveButton"));
  }

  Engine& engine_;
  platform::FrameDriver& driver_;
};

}  // namespace

int autoplay(Engine& engine, platform::FrameDriver& driver, int rounds, std::ostream& out) {
  Player player(engine, driver);
  std::vector<std::string> errors;
  // Settle the first scene so the profile has read the player's file.
  driver.frame();
  // Fetched after the first frame and kept for the whole run, so the controller has to survive
  // scene changes.
  auto* data = data::GameDataController::instance();
  const Json before = wallet(data);
  const int bingosBefore = data != nullptr ? data->getTotalBingos() : 0;
  int played = 0;
  int crates = 0;
  std::string lastScene = engine.sceneName();
  double sinceProgress = 0;
  double nextAct = 0;
  while (played < rounds && !engine.quitRequested()) {
    const double t0 = engine.realTime();
    driver.frame();
    if (engine.realTime() >= nextAct) {
      player.act();
      // A player's pace: a look every few tenths of a second.
      nextAct = engine.realTime() + engine.random().autoplay().rangeFloat(0.25f, 0.6f);
    }
    // Measured from before the frame to after the look, so frames run by taps count too. A scene
    // change sets it back to zero.
    sinceProgress += engine.realTime() - t0;
    const std::string& scene = engine.sceneName();
    if (scene != lastScene) {
      // A round left without being completed is not counted, so the loop plays another in its
      // place.
      if (lastScene == "GameplayScene" && data != nullptr && data->roundCompleted) {
        ++played;
        crates += data->roundCratesCount;
      }
      lastScene = scene;
      sinceProgress = 0;
    }
    if (sinceProgress > kStuckAfter) {
      errors.push_back("stuck in " + scene + " after " + std::to_string(played) + " rounds");
      break;
    }
  }
  // Let the last results be credited before the summary.
  for (int i = 0; i < 60 * 20 && engine.sceneName() == "SelectCardsScene"; ++i) {
    // At most 1200 passes; the player keeps acting so that the results dialog gets its ok. The
    // loop ends early once that dialog is gone or hidden.
    driver.frame();
    player.act();
    if (platform::queryObjects(engine, "roundOverDialog(Clone)").empty()) break;
    bool resultsShown = false;
    for (GameObject* o : platform::queryObjects(engine, "roundOverDialog(Clone)")) {
      resultsShown = resultsShown || o->activeInHierarchy();
    }
    if (!resultsShown) break;
  }
  // Only these two kinds of log line make the run fail.
  for (const std::string& line : platform::Log::takeRecent()) {
    if (line.find("Template not found") != std::string::npos ||
        line.find("Error while reading") != std::string::npos) {
      errors.push_back(line);
    }
  }
  // The bingos are the gain over the run: 12 before and 15 now gives 3.
  Json summary{{"rounds", played},
               {"walletBefore", before},
               {"walletAfter", wallet(data)},
               {"bingos", (data != nullptr ? data->getTotalBingos() : 0) - bingosBefore},
               {"crates", crates},
               {"errors", errors}};
  out << platform::jsonText(summary) << std::endl;
  // A quit before the last round also gives 2, even with no errors listed.
  return errors.empty() && played == rounds ? 0 : 2;
}

}  // namespace bingo::app
