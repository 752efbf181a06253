#pragma once

#include "platform/Behaviour.h"

namespace bingo::lobby {

// The lobby's scene manager: with no dialog open, the back key asks to quit, and any
// notice about the saves (a file set aside, saving failing) is shown, one at a time.
class MainMenuSceneManager : public platform::Behaviour {
 protected:
  void start() override;
  void update(float dt) override;
};

}  // namespace bingo::lobby
