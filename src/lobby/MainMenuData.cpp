/*
 * Turns the menu text into rows ordered by position and answers questions about rooms and levels.
 * Parsing collects its complaints in a list the caller supplies: a document that cannot be parsed
 * gives no result, while a faulty row is left out and the rest go on. The level helpers work on
 * plain lists and keep no state, and the two that choose the centred room expect the levels in
 * strip order.
 */
#include "lobby/MainMenuData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/XmlDocument.h"

namespace bingo::lobby {
namespace {

// Reads one whole-number attribute; false (with the reason) when it cannot.
bool readInt(const platform::XmlElement& item, std::string_view name, int& out,
             std::string& reason) {
  // A missing attribute and an unreadable one are told apart, so the reported reason says which it
  // was. out is written on success alone.
  if (!item.hasAttribute(name)) {
    reason = "no \"" + std::string(name) + "\"";
    return false;
  }
  const std::optional<int> value = item.intAttribute(name);
  if (!value) {
    reason =
        "\"" + std::string(name) + "\" is not a whole number (\"" + item.attribute(name) + "\")";
    return false;
  }
  out = *value;
  return true;
}

// Stops at the first attribute that fails, so the reason names that one. The row may then be half
// filled and must be dropped.
bool readRow(const platform::XmlElement& item, MainMenuData& row, std::string& reason) {
  if (!item.hasAttribute("spriteName")) {
    reason = "no \"spriteName\"";
    return false;
  }
  row.spriteName = item.attribute("spriteName");
  return readInt(item, "type", row.type, reason) &&
         readInt(item, "position", row.position, reason) &&
         readInt(item, "themeId", row.themeId, reason) &&
         readInt(item, "unlockedOn", row.unlockedOn, reason) &&
         readInt(item, "multiplier", row.multiplier, reason);
}

}  // namespace

std::optional<std::vector<MainMenuData>> parseMenuFile(std::string_view text,
                                                       std::vector<std::string>& problems) {
  std::string error;
  const auto doc = platform::XmlDocument::parse(text, &error);
  if (!doc) {
    // No result means the text was not readable as XML; a readable document without items gives an
    // empty list instead.
    problems.push_back("menu.xml: " + error);
    return std::nullopt;
  }
  std::vector<MainMenuData> rows;
  int index = 0;
  for (const platform::XmlElement& item : doc->elementsByTagName("item")) {
    // Counted before the row is read, so the number in a message is the item's place in the file
    // from 1, bad items included.
    ++index;
    MainMenuData row;
    std::string reason;
    // One bad row costs the player one room, not the whole lobby.
    if (!readRow(item, row, reason)) {
      problems.push_back("menu.xml: item " + std::to_string(index) + " left out: " + reason);
      continue;
    }
    rows.push_back(std::move(row));
  }
  // Stable, so rows with equal positions keep their order in the file.
  std::stable_sort(rows.begin(), rows.end(), [](const MainMenuData& a, const MainMenuData& b) {
    return a.position < b.position;
  });
  // This is a report only; the rows are returned all the same.
  if (!rows.empty() && rows.front().unlockedOn > 1) {
    problems.push_back("menu.xml: the first room opens at level " +
                       std::to_string(rows.front().unlockedOn) + ", not 1");
  }
  return rows;
}

// Counting ends at the first locked room, whatever follows it: levels 1, 5, 3 at player level 4
// give 1, although the third room would be open.
int leadingPlayableCount(const std::vector<int>& unlockLevels, int level) {
  const auto firstLocked = std::find_if(unlockLevels.begin(), unlockLevels.end(),
                                        [level](int unlock) { return unlock > level; });
  return static_cast<int>(firstLocked - unlockLevels.begin());
}

// Levels 1, 3, 6 at player level 4 have two playable rooms in front, so index 1 is centred. With
// none playable, or an empty list, the index is held at 0.
int centredRoomIndex(const std::vector<int>& unlockLevels, int level) {
  return std::max(leadingPlayableCount(unlockLevels, level) - 1, 0);
}

// The match is exact: a room opening at level 4 does not answer for level 5.
bool opensRoomAtLevel(const std::vector<MainMenuData>& rows, int level) {
  return std::any_of(rows.begin(), rows.end(),
                     [level](const MainMenuData& row) { return row.unlockedOn == level; });
}

std::string lockedMessage(int level) {
  return "You should reach level " + std::to_string(level) + " to play this room";
}

std::string roomName(int themeId) {
  static constexpr std::array<std::pair<int, const char*>, 10> kNames{{
      {1, "Farm"},
      {2, "Dino Land"},
      {3, "Fairyland"},
      {4, "Pirateland"},
      {5, "Water World"},
      {6, "Snowland"},
      {7, "Canyon"},
      {8, "Japan"},
      {9, "Circus"},
      {101, "Don Quijote"},
  }};
  // The ids have a gap between 9 and 101, so they are searched for and not used as an index. An
  // unknown id gives an empty name.
  for (const auto& [id, name] : kNames) {
    if (id == themeId) return name;
  }
  return {};
}

}  // namespace bingo::lobby
