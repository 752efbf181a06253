// Any text as a script's object path: no crash, and every object a path finds has a
// path of its own (pathOf) that finds it again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzScene.h"
#include "platform/automation/ObjectQuery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bingo::platform;
  Engine& engine = bingo::fuzz::sceneEngine();
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  for (GameObject* found : queryObjects(engine, path)) {
    const std::string own = pathOf(*found);
    const auto again = queryObjects(engine, own);
    if (std::find(again.begin(), again.end(), found) == again.end()) std::abort();
    (void)describeObject(*found);
  }
  return 0;
}
