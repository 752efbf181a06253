/*
 * Shows the last round's calls and cards as text on a dialog page. The registered template creates
 * the labels and the back button and hands them to the dialog component; show() then fills the
 * labels from the engine's RoundRecord. The record must therefore be captured before show() is
 * called, and the page does not refresh itself afterwards.
 */
#include "round/RoundDetailsDialog.h"

#include <algorithm>
#include <string>

#include "dialogs/BaseDialog.h"
#include "dialogs/DialogKit.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "round/RoundRecord.h"
#include "round/RoundTemplates.h"

namespace bingo::round {
namespace {
namespace kit = platform::kit;
// The vertical band for the cards' text, 2.9 high. show() derives the text size from it and the
// template centres the label in it at y -0.9, so both follow a change here.
constexpr float kCardsTop = 0.55f;
constexpr float kCardsBottom = -2.35f;
}  // namespace

void RoundDetailsDialog::onEnable() {
  if (backButton != nullptr) {
    backButton->onClick.add(this, [this] {
      // Switched off on the first tap, so a second tap while the dialog is closing cannot close it
      // again.
      backButton->setInteractable(false);
      dialogs::closeDialog(gameObject());
    });
  }
}

void RoundDetailsDialog::onDisable() {
  // The listener was added with this object as its key and its callback uses this object, so it is
  // taken off whenever the page is disabled; enabling again adds it once.
  if (backButton != nullptr) backButton->onClick.remove(this);
}

void RoundDetailsDialog::show() {
  const RoundRecord& record = RoundRecord::of(engine());
  if (callsTitle != nullptr) {
    callsTitle->setText("Balls in call order (" + std::to_string(record.calls.size()) + ")");
  }
  if (callsLabel != nullptr) {
    callsLabel->setText(record.calls.empty() ? "No ball was called."
                                             : callsText(record.calls, kBallsPerLine));
  }
  if (cardsLabel == nullptr) return;
  std::string text;
  int lines = 0;
  for (std::size_t i = 0; i < record.cards.size(); ++i) {
    for (const std::string& line : cardLines(record, i)) {
      text += (text.empty() ? "" : "\n") + line;
      ++lines;
    }
  }
  if (text.empty()) text = "No cards were played.";
  // Up to four cards of four lines each share the space under the balls.
  const float room = kCardsTop - kCardsBottom;
  // Each line is reckoned at 1.3 times the text size. Eight lines would allow 2.9 / 10.4 = 0.279,
  // so the 0.26 cap holds; sixteen lines give 2.9 / 20.8, about 0.139. Counting at least one line
  // avoids a division by zero when there are no cards.
  cardsLabel->setSize(std::min(0.26f, room / (1.3f * static_cast<float>(std::max(lines, 1)))));
  cardsLabel->setText(text);
}

void registerRoundDetailsTemplate(platform::Engine& engine) {
  engine.registerTemplate(kRoundDetailsDialogTemplate, [&engine](platform::GameObject& root) {
    auto* dialog = root.addComponent<RoundDetailsDialog>();
    const dialogs::DialogFrame frame =
        dialogs::buildDialogFrame(engine, &root, "Round details", 10, 7.2f);
    // The results below take no touch while the page is open.
    root.addComponent<platform::HitArea>(40.0f, 20.0f);
    frame.closeButton->setSize(RoundDetailsDialog::kTouchHeight, RoundDetailsDialog::kTouchHeight);
    auto* base = root.addComponent<dialogs::BaseDialog>();
    base->closeButton = frame.closeButton;
    // Only the height differs from the common start position; x and z are kept from it.
    root.setLocalPosition(
        {dialogs::kDialogStartPosition.x, -0.2f, dialogs::kDialogStartPosition.z});
    dialog->callsTitle = kit::label(engine, &root, "callsTitle", "", {0, 2.6f, -0.02f}, 0.3f,
                                    palette::kViolet, platform::FontFace::Text);
    dialog->callsLabel = kit::label(engine, &root, "callsLabel", "", {0, 1.6f, -0.02f}, 0.24f,
                                    palette::kCardText, platform::FontFace::Text);
    dialog->callsLabel->setMaxWidth(9.2f);
    dialog->cardsLabel =
        kit::label(engine, &root, "cardsLabel", "", {0, (kCardsTop + kCardsBottom) / 2, -0.02f},
                   0.26f, palette::kCardText, platform::FontFace::Text);
    dialog->cardsLabel->setMaxWidth(9.2f);
    dialog->backButton = dialogs::buildButton(engine, &root, "backButton", "Back",
                                              {0, -2.95f, -0.02f}, dialogs::ButtonStyle::Blue);
    dialog->backButton->setSize(2.8f, RoundDetailsDialog::kTouchHeight);
  });
}

}  // namespace bingo::round
