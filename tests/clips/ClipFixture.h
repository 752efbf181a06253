/*
 * Gives the clip tests a headless engine, a frame clock they advance by hand, and the log lines
 * written since they last asked. start() must run before engine(), frames() or seconds(), which
 * use the engine it creates. The console echo of the log is off while a fixture lives.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"

namespace bingo::clips {

inline constexpr double kFrame = 1.0 / 60.0;

// A headless engine stepped in frames of 1/60 s, on the game's assets or on a folder
// of the test's own.
class ClipFixture : public ::testing::Test {
 protected:
  ClipFixture() { platform::Log::setEchoToStderr(false); }
  ~ClipFixture() override {
    engine_.reset();
    platform::Log::setEchoToStderr(true);
  }

  platform::Engine& start(const std::filesystem::path& assetDir = BINGO_TEST_ASSETS) {
    platform::EngineConfig config;
    config.seed = 1;
    config.assetDir = assetDir;
    engine_ = std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(assetDir));
    platform::Log::takeRecent();
    return *engine_;
  }
  platform::Engine& engine() { return *engine_; }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine_->step(kFrame);
  }
  // Rounds to the nearest whole frame: 1.3 s gives 78 frames.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  static std::vector<std::string> logged() { return platform::Log::takeRecent(); }

 private:
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace bingo::clips
