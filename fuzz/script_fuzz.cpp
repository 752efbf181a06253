// Any text as a script: no crash, and every command answers with exactly one JSON line
// until the first error, which stops the script with status 2.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzScene.h"
#include "platform/automation/ScriptRunner.h"

namespace {

// Virtual frames, but never more than a few per command: a fuzzed "wait 1e9" would
// otherwise run for hours without reaching any new code.
class FewFrames final : public bingo::platform::FrameDriver {
 public:
  explicit FewFrames(bingo::platform::Engine& engine) : engine_(engine) {}
  void frame() override { engine_.step(1.0 / 60.0); }
  bool advance(double /*seconds*/, const std::function<bool()>& stop) override {
    for (int i = 0; i < 3; ++i) {
      frame();
      if (stop()) return true;
    }
    return false;
  }

 private:
  bingo::platform::Engine& engine_;
};

// Commands that reach outside the process (files) or end it are left out.
bool harmless(const std::string& line) {
  const auto start = line.find_first_not_of(" \t\r");
  if (start == std::string::npos) return true;
  const std::string_view word = std::string_view(line).substr(start);
  return !word.starts_with("screenshot") && !word.starts_with("quit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bingo::platform;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string script;
  std::istringstream lines(text);
  int commands = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!harmless(line)) continue;
    script += line + "\n";
    if (++commands == 50) break;
  }
  Engine& engine = bingo::fuzz::sceneEngine();
  FewFrames driver(engine);
  ScriptHost host;
  ScriptRunner runner(engine, driver, host);
  std::istringstream in(script);
  std::ostringstream out;
  const int status = runner.run(in, out);
  if (status != 0 && status != 2) std::abort();
  // Every answer is one line of JSON; a failing script ends with its error.
  std::istringstream answers(out.str());
  std::string last;
  for (std::string answer; std::getline(answers, answer);) {
    if (!nlohmann::json::accept(answer)) std::abort();
    last = answer;
  }
  if (status == 2 && last.find("\"error\"") == std::string::npos) std::abort();
  engine.setPaused(false);
  (void)Log::takeRecent();
  return 0;
}
