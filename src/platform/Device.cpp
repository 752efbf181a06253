/*
 * Reads a screen description such as 2560x1600@300 into a DeviceInfo.
 */
#include "platform/Device.h"

#include <charconv>

namespace bingo::platform {
namespace {
bool parseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole piece must be used up, so "300dpi" is refused.
  return ec == std::errc{} && p == s.data() + s.size();
}
}  // namespace

std::optional<DeviceInfo> DeviceInfo::parse(std::string_view text) {
  const auto x = text.find('x');
  const auto at = text.find('@');
  // An '@' before the 'x' would make the height's length below wrap around.
  if (x == std::string_view::npos || at == std::string_view::npos || at < x) return std::nullopt;
  DeviceInfo d;
  int dpi = 0;
  if (!parseInt(text.substr(0, x), d.width) ||
      !parseInt(text.substr(x + 1, at - x - 1), d.height) || !parseInt(text.substr(at + 1), dpi)) {
    return std::nullopt;
  }
  // Only the two sides have an upper limit.
  if (d.width <= 0 || d.height <= 0 || dpi <= 0 || d.width > 16384 || d.height > 16384) {
    return std::nullopt;
  }
  d.dpi = static_cast<float>(dpi);
  return d;
}

}  // namespace bingo::platform
