#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/GameDataController.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogsController.h"
#include "dialogs/screens/BuyEnergyDialog.h"
#include "dialogs/screens/DialogScreens.h"
#include "dialogs/screens/OfferDialog.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/RewardedVideo.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "services/ServiceStandIns.h"
#include "services/Velmora.h"
#include "sound/AudioManager.h"

namespace bingo::dialogs::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// A lobby-like scene with the long-lived pieces the dialogs talk to: the profile (a new
// player with the wallet in memory), the sound catalogue and the dialog manager.
class ScreensFixture : public ::testing::Test {
 protected:
  ScreensFixture() {
    platform::Log::setEchoToStderr(false);
    platform::Log::takeRecent();
    platform::EngineConfig config;
    config.seed = 1;
    config.assetDir = BINGO_TEST_ASSETS;
    config.now = platform::DateTime::fromCivil(2026, 3, 1, 12);
    engine_ =
        std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    registerDialogTemplates(*engine_);
    registerDialogScreens(*engine_);
    for (const char* scene : {"Lobby", "SelectCardsScene", "SplashScene"}) {
      engine_->registerScene(scene, [scene](platform::Engine& e) {
        platform::kit::object(e, nullptr, std::string(scene) + "Root");
      });
    }
    engine_->loadScene("Lobby");
    engine_->applyPendingSceneLoad();
    data = platform::kit::object(*engine_, nullptr, "GameDataController")
               ->addComponent<data::GameDataController>();
    platform::kit::object(*engine_, nullptr, "AudioManager")->addComponent<sound::AudioManager>();
    manager = platform::kit::object(*engine_, nullptr, "DialogsController")
                  ->addComponent<DialogsController>();
    frames(1);
  }
  ~ScreensFixture() override {
    engine_.reset();
    services::Velmora::PlaybackError = false;
    platform::Log::setEchoToStderr(true);
  }

  // The services as the game starts them: the video stand-in in this mode, the store
  // sandbox, the bridge and the store module.
  void startServices(platform::VideoMode videos) {
    video_ = std::make_unique<platform::RewardedVideo>(*engine_, videos);
    services::startServices(*engine_, *video_, platform::StoreMode::Sandbox);
    engine_->hooks().isVideoAvailable = services::Velmora::isVideoReady;
    frames(2);
  }

  platform::Engine& engine() { return *engine_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  // Lets a dialog that was just opened slide into place.
  platform::GameObject* settled(platform::GameObject* dialog) {
    seconds(0.9);
    return dialog;
  }

  // A press and a release on the object's centre, through the input queue.
  void tap(const platform::GameObject& target) {
    float px = 0, py = 0;
    engine_->camera().worldToScreen(target.worldPosition(), px, py);
    engine_->input().queuePress(px, py);
    frames(1);
    engine_->input().queueRelease(px, py);
    frames(1);
  }
  void tap(platform::GameObject* dialog, const std::string& path) {
    platform::GameObject* target = dialog->find(path);
    ASSERT_NE(target, nullptr) << path;
    tap(*target);
  }

  // The dialog on top of the stack, or "" when none is open.
  [[nodiscard]] std::string topName() const {
    platform::GameObject* top = manager->topDialog();
    return top != nullptr && !top->isDestroying() ? top->name() : "";
  }
  [[nodiscard]] static std::string labelText(platform::GameObject* dialog,
                                             const std::string& path) {
    platform::GameObject* o = dialog->find(path);
    if (o == nullptr) return "<missing " + path + ">";
    auto* label = o->getComponentInChildren<platform::Label>();
    return label != nullptr ? label->text() : "<no label>";
  }
  [[nodiscard]] static std::string spriteOf(platform::GameObject* dialog, const std::string& path) {
    platform::GameObject* o = dialog->find(path);
    if (o == nullptr) return "<missing " + path + ">";
    auto* sprite = o->getComponentInChildren<platform::Sprite>();
    return sprite != nullptr ? sprite->spriteName() : "<no sprite>";
  }

  // Outlives the engine, as in the game: the engine's objects call it to the end.
  std::unique_ptr<platform::RewardedVideo> video_;
  std::unique_ptr<platform::Engine> engine_;
  data::GameDataController* data = nullptr;
  DialogsController* manager = nullptr;
};

}  // namespace bingo::dialogs::testing
