#pragma once

#include <memory>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"

namespace bingo::fuzz {

// One headless engine for the whole run (an engine is costly to start, and one is
// alive at a time), with a small scene of its own: buttons, a label, siblings that
// share a name, a template's clone, and an object kept across scenes. Every input
// starts from a freshly loaded copy of the scene.
inline platform::Engine& sceneEngine() {
  using namespace bingo::platform;
  static std::unique_ptr<Engine> engine = [] {
    Log::setEchoToStderr(false);
    EngineConfig config;
    config.seed = 1;
    config.assetDir = BINGO_FUZZ_ASSETS;
    config.now = DateTime::fromCivil(2026, 3, 1, 12);
    auto e = std::make_unique<Engine>(config, makeHeadlessBackend(config.assetDir));
    e->registerTemplate("Prefabs/row",
                        [](GameObject& root) { kit::object(root.engine(), &root, "cell"); });
    const auto build = [](Engine& en) {
      GameObject* menu = kit::object(en, nullptr, "menu");
      auto* play = kit::object(en, menu, "playButton", {2, 1, 0})->addComponent<Button>(2.0f, 1.0f);
      kit::label(en, &play->gameObject(), "caption", "Play", {}, 0.4f, Color::hex(0xffcc00));
      kit::object(en, menu, "item");
      kit::object(en, menu, "item", {1, 0, 0});
      GameObject* hidden = kit::object(en, menu, "hidden");
      hidden->setActive(false);
      kit::object(en, menu, "backdrop", {-3, 0, -5})->addComponent<HitArea>(4.0f, 4.0f);
      en.instantiate("Prefabs/row", menu);
    };
    e->registerScene("Lobby", build);
    e->registerScene("Game", [](Engine& en) { kit::object(en, nullptr, "board"); });
    GameObject* kept = e->createObject("keeper");
    e->dontDestroyOnLoad(kept);
    return e;
  }();
  engine->loadScene("Lobby");
  engine->applyPendingSceneLoad();
  (void)Log::takeRecent();
  return *engine;
}

}  // namespace bingo::fuzz
