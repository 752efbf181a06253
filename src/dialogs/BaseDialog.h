#pragma once

#include "platform/Behaviour.h"
#include "platform/Event.h"

namespace bingo::platform {
class Button;
}  // namespace bingo::platform

namespace bingo::dialogs {

// Carried by every dialog object beside its own behaviour: slides the dialog in on its
// first frame, wires its close button while active, and slides it out and removes it.
class BaseDialog : public platform::Behaviour {
 public:
  // Set in the template; a child of the dialog, so it lives exactly as long.
  platform::Button* closeButton = nullptr;

  // Raised whenever any dialog has finished sliding in.
  static platform::Event onDialogShowCompleted;

  void playShowAnim();
  void playCloseAnim();
  void closeButtonClicked();
  void deleteSelf();

  [[nodiscard]] bool closing() const { return closing_; }

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  // The close path runs once: the back key does not switch the close button off.
  bool closing_ = false;
};

// Closes the dialog this object is, with its close animation. Every dialog template gives
// its dialog a BaseDialog: one without is a template fault (a failed check).
void closeDialog(platform::GameObject& dialog);

}  // namespace bingo::dialogs
