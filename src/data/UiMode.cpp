#include "data/UiMode.h"

#include <algorithm>
#include <cmath>

namespace bingo::data {

UiMode decideUiMode(int width, int height, float dpi, bool wasCrop) {
  UiMode mode;
  mode.isCropUI = wasCrop;
  const int longSide = std::max(width, height);
  const int shortSide = std::min(width, height);
  // No screen to measure (a window minimised to nothing): nothing is large.
  if (shortSide <= 0 || !(dpi > 0)) return mode;

  // In single precision, so a screen right at a threshold falls the same way everywhere.
  const float w = static_cast<float>(width) / dpi;
  const float h = static_cast<float>(height) / dpi;
  mode.inches = std::sqrt(w * w + h * h);

  const int aspect = longSide / shortSide;
  mode.isFullUI = aspect < 2 && mode.inches > 7.0f;
  if (height < 1600) mode.isFullUI = false;

  const float ratio = static_cast<float>(longSide) / static_cast<float>(shortSide);
  if (ratio < 2.1f && !mode.isFullUI) mode.isCropUI = true;
  return mode;
}

}  // namespace bingo::data
