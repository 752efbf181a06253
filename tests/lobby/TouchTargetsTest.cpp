// The lobby's small buttons and a dialog's buttons are a finger's width (48 dp) on the
// three reference screens, computed from the layout: world units x pixels per world unit /
// (dpi / 160).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameWiring.h"
#include "dialogs/DialogOpeners.h"
#include "dialogs/DialogsController.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/RewardedVideo.h"

namespace bingo::lobby {
namespace {

// Searches depth first and skips inactive branches whole. An object with the right name but no hit
// area is passed over and its children are still searched. Returns null when nothing fits.
platform::GameObject* findActive(platform::GameObject* object, const std::string& name) {
  if (!object->activeInHierarchy()) return nullptr;
  if (object->name() == name && object->getComponent<platform::HitArea>() != nullptr) return object;
  for (std::size_t i = 0; i < object->childCount(); ++i) {
    if (auto* found = findActive(object->child(i), name)) return found;
  }
  return nullptr;
}

TEST(TouchTargets, TheLobbysAndADialogsButtonsAreAFingerWideOnEveryReferenceScreen) {
  for (const char* screen : {"2560x1600@300", "1920x1080@420", "2340x1080@420"}) {
    SCOPED_TRACE(screen);
    platform::Log::setEchoToStderr(false);
    platform::EngineConfig config;
    config.seed = 1;
    config.assetDir = BINGO_TEST_ASSETS;
    // The parse result is used unchecked, so the screens listed above must be well formed.
    config.device = *platform::DeviceInfo::parse(screen);
    auto engine =
        std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    platform::RewardedVideo video(*engine, platform::VideoMode::None);
    app::wireGame(*engine, video, platform::StoreMode::Sandbox);
    engine->loadScene("SplashScene");
    engine->applyPendingSceneLoad();
    // Up to 900 frames, 15 seconds, for the splash scene to give way, then another 1.5 seconds in
    // which the lobby can settle.
    for (int i = 0; i < 900 && engine->sceneName() != "MainMenu"; ++i) engine->step(1.0 / 60);
    for (int i = 0; i < 90; ++i) engine->step(1.0 / 60);
    ASSERT_EQ(engine->sceneName(), "MainMenu");
    // At 420 dpi one dp is 2.625 pixels, so 48 dp are 126 pixels; at 300 dpi they are 90.
    const float dpPerUnit = engine->camera().pixelsPerUnit() / (config.device.dpi / 160.0f);
    for (const char* name : {"addCoinsButton", "addTicketsButton", "addEnergyButton",
                             "addKeysButton", "settingsButton", "rightButton", "playerButton"}) {
      SCOPED_TRACE(name);
      platform::GameObject* target = nullptr;
      for (auto* root : engine->roots()) {
        // The first match among the top-level objects is kept.
        if (target == nullptr) target = findActive(root, name);
      }
      ASSERT_NE(target, nullptr);
      const auto* area = target->getComponent<platform::HitArea>();
      const platform::Vec3 scale = target->worldScale();
      // The hit area is measured in the object's own units, so the scale of all its parents has to
      // be multiplied in. Width and height must both pass.
      EXPECT_GE(area->width() * scale.x * dpPerUnit, 48.0f);
      EXPECT_GE(area->height() * scale.y * dpPerUnit, 48.0f);
    }
    // A dialog built with the dialog kit, at the dialogs' scale: its pill and close buttons.
    platform::GameObject* locked = dialogs::DialogOpeners::of(*engine).open(
        dialogs::DialogOpener::showLockedDialog, *dialogs::DialogsController::instance(), {2, 0});
    ASSERT_NE(locked, nullptr);
    // The sizes depend on the current scale, so the dialog gets a second to finish opening before
    // it is measured.
    for (int i = 0; i < 60; ++i) engine->step(1.0 / 60);
    for (const char* name : {"okButton", "closeButton"}) {
      SCOPED_TRACE(name);
      const platform::GameObject* target = locked->find(name);
      ASSERT_NE(target, nullptr);
      const auto* area = target->getComponent<platform::HitArea>();
      ASSERT_NE(area, nullptr);
      const platform::Vec3 scale = target->worldScale();
      EXPECT_GE(area->width() * scale.x * dpPerUnit, 48.0f);
      EXPECT_GE(area->height() * scale.y * dpPerUnit, 48.0f);
    }
    // The video object is declared after the engine and would be destroyed first at the end of the
    // pass. Resetting here makes the engine go while the video object still exists.
    engine.reset();
    platform::Log::setEchoToStderr(true);
  }
}

}  // namespace
}  // namespace bingo::lobby
