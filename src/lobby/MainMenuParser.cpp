#include "lobby/MainMenuParser.h"

#include <string>

#include "data/GameDataController.h"
#include "lobby/MainMenuController.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace bingo::lobby {
namespace {
MainMenuParser* gInstance = nullptr;
}  // namespace

MainMenuParser* MainMenuParser::instance() {
  return gInstance;
}

void MainMenuParser::awake() {
  if (gInstance != nullptr && gInstance != this) {
    engine().destroy(&gameObject());
    return;
  }
  gInstance = this;
  if (gameObject().parent() == nullptr) engine().dontDestroyOnLoad(&gameObject());
}

void MainMenuParser::start() {
  parseXml();
}

void MainMenuParser::onDestroy() {
  if (gInstance != this) return;
  gInstance = nullptr;
}

const std::vector<MainMenuData>& MainMenuParser::getListOfMenuItems() {
  parseXml();
  return mainMenuDataList;
}

void MainMenuParser::parseXml() {
  if (read_ || gInstance != this) return;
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
