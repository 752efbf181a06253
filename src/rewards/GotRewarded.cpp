/*
 * Builds the reward notice and registers the bonus, new level and notice dialogs, each as a
 * template plus an opener. The notice's opener instantiates its template and passes the amount and
 * kind to SetData before the dialog joins the controller's list. The component listens to its OK
 * button while enabled, and a click closes the dialog through closeDialog. Registration has to
 * come before these dialogs are opened.
 */
#include "rewards/GotRewarded.h"

#include "rewards/BonusDialog.h"
#include "rewards/NewLevel.h"

#include <string>

#include "dialogs/BaseDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogsController.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"

namespace bingo::rewards {
namespace {
using platform::Color;
using platform::Engine;
using platform::GameObject;
namespace kit = platform::kit;

// Shared by the built sprite and its breathing tween, so the breath starts from the resting size:
// 2.3 swells to 2.484 in 0.8 s and shrinks back.
constexpr float kIconScale = 2.3f;

// Uses the notice's own numbering, in which 2 is energy and 4 tickets. Token kinds in RewardObj
// are numbered differently, so the two must not be mixed. Null means an unknown kind.
const char* pictureOf(int type) {
  switch (type) {
    case GotRewarded::kCoins:
      return "icons/coin";
    case GotRewarded::kEnergy:
      return "icons/energy";
    case GotRewarded::kKeys:
      return "icons/key";
    case GotRewarded::kTickets:
      return "icons/ticket";
    default:
      return nullptr;
  }
}

void buildGotRewarded(Engine& engine, GameObject& root) {
  const dialogs::DialogFrame frame =
      dialogs::buildDialogFrame(engine, &root, "You got a reward!", 6.4f, 5.6f);
  auto* base = root.addComponent<dialogs::BaseDialog>();
  // OK is the way out (and the back key): a notice has nothing to cancel.
  frame.closeButton->gameObject().setActive(false);
  base->closeButton = nullptr;
  auto* notice = root.addComponent<GotRewarded>();

  kit::sprite(engine, &root, "slot", "dialogs/rewardSlot", {0, 0.45f, -0.02f}, 1.7f);
  notice->rewardedSprite =
      kit::sprite(engine, &root, "rewardedSprite", "icons/star", {0, 0.72f, -0.04f}, kIconScale);
  // A slow breath, so the reward looks alive.
  engine.tweens()
      .scaleLocal(notice->rewardedSprite->gameObject(), {kIconScale * 1.08f, kIconScale * 1.08f, 1},
                  0.8f)
      .setEase(platform::Ease::EaseInOutCubic)
      .setLoopPingPong();
  notice->countLabel = kit::label(engine, &root, "countLabel", "+0", {0, -0.42f, -0.05f}, 0.8f,
                                  palette::kStarYellow);
  notice->countLabel->setOutline(palette::kInk, 0.08f);
  notice->countLabel->setMaxWidth(2.1f);
  notice->okButton = dialogs::buildButton(engine, &root, "okButton", "OK", {0, -2.0f, -0.02f},
                                          dialogs::ButtonStyle::Green);
}
}  // namespace

// A count of 5 with type 3 shows "+5" and the key icon. The amount is set first, so it appears
// even when there is no sprite.
void GotRewarded::SetData(int count, int type) {
  if (countLabel != nullptr) countLabel->setText("+" + std::to_string(count));
  if (rewardedSprite == nullptr) return;
  if (const char* picture = pictureOf(type)) rewardedSprite->setSpriteName(picture);
}

void GotRewarded::okClicked() {
  // Disabled before closing, so that further clicks do not ask for the same dialog to be closed
  // again.
  if (okButton != nullptr) okButton->setInteractable(false);
  dialogs::closeDialog(gameObject());
}

void GotRewarded::onEnable() {
  // Registered under this, which is the key onDisable uses to remove it; without that pairing,
  // enabling the notice again would add a second handler.
  if (okButton != nullptr) okButton->onClick.add(this, [this] { okClicked(); });
}

void GotRewarded::onDisable() {
  if (okButton != nullptr) okButton->onClick.remove(this);
}

void registerRewardDialogs(Engine& engine) {
  using dialogs::DialogOpener;
  using dialogs::DialogOpeners;
  // The builder keeps a reference to the engine, so the engine must outlive the registered
  // templates.
  engine.registerTemplate(kBonusDialogTemplate,
                          [&engine](GameObject& root) { buildBonusDialog(engine, root); });
  DialogOpeners::of(engine).add(DialogOpener::showBonusDialog,
                                DialogOpeners::plain(kBonusDialogTemplate));
  engine.registerTemplate(kNewLevelTemplate,
                          [&engine](GameObject& root) { buildNewLevel(engine, root); });
  DialogOpeners::of(engine).add(DialogOpener::showNewLeveDialog,
                                DialogOpeners::plain(kNewLevelTemplate));
  engine.registerTemplate(kGotRewardedTemplate,
                          [&engine](GameObject& root) { buildGotRewarded(engine, root); });
  // A plain opener would not do here, because the arguments have to reach the notice: first is the
  // amount, second the kind.
  dialogs::DialogOpeners::of(engine).add(
      dialogs::DialogOpener::ShowGotRewardedDialog,
      [](dialogs::DialogsController& manager, const dialogs::OpenerArgs& args) {
        platform::GameObject* dialog = manager.engine().instantiate(kGotRewardedTemplate);
        if (dialog == nullptr) return dialog;  // the engine logged the missing template
        if (auto* notice = dialog->getComponent<GotRewarded>()) {
          notice->SetData(args.first, args.second);
        }
        const float scale = manager.dialogsScale;
        dialog->setLocalScale({scale, scale, scale});
        manager.addOpenedDialog(dialog);
        return dialog;
      });
}

}  // namespace bingo::rewards
