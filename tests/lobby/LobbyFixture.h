#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameWiring.h"
#include "data/GameDataController.h"
#include "data/PrefKeys.h"
#include "dialogs/DialogsController.h"
#include "dialogs/screens/OfferDialog.h"
#include "lobby/SelectCardsDialog.h"
#include "lobby/SelectCardsSceneManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/RewardedVideo.h"

namespace bingo::lobby::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// The game wired as the app wires it, started from the loading screen and left in the
// lobby: a new player, the wallet in memory, no videos. Time is virtual.
class LobbyFixture : public ::testing::Test {
 protected:
  LobbyFixture() { startGame(); }
  ~LobbyFixture() override {
    engine_.reset();
    platform::Log::setEchoToStderr(true);
  }

  // Starts the game afresh (a new engine, a new player) and leaves it in the lobby.
  void startGame(platform::VideoMode videos = platform::VideoMode::None) {
    engine_.reset();
    video_.reset();
    platform::Log::setEchoToStderr(false);
    platform::EngineConfig config;
    config.seed = 1;
    config.assetDir = BINGO_TEST_ASSETS;
    config.now = platform::DateTime::fromCivil(2026, 3, 1, 12);
    engine_ =
        std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    platform::Engine& e = *engine_;
    video_ = std::make_unique<platform::RewardedVideo>(e, videos);
    app::wireGame(e, *video_, platform::StoreMode::Sandbox);
    e.loadScene("SplashScene");
    e.applyPendingSceneLoad();
    for (int i = 0; i < 600 && e.sceneName() != "MainMenu"; ++i) e.step(kFrame);
    frames(1);
  }

  platform::Engine& engine() { return *engine_; }
  static data::GameDataController& data() { return *data::GameDataController::instance(); }
  static dialogs::DialogsController& dialogs() { return *dialogs::DialogsController::instance(); }
  [[nodiscard]] std::string scene() const { return engine_->sceneName(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  // Loads a scene as a scene change does, and runs its first frame.
  void arrive(const std::string& name) {
    engine_->loadScene(name);
    engine_->applyPendingSceneLoad();
    frames(1);
  }
  // Arrives in card selection from a finished round that earned this much.
  void arriveAfterRound(int crates = 0, int exp = 0) {
    data().roundCompleted = true;
    data().roundCratesCount = crates;
    data().roundExpCount = exp;
    arrive("SelectCardsScene");
  }
  void setExperience(int exp) { data().setUserExperience(exp); }
  [[nodiscard]] bool goToMainMenuStored() {
    return engine_->prefs().hasKey(data::PrefKeys::kGoToMainMenu);
  }

  // A press and a release on the object's centre through the input queue, a frame
  // each. Fails the test when something else would take the touch.
  void tap(const platform::GameObject& target) {
    float px = 0, py = 0;
    engine_->camera().worldToScreen(target.worldPosition(), px, py);
    const platform::HitArea* hit = engine_->hitTest(px, py);
    if (hit == nullptr || &hit->gameObject() != &target) {
      ADD_FAILURE() << "a tap on " << target.name() << " would land on "
                    << (hit != nullptr ? hit->gameObject().name() : std::string("nothing"));
    }
    engine_->input().queuePress(px, py);
    frames(1);
    engine_->input().queueRelease(px, py);
    frames(1);
  }
  void tap(const platform::Button* button) {
    ASSERT_NE(button, nullptr);
    tap(button->gameObject());
  }
  // A tap on a part of the dialog on top of the stack.
  void tapInTopDialog(const std::string& path) {
    platform::GameObject* top = dialogs().topDialog();
    ASSERT_NE(top, nullptr) << "no dialog open";
    platform::GameObject* target = top->find(path);
    ASSERT_NE(target, nullptr) << top->name() << "/" << path;
    tap(*target);
  }
  void back() {
    engine_->input().queueBack();
    frames(1);
  }

  // A top-level object of the loaded scene or the kept root, or null.
  [[nodiscard]] platform::GameObject* root(const std::string& name) const {
    for (platform::GameObject* r : engine_->roots()) {
      if (r->name() == name && !r->isDestroying()) return r;
    }
    return nullptr;
  }
  [[nodiscard]] bool shown(const std::string& name) const {
    const platform::GameObject* r = root(name);
    return r != nullptr && r->activeInHierarchy();
  }
  // The dialog on top of the stack, or "" when none is open.
  [[nodiscard]] static std::string topDialog() {
    const platform::GameObject* top = dialogs().topDialog();
    return top != nullptr && !top->isDestroying() ? top->name() : "";
  }
  [[nodiscard]] static SelectCardsDialog* cardChoice() {
    auto* manager = SelectCardsSceneManager::instance();
    if (manager == nullptr || manager->selectCardsObj == nullptr) return nullptr;
    return manager->selectCardsObj->getComponent<SelectCardsDialog>();
  }

  // Waits for the results' OK to grow in and taps it.
  void confirmResults() {
    platform::GameObject* results = root("roundOverDialog(Clone)");
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->activeInHierarchy());
    for (int i = 0; i < 60 * 20 && results->find("okButton")->localScale().x < 0.99f; ++i) {
      frames(1);
    }
    tap(*results->find("okButton"));
  }

  // Outlives the engine, as in the game: the engine's objects call it to the end.
  std::unique_ptr<platform::RewardedVideo> video_;
  std::unique_ptr<platform::Engine> engine_;
};

// Every label text under an object.
inline std::vector<std::string> textsUnder(const platform::GameObject& object) {
  std::vector<std::string> texts;
  if (const auto* label = object.getComponent<platform::Label>()) texts.push_back(label->text());
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    for (std::string& t : textsUnder(*object.child(i))) texts.push_back(std::move(t));
  }
  return texts;
}

}  // namespace bingo::lobby::testing
