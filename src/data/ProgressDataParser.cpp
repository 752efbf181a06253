#include "data/ProgressDataParser.h"

#include "data/GameDataController.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace bingo::data {

void ProgressDataParser::start() {
  parseXml();
}

void ProgressDataParser::parseXml() {
  GameDataController* data = GameDataController::instance();
  // The table is read once per run; a second visit to the splash screen finds it there.
  if (data == nullptr || !data->progressDataList.empty()) return;
  const auto text = engine().resources().loadText("xml/progressData");
  if (!text) {
    platform::Log::warning("Error while reading progressData.xml");
    return;
  }
  std::string problem;
  if (!parseProgressTable(*text, data->progressDataList, problem)) {
    // A table that breaks the rules is not used at all: a half table would put players
    // on wrong levels and cap their experience too low.
    platform::Log::warning("Error while reading progressData.xml");
    platform::Log::warning("progressData.xml: " + problem);
    return;
  }
  data->findCurLevel();
}

}  // namespace bingo::data
