#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bingo::platform {

class Engine;
using Json = nlohmann::ordered_json;

// A script command's failure; its message becomes {"error": ...}.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Moves the game on for the script: virtual frames headless, real frames in a window.
class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  // One frame.
  virtual void frame() = 0;
  // Frames for `seconds` of real time, or until `stop` says so; true when stopped.
  virtual bool advance(double seconds, const std::function<bool()>& stop) = 0;
};

// What the game adds to the script interface: its own commands (ledger, wallet,
// video ...), its fields of `state`, and the built-in player.
class ScriptHost {
 public:
  // args: the words after the command; rest: the line after the command word.
  using Command =
      std::function<Json(const std::vector<std::string>& args, const std::string& rest)>;
  void addCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
  }
  void addStateFields(std::function<void(Json&)> fill) { stateFields_.push_back(std::move(fill)); }
  // Whether the game can answer its own commands and `state` (its saved data has
  // loaded). Until then those commands first let the game run, frame by frame, so a
  // script's first line cannot act on a profile that is not there yet. Unset: always.
  std::function<bool()> ready;
  // Plays this many rounds; prints its summary line; returns the exit status.
  std::function<int(int rounds, FrameDriver& driver, std::ostream& out)> autoplay;

  [[nodiscard]] const Command* command(const std::string& name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
  }
  void fillState(Json& state) const {
    for (const auto& fill : stateFields_) fill(state);
  }

 private:
  std::map<std::string, Command> commands_;
  std::vector<std::function<void(Json&)>> stateFields_;
};

// Runs script lines: one JSON line out per command, flushed at once.
class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, FrameDriver& driver, const ScriptHost& host)
      : engine_(engine), driver_(driver), host_(host) {}

  // 0 when every command succeeded (or `quit`), 2 at the first failing command.
  int run(std::istream& in, std::ostream& out);
  // One command; throws ScriptError. Sets `quit` for the quit command.
  Json execute(const std::string& line, bool& quit);

 private:
  // Runs frames until the host is ready; an error after kReadySeconds.
  void awaitGame(const std::string& command);
  Json tap(const std::string& path);
  Json stats();
  Engine& engine_;
  FrameDriver& driver_;
  const ScriptHost& host_;
};

}  // namespace bingo::platform
