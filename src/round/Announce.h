#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class GameObject;
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::round {

// A round announcement (ready, go, round over) sliding across the middle.
class Announce : public platform::Behaviour {
 public:
  platform::Sprite* announceSprite = nullptr;
  platform::Label* announceLabel = nullptr;
  int type = 1;

 protected:
  void start() override;

 private:
  void slideInCompleted();
  void slideOutCompleted();
};

// Makes an announcement of this type (1 ready, 2 go, 3 round over); it is not put on the
// dialog stack.
platform::GameObject* createAnnounce(int type);

}  // namespace bingo::round
