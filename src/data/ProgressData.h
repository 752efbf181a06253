#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bingo::data {

// One row of the level table: the experience range of a level (both ends included).
struct ProgressData {
  int minExp = 0;
  int maxExp = 0;
};

// Reads the level table text: every "data" element in document order is a row, with
// "minExp" and "maxExp" children (a missing one reads 0). The table must start at 0 and
// each row must follow on from the one before (its minExp one above the previous maxExp,
// and maxExp not below minExp). On any fault nothing is returned and `problem` names the
// row (1-based) and what is wrong with it.
[[nodiscard]] bool parseProgressTable(std::string_view text, std::vector<ProgressData>& rows,
                                      std::string& problem);

// The first level (1-based) whose row holds the experience, or 0 when none does.
[[nodiscard]] int levelForExperience(const std::vector<ProgressData>& rows, int experience);

}  // namespace bingo::data
