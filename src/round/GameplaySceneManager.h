#pragma once

#include "platform/Behaviour.h"

namespace bingo::round {

// The round's scene manager: the back key asks to leave the room, but not in the
// round's first five seconds.
class GameplaySceneManager : public platform::Behaviour {
 public:
  bool canShowDialogs = false;
  void setCan() { canShowDialogs = true; }

 protected:
  void start() override;
  void update(float dt) override;
};

}  // namespace bingo::round
