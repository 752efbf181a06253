// Script lines in, one JSON line out each, through the runner the headless game uses.
#include "platform/automation/ScriptRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "../data/TempDir.h"
#include "EngineFixture.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/automation/ObjectQuery.h"

namespace bingo::platform {
namespace {

// The headless game's way of moving time: frames of 1/60 s.
class VirtualFrames final : public FrameDriver {
 public:
  explicit VirtualFrames(Engine& engine) : engine_(engine) {}
  void frame() override { engine_.step(kFrame); }
  bool advance(double seconds, const std::function<bool()>& stop) override {
    // Rounds to whole frames, so 0.25 s is 15. Plain truncation could lose a frame when the
    // division comes out just under a whole number.
    const auto n = std::llround(seconds / kFrame);
    for (long long i = 0; i < n; ++i) {
      frame();
      // Asked after each frame, so a wait ends on the very frame that meets its condition. False
      // means that the whole time passed without it.
      if (stop()) return true;
    }
    return false;
  }

 private:
  Engine& engine_;
};

class BackCounter : public Behaviour {
 public:
  int seen = 0;

 protected:
  void update(float /*dt*/) override {
    // Counts the frames in which the release is reported, so a key press seen in two frames would
    // give 2.
    if (engine().input().backReleased()) ++seen;
  }
};

// menu/playButton (a button with a "Play" label), menu/hint (shown after 0.5 s),
// menu/coveredButton under a backdrop that takes touches, and a second scene.
class Script : public EngineFixture {
 protected:
  Script() {
    engine().registerScene("Lobby", [this](Engine& e) {
      GameObject* menu = kit::object(e, nullptr, "menu");
      auto* play = kit::object(e, menu, "playButton", {2, 1, 0})->addComponent<Button>(2.0f, 1.0f);
      kit::label(e, &play->gameObject(), "caption", "Play", {}, 0.4f, Color::hex(0xffcc00));
      play->onClick.add(this, [this] { ++plays; });
      GameObject* hint = kit::object(e, menu, "hint");
      hint->setActive(false);
      // The callback belongs to a component on the menu, so leaving the scene removes it along
      // with its owner.
      menu->addComponent<BackCounter>()->invoke("showHint", 0.5f,
                                                [hint] { hint->setActive(true); });
      kit::object(e, menu, "coveredButton", {-3, 0, 0})->addComponent<Button>(1.0f, 1.0f);
      // Sits at the same x and y as the covered button but is larger, 4 by 4 against 1 by 1, and
      // lies at a different depth, where it gets the touch first.
      kit::object(e, menu, "backdrop", {-3, 0, -5})->addComponent<HitArea>(4.0f, 4.0f);
    });
    engine().registerScene("Game", [](Engine& e) { kit::object(e, nullptr, "board"); });
    engine().loadScene("Lobby");
    // Carries out the load now, so each test begins with the menu in place and no frame run yet.
    engine().applyPendingSceneLoad();
  }

  // Runs a script; returns its answers, one JSON value per line.
  std::vector<Json> run(const std::string& script, int expectedStatus = 0) {
    std::istringstream in(script);
    std::ostringstream out;
    // The runner is new for each call, while the engine, the driver and the host are the
    // fixture's. A second script in the same test therefore continues from where the first one
    // left the game.
    ScriptRunner runner(engine(), driver, host);
    // The tests expect status 0 when every command succeeded and 2 when one failed. The output is
    // printed on a mismatch, as it holds the error.
    EXPECT_EQ(runner.run(in, out), expectedStatus) << out.str();
    std::vector<Json> answers;
    std::istringstream lines(out.str());
    // Json::parse throws on a line that is not valid JSON, so this also checks the form of the
    // output.
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    return answers;
  }

  VirtualFrames driver{engine()};
  ScriptHost host;
  int plays = 0;
};

TEST_F(Script, EveryCommandAnswersOneLine) {
  const auto answers = run(R"(# a comment, and a blank line

find /menu/playButton
tap playButton
wait 0.5
state
pref set greeting hello there
pref set coins 1250
prefs
key back
)");
  // Eight commands give eight answers. The comment and the blank line give none.
  ASSERT_EQ(answers.size(), 8u);
  const Json ok = {{"ok", true}};
  EXPECT_EQ(
      answers[0].dump(),
      R"({"path":"/menu/playButton","active":true,"pos":[2.0,1.0,0.0],"local":[2.0,1.0,0.0],)"
      R"("scale":[1.0,1.0,1.0],"sprite":null,"text":"Play","color":"#ffcc00","enabled":true})");
  EXPECT_EQ(answers[1], ok);
  EXPECT_EQ(plays, 1) << "tap clicks through the real input path";
  EXPECT_EQ(answers[2], ok);
  // tap took two frames, wait thirty more.
  EXPECT_EQ(answers[3]["scene"], "Lobby");
  // 2 + 30 frames make 32/60 = 0.53333 s, which the answer gives to four decimals.
  EXPECT_DOUBLE_EQ(answers[3]["gameTime"].get<double>(), 0.5333);
  EXPECT_EQ(answers[3]["now"], "2026-03-01 12:00:00");
  // The digits come back as a number, and the greeting keeps everything after the key, its space
  // included.
  EXPECT_EQ(answers[6], (Json{{"coins", 1250}, {"greeting", "hello there"}}));
  EXPECT_EQ(answers[7], ok);
  EXPECT_EQ(queryObjects(engine(), "menu").front()->getComponent<BackCounter>()->seen, 1);
}

// Bytes that are not UTF-8 (a stored text, a log line, a name in a command) come out
// as U+FFFD; the answer stays one line of valid JSON.
TEST_F(Script, InvalidUtf8IsReplacedInEveryAnswer) {
  Log::line("caf\xe9 closed");
  // The first value has two bad bytes and gets two replacement characters. In the last line the
  // lead byte has no byte following it and becomes one. That find matches nothing, hence status 2.
  const auto answers = run("pref set k \xff\xfeok\nprefs\nlog\nfind /menu/\xc3\n", 2);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[1], (Json{{"k", "\ufffd\ufffdok"}}));
  EXPECT_EQ(answers[2]["log"][0], "caf\ufffd closed");
  EXPECT_EQ(answers[3], (Json{{"error", "find: no object matches /menu/\ufffd"}}));
}

TEST_F(Script, TheClockCommandStopsAtTheStorableEnds) {
  // The command moves the clock by a number of seconds from where it stands. The last step
  // therefore starts at the lower end, where the second one stopped, and lands one hour after it.
  const auto answers = run("clock 1e300\nstate\nclock -1e300\nstate\nclock 3600\nstate\n");
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[1]["now"], "9999-12-31 23:59:59");
  EXPECT_EQ(answers[3]["now"], "0001-01-01 00:00:00");
  EXPECT_EQ(answers[5]["now"], "0001-01-01 01:00:00");
}

TEST_F(Script, WaitforStopsOnTheFrameTheObjectAppears) {
  const auto answers = run("waitfor hint 5\nstate\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], (Json{{"ok", true}}));
  // The hint is shown at 0.5 s, so the wait ends there and does not use up its 5 s.
  EXPECT_DOUBLE_EQ(answers[1]["gameTime"].get<double>(), 0.5);
}

// One failing command, the exact error text it should answer with and the game time it uses up.
struct FailCase {
  const char* name;
  const char* line;
  const char* error;
  double gameTimeAfter;  // what the failing command spent
};
void PrintTo(const FailCase& c, std::ostream* os) {
  *os << c.name;
}

class ScriptFailure : public Script, public ::testing::WithParamInterface<FailCase> {};

TEST_P(ScriptFailure, AnswersWithTheErrorAndRunsNothingAfter) {
  const FailCase& c = GetParam();
  // The wait before shows that earlier commands take effect, and the scene change after shows that
  // later ones are not run. Two answers remain: one ok and one error.
  const auto answers = run(std::string("wait 0.1\n") + c.line + "\nscene Game\n", 2);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], (Json{{"error", c.error}}));
  EXPECT_EQ(engine().sceneName(), "Lobby");
  // For the waitfor that times out this is 0.1 + 0.25 = 0.35 s. The other rows must fail before
  // any more time passes.
  EXPECT_NEAR(engine().gameTime(), 0.1 + c.gameTimeAfter, 1e-9);
  EXPECT_EQ(plays, 0);
}

// Errors quote an argument as it was typed, such as 1e7, and not as a converted number. The two
// rows over an hour are refused up front, which is why they cost no game time.
INSTANTIATE_TEST_SUITE_P(
    Script, ScriptFailure,
    ::testing::Values(
        FailCase{"unknownCommand", "dance", "unknown command dance", 0},
        FailCase{"negativeWait", "wait -1", "wait needs a positive time", 0},
        FailCase{"wordForANumber", "wait soon", "wait must be a number, not \"soon\"", 0},
        FailCase{"infiniteWait", "wait inf", "wait must be a number, not \"inf\"", 0},
        FailCase{"missingArgument", "tap", "usage: tap PATH", 0},
        FailCase{"noSuchObject", "find /menu/nothing", "find: no object matches /menu/nothing", 0},
        FailCase{"tapHidden", "tap /menu/hint", "tap: no active object matches /menu/hint", 0},
        FailCase{"tapCovered", "tap coveredButton",
                 "tap: coveredButton is covered by /menu/backdrop", 0},
        FailCase{"waitforTimesOut", "waitfor board 0.25",
                 "waitfor: no active object matches board after 0.25 s", 0.25},
        FailCase{"unknownScene", "scene Nowhere", "scene: no scene named Nowhere", 0},
        FailCase{"unknownKey", "key home", "usage: key back", 0},
        FailCase{"prefSetWithoutValue", "pref set coins", "usage: pref set KEY VALUE", 0},
        FailCase{"waitOverAnHour", "wait 1e7", "wait: at most 3600 s in one command, not 1e7", 0},
        FailCase{"waitforOverAnHour", "waitfor board 3600.5",
                 "waitfor: at most 3600 s in one command, not 3600.5", 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Script, GameCommandsComeFirstAndQuitEndsTheRun) {
  std::vector<std::string> seenArgs;
  std::string seenRest;
  // A handler gets the arguments twice: split into words, and as the raw rest of the line. The
  // three spaces in the script show the difference, since only the raw text keeps them.
  host.addCommand("wallet", [&](const std::vector<std::string>& args, const std::string& rest) {
    seenArgs = args;
    seenRest = rest;
    return Json{{"coins", 75}};
  });
  host.addStateFields([](Json& s) { s["coins"] = 75; });
  // Four lines give three answers: quit itself is answered, and the scene change after it is
  // dropped.
  const auto answers = run("wallet coins   75\nstate\nquit\nscene Game\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0], (Json{{"coins", 75}}));
  EXPECT_EQ(seenArgs, (std::vector<std::string>{"coins", "75"}));
  EXPECT_EQ(seenRest, "coins   75");
  EXPECT_EQ(answers[1]["coins"], 75);
  EXPECT_EQ(engine().sceneName(), "Lobby") << "nothing runs after quit";
  EXPECT_TRUE(engine().quitRequested());
}

// Something a command destroyed (a video closed, a dialog dismissed) is gone for the
// player at once, though its removal waits for the end of the frame.
TEST_F(Script, FindAndTreeLeaveOutWhatIsBeingDestroyed) {
  host.addCommand("dismiss", [this](const std::vector<std::string>&, const std::string&) {
    // Only marks the button for destruction. No frame runs between the commands, so the object
    // still exists when the tree is read.
    engine().destroy(queryObjects(engine(), "/menu/playButton").front());
    return Json{{"ok", true}};
  });
  // The caption was not destroyed itself, but its parent was, so find has to leave it out as well.
  // The hint stays in the tree although it is inactive.
  const auto answers = run("dismiss\ntree /menu\nfind /menu/playButton/caption\n", 2);
  ASSERT_EQ(answers.size(), 3u);
  std::vector<std::string> paths;
  for (const Json& o : answers[1]["tree"]) paths.push_back(o["path"]);
  EXPECT_EQ(paths, (std::vector<std::string>{"/menu", "/menu/hint", "/menu/coveredButton",
                                             "/menu/backdrop"}));
  EXPECT_EQ(answers[2], (Json{{"error", "find: no object matches /menu/playButton/caption"}}));
}

TEST_F(Script, ScreenshotsGoOnlyIntoFoldersThatExist) {
  const data::testing::TempDir dir;
  const std::filesystem::path missing = dir.path() / "shots";
  // The first path lies in a folder that exists. The second needs one that does not, and the
  // command must fail without creating it.
  const auto answers = run("screenshot " + (dir.path() / "menu.png").string() + "\nscreenshot " +
                               (missing / "menu.png").string() + "\n",
                           2);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], (Json{{"ok", true}}));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "menu.png"));
  EXPECT_EQ(answers[1], (Json{{"error", "screenshot: no folder " + missing.string()}}));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// Stands for the game's profile: its data is there once its start has run.
class Loader : public Behaviour {
 public:
  bool loaded = false;

 protected:
  void start() override { loaded = true; }
};

TEST_F(Script, GameCommandsAndStateWaitUntilTheGameIsReady) {
  auto* loader = kit::object(engine(), nullptr, "profile")->addComponent<Loader>();
  // Start first runs in a frame, so the game is not ready until at least one has passed.
  host.ready = [loader] { return loader->started(); };
  bool loadedWhenCalled = false;
  host.addCommand("wallet", [&](const std::vector<std::string>&, const std::string&) {
    loadedWhenCalled = loader->loaded;
    return Json{{"ok", true}};
  });
  const auto before = run("find /menu\n");
  EXPECT_EQ(engine().frameCount(), 0u) << "the engine's own commands do not wait";
  // The wallet command finds the game not ready and lets one frame pass before its handler is
  // called. By the time of the state command the game is ready, so no further frame is spent.
  const auto answers = run("wallet coins 5\nstate\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(loadedWhenCalled);
  EXPECT_EQ(engine().frameCount(), 1u) << "one frame, and only once";
}

TEST_F(Script, AGameThatNeverGetsReadyFailsItsCommands) {
  // Never ready, so the command gives up after its limit of 10 s, which these frames pass as game
  // time.
  host.ready = [] { return false; };
  const auto answers = run("state\n", 2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0],
            (Json{{"error", "state: the game has not loaded its saved data after 10 s"}}));
  EXPECT_NEAR(engine().gameTime(), 10.0, 1e-9);
}

TEST_F(Script, SceneCommandChangesSceneAtOnce) {
  const auto answers = run("scene Game\nfind /board\nstats\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[1]["path"], "/board");
  // Only the board is left, so the lobby's objects are already gone although the script never
  // waited.
  EXPECT_EQ(answers[2]["objects"], 1);
  EXPECT_EQ(answers[2]["callbacks"], 0) << "the lobby's callbacks went with it";
}

// A store that cannot write (here: a folder where its journal must go) makes `pref`
// fail instead of answering ok for a value that was never kept.
TEST(ScriptPrefs, AWriteTheStoreCouldNotMakeIsAnError) {
  Log::setEchoToStderr(false);
  const data::testing::TempDir dir;
  EngineConfig config;
  config.assetDir = BINGO_TEST_ASSETS;
  // Gives the engine a folder on disk for its store, so that the test can get in the way of the
  // file there.
  config.dataDir = dir.path();
  {
    Engine engine(config, makeHeadlessBackend(config.assetDir));
    VirtualFrames driver(engine);
    const ScriptHost host;
    ScriptRunner runner(engine, driver, host);
    bool quit = false;
    EXPECT_EQ(runner.execute("pref set name Ada", quit), (Json{{"ok", true}}));
    // SQLite creates its rollback journal under this name before it changes the database. A folder
    // in that place stops the file from being made, so the write fails.
    std::filesystem::create_directory(dir.path() / "prefs.sqlite-journal");
    // Covers the three kinds of change: storing a text, storing a number and deleting a key.
    for (const char* line : {"pref set name Bea", "pref set coins 5", "pref del name"}) {
      try {
        // Called directly, execute() reports a failure by throwing ScriptError, so getting past
        // this line means that the command claimed success.
        runner.execute(line, quit);
        ADD_FAILURE() << line << " answered ok";
      } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("the store could not"), std::string::npos) << e.what();
      }
    }
    std::filesystem::remove(dir.path() / "prefs.sqlite-journal");
    // The value from before the failures is still there: neither the new name nor the deletion
    // took hold.
    EXPECT_EQ(engine.prefs().getString("name"), "Ada");
  }
  Log::setEchoToStderr(true);
}

}  // namespace
}  // namespace bingo::platform
