/*
 * Turns the level table's XML into checked rows and finds the level for an amount of experience.
 * Rows gather in a local table and reach the caller's vector only after the last one has passed,
 * so a failure leaves that vector untouched. The lookup depends on row order, since a level's
 * number is its position plus one.
 */
#include "data/ProgressData.h"

#include <charconv>
#include <cstdint>

#include "platform/XmlDocument.h"

namespace bingo::data {
namespace {

// Trims the ends because from_chars skips no leading whitespace. It stops at the first character
// that does not fit, so the test against the end rejects "12abc"; a number too large for int fails
// through ec.
bool parseDecimal(std::string text, int& value) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace

bool parseProgressTable(std::string_view text, std::vector<ProgressData>& rows,
                        std::string& problem) {
  std::string xmlError;
  const auto doc = platform::XmlDocument::parse(text, &xmlError);
  if (!doc) {
    problem = "not well-formed XML: " + xmlError;
    return false;
  }
  std::vector<ProgressData> table;
  int index = 0;
  for (const platform::XmlElement& data : doc->root().elementsByTagName("data")) {
    ++index;
    ProgressData row;
    for (const platform::XmlElement& child : data.children()) {
      const std::string name = child.name();
      // Other child elements are ignored; when a name is repeated within a row, the last value
      // wins.
      if (name != "minExp" && name != "maxExp") continue;
      int value = 0;
      if (!parseDecimal(child.innerText(), value)) {
        problem = "row " + std::to_string(index) + ": " + name + " \"" + child.innerText() +
                  "\" is not a whole number";
        return false;
      }
      (name == "minExp" ? row.minExp : row.maxExp) = value;
    }
    // Equal ends pass: such a level is one point wide.
    if (row.maxExp < row.minExp) {
      problem = "row " + std::to_string(index) + ": maxExp " + std::to_string(row.maxExp) +
                " is below minExp " + std::to_string(row.minExp);
      return false;
    }
    if (table.empty() && row.minExp != 0) {
      problem = "row 1: the first level must start at 0, not " + std::to_string(row.minExp);
      return false;
    }
    // Compared in 64 bits because the previous maxExp may be the largest int, and adding 1 would
    // overflow. After a row 0-99 only 100 is accepted: 99 would overlap and 101 leave a gap.
    if (!table.empty() && std::int64_t{row.minExp} != std::int64_t{table.back().maxExp} + 1) {
      problem = "row " + std::to_string(index) + ": minExp " + std::to_string(row.minExp) +
                " does not follow on from " + std::to_string(table.back().maxExp);
      return false;
    }
    table.push_back(row);
  }
  if (table.empty()) {
    problem = "no level rows";
    return false;
  }
  // Appends and does not replace; ProgressDataParser calls this only while its list is empty,
  // which keeps index and level in step.
  rows.insert(rows.end(), table.begin(), table.end());
  return true;
}

int levelForExperience(const std::vector<ProgressData>& rows, int experience) {
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // With rows 0-99 and 100-249, experience 100 fails the first row and matches the second,
    // giving level 2; 250 or a negative amount matches none and gives 0.
    if (experience >= rows[k].minExp && experience <= rows[k].maxExp) {
      return static_cast<int>(k) + 1;
    }
  }
  return 0;
}

}  // namespace bingo::data
