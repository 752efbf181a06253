// Any text given to the settings reader: no crash, and whatever the file says, every
// store pack keeps its place and name and is found again by its identifier.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Log.h"
#include "services/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using bingo::services::Settings;
  bingo::platform::Log::setEchoToStderr(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Settings read = Settings::parse(text);
  const Settings builtIn = Settings::builtIn();
  for (std::size_t i = 0; i < Settings::kProductCount; ++i) {
    const Settings::Product& p = read.products[i];
    if (p.pack != builtIn.products[i].pack) std::abort();
    const Settings::Product* found = read.productById(p.id);
    if (found == nullptr || found->id != p.id) std::abort();
    if (read.productId(p.pack) != p.id) std::abort();
  }
  (void)bingo::platform::Log::takeRecent();
  return 0;
}
