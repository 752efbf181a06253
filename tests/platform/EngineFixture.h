#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"

namespace bingo::platform {

inline constexpr double kFrame = 1.0 / 60.0;

// An engine on the headless back end with a fixed seed and date, stepped in frames of
// 1/60 s as a headless run is. One engine is alive at a time, so each test owns one.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    Log::setEchoToStderr(false);
    Log::takeRecent();
    EngineConfig config;
    config.seed = 1;
    config.assetDir = BINGO_TEST_ASSETS;
    config.now = DateTime::fromCivil(2026, 3, 1, 12);
    engine_ = std::make_unique<Engine>(config, makeHeadlessBackend(config.assetDir));
  }
  ~EngineFixture() override {
    engine_.reset();
    Log::setEchoToStderr(true);
  }

  Engine& engine() { return *engine_; }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine_->step(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  // The pointer at a world point, through the same queue the window's events feed;
  // each change takes one frame, as it does for a player.
  void pressAt(Vec3 world) {
    float px = 0, py = 0;
    engine_->camera().worldToScreen(world, px, py);
    engine_->input().queuePress(px, py);
    frames();
  }
  void releaseAt(Vec3 world) {
    float px = 0, py = 0;
    engine_->camera().worldToScreen(world, px, py);
    engine_->input().queueRelease(px, py);
    frames();
  }
  void tapAt(Vec3 world) {
    pressAt(world);
    releaseAt(world);
  }

  // Lines of the journal with this tag or hook in them, in order.
  std::vector<std::string> journalWith(const std::string& text) const {
    std::vector<std::string> out;
    for (const auto& line : journal) {
      if (line.find(text) != std::string::npos) out.push_back(line);
    }
    return out;
  }

  GameObject* object(std::string name, GameObject* parent = nullptr, Vec3 pos = {}) {
    GameObject* o = engine_->createObject(std::move(name), parent);
    o->setLocalPosition(pos);
    return o;
  }

  // Hooks write here; it outlives the engine, whose teardown still calls onDestroy.
  std::vector<std::string> journal;
  std::unique_ptr<Engine> engine_;
};

// Writes each hook it sees into a shared journal as "tag:hook", and runs the test's
// own code from inside a hook where a test needs to act mid-frame.
class Journal : public Behaviour {
 public:
  Journal(std::vector<std::string>& lines, std::string tag) : lines_(lines), tag_(std::move(tag)) {}

  std::function<void()> duringStart;
  std::function<void()> duringUpdate;
  std::function<void()> duringDestroy;
  bool logUpdates = true;

  void note(const std::string& what) { lines_.push_back(tag_ + ":" + what); }

 protected:
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override {
    note("start");
    if (duringStart) duringStart();
  }
  void update(float /*dt*/) override {
    if (logUpdates) note("update");
    if (duringUpdate) duringUpdate();
  }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override {
    note("onDestroy");
    if (duringDestroy) duringDestroy();
  }

 private:
  std::vector<std::string>& lines_;
  std::string tag_;
};

}  // namespace bingo::platform
