#include "dialogs/screens/SaveNoticeDialog.h"

#include <string>
#include <string_view>

#include "data/SaveNotices.h"
#include "dialogs/BaseDialog.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Label.h"

namespace bingo::dialogs {
namespace {

// Labels do not wrap: the text is broken at spaces into lines of about this many
// characters, which fill the panel at the body text's size.
constexpr std::size_t kLineLength = 44;

std::string wrapped(std::string_view text) {
  std::string out;
  std::size_t lineStart = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t space = text.find(' ', pos);
    const std::size_t end = space == std::string_view::npos ? text.size() : space;
    if (end - lineStart > kLineLength && pos > lineStart) {
      out.back() = '\n';
      lineStart = pos;
    }
    out.append(text.substr(pos, end - pos));
    if (end < text.size()) out.push_back(' ');
    pos = end + 1;
  }
  return out;
}

}  // namespace

void SaveNoticeDialog::setNotice(const data::SaveNotice& notice) {
  if (titleLabel != nullptr) titleLabel->setText(notice.title);
  if (textLabel != nullptr) textLabel->setText(wrapped(notice.text));
  if (pathLabel != nullptr) {
    pathLabel->setText(notice.path);
    pathLabel->gameObject().setActive(!notice.path.empty());
  }
}

void SaveNoticeDialog::onEnable() {
  if (okButton != nullptr) okButton->onClick.add(this, [this] { okClicked(); });
}

void SaveNoticeDialog::onDisable() {
  if (okButton != nullptr) okButton->onClick.remove(this);
}

void SaveNoticeDialog::okClicked() {
  if (okButton != nullptr) okButton->setInteractable(false);
  // The close slides it out with the dialogs' sound and lets the next notice come.
  if (auto* base = gameObject().getComponent<BaseDialog>()) base->playCloseAnim();
}

}  // namespace bingo::dialogs
