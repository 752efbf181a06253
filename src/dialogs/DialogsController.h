#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/DialogOpeners.h"
#include "platform/Behaviour.h"
#include "platform/Event.h"
#include "platform/GameObject.h"

namespace bingo::dialogs {

// The one manager of the pop-up stack: opens dialogs from their templates, keeps the
// newest one shown and the rest parked off screen, owns the modal backdrop and closes
// the top dialog on the back key. It lives for the whole run; the dialogs themselves
// belong to the scene that opened them, so the stack keeps object ids, not pointers.
class DialogsController : public platform::Behaviour {
 public:
  [[nodiscard]] static DialogsController* instance();

  [[nodiscard]] float layerOrder() const { return layerOrder_; }
  void setLayerOrder(float z) { layerOrder_ = z; }

  float dialogsScale = 0.8f;
  // The backdrop under the open dialogs (0 when there is none).
  platform::GameObject::Id modal = 0;
  // Oldest first; the last entry is the top dialog, the only one shown.
  std::vector<platform::GameObject::Id> openedDialogs;

  static platform::Event OnObjectivesDialogClosed;

  // Asked by the openers of dialogs that have a rewarded variant (the engine's
  // isVideoAvailable hook); no answer means no video.
  [[nodiscard]] bool isVideoAvailable(const std::string& entrance) const;

  // Stack operations.
  void addOpenedDialog(platform::GameObject* dialog);
  void removeOpenedDialog(platform::GameObject* dialog);
  void removeAllOpenedDialogs();
  void destoyOpenedDialog();
  [[nodiscard]] int getOpenedDialogsCount() const;
  void showModal();
  void removeModal();
  void hideDialog(platform::GameObject* dialog);
  void disableDialog();

  // The top dialog, or nullptr when none is open.
  [[nodiscard]] platform::GameObject* topDialog() const;

  // Instantiates a dialog template at a uniform scale and puts it on the stack; a
  // missing template logs one line and gives nullptr. Every opener goes through it.
  platform::GameObject* openDialog(const std::string& templatePath, float scale);
  // The rewarded template when a video is available for the entrance, the plain one
  // otherwise.
  platform::GameObject* openRewardableDialog(const std::string& plainPath,
                                             const std::string& rewardedPath,
                                             const std::string& entrance, float scale);

  // The game's named openers. Each looks its dialog up in the engine's DialogOpeners,
  // which the library of that dialog fills when it is wired; one that no library defined
  // logs one line. All return the new dialog, or nullptr when it could not open.
  platform::GameObject* showSelectCardsDialog();
  platform::GameObject* showLockedDialog(int level);
  platform::GameObject* showBuyTicketsDialog();
  platform::GameObject* showBuyCoinsDialog();
  platform::GameObject* showBuyEnergyDialog();
  platform::GameObject* showBuyKeysDialog();
  platform::GameObject* showFreeCreditsDialog();
  platform::GameObject* ShowGotRewardedDialog(int count, int type);
  platform::GameObject* showSettingsDialog();
  platform::GameObject* showOfferDialog();
  platform::GameObject* showStatsDialog();
  platform::GameObject* showNewLeveDialog();
  platform::GameObject* showBonusDialog();
  platform::GameObject* showExitDialog(int type);
  platform::GameObject* showNoConnectionDialog();
  platform::GameObject* showTournamentDialog();
  platform::GameObject* showObjectivesDialog();
  platform::GameObject* showCollectionsDialog();
  platform::GameObject* showLeaderboardDialog();
  platform::GameObject* showInviteFriendsDialog();
  platform::GameObject* showAskTicketsDialog();
  platform::GameObject* showConnectFacebookDialog();
  platform::GameObject* showTournamentWinDialog();
  platform::GameObject* showNewVersionDialog();
  // The next notice about the saves (a file set aside, saving failing); nothing when
  // none is waiting.
  platform::GameObject* showSaveNoticeDialog();
  platform::GameObject* showFortuneWheelDialog();
  platform::GameObject* showLotoDialog();
  platform::GameObject* showRoundOverDialog();
  // The round's continue offer and announcements (the announcements do not go on the
  // stack).
  platform::GameObject* showContinueGameDilaog();
  platform::GameObject* startAnnounce();
  platform::GameObject* goAnnounce();
  platform::GameObject* roundOverAnnounce();

 protected:
  void awake() override;
  void onDestroy() override;
  void update(float dt) override;

 private:
  platform::GameObject* open(DialogOpener opener, OpenerArgs args = {});
  // Forgets dialogs that went with their scene without leaving the stack.
  void prune();
  [[nodiscard]] platform::GameObject* live(platform::GameObject::Id id) const;

  float layerOrder_ = -7.0f;
  // The dialog added last and the frame it came in: a back release is acted on once,
  // so a dialog a scene opened for that same release stays open.
  platform::GameObject::Id lastAdded_ = 0;
  std::uint64_t lastAddedFrame_ = 0;
};

}  // namespace bingo::dialogs
