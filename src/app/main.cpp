// Zibbo Bingo: the command line, the wired game (app/GameWiring) and the script interface.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameScript.h"
#include "app/GameWiring.h"
#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RewardedVideo.h"
#include "platform/automation/ScriptRunner.h"

namespace {

// Returns the process exit code: 2 for a bad command line, 0 after printing help, otherwise
// whatever runGame returns.
int run(int argc, char** argv) {
  using namespace bingo;
  // Skips argv[0], the program name, which is passed to runGame separately.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto commandLine = platform::CommandLine::parse(args, error);
  if (!commandLine) {
    std::fprintf(stderr, "bingo: %s\n%s", error.c_str(), platform::CommandLine::usage());
    return 2;
  }
  if (commandLine->help) {
    std::fputs(platform::CommandLine::usage(), stdout);
    return 0;
  }
  platform::GameSetup setup;
  // Lives as long as the run: the engine's objects call into it until the end.
  std::unique_ptr<platform::RewardedVideo> video;
  // Only stored here; runGame gets it through setup. It captures the local video pointer by
  // reference, so it must not be called after run returns.
  setup.registerGame = [&video](platform::Engine& engine, platform::ScriptHost& host,
                                const platform::CommandLine& line) {
    // The video must exist before the next two calls, since both take a reference to it.
    video = std::make_unique<platform::RewardedVideo>(engine, line.videos);
    app::wireGame(engine, *video, line.store);
    app::addGameScriptCommands(engine, host, *video);
    host.autoplay = [&engine](int rounds, platform::FrameDriver& driver, std::ostream& out) {
      return app::autoplay(engine, driver, rounds, out);
    };
  };
  return platform::runGame(*commandLine, setup, argv[0]);
}

}  // namespace

// Catches whatever escapes run, so a failure is logged and becomes exit code 1 instead of
// terminating the process.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    bingo::platform::Log::error(std::string("The game stopped: ") + e.what());
    return 1;
  } catch (...) {
    bingo::platform::Log::error("The game stopped on an unknown error");
    return 1;
  }
}
