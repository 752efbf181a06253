#pragma once

#include <functional>
#include <string>

#include "platform/CommandLine.h"

namespace bingo::platform {

class Engine;
class ScriptHost;

struct GameSetup {
  std::string firstScene = "SplashScene";
  // Registers the game's scenes, templates and script extensions.
  std::function<void(Engine&, ScriptHost&, const CommandLine&)> registerGame;
};

// Runs the game as the command line asks: in a window, or headless with a script or
// the built-in player. Returns the process exit status (0 ok, 2 a script command
// failed, 1 the game itself failed).
int runGame(const CommandLine& commandLine, const GameSetup& setup, const char* argv0);

}  // namespace bingo::platform
