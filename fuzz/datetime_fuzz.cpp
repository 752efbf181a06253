// Any text given to the date reader: a date it accepts is written back as the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = bingo::platform::DateTime::parse(text);
  if (parsed && parsed->toString() != text) std::abort();
  return 0;
}
