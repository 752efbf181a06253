#pragma once

#include <optional>
#include <string_view>

namespace bingo::platform {

// The screen the game runs on (or emulates with --device WxH@DPI).
struct DeviceInfo {
  int width = 1280;
  int height = 720;
  float dpi = 160;

  // "2560x1600@300"; nullopt when malformed or not positive.
  static std::optional<DeviceInfo> parse(std::string_view text);
};

}  // namespace bingo::platform
