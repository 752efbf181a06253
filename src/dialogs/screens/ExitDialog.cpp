/*
 * Serves two questions with one dialog: setType picks the texts, and the type it stores later
 * decides what the OK click does.
 */
#include "dialogs/screens/ExitDialog.h"

#include "dialogs/DialogsController.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"

namespace bingo::dialogs {

std::optional<ExitDialog::Texts> ExitDialog::textsFor(int type) {
  switch (type) {
    case kQuitGame:
      return Texts{"Quit the game?", "Are you sure you want to quit the game?", "Quit"};
    case kLeaveRoom:
      return Texts{"Game in progress", "Are you sure you want to leave this room?", "Leave"};
    default:
      return std::nullopt;
  }
}

void ExitDialog::setType(int newType) {
  // Stored even when no texts belong to it: with type 0, for example, the labels stay as they are
  // and OK just removes the dialog.
  type = newType;
  const auto texts = textsFor(type);
  if (!texts) return;
  if (titleLabel != nullptr) titleLabel->setText(texts->title);
  if (textLabel != nullptr) textLabel->setText(texts->text);
  if (okButton != nullptr) {
    if (auto* label = okButton->gameObject().getComponentInChildren<platform::Label>())
      label->setText(texts->ok);
  }
}

void ExitDialog::onEnable() {
  if (okButton != nullptr) okButton->onClick.add(this, [this] { okClicked(); });
}

void ExitDialog::onDisable() {
  if (okButton != nullptr) okButton->onClick.remove(this);
}

void ExitDialog::okClicked() {
  // Taken off the controller before the scene change or quit; with no controller the chosen action
  // still runs.
  if (auto* dialogs = DialogsController::instance()) dialogs->removeOpenedDialog(&gameObject());
  if (type == kLeaveRoom) {
    // The round is abandoned: nothing it earned so far is credited.
    engine().loadScene("SelectCardsScene");
  } else if (type == kQuitGame) {
    engine().quit();
  }
}

}  // namespace bingo::dialogs
