// Zibbo Bingo: the composition root.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "lobby/Scenes.h"
#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

int run(int argc, char** argv) {
  using namespace bingo;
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
  setup.registerGame = [](platform::Engine& engine, platform::ScriptHost&,
                          const platform::CommandLine&) { lobby::registerScenes(engine); };
  return platform::runGame(*commandLine, setup, argv[0]);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    bingo::platform::Log::line(std::string("The game stopped: ") + e.what());
    return 1;
  } catch (...) {
    bingo::platform::Log::line("The game stopped on an unknown error");
    return 1;
  }
}
