#pragma once

#include <optional>

#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
class Label;
}  // namespace bingo::platform

namespace bingo::dialogs {

// Asks before the player quits the game (type 1) or leaves a room in the middle of a
// round (type 2). Cancelling is the close button.
class ExitDialog : public platform::Behaviour {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/exitDialog";
  static constexpr int kQuitGame = 1;
  static constexpr int kLeaveRoom = 2;

  platform::Label* titleLabel = nullptr;
  platform::Label* textLabel = nullptr;
  platform::Button* okButton = nullptr;  // with its text among its children
  int type = 0;

  struct Texts {
    const char* title;
    const char* text;
    const char* ok;
  };
  // nullopt for a type that keeps the template's texts.
  [[nodiscard]] static std::optional<Texts> textsFor(int type);

  void setType(int newType);
  void okClicked();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace bingo::dialogs
