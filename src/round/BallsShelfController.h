#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "round/GameplayLayout.h"

namespace bingo::platform {
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::round {

// One ball on the shelf.
class Ball : public platform::Behaviour {
 public:
  platform::Sprite* ballSprite = nullptr;
  platform::Label* numberLabel = nullptr;
  void setData(int ballType, int ballNumber);
};

// The row of recent balls, newest at the left, sliding right as balls come.
class BallsShelfController : public platform::Behaviour {
 public:
  [[nodiscard]] static BallsShelfController* instance();
  // Oldest first. Kept as ids: a ball can go with its scene at any moment.
  static std::vector<platform::GameObject::Id> ballsList;
  // Set by the scene: the round's UI mode sizes and spaces the balls.
  UiLayout layout = UiLayout::Compact;

  void addBall(int ballType, int ballNumber);

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void slideCompleted();
};

}  // namespace bingo::round
