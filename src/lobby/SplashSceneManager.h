#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::lobby {

// The loading screen: animates its label and opens the lobby after 3 or 4 seconds.
class SplashSceneManager : public platform::Behaviour {
 public:
  platform::Label* loadingLabel = nullptr;
  // The bar that fills while the splash waits (our addition to the label).
  platform::Sprite* loadingBarFill = nullptr;
  int index = 0;

  void setLoadingLabel();
  void LoadMainMenu();
  // The delay drawn for this run, in seconds.
  [[nodiscard]] int loadDelay() const { return delay_; }

 protected:
  void start() override;
  void update(float dt) override;

 private:
  int delay_ = 3;
  float elapsed_ = 0;
};

}  // namespace bingo::lobby
