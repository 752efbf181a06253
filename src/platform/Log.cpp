/*
 * Passes each log line to standard error, the open file and a list in memory, all under one mutex.
 * The level decides only the echo to standard error. takeRecent empties the list, so a line is
 * handed out once.
 */
#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace bingo::platform::Log {
namespace {

struct State {
  std::mutex mutex;  // the log may be written from the timer thread's error paths
  std::ofstream file;
  bool echo = true;
  Level stderrLevel = Level::Warning;
  std::vector<std::string> recent;
};

// Built on first use, so logging works even during other static initialisation.
State& state() {
  static State s;
  return s;
}

}  // namespace

void line(std::string_view text) {
  write(Level::Info, text);
}

void warning(std::string_view text) {
  write(Level::Warning, text);
}

void error(std::string_view text) {
  write(Level::Error, text);
}

void write(Level level, std::string_view text) {
  State& s = state();
  // The mutex is not recursive: nothing below may log.
  const std::lock_guard lock(s.mutex);
  if (s.echo && level >= s.stderrLevel) {
    // The explicit length is needed because a string_view may lack a terminating NUL.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
  if (s.file.is_open()) {
    s.file << text << '\n';
    // Flushed per line so a crash loses no line already written.
    s.file.flush();
  }
  // Bounded so a long soak run without `log` commands does not grow without end.
  if (s.recent.size() >= 10000) s.recent.erase(s.recent.begin(), s.recent.begin() + 5000);
  s.recent.emplace_back(text);
}

void openFile(const std::filesystem::path& file) {
  State& s = state();
  const std::lock_guard lock(s.mutex);
  // Opening a stream that is already open would fail.
  if (s.file.is_open()) s.file.close();
  s.file.open(file, std::ios::app);
}

void closeFile() {
  State& s = state();
  const std::lock_guard lock(s.mutex);
  s.file.close();
}

void setStderrLevel(Level lowest) {
  State& s = state();
  const std::lock_guard lock(s.mutex);
  s.stderrLevel = lowest;
}

void setEchoToStderr(bool on) {
  State& s = state();
  const std::lock_guard lock(s.mutex);
  s.echo = on;
}

std::vector<std::string> takeRecent() {
  State& s = state();
  const std::lock_guard lock(s.mutex);
  std::vector<std::string> out;
  out.swap(s.recent);
  return out;
}

}  // namespace bingo::platform::Log
