#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bingo::platform {

// The game's log: plain text lines. Every line goes to a file in the data folder and is
// kept for the script interface's `log` command; standard error shows only the lines at
// or above its level (warnings by default, so a player's terminal stays quiet), and a
// line's level is never written into it.
namespace Log {

enum class Level { Info, Warning, Error };

// What the game did: a scene, a purchase, a video.
void line(std::string_view text);
// Something went wrong that the game works around: a file it cannot read or write.
void warning(std::string_view text);
// The game cannot go on.
void error(std::string_view text);
void write(Level level, std::string_view text);

// Starts appending to this file (the previous file, if any, is closed).
void openFile(const std::filesystem::path& file);
void closeFile();
// The lowest level echoed to standard error (`--verbose`: Info).
void setStderrLevel(Level lowest);
// Off in tests that expect failures, so their output stays readable.
void setEchoToStderr(bool on);
// Lines logged since the last call.
std::vector<std::string> takeRecent();

}  // namespace Log

}  // namespace bingo::platform
