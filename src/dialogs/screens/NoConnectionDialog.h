#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
}  // namespace bingo::platform

namespace bingo::dialogs {

// The game lost its connection: OK starts it again at the splash scene. Neither the
// back key nor a close button leaves it.
class NoConnectionDialog : public platform::Behaviour {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/noConnectionDialog";

  platform::Button* okButton = nullptr;

  void okClicked();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace bingo::dialogs
