// Any text given to the menu file reader: no crash; the rooms come back sorted by
// position, and the room strip's rules hold for them at any level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/MainMenuData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bingo::lobby;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  const auto rows = parseMenuFile(text, problems);
  if (!rows) return 0;
  std::vector<int> unlockLevels;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const MainMenuData& row = (*rows)[i];
    if (i > 0 && (*rows)[i - 1].position > row.position) std::abort();
    unlockLevels.push_back(row.unlockedOn);
    (void)roomName(row.themeId);
    (void)lockedMessage(row.unlockedOn);
  }
  for (const int level : {0, 1, 5, 1000}) {
    const int playable = leadingPlayableCount(unlockLevels, level);
    if (playable < 0 || playable > static_cast<int>(unlockLevels.size())) std::abort();
    const int centred = centredRoomIndex(unlockLevels, level);
    if (!unlockLevels.empty() && (centred < 0 || centred >= static_cast<int>(unlockLevels.size())))
      std::abort();
    (void)opensRoomAtLevel(*rows, level);
  }
  return 0;
}
