/*
 * Steps an engine through the splash scene at 60 frames a second to check what depends on time
 * there: the dots of the loading label and the moment the lobby opens. Each run gets its own
 * engine built from a seed, already in the splash scene before any time has passed.
 */
#include "lobby/SplashSceneManager.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "app/GameWiring.h"
#include "lobby/Scenes.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"

namespace bingo::lobby {
namespace {
using platform::Engine;

std::unique_ptr<Engine> splashEngine(std::uint64_t seed) {
  platform::EngineConfig config;
  config.seed = seed;
  config.assetDir = BINGO_TEST_ASSETS;
  auto engine = std::make_unique<Engine>(config, platform::makeHeadlessBackend(config.assetDir));
  registerScenes(*engine, app::createSingletons);
  // The load is only pending after this call; applying it at once lets callers look up the splash
  // tree before the first step.
  engine->loadScene("SplashScene");
  engine->applyPendingSceneLoad();
  return engine;
}

// The splash screen's own tree (the long-lived singletons are top-level objects too).
platform::GameObject& splashRoot(Engine& engine) {
  for (platform::GameObject* root : engine.roots()) {
    if (root->name() == "splash") return *root;
  }
  throw std::runtime_error("no splash tree");
}

void advance(Engine& engine, double seconds) {
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one.
  for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.step(1.0 / 60.0);
}

TEST(SplashSceneManager, LabelStepsEveryThreeTenthsAndWraps) {
  auto engine = splashEngine(1);
  auto* label = splashRoot(*engine).find("loadingLabel")->getComponent<platform::Label>();
  const char* expected[] = {"loading",    "loading.", "loading..",
                            "loading...", "loading",  "loading."};
  // One extra frame puts each reading just past a 0.3 second step instead of right on it.
  engine->step(1.0 / 60.0);
  for (const char* text : expected) {
    EXPECT_EQ(label->text(), text) << "at " << engine->gameTime();
    advance(*engine, 0.3);
  }
}

TEST(SplashSceneManager, OpensTheLobbyAfterThreeOrFourSecondsNeverFive) {
  std::set<int> delays;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    auto engine = splashEngine(seed);
    advance(*engine, 2.9);
    ASSERT_EQ(engine->sceneName(), "SplashScene");
    // The checks fall at 2.9, 3.1 and 4.1 seconds: a lobby seen at 3.1 counts as 3, one seen only
    // at 4.1 as 4. The twelve seeds must bring up both.
    advance(*engine, 0.2);
    const bool atThree = engine->sceneName() == "MainMenu";
    advance(*engine, 1.0);
    ASSERT_EQ(engine->sceneName(), "MainMenu") << "seed " << seed;
    delays.insert(atThree ? 3 : 4);
  }
  EXPECT_EQ(delays, (std::set<int>{3, 4}));
}

}  // namespace
}  // namespace bingo::lobby
