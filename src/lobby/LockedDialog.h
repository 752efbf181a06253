#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
class Label;
}  // namespace bingo::platform

namespace bingo::lobby {

// The message on a locked room (and on the tournament before its level): which level
// opens it. OK closes it as the close button does.
class LockedDialog : public platform::Behaviour {
 public:
  platform::Label* descriptionLabel = nullptr;
  platform::Button* okButton = nullptr;

  void setLevel(int level);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void okClicked();
};

}  // namespace bingo::lobby
