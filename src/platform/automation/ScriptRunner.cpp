/*
 * Runs a text script against the game, one command per line, and writes one JSON reply per
 * command. run() reads and filters the lines, execute() picks the command and carries it out, and
 * the first ScriptError is reported and ends the run. Commands from the host are looked up before
 * the built-in ones. Commands that need time to pass step the game through driver_, so a reply is
 * written after those frames have run. Objects are addressed by the paths that queryObjects()
 * understands.
 */
#include "platform/automation/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/automation/ObjectQuery.h"

namespace bingo::platform {
namespace {

// The whole word must be a number, so "5s" and "+5" are refused. from_chars also reads "inf" and
// "nan", hence the test for a finite value.
double number(const std::string& text, const char* what) {
  double v = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || p != text.data() + text.size() || !std::isfinite(v)) {
    throw ScriptError(std::string(what) + " must be a number, not \"" + text + "\"");
  }
  return v;
}

// Checks the lower bound only; surplus words are ignored by the commands that do not use them.
void need(const std::vector<std::string>& args, std::size_t n, const char* usage) {
  if (args.size() < n) throw ScriptError(std::string("usage: ") + usage);
}

// Including '\r' lets scripts with Windows line ends work, as getline leaves it on the line.
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Takes the first match a player could meet, passing over inactive objects and those being
// destroyed, so an inactive first match does not hide an active later one.
GameObject* firstActive(Engine& engine, const std::string& path) {
  for (GameObject* o : queryObjects(engine, path)) {
    if (o->activeInHierarchy() && !o->isDestroying()) return o;
  }
  return nullptr;
}

const Json kOk = Json{{"ok", true}};

// The longest a single wait may run: an hour of the game is more than any test needs,
// and a slip of the finger ("wait 1e7") would otherwise keep a run busy for hours.
constexpr double kMaxWaitSeconds = 3600;
// The game loads its saved data on its first frame; this is only a bound for a game
// that never gets there.
constexpr double kReadySeconds = 10;

// Turns a command's time argument into seconds, naming the command in the error: 3600 passes, 3601
// throws.
double waitTime(const std::string& text, const char* command) {
  const double s = number(text, command);
  if (s < 0) throw ScriptError(std::string(command) + " needs a positive time");
  if (s > kMaxWaitSeconds) {
    throw ScriptError(std::string(command) + ": at most 3600 s in one command, not " + text);
  }
  return s;
}

// The object and its descendants in tree order, leaving out what is being destroyed
// (gone at the end of this frame: a player no longer sees it).
void listTree(GameObject& top, Json& list) {
  std::vector<GameObject*> stack{&top};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Skipping here drops the whole subtree, because the children are not pushed.
    if (o->isDestroying()) continue;
    list.push_back(describeObject(*o));
    // Children are pushed last to first, so the first child is popped next and the list comes out
    // in tree order.
    for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
  }
}

// Unlike firstActive(), this accepts inactive objects, so find and tree can inspect what is
// hidden.
GameObject* firstLiving(Engine& engine, const std::string& path) {
  for (GameObject* o : queryObjects(engine, path)) {
    if (!o->isDestroying()) return o;
  }
  return nullptr;
}

}  // namespace

// Returns 0 at the end of input or on quit, and 2 after a ScriptError. Other exception types pass
// through to the caller.
int ScriptRunner::run(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    const std::string t = trim(line);
    if (t.empty() || t.front() == '#') continue;
    bool quit = false;
    try {
      const Json result = execute(t, quit);
      // Each reply is flushed at once, so a program that drives the game through a pipe can wait
      // for it before sending the next command.
      out << jsonText(result) << '\n' << std::flush;
    } catch (const ScriptError& e) {
      out << jsonText(Json{{"error", e.what()}}) << '\n' << std::flush;
      Log::line(std::string("Script stopped at \"") + t + "\": " + e.what());
      return 2;
    }
    // Tested after the reply is written, so the command that ends the game still gets its answer.
    if (quit || engine_.quitRequested()) return 0;
  }
  return 0;
}

Json ScriptRunner::execute(const std::string& line, bool& quit) {
  std::istringstream words(line);
  std::string cmd;
  words >> cmd;
  std::vector<std::string> args;
  for (std::string w; words >> w;) args.push_back(w);
  // Keeps the argument text with its inner spaces, which splitting into words loses. Cutting by
  // the command's length relies on the line being trimmed at the front, as run() does.
  const std::string rest = trim(line.substr(cmd.size()));

  // Looking here first lets a host command replace a built-in one of the same name. It runs once
  // the game is ready.
  if (const ScriptHost::Command* own = host_.command(cmd)) {
    awaitGame(cmd);
    return (*own)(args, rest);
  }

  if (cmd == "wait") {
    need(args, 1, "wait SECONDS");
    driver_.advance(waitTime(args[0], "wait"), [] { return false; });
    return kOk;
  }
  if (cmd == "waitfor") {
    need(args, 1, "waitfor PATH [SECONDS]");
    const double limit = args.size() > 1 ? waitTime(args[1], "waitfor") : 60.0;
    auto found = [&] { return firstActive(engine_, args[0]) != nullptr; };
    // Testing before advancing means an object that is already there costs no game time.
    if (found() || driver_.advance(limit, found)) return kOk;
    throw ScriptError("waitfor: no active object matches " + args[0] + " after " +
                      (args.size() > 1 ? args[1] : std::string("60")) + " s");
  }
  if (cmd == "tap") {
    need(args, 1, "tap PATH");
    return tap(args[0]);
  }
  if (cmd == "press" || cmd == "release") {
    need(args, 2, "press|release X Y");
    const auto x = static_cast<float>(number(args[0], "X"));
    const auto y = static_cast<float>(number(args[1], "Y"));
    if (cmd == "press") {
      engine_.input().queuePress(x, y);
    } else {
      engine_.input().queueRelease(x, y);
    }
    driver_.frame();
    return kOk;
  }
  if (cmd == "key") {
    // "back" is the one key accepted.
    if (args.empty() || args[0] != "back") throw ScriptError("usage: key back");
    engine_.input().queueBack();
    driver_.frame();
    return kOk;
  }
  if (cmd == "find") {
    need(args, 1, "find PATH");
    GameObject* found = firstLiving(engine_, args[0]);
    if (found == nullptr) throw ScriptError("find: no object matches " + args[0]);
    return describeObject(*found);
  }
  if (cmd == "tree") {
    std::vector<GameObject*> tops;
    if (args.empty()) {
      tops = engine_.roots();
    } else {
      GameObject* found = firstLiving(engine_, args[0]);
      if (found == nullptr) throw ScriptError("tree: no object matches " + args[0]);
      tops.push_back(found);
    }
    Json list = Json::array();
    for (GameObject* t : tops) listTree(*t, list);
    return Json{{"tree", list}};
  }
  if (cmd == "state") {
    awaitGame(cmd);
    Json s;
    s["scene"] = engine_.sceneName();
    host_.fillState(s);
    s["gameTime"] = std::round(engine_.gameTime() * 1e4) / 1e4;
    s["now"] = engine_.clock().now().toString();
    return s;
  }
  if (cmd == "prefs") {
    Json p = Json::object();
    for (const auto& [key, value] : engine_.prefs().all()) {
      // A stored value is either a 32-bit integer or a string, and the JSON keeps that difference.
      if (const auto* i = std::get_if<std::int32_t>(&value)) {
        p[key] = *i;
      } else {
        p[key] = std::get<std::string>(value);
      }
    }
    return p;
  }
  if (cmd == "pref") {
    need(args, 2, "pref set KEY VALUE | pref del KEY");
    if (args[0] == "del") {
      if (!engine_.prefs().deleteKey(args[1])) {
        throw ScriptError("pref del: the store could not delete " + args[1]);
      }
      return kOk;
    }
    // Requiring three words ensures that the value cut out below is not empty.
    if (args[0] != "set" || args.size() < 3) throw ScriptError("usage: pref set KEY VALUE");
    // The value is the rest of the line after the key, so texts may hold spaces.
    const std::string afterSet = trim(rest.substr(3));
    // For "pref set name Ann Lee", afterSet is "name Ann Lee" and cutting the 4 characters of the
    // key leaves "Ann Lee".
    const std::string value = trim(afterSet.substr(args[1].size()));
    std::int32_t i = 0;
    const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), i);
    const bool isInt = ec == std::errc{} && p == value.data() + value.size();
    // The form of the value picks its type: "12" is stored as an integer, while "12a" and
    // "3000000000", which does not fit 32 bits, are stored as strings.
    const bool written =
        isInt ? engine_.prefs().setInt(args[1], i) : engine_.prefs().setString(args[1], value);
    if (!written) throw ScriptError("pref set: the store could not write " + args[1]);
    return kOk;
  }
  if (cmd == "sounds") {
    Json list = Json::array();
    for (const auto& [path, t] : engine_.audio().takePlayed()) {
      list.push_back(Json::array({path, std::round(t * 1e4) / 1e4}));
    }
    return Json{{"sounds", list}};
  }
  if (cmd == "log") return Json{{"log", Log::takeRecent()}};
  if (cmd == "screenshot") {
    // Uses the rest of the line, so the file name may contain spaces.
    if (rest.empty()) throw ScriptError("usage: screenshot FILE");
    // Only into a folder that exists: a script must not make folders wherever it points.
    const std::filesystem::path file(rest);
    std::error_code ec;
    // A bare file name has no parent folder and skips this test. The error_code form makes a
    // failed look-up count as "no folder" instead of throwing a filesystem exception.
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec)) {
      throw ScriptError("screenshot: no folder " + file.parent_path().string());
    }
    if (!engine_.screenshot(rest)) throw ScriptError("screenshot: cannot write " + rest);
    return kOk;
  }
  if (cmd == "stats") return stats();
  if (cmd == "pause" || cmd == "resume") {
    engine_.setPaused(cmd == "pause");
    driver_.frame();
    return kOk;
  }
  if (cmd == "clock") {
    need(args, 1, "clock SECONDS");
    // Far beyond any storable date either way; the clock stops at the ends anyway.
    constexpr double kFar = 1e15;
    // The argument is an offset, which may be negative, not a time of day. Clamping comes before
    // llround so that the result fits 64 bits: 1e20 becomes 1e15. Fractions round to whole
    // seconds, 1.5 to 2.
    const double seconds = std::clamp(number(args[0], "clock"), -kFar, kFar);
    engine_.clock().moveBy(static_cast<std::int64_t>(std::llround(seconds)));
    return kOk;
  }
  // Reached only when the host has no "video" command of its own, since host commands are tried
  // first.
  if (cmd == "video") throw ScriptError("video: no rewarded video is showing");
  if (cmd == "scene") {
    need(args, 1, "scene NAME");
    if (!engine_.hasScene(args[0])) throw ScriptError("scene: no scene named " + args[0]);
    engine_.loadScene(args[0]);
    driver_.frame();
    return kOk;
  }
  if (cmd == "quit") {
    // The flag makes run() return 0 once this reply is written.
    quit = true;
    engine_.quit();
    return kOk;
  }
  if (cmd == "ledger" || cmd == "wallet") {
    throw ScriptError(cmd + ": this build has no player profile yet");
  }
  throw ScriptError("unknown command " + cmd);
}

// A host without a ready function is taken as ready at once. Otherwise the game is advanced until
// the function holds or the time bound runs out.
void ScriptRunner::awaitGame(const std::string& command) {
  if (!host_.ready || host_.ready()) return;
  if (driver_.advance(kReadySeconds, host_.ready)) return;
  throw ScriptError(command + ": the game has not loaded its saved data after 10 s");
}

// Touches the screen point of the target's position, provided the front hit area there belongs to
// the target or one of its descendants. An area on the target's parent counts as covering it, so a
// path must name the object that takes the touch or one above it.
Json ScriptRunner::tap(const std::string& path) {
  GameObject* target = firstActive(engine_, path);
  if (target == nullptr) throw ScriptError("tap: no active object matches " + path);
  float px = 0, py = 0;
  engine_.camera().worldToScreen(target->worldPosition(), px, py);
  const HitArea* hit = engine_.hitTest(px, py);
  if (hit == nullptr) throw ScriptError("tap: nothing can be touched at " + path);
  const GameObject& front = hit->gameObject();
  if (&front != target && !front.isDescendantOf(*target)) {
    throw ScriptError("tap: " + path + " is covered by " + pathOf(front));
  }
  // Press and release go into separate frames. From here on just the coordinates are used, as the
  // press may lead to the target being destroyed.
  engine_.input().queuePress(px, py);
  driver_.frame();
  engine_.input().queueRelease(px, py);
  driver_.frame();
  return kOk;
}

// Gathers counts and average frame times. The averages cover the frames since the previous stats
// command.
Json ScriptRunner::stats() {
  Engine::FrameStats& f = engine_.frameStats();
  const RenderStats r = engine_.backend().renderStats();
  Json s;
  s["frames"] = engine_.frameCount();
  s["objects"] = engine_.objectCount();
  s["behaviours"] = engine_.behaviourCount();
  s["tweens"] = engine_.tweens().count();
  s["callbacks"] = engine_.scheduler().count();
  s["drawCalls"] = r.drawCalls;
  s["sprites"] = engine_.buildDrawList().size();
  s["textures"] = r.textures;
  s["textureBytes"] = r.textureBytes;
  // 30 ms over 10 frames gives 3.0. With no frames measured the update time is 0.0, while the
  // render time below is null, which tells "nothing rendered" from "fast".
  s["updateMs"] = f.updateFrames > 0 ? f.updateMs / static_cast<double>(f.updateFrames) : 0.0;
  s["renderMs"] =
      f.renderFrames > 0 ? Json(f.renderMs / static_cast<double>(f.renderFrames)) : Json(nullptr);
  // f refers to the engine's own counters, so this starts the next measuring period. It must come
  // after both averages are taken.
  f = {};
  return s;
}

}  // namespace bingo::platform
