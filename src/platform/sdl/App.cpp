/*
 * Starts the game and runs it to the end, in a window or headless. runGame claims the data folder,
 * creates the backend and engine, lets the game register itself, loads the first scene, and then
 * hands control to a script, the built-in player or the plain window loop. These move time on
 * through a FrameDriver: the headless one takes fixed steps as fast as it can, the window one
 * follows the real clock. The value returned is the exit status: 0 after the window is closed, 1
 * when no window could be made, 2 when the start is refused, and otherwise what the script or
 * player reports.
 */
#include "platform/App.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/sdl/SdlBackend.h"

namespace bingo::platform {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

class HeadlessDriver final : public FrameDriver {
 public:
  explicit HeadlessDriver(Engine& engine) : engine_(engine) {}
  void frame() override { engine_.step(kHeadlessFrame); }
  bool advance(double seconds, const std::function<bool()>& stop) override {
    // Rounds to whole frames: 1 second is 60 steps, 0.01 is one, and 0.005 is none, in which case
    // `stop` is never asked.
    const auto frames = static_cast<long>(std::llround(seconds / kHeadlessFrame));
    for (long i = 0; i < frames; ++i) {
      frame();
      // A quit ends the wait early but counts as stopped only if `stop` agrees, so `stop` may be
      // called twice for one frame.
      if (stop() || engine_.quitRequested()) return stop();
    }
    return false;
  }

 private:
  Engine& engine_;
};

// The window's loop: events, one step on real time, and a new frame only when
// something changed. Vsync paces it; without vsync (or with nothing to draw) it
// waits for events for up to a frame's time, so it never spins.
class WindowDriver final : public FrameDriver {
 public:
  WindowDriver(Engine& engine, SdlBackend& backend, bool emulated)
      : engine_(engine),
        backend_(backend),
        emulated_(emulated),
        last_(SDL_GetPerformanceCounter()) {}

  void frame() override {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    // Events are drained first, so input and pause changes are in place before this frame's step.
    pumpEvents();
    const Uint64 now = SDL_GetPerformanceCounter();
    // Measured from the previous frame's reading, so time spent outside frame(), such as waiting
    // for a script line, is part of the next step. The constructor sets the first reading.
    const double dt =
        static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    engine_.step(dt);
    if (engine_.needsRender()) {
      engine_.render();
    } else {
      // With a null event SDL only waits and leaves the event in the queue for the next
      // pumpEvents.
      SDL_WaitEventTimeout(nullptr, 16);
    }
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    // Fills a short frame up to about 16 ms, which also covers an event wait cut short by input: 5
    // ms spent gives a delay of 11 ms. The lower 15 ms limit keeps the delay at 1 ms or more.
    if (spent < 0.015) SDL_Delay(static_cast<Uint32>((0.016 - spent) * 1000.0));
  }

  bool advance(double seconds, const std::function<bool()>& stop) override {
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!engine_.quitRequested()) {
      // The frame comes before both checks, so even 0 seconds runs one frame unless a quit is
      // already pending.
      frame();
      if (stop()) return true;
      if (static_cast<double>(SDL_GetPerformanceCounter() - start) / freq >= seconds) break;
    }
    return false;
  }

 private:
  void pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
      switch (e.type) {
        case SDL_QUIT:
          engine_.quit();
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) {
            engine_.input().queuePress(static_cast<float>(e.button.x),
                                       static_cast<float>(e.button.y));
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) {
            engine_.input().queueRelease(static_cast<float>(e.button.x),
                                         static_cast<float>(e.button.y));
          }
          break;
        case SDL_MOUSEMOTION:
          engine_.input().queueMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
          break;
        case SDL_KEYUP:
          // Taken on release because a held key repeats its key-down events, which would queue
          // several backs.
          if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
            engine_.input().queueBack();
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          engine_.setPaused(true);
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          engine_.setPaused(false);
          break;
        case SDL_WINDOWEVENT:
          handleWindowEvent(e.window);
          break;
        default:
          break;
      }
    }
  }

  void handleWindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        engine_.setPaused(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
        engine_.setPaused(false);
        // The engine draws only when something has changed, so a window whose contents may be lost
        // has to ask for a redraw.
        engine_.markChanged();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        // An emulated device keeps its own screen size however the window is resized. Otherwise
        // the size comes from the backend in pixels, since the event's numbers are window units
        // and can differ on high-density displays.
        if (!emulated_) {
          int width = 0, height = 0;
          backend_.screenPixels(width, height);
          engine_.setScreenSize(width, height);
        }
        engine_.markChanged();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        engine_.markChanged();
        break;
      default:
        break;
    }
  }

  Engine& engine_;
  SdlBackend& backend_;
  bool emulated_;
  Uint64 last_;
};

std::filesystem::path defaultDataDir() {
  char* pref = SDL_GetPrefPath("Zibbo", "ZibboBingo");
  // Without a preference path the data goes under the working directory.
  if (pref == nullptr) return std::filesystem::current_path() / "zibbo-data";
  std::filesystem::path p(pref);
  // SDL allocated the string, so SDL must free it; the path above has already copied it.
  SDL_free(pref);
  return p;
}

// Said before anything starts: on standard error, and as the script interface's error
// line headless or in a message box in a window (a player has no terminal to read).
void refuseToStart(bool headless, const std::string& message) {
  std::fprintf(stderr, "bingo: %s\n", message.c_str());
  if (headless) {
    std::cout << Json{{"error", message}}.dump() << std::endl;
  } else {
    // With the video system up SDL draws the box itself rather than asking a helper
    // program that may not be installed.
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // A box that cannot be shown is only logged; the message itself has already gone to standard
    // error.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zibbo Bingo", message.c_str(), nullptr) !=
        0) {
      std::fprintf(stderr, "bingo: no message box (%s)\n", SDL_GetError());
    }
    // Undone only if the start above succeeded, which keeps SDL's count of subsystem users
    // balanced.
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

int runScript(ScriptRunner& runner, const std::string& script) {
  // A script named "-" is read from standard input, so another program can send commands and read
  // each reply.
  if (script == "-") return runner.run(std::cin, std::cout);
  std::ifstream in(script);
  if (!in) {
    std::cout << jsonText(Json{{"error", "cannot read script " + script}}) << std::endl;
    // The same status a failing command gives, so a caller has one code to test for.
    return 2;
  }
  return runner.run(in, std::cout);
}

}  // namespace

int runGame(const CommandLine& cl, const GameSetup& setup, const char* argv0) {
  Log::setStderrLevel(cl.verbose ? Log::Level::Info : Log::Level::Warning);
  // Standard output belongs to the script's JSON lines; the log goes elsewhere.
  EngineConfig config;
  config.headless = cl.headless;
  config.assetDir = defaultAssetDir(argv0);
  config.seed = cl.seed;
  config.now = cl.now;
  config.dataDir = cl.dataDir ? *cl.dataDir : defaultDataDir();
  // Held until the run ends, after the engine is gone: one copy per data folder.
  DataFolder::Claim claim = DataFolder::claim(config.dataDir);
  // Checked before the backend and engine exist, so a refused start has not opened the game's
  // window.
  if (!claim.folder) {
    refuseToStart(cl.headless, claim.message);
    return 2;
  }

  std::unique_ptr<SdlBackend> backend;
  if (cl.headless) {
    config.device = cl.device.value_or(DeviceInfo{1920, 1080, 420});
    backend = SdlBackend::createHeadless(config.assetDir);
  } else {
    SdlBackend::WindowOptions options;
    // A device given on the command line is emulated: the window then stands in for that screen
    // instead of reporting its own.
    options.emulated = cl.device.has_value();
    options.device = cl.device.value_or(DeviceInfo{1280, 720, 160});
    backend = SdlBackend::createWindow(config.assetDir, options);
    if (!backend) return 1;
    int w = 0, h = 0;
    backend->screenPixels(w, h);
    config.device = options.device;
    if (!options.emulated) {
      config.device.width = w;
      config.device.height = h;
      float ddpi = 0;
      // The default dpi stays when SDL cannot tell or reports zero.
      if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) config.device.dpi = ddpi;
    }
  }
  // Taken before the move below, which leaves `backend` null; the window driver still needs the
  // SDL type.
  SdlBackend& sdl = *backend;
  Engine engine(config, std::move(backend));
  Log::line("Zibbo Bingo starting; data in " + config.dataDir.string());

  ScriptHost host;
  // The game registers before the first scene is loaded and before any driver runs, so its
  // commands are there for the script's first line.
  if (setup.registerGame) setup.registerGame(engine, host, cl);
  engine.keepScreenAwake(true);
  engine.loadScene(setup.firstScene);
  // Applied at once rather than left pending, so the load comes before the first frame or script
  // command.
  engine.applyPendingSceneLoad();

  if (cl.headless) {
    HeadlessDriver driver(engine);
    // In both modes a script wins over autoplay when both are given.
    if (cl.script) {
      ScriptRunner runner(engine, driver, host);
      return runScript(runner, *cl.script);
    }
    if (!host.autoplay) {
      std::cout << jsonText(Json{{"error", "this build has no built-in player"}}) << std::endl;
      return 2;
    }
    // Headless without a script always plays, one round unless told otherwise, as there is no
    // window to play in.
    return host.autoplay(cl.autoplay.value_or(1), driver, std::cout);
  }
  WindowDriver driver(engine, sdl, cl.device.has_value());
  if (cl.script) {
    ScriptRunner runner(engine, driver, host);
    // The run ends with the script; the window does not stay open for play.
    return runScript(runner, *cl.script);
  }
  // Without a built-in player the autoplay request is passed over and the window opens for normal
  // play.
  if (cl.autoplay && host.autoplay) return host.autoplay(*cl.autoplay, driver, std::cout);
  while (!engine.quitRequested()) driver.frame();
  return 0;
}

}  // namespace bingo::platform
