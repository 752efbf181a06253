#pragma once

#include "platform/Behaviour.h"

namespace bingo::data {
struct SaveNotice;
}  // namespace bingo::data

namespace bingo::platform {
class Button;
class Label;
}  // namespace bingo::platform

namespace bingo::dialogs {

// Tells the player what happened to their saved progress: a file that could not be read
// and where it was kept, or saving that failed and why. OK (or the close button, or the
// back key) takes it away.
class SaveNoticeDialog : public platform::Behaviour {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/saveNoticeDialog";

  platform::Label* titleLabel = nullptr;
  platform::Label* textLabel = nullptr;
  platform::Label* pathLabel = nullptr;  // the file or folder, on a line of its own
  platform::Button* okButton = nullptr;

  void setNotice(const data::SaveNotice& notice);
  void okClicked();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace bingo::dialogs
