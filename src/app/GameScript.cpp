/*
 * Lets a script read and change the running game. One function hangs everything on the script
 * host: a readiness test, a callback that adds the game's fields to the state report, and three
 * commands that set round figures, set saved totals or end a rewarded video. The commands reach
 * the game through the singleton profile or the video object, and they report bad input by
 * throwing ScriptError. The state callback is more lenient: it leaves out whatever does not exist
 * at that moment.
 */
#include "app/GameScript.h"

#include <functional>
#include <map>
#include <string>

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "platform/DeviceNotifications.h"
#include "platform/Engine.h"
#include "platform/RewardedVideo.h"
#include "platform/automation/ScriptRunner.h"
#include "round/BingoBallsController.h"
#include "round/BingoTableController.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"

namespace bingo::app {
namespace {
using data::GameDataController;
using platform::Json;
using platform::ScriptError;

// Gives commands a profile they can use without a null check; a missing one ends the command with
// a ScriptError.
GameDataController& profile() {
  GameDataController* data = GameDataController::instance();
  if (data == nullptr) throw ScriptError("the player profile does not exist yet");
  return *data;
}

// Accepts the text only if the whole of it is a number that fits an int. `what` is the command
// name put in front of the error message.
int intArg(const std::string& text, const std::string& what) {
  try {
    std::size_t used = 0;
    const int v = std::stoi(text, &used);
    // std::stoi stops at the first character it cannot use, so "12x" gives 12 with used == 2
    // against a size of 3 and is refused. Empty or too large text makes stoi throw; the catch
    // swallows that, and both cases end in the same ScriptError below.
    if (used == text.size()) return v;
  } catch (const std::exception&) {
  }
  throw ScriptError(what + ": not an integer: " + text);
}

// Mirrors the fields that the ledger command can set, so a script can read back what it wrote. A
// field added to one belongs in the other too.
Json roundState(const GameDataController& d) {
  return Json{
      {"selectedThemeId", d.selectedThemeId},       {"themeMultiplier", d.themeMultiplier},
      {"ticketsCountToPlay", d.ticketsCountToPlay}, {"roundCompleted", d.roundCompleted},
      {"roundCoinsCount", d.roundCoinsCount},       {"roundTicketsCount", d.roundTicketsCount},
      {"roundCratesCount", d.roundCratesCount},     {"roundExpCount", d.roundExpCount},
      {"roundKeysCount", d.roundKeysCount},         {"roundEnergyCount", d.roundEnergyCount}};
}

// Describes the cards in play, or returns a null Json when the table or the balls controller does
// not exist, which the caller takes as no round to report.
Json bingoState(platform::Engine& engine) {
  auto* table = round::BingoTableController::instance();
  auto* balls = round::BingoBallsController::instance();
  if (table == nullptr || balls == nullptr) return nullptr;
  Json cards = Json::array();
  // The three arrays of a card run in tilesList order, so index i in numbers, daubed and prizes
  // means the same tile.
  for (const round::TicketController* card : table->ticketsList) {
    Json numbers = Json::array();
    Json daubed = Json::array();
    Json prizes = Json::array();
    for (const round::TicketTile* tile : card->tilesList) {
      numbers.push_back(tile->tileNumber);
      daubed.push_back(tile->isSelected);
      prizes.push_back(tile->additionalType);
    }
    cards.push_back({{"numbers", numbers},
                     {"daubed", daubed},
                     {"prizes", prizes},
                     {"winTicket", card->winTicket},
                     {"badBingo", card->badBingo},
                     {"isDisabled", card->isDisabled}});
  }
  (void)engine;
  return Json{{"bingoLeftCount", table->bingoLeftCount},
              {"botsCount", table->botsCount},
              {"selectedNumbers", balls->selectedNumbers},
              {"cards", cards},
              {"extraGame", balls->extraGame},
              {"wasExtra", table->wasExtra}};
}

}  // namespace

// The callbacks registered here keep references to engine and video, so both must outlive the
// host's use of them.
void addGameScriptCommands(platform::Engine& engine, platform::ScriptHost& host,
                           platform::RewardedVideo& video) {
  // The profile loads the wallet from ud.dat on its first frame: a command before that
  // would read zeros, or save them over the player's file.
  host.ready = [] {
    const GameDataController* d = GameDataController::instance();
    return d != nullptr && d->started();
  };
  host.addStateFields([&engine](Json& s) {
    auto* d = GameDataController::instance();
    if (d == nullptr) return;
    s["coins"] = d->getCoinsCount();
    s["tickets"] = d->getTicketsCount();
    s["energy"] = d->getEnergyCount();
    s["keys"] = d->getKeysCount();
    s["experience"] = d->getUserExperience();
    s["level"] = d->curLevel;
    s["totalGames"] = d->getTotalGames();
    s["totalBingos"] = d->getTotalBingos();
    s["isFullUI"] = d->isFullUI;
    s["isCropUI"] = d->isCropUI;
    s["round"] = roundState(*d);
    Json dialogs = Json::array();
    if (auto* manager = dialogs::DialogsController::instance()) {
      for (const auto id : manager->openedDialogs) {
        // openedDialogs holds ids, not pointers; an id that no longer leads to an object is
        // skipped.
        if (const platform::GameObject* o = engine.objectById(id)) dialogs.push_back(o->name());
      }
    }
    s["dialogs"] = dialogs;
    // The "bingo" key is absent, not null, when there is no round to describe.
    if (Json bingo = bingoState(engine); !bingo.is_null()) s["bingo"] = bingo;
    if (const auto* n = platform::DeviceNotifications::instance()) {
      s["reminders"] = Json{{"scheduled", n->scheduled().size()}, {"shown", n->shownCount()}};
    }
  });

  // Writes straight into the profile's round fields: nothing is saved and no event is raised.
  host.addCommand("ledger", [](const std::vector<std::string>& args, const std::string&) {
    if (args.size() != 2) throw ScriptError("usage: ledger FIELD VALUE");
    GameDataController& d = profile();
    if (args[0] == "roundCompleted") {
      // Any word other than "true" or "1" stores false; it is not an error.
      d.roundCompleted = args[1] == "true" || args[1] == "1";
      return Json{{"ok", true}};
    }
    // Pointers to members let one assignment below serve every integer field. roundCompleted is a
    // bool and cannot join this map, hence its own branch above.
    const std::map<std::string, int GameDataController::*> fields{
        {"selectedThemeId", &GameDataController::selectedThemeId},
        {"themeMultiplier", &GameDataController::themeMultiplier},
        {"ticketsCountToPlay", &GameDataController::ticketsCountToPlay},
        {"roundCoinsCount", &GameDataController::roundCoinsCount},
        {"roundTicketsCount", &GameDataController::roundTicketsCount},
        {"roundCratesCount", &GameDataController::roundCratesCount},
        {"roundExpCount", &GameDataController::roundExpCount},
        {"roundKeysCount", &GameDataController::roundKeysCount},
        {"roundEnergyCount", &GameDataController::roundEnergyCount}};
    const auto it = fields.find(args[0]);
    if (it == fields.end()) throw ScriptError("ledger: no field named " + args[0]);
    d.*(it->second) = intArg(args[1], "ledger");
    return Json{{"ok", true}};
  });

  // Sets absolute amounts, not differences: "wallet coins 50" leaves 50 coins whatever was there
  // before.
  host.addCommand("wallet", [](const std::vector<std::string>& args, const std::string&) {
    if (args.size() != 2) throw ScriptError("usage: wallet FIELD VALUE");
    GameDataController& d = profile();
    // The value is parsed before the field is looked up, so a bad number is reported even when the
    // name is wrong as well.
    const int v = intArg(args[1], "wallet");
    // Goes through the setters because each of them also calls saveUserData; "experience"
    // recomputes the level too. None of them raises onWalletChanged. Capturing d by reference is
    // fine, as the map does not outlive this call.
    const std::map<std::string, std::function<void(int)>> setters{
        {"coins", [&d](int n) { d.setCoinsCount(n); }},
        {"tickets", [&d](int n) { d.setTickestCount(n); }},
        {"energy", [&d](int n) { d.setEnergyCount(n); }},
        {"keys", [&d](int n) { d.setKeysCount(n); }},
        {"experience", [&d](int n) { d.setUserExperience(n); }},
        {"totalGames", [&d](int n) { d.setTotalGamesCount(n); }},
        {"totalBingos", [&d](int n) { d.setTotalBingos(n); }}};
    const auto it = setters.find(args[0]);
    if (it == setters.end()) throw ScriptError("wallet: no field named " + args[0]);
    it->second(v);
    return Json{{"ok", true}};
  });

  // Ends the showing video in one of three ways; with none showing, the command fails before its
  // argument is looked at.
  host.addCommand("video", [&video](const std::vector<std::string>& args, const std::string&) {
    if (args.size() != 1) throw ScriptError("usage: video complete|close|fail");
    if (!video.showing()) throw ScriptError("video: no rewarded video is showing");
    if (args[0] == "complete") {
      video.complete();
    } else if (args[0] == "close") {
      video.close();
    } else if (args[0] == "fail") {
      video.fail();
    } else {
      throw ScriptError("video: expected complete, close or fail");
    }
    return Json{{"ok", true}};
  });
}

}  // namespace bingo::app
