#pragma once

#include <string_view>

namespace bingo::platform::detail {
// Logs the failed check; aborts in debug and test builds, gives false in release.
[[nodiscard]] bool checkFailed(const char* condition, std::string_view message, const char* file,
                               int line);
}  // namespace bingo::platform::detail

// "This must hold": a programmer error when it does not. Debug and test builds stop with
// the message; a release build logs one line and the expression gives false, so the caller
// can step back safely:  if (!BINGO_CHECK(table != nullptr, "no table")) return;
#define BINGO_CHECK(condition, message) \
  (static_cast<bool>(condition)         \
       ? true                           \
       : ::bingo::platform::detail::checkFailed(#condition, (message), __FILE__, __LINE__))
