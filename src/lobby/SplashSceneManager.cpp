/*
 * Runs the loading screen on two timers set in start, one stepping the label and one opening the
 * next scene, while update fills the bar over the same delay.
 */
#include "lobby/SplashSceneManager.h"

#include <array>

#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Sprite.h"

namespace bingo::lobby {

void SplashSceneManager::start() {
  invokeRepeating("setLoadingLabel", 0.0f, 0.3f, [this] { setLoadingLabel(); });
  // Must come before the next line and the first update, which both use the drawn delay.
  delay_ = engine().random().presentation().range(3, 4);
  invoke("LoadMainMenu", static_cast<float>(delay_), [this] { LoadMainMenu(); });
}

void SplashSceneManager::update(float dt) {
  if (loadingBarFill == nullptr) return;
  elapsed_ += dt;
  loadingBarFill->setFillAmount(elapsed_ / static_cast<float>(delay_));
}

void SplashSceneManager::setLoadingLabel() {
  static constexpr std::array<const char*, 4> kSteps{"loading", "loading.", "loading..",
                                                     "loading..."};
  if (loadingLabel != nullptr) loadingLabel->setText(kSteps[static_cast<std::size_t>(index)]);
  // Wraps 3 back to 0, so the index stays inside the four steps.
  index = index >= 3 ? 0 : index + 1;
}

void SplashSceneManager::LoadMainMenu() {
  engine().loadScene("MainMenu");
}

}  // namespace bingo::lobby
