/*
 * Builds one line from the failed condition and its place in the source, logs it, then aborts or
 * returns false depending on NDEBUG.
 */
#include "platform/Check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace bingo::platform::detail {

bool checkFailed(const char* condition, std::string_view message, const char* file, int line) {
  const std::string text = "Check failed: " + std::string(message) + " (" + condition + ", " +
                           file + ":" + std::to_string(line) + ")";
  Log::error(text);
#ifndef NDEBUG
  // Printed before abort, which ends the process without returning.
  std::fprintf(stderr, "%s\n", text.c_str());
  std::abort();
#else
  return false;
#endif
}

}  // namespace bingo::platform::detail
