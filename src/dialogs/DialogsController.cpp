/*
 * Keeps the open dialogs as a stack of object ids and shows only the newest. Named openers are
 * looked up in DialogOpeners; openDialog instantiates and scales a template and passes it to
 * addOpenedDialog, which slides the older dialogs aside and brings in the backdrop with the first
 * one. removeOpenedDialog is the way back: it slides the dialog below into view, or takes the
 * backdrop away when the stack is empty. Ids can outlast their objects, so the stack is pruned
 * before the top entry is used.
 */
#include "dialogs/DialogsController.h"

#include <algorithm>

#include "dialogs/BaseDialog.h"
#include "dialogs/DialogTemplates.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Singleton.h"
#include "sound/AudioManager.h"

namespace bingo::dialogs {
namespace {
using platform::Ease;
using platform::GameObject;

using Instance = platform::Singleton<DialogsController>;

// Local x at which covered dialogs wait; the shown one sits at x = 0.
constexpr float kParkedX = 15.0f;

// Without an AudioManager the dialog still opens, just silently.
void playSwipe() {
  if (auto* audio = sound::AudioManager::instance()) audio->playSwipe();
}
}  // namespace

platform::Event DialogsController::OnObjectivesDialogClosed;

DialogsController* DialogsController::instance() {
  return Instance::get();
}

bool DialogsController::isVideoAvailable(const std::string& entrance) const {
  return engine().hooks().videoAvailable(entrance);
}

void DialogsController::awake() {
  Instance::claimFirst(*this, true);  // a later copy destroys itself
}

void DialogsController::onDestroy() {
  Instance::release(*this);
}

// Filters out id 0, ids whose object is gone and objects already marked as being destroyed.
GameObject* DialogsController::live(GameObject::Id id) const {
  GameObject* o = id != 0 ? engine().objectById(id) : nullptr;
  return o != nullptr && !o->isDestroying() ? o : nullptr;
}

// Drops only ids that no longer resolve; a dialog being destroyed keeps its place as long as
// objectById finds it.
void DialogsController::prune() {
  std::erase_if(openedDialogs,
                [this](GameObject::Id id) { return engine().objectById(id) == nullptr; });
}

// Can be nullptr with a non-empty stack, when the last id has no object any more, so callers check
// the result.
GameObject* DialogsController::topDialog() const {
  return openedDialogs.empty() ? nullptr : engine().objectById(openedDialogs.back());
}

void DialogsController::update(float /*dt*/) {
  prune();
  if (!engine().input().backReleased() || openedDialogs.empty()) return;
  GameObject* top = topDialog();
  // The match is on the full object name, suffix included; a renamed dialog would start to close
  // on the back key.
  if (top == nullptr || top->name() == "noConnectionDialog(Clone)") return;
  // A dialog added in frame 100 ignores a release seen in frame 100 and answers one from frame 101
  // on.
  if (top->id() == lastAdded_ && lastAddedFrame_ == engine().frameCount()) return;
  // The stack is not changed here; the entry leaves through removeOpenedDialog, or through prune
  // once the object is gone.
  if (auto* base = top->getComponent<BaseDialog>()) base->playCloseAnim();
}

// Makes the dialog the new top. Each dialog is to be added once: one already on the stack would be
// slid aside by the loop below.
void DialogsController::addOpenedDialog(GameObject* dialog) {
  if (dialog == nullptr) return;
  prune();
  platform::Log::line("name === " + dialog->name());
  playSwipe();
  // Runs before the push, so the new dialog is not slid away with the others.
  for (GameObject::Id id : openedDialogs) {
    if (GameObject* o = engine().objectById(id)) hideDialog(o);
  }
  openedDialogs.push_back(dialog->id());
  lastAdded_ = dialog->id();
  lastAddedFrame_ = engine().frameCount();
  // Size 1 means the stack was empty before; a second or third dialog shares the first one's
  // backdrop.
  if (openedDialogs.size() == 1) showModal();
}

// Keeps y and changes only x and depth. The object stays active until the tween ends, 0.1 + 0.4 =
// 0.5 seconds after the call.
void DialogsController::hideDialog(GameObject* dialog) {
  if (dialog == nullptr) return;
  const platform::Vec3 p = dialog->localPosition();
  engine()
      .tweens()
      .moveLocal(*dialog, {kParkedX, p.y, layerOrder_}, 0.4f)
      .setEase(Ease::EaseOutBack)
      .setDelay(0.1f)
      .setOnComplete([] {
        // Looks the manager up again instead of capturing this, as it may be gone when the tween
        // ends.
        if (DialogsController* c = instance()) c->disableDialog();
      });
}

void DialogsController::disableDialog() {
  if (openedDialogs.empty()) return;
  // The bound leaves out the last entry: with three open, indexes 0 and 1 are switched off. A
  // dialog that returned to the top before its slide ended therefore stays active.
  for (std::size_t i = 0; i + 1 < openedDialogs.size(); ++i) {
    if (GameObject* o = engine().objectById(openedDialogs[i])) o->setActive(false);
  }
}

// With nullptr or a dialog not on the stack nothing is erased, but the stack is still pruned and
// its top brought into view.
void DialogsController::removeOpenedDialog(GameObject* dialog) {
  if (dialog != nullptr && dialog->name() == "objectivesDialog(Clone)") {
    // Raised before the erase, so a listener that reads openedDialogs still finds this dialog
    // there.
    OnObjectivesDialogClosed.invoke();
    platform::Log::line("Closed Objectives");
  }
  if (dialog != nullptr) std::erase(openedDialogs, dialog->id());
  prune();
  if (openedDialogs.empty()) {
    removeModal();
    return;
  }
  GameObject* top = topDialog();
  if (top == nullptr) return;
  // Needed before the slide, since disableDialog may have switched it off while it was covered.
  top->setActive(true);
  engine().tweens().moveLocal(*top, {0.0f, 0.0f, layerOrder_}, 0.4f).setEase(Ease::EaseOutExpo);
}

// Only forgets the ids; the dialog objects and the backdrop are left as they are, unlike in
// destoyOpenedDialog.
void DialogsController::removeAllOpenedDialogs() {
  openedDialogs.clear();
}

void DialogsController::destoyOpenedDialog() {
  for (GameObject::Id id : openedDialogs) engine().destroy(engine().objectById(id));
  removeModal();
  openedDialogs.clear();
}

// Leaves out dialogs being destroyed, so the count can be lower than openedDialogs.size().
int DialogsController::getOpenedDialogsCount() const {
  return static_cast<int>(std::count_if(openedDialogs.begin(), openedDialogs.end(),
                                        [this](GameObject::Id id) { return live(id); }));
}

void DialogsController::showModal() {
  // One backdrop at a time: one left behind would swallow every touch of its scene.
  removeModal();
  // modal is already 0 here, so a failed instantiate does not leave the old backdrop's id behind.
  if (GameObject* backdrop = engine().instantiate(kModalTemplate)) modal = backdrop->id();
}

void DialogsController::removeModal() {
  engine().destroy(engine().objectById(modal));
  modal = 0;
}

GameObject* DialogsController::openDialog(const std::string& templatePath, float scale) {
  GameObject* dialog = engine().instantiate(templatePath);
  if (dialog == nullptr) return nullptr;  // the engine logged the missing template
  dialog->setLocalScale({scale, scale, scale});
  addOpenedDialog(dialog);
  return dialog;
}

GameObject* DialogsController::openRewardableDialog(const std::string& plainPath,
                                                    const std::string& rewardedPath,
                                                    const std::string& entrance, float scale) {
  return openDialog(isVideoAvailable(entrance) ? rewardedPath : plainPath, scale);
}

// The named openers end here; those without arguments pass a default OpenerArgs, with both numbers
// 0.
GameObject* DialogsController::open(DialogOpener opener, OpenerArgs args) {
  return DialogOpeners::of(engine()).open(opener, *this, args);
}

GameObject* DialogsController::showSelectCardsDialog() {
  return open(DialogOpener::showSelectCardsDialog);
}

GameObject* DialogsController::showLockedDialog(int level) {
  return open(DialogOpener::showLockedDialog, {level});
}

GameObject* DialogsController::showBuyTicketsDialog() {
  return open(DialogOpener::showBuyTicketsDialog);
}

GameObject* DialogsController::showBuyCoinsDialog() {
  return open(DialogOpener::showBuyCoinsDialog);
}

GameObject* DialogsController::showBuyEnergyDialog() {
  return open(DialogOpener::showBuyEnergyDialog);
}

GameObject* DialogsController::showBuyKeysDialog() {
  return open(DialogOpener::showBuyKeysDialog);
}

GameObject* DialogsController::showFreeCreditsDialog() {
  return open(DialogOpener::showFreeCreditsDialog);
}

// count travels as args.first and type as args.second, so the registered opener must read them in
// that order.
GameObject* DialogsController::ShowGotRewardedDialog(int count, int type) {
  return open(DialogOpener::ShowGotRewardedDialog, {count, type});
}

GameObject* DialogsController::showSettingsDialog() {
  return open(DialogOpener::showSettingsDialog);
}

GameObject* DialogsController::showOfferDialog() {
  return open(DialogOpener::showOfferDialog);
}

GameObject* DialogsController::showStatsDialog() {
  return open(DialogOpener::showStatsDialog);
}

GameObject* DialogsController::showNewLeveDialog() {
  return open(DialogOpener::showNewLeveDialog);
}

GameObject* DialogsController::showBonusDialog() {
  return open(DialogOpener::showBonusDialog);
}

GameObject* DialogsController::showExitDialog(int type) {
  return open(DialogOpener::showExitDialog, {type});
}

GameObject* DialogsController::showNoConnectionDialog() {
  return open(DialogOpener::showNoConnectionDialog);
}

GameObject* DialogsController::showTournamentDialog() {
  return open(DialogOpener::showTournamentDialog);
}

GameObject* DialogsController::showObjectivesDialog() {
  return open(DialogOpener::showObjectivesDialog);
}

GameObject* DialogsController::showCollectionsDialog() {
  return open(DialogOpener::showCollectionsDialog);
}

GameObject* DialogsController::showLeaderboardDialog() {
  return open(DialogOpener::showLeaderboardDialog);
}

GameObject* DialogsController::showInviteFriendsDialog() {
  return open(DialogOpener::showInviteFriendsDialog);
}

GameObject* DialogsController::showAskTicketsDialog() {
  return open(DialogOpener::showAskTicketsDialog);
}

GameObject* DialogsController::showConnectFacebookDialog() {
  return open(DialogOpener::showConnectFacebookDialog);
}

GameObject* DialogsController::showTournamentWinDialog() {
  return open(DialogOpener::showTournamentWinDialog);
}

GameObject* DialogsController::showNewVersionDialog() {
  return open(DialogOpener::showNewVersionDialog);
}

GameObject* DialogsController::showSaveNoticeDialog() {
  return open(DialogOpener::showSaveNoticeDialog);
}

GameObject* DialogsController::showFortuneWheelDialog() {
  return open(DialogOpener::showFortuneWheelDialog);
}

GameObject* DialogsController::showLotoDialog() {
  return open(DialogOpener::showLotoDialog);
}

GameObject* DialogsController::showRoundOverDialog() {
  return open(DialogOpener::showRoundOverDialog);
}

GameObject* DialogsController::showContinueGameDilaog() {
  return open(DialogOpener::showContinueGameDilaog);
}

GameObject* DialogsController::startAnnounce() {
  return open(DialogOpener::startAnnounce);
}

GameObject* DialogsController::goAnnounce() {
  return open(DialogOpener::goAnnounce);
}

GameObject* DialogsController::roundOverAnnounce() {
  return open(DialogOpener::roundOverAnnounce);
}

}  // namespace bingo::dialogs
