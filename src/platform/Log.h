#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bingo::platform {

// The game's log: plain text lines without levels. Lines go to standard error and to
// a file in the data folder, and are kept for the script interface's `log` command.
namespace Log {

void line(std::string_view text);
// Starts appending to this file (the previous file, if any, is closed).
void openFile(const std::filesystem::path& file);
void closeFile();
// Off in tests that expect failures, so their output stays readable.
void setEchoToStderr(bool on);
// Lines logged since the last call.
std::vector<std::string> takeRecent();

}  // namespace Log

}  // namespace bingo::platform
