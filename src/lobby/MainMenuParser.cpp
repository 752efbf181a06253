/*
 * Loads the room list from the game's resources at most once and keeps it. start and
 * getListOfMenuItems both go through parseXml, so whichever comes first does the reading and the
 * other finds it done.
 */
#include "lobby/MainMenuParser.h"

#include <string>

#include "data/GameDataController.h"
#include "lobby/MainMenuController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Singleton.h"

namespace bingo::lobby {
namespace {
using Instance = platform::Singleton<MainMenuParser>;
}  // namespace

MainMenuParser* MainMenuParser::instance() {
  return Instance::get();
}

void MainMenuParser::awake() {
  Instance::claimFirst(*this, true);  // a later copy destroys itself
}

void MainMenuParser::start() {
  parseXml();
}

void MainMenuParser::onDestroy() {
  // A later copy comes through here too when it is destroyed, and must leave the first one's claim
  // alone.
  if (!Instance::holds(*this)) return;
  Instance::release(*this);
}

const std::vector<MainMenuData>& MainMenuParser::getListOfMenuItems() {
  parseXml();
  return mainMenuDataList;
}

void MainMenuParser::parseXml() {
  if (read_ || !Instance::holds(*this)) return;
  // Set before loading, so a failed read is not tried again and the list stays empty.
  read_ = true;
  const auto text = engine().resources().loadText("xml/mainMenu/menu");
  if (!text) {
    platform::Log::warning("Error while reading menu.xml");
    return;
  }
  std::vector<std::string> problems;
  auto rows = parseMenuFile(*text, problems);
  if (!rows) platform::Log::warning("Error while reading menu.xml");
  for (const std::string& problem : problems) platform::Log::warning(problem);
  if (!rows) return;
  mainMenuDataList = std::move(*rows);
}

}  // namespace bingo::lobby
