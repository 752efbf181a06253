#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace bingo::platform {

// The text of a JSON value for the outside (script answers, analytics lines, files).
// Strings come from players' preferences, settings and file names, so bytes that are not
// UTF-8 are written as U+FFFD instead of ending the game with an exception.
template <class JsonValue>
std::string jsonText(const JsonValue& value, int indent = -1) {
  return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
}

}  // namespace bingo::platform
