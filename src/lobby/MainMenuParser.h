#pragma once

#include <vector>

#include "lobby/MainMenuData.h"
#include "platform/Behaviour.h"

namespace bingo::lobby {

// Reads the menu file once per run and keeps its rooms for every later visit to the
// lobby. It lives for the whole run; a second one destroys itself.
class MainMenuParser : public platform::Behaviour {
 public:
  // nullptr when there is none.
  [[nodiscard]] static MainMenuParser* instance();

  // Sorted by position.
  std::vector<MainMenuData> mainMenuDataList;

  // The rows; read now if the parser has not started yet (the lobby may be built in the
  // same frame as the parser).
  [[nodiscard]] const std::vector<MainMenuData>& getListOfMenuItems();
  void parseXml();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  bool read_ = false;
};

}  // namespace bingo::lobby
