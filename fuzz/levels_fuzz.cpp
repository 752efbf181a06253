// Any text given to the level table reader: no crash; a rejected table says why and
// leaves nothing behind, and an accepted one starts at 0, has no gaps and puts every
// experience of its range on exactly the level of its row.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/ProgressData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using bingo::data::levelForExperience;
  using bingo::data::parseProgressTable;
  using bingo::data::ProgressData;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<ProgressData> rows;
  std::string problem;
  if (!parseProgressTable(text, rows, problem)) {
    if (problem.empty() || !rows.empty()) std::abort();
    return 0;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ProgressData& row = rows[i];
    const int expectedMin = i == 0 ? 0 : rows[i - 1].maxExp + 1;
    if (row.minExp != expectedMin || row.maxExp < row.minExp) std::abort();
    const int level = static_cast<int>(i) + 1;
    if (levelForExperience(rows, row.minExp) != level) std::abort();
    if (levelForExperience(rows, row.maxExp) != level) std::abort();
  }
  return 0;
}
