#pragma once

#include "platform/Behaviour.h"

namespace bingo::lobby {

// The lobby's scene manager: with no dialog open, the back key asks to quit.
class MainMenuSceneManager : public platform::Behaviour {
 protected:
  void update(float dt) override;
};

}  // namespace bingo::lobby
