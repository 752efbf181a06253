#include "platform/Analytics.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/Engine.h"
#include "platform/JsonText.h"
#include "platform/Log.h"

namespace bingo::platform {
namespace {

struct State {
  bool initialised = false;
  std::filesystem::path dataDir;  // the run that started the service
  std::filesystem::path file;     // empty: no data folder, nothing is written
  bool warned = false;            // one log line per run for events that go nowhere
};

State& state() {
  static State s;
  return s;
}

void append(const nlohmann::ordered_json& event) {
  State& s = state();
  if (s.file.empty()) return;
  std::ofstream out(s.file, std::ios::app);
  if (out) out << jsonText(event) << '\n';
  if (out) return;
  if (!s.warned) Log::warning("Analytics: cannot write " + s.file.string());
  s.warned = true;
}

std::string now() {
  return Engine::current().clock().now().toString();
}
}  // namespace

void Analytics::initialise() {
  State& s = state();
  const std::filesystem::path& dir = Engine::current().dataDir();
  if (s.initialised && s.dataDir == dir) return;
  s = State{};
  s.initialised = true;
  s.dataDir = dir;
  if (!dir.empty()) s.file = dir / "analytics.log";
  append({{"time", now()}, {"event", "session_start"}});
}

void Analytics::shutdown() {
  state() = State{};
}

bool Analytics::initialised() {
  return state().initialised;
}

std::filesystem::path Analytics::logFile() {
  return state().file;
}

void Analytics::adEvent(const std::string& action, const std::string& adType,
                        const std::string& sdkName, const std::string& placement) {
  State& s = state();
  // A service started by an earlier run (another data folder) is not this run's.
  if (!s.initialised || s.dataDir != Engine::current().dataDir()) {
    if (!s.warned) Log::warning("Analytics is not started; ad events are not recorded");
    s.warned = true;
    return;
  }
  append({{"time", now()},
          {"event", "ad"},
          {"action", action},
          {"adType", adType},
          {"sdk", sdkName},
          {"placement", placement}});
}

}  // namespace bingo::platform
