#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
}  // namespace bingo::platform

namespace bingo::dialogs {

// A newer game is out: the update button opens its store page and the dialog stays.
class NewVersionDialog : public platform::Behaviour {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/newVersionDialog";

  platform::Button* updateButton = nullptr;

  void updateClicked();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace bingo::dialogs
