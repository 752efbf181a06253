#include "platform/LocalClock.h"

#include <algorithm>
#include <ctime>

namespace bingo::platform {

void LocalClock::moveBy(std::int64_t seconds) {
  const std::int64_t from = raw().seconds;
  const std::int64_t lo = DateTime::minValue().seconds;
  const std::int64_t hi = DateTime::maxValue().seconds;
  // Worked out from the target, so no sum can overflow however far the jump.
  std::int64_t to = from;
  if (seconds > 0) to = seconds >= hi - from ? hi : from + seconds;
  if (seconds < 0) to = seconds <= lo - from ? lo : from + seconds;
  offset_ += std::clamp(to, lo, hi) - from;
}

DateTime LocalClock::systemNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return DateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec);
}

}  // namespace bingo::platform
