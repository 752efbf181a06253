/*
 * Writes a colour as lowercase hex digits: 255, 128, 0 at alpha 128 gives #ff800080.
 */
#include "platform/Math.h"

#include <cstdio>

namespace bingo::platform {

std::string Color::toHex() const {
  char buf[12];
  if (a == 255) {
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r, g, b);
  } else {
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", r, g, b, a);
  }
  return buf;
}

}  // namespace bingo::platform
