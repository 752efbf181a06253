#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bingo::lobby {

// One room of the menu file: an "item" element and its six attributes.
struct MainMenuData {
  int type = 0;
  std::string spriteName;
  int position = 0;
  int themeId = 0;
  int unlockedOn = 1;
  int multiplier = 1;
};

// Reads the menu file's rooms, sorted by position (rooms sharing a position keep their
// file order). nullopt when the text is not XML at all. A row with a missing attribute
// or a value that is not a whole number is left out, and `problems` gets one line for
// it naming the row (1 = the first "item" in the file).
[[nodiscard]] std::optional<std::vector<MainMenuData>> parseMenuFile(
    std::string_view text, std::vector<std::string>& problems);

// How many rooms from the left can be played at this level before the first one that
// cannot (all of them when none is locked).
[[nodiscard]] int leadingPlayableCount(const std::vector<int>& unlockLevels, int level);
// The room the strip centres on: the last of that leading run; the first room when even
// it is locked (a menu file whose first room does not open at level 1).
[[nodiscard]] int centredRoomIndex(const std::vector<int>& unlockLevels, int level);
// Some room opens exactly at this level.
[[nodiscard]] bool opensRoomAtLevel(const std::vector<MainMenuData>& rows, int level);

// The lock message for a room that opens at `level`.
[[nodiscard]] std::string lockedMessage(int level);
// The name on a room's ribbon; empty for a theme without one.
[[nodiscard]] std::string roomName(int themeId);

}  // namespace bingo::lobby
