/*
 * Runs the game without a window so that service tests can drive it frame by frame. A test calls
 * launch(), which builds the engine, video player, services and lobby scene, then moves time with
 * frames() or seconds() and acts through tap(). The helpers read results back from the singletons,
 * the dialog stack, the log and the data folder. That folder belongs to the fixture rather than to
 * one launch, so a second launch() behaves like the same player starting again.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../data/TempDir.h"
#include "data/GameDataController.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogsController.h"
#include "platform/Analytics.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/RewardedVideo.h"
#include "platform/SceneKit.h"
#include "platform/StoreSandbox.h"
#include "platform/automation/ObjectQuery.h"
#include "rewards/GotRewarded.h"
#include "services/PublisherSdk.h"
#include "services/ServiceStandIns.h"
#include "services/Velmora.h"
#include "sound/AudioManager.h"

namespace bingo::services::testing {

using data::testing::TempDir;

struct Options {
  // The defaults describe a normal run; a test overrides just the member it needs, as in
  // launch({.videos = VideoMode::Fail}).
  platform::VideoMode videos = platform::VideoMode::Ready;
  platform::StoreMode store = platform::StoreMode::Sandbox;
  bool dataFolder = true;
};

// The game as main() and the splash put it together: the services started before the
// first scene, the profile, sound and dialog singletons made by that scene.
class ServicesHarness : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  // What a first start puts in the wallet.
  static constexpr int kStartCoins = 100;
  static constexpr int kStartTickets = 40;
  static constexpr int kStartEnergy = 20;
  static constexpr int kStartKeys = 20;

  // Lines left by an earlier test are dropped here, so that log checks count this test's lines
  // alone.
  ServicesHarness() {
    platform::Log::setEchoToStderr(false);
    platform::Log::takeRecent();
  }
  // Echo comes back on after quit(), which keeps the messages of the shutdown itself off stderr.
  ~ServicesHarness() override {
    quit();
    platform::Log::setEchoToStderr(true);
  }

  // Replaces a running game, if there is one, with a new one on the same folder. The fixed seed
  // and clock make runs repeatable.
  void launch(Options options = {}) {
    quit();
    platform::EngineConfig config;
    config.seed = 1;
    config.assetDir = BINGO_TEST_ASSETS;
    config.now = platform::DateTime::fromCivil(2026, 3, 1, 12);
    if (options.dataFolder) config.dataDir = dir_.path();
    engine_ =
        std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    video_ = std::make_unique<platform::RewardedVideo>(*engine_, options.videos);
    dialogs::registerDialogTemplates(*engine_);
    rewards::registerRewardDialogs(*engine_);
    startServices(*engine_, *video_, options.store);
    engine_->hooks().isVideoAvailable = Velmora::isVideoReady;
    engine_->registerScene("Lobby", [](platform::Engine& e) {
      e.createObject("GameDataController")->addComponent<data::GameDataController>();
      e.createObject("AudioManager")->addComponent<sound::AudioManager>();
      e.createObject("DialogsController")->addComponent<dialogs::DialogsController>();
      platform::kit::object(e, nullptr, "lobby");
    });
    engine_->loadScene("Lobby");
    // The requested scene is applied at once, and two frames run before the test gets to look at
    // the game.
    engine_->applyPendingSceneLoad();
    frames(2);
  }
  // The services on the engine were handed a reference to the video player, so the engine goes
  // first. Left to the members' own destruction the order would be the reverse. Calling this with
  // nothing running does no harm, as resetting an empty pointer does nothing.
  void quit() {
    engine_.reset();
    video_.reset();
    platform::Analytics::shutdown();
  }

  // These accessors dereference without a check, so they may be used only while a launched game is
  // running.
  platform::Engine& engine() { return *engine_; }
  platform::RewardedVideo& video() { return *video_; }
  static PublisherSdk& sdk() { return *PublisherSdk::current(); }
  static data::GameDataController& wallet() { return *data::GameDataController::instance(); }
  static dialogs::DialogsController& dialogs() { return *dialogs::DialogsController::instance(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number does
  // not lose one: 0.45 s gives 27 frames.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  // Returns the first match that is active and not being destroyed, or null; tests also use the
  // null to prove that something has closed.
  [[nodiscard]] platform::GameObject* find(const std::string& path) {
    for (platform::GameObject* o : platform::queryObjects(*engine_, path)) {
      if (o->activeInHierarchy() && !o->isDestroying()) return o;
    }
    return nullptr;
  }
  // A press and a release on the object, one frame each, as a finger would; fails the
  // test when something else lies in front of it.
  void tap(const std::string& path) {
    platform::GameObject* target = find(path);
    ASSERT_NE(target, nullptr) << "nothing active named " << path;
    float px = 0, py = 0;
    engine_->camera().worldToScreen(target->worldPosition(), px, py);
    // The touch point is the target's own position on screen. The front hit area there may be the
    // target or one of its descendants, since a button's touchable part can be a child.
    const platform::HitArea* hit = engine_->hitTest(px, py);
    ASSERT_NE(hit, nullptr) << path << " cannot be touched";
    ASSERT_TRUE(&hit->gameObject() == target || hit->gameObject().isDescendantOf(*target))
        << path << " is covered by " << platform::pathOf(hit->gameObject());
    engine_->input().queuePress(px, py);
    frames(1);
    engine_->input().queueRelease(px, py);
    frames(1);
  }

  // The names of the dialogs on the stack, oldest first.
  [[nodiscard]] std::vector<std::string> stack() {
    std::vector<std::string> names;
    for (const auto id : dialogs().openedDialogs) {
      // An id whose object no longer exists is skipped, so the result can be shorter than
      // openedDialogs.
      if (const platform::GameObject* o = engine_->objectById(id)) names.push_back(o->name());
    }
    return names;
  }
  static int count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
  }

  [[nodiscard]] std::filesystem::path file(const char* name) const { return dir_.path() / name; }
  // Call this before launch() if the game is to find the orders at its start.
  void writePendingOrders(const std::vector<platform::PendingOrder>& orders) const {
    ASSERT_TRUE(platform::StoreSandbox::writePendingOrders(dir_.path(), orders));
  }
  [[nodiscard]] std::vector<platform::PendingOrder> pendingOrders() const {
    return platform::StoreSandbox::readPendingOrders(dir_.path());
  }
  [[nodiscard]] static std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    // A file that cannot be opened yields no lines rather than an error.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Declared first and so destroyed last: the folder outlives the engine that was given its path.
  TempDir dir_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::RewardedVideo> video_;
};

}  // namespace bingo::services::testing
