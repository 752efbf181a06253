#pragma once

namespace bingo::data {

// The layout the gameplay screen uses: full for large screens of ordinary aspect, crop
// for screens of aspect below 2.1 that are not full, compact (neither) for long ones.
struct UiMode {
  bool isFullUI = false;
  bool isCropUI = false;
  float inches = 0;  // the screen's diagonal, for the log
};

// Decides the mode from the screen's pixels and density. Crop, once given, stays:
// wasCrop carries the previous decision.
[[nodiscard]] UiMode decideUiMode(int width, int height, float dpi, bool wasCrop);

}  // namespace bingo::data
