/*
 * Keeps one slot per DialogOpener value, holding the function that opens that dialog. add fills a
 * slot, open looks it up and calls it with the manager and arguments, and plain and rewardable
 * make ready functions for the two common cases. A slot may stay empty, which open answers with a
 * log line and nullptr.
 */
#include "dialogs/DialogOpeners.h"

#include <utility>

#include "dialogs/DialogsController.h"
#include "platform/Check.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace bingo::dialogs {
namespace {
// Indexed by the enumerator's value, so the order has to follow DialogOpener. Too many names do
// not compile, but too few would leave empty ones at the end.
constexpr std::array<std::string_view, kDialogOpenerCount> kNames{
    "showSelectCardsDialog",
    "showLockedDialog",
    "showBuyTicketsDialog",
    "showBuyCoinsDialog",
    "showBuyEnergyDialog",
    "showBuyKeysDialog",
    "showFreeCreditsDialog",
    "ShowGotRewardedDialog",
    "showSettingsDialog",
    "showOfferDialog",
    "showStatsDialog",
    "showNewLeveDialog",
    "showBonusDialog",
    "showExitDialog",
    "showNoConnectionDialog",
    "showTournamentDialog",
    "showObjectivesDialog",
    "showCollectionsDialog",
    "showLeaderboardDialog",
    "showInviteFriendsDialog",
    "showAskTicketsDialog",
    "showConnectFacebookDialog",
    "showTournamentWinDialog",
    "showNewVersionDialog",
    "showSaveNoticeDialog",
    "showFortuneWheelDialog",
    "showLotoDialog",
    "showRoundOverDialog",
    "showContinueGameDilaog",
    "startAnnounce",
    "goAnnounce",
    "roundOverAnnounce",
};

std::size_t index(DialogOpener opener) {
  return static_cast<std::size_t>(opener);
}
}  // namespace

std::string_view openerName(DialogOpener opener) {
  return kNames[index(opener)];
}

DialogOpeners& DialogOpeners::of(platform::Engine& engine) {
  return engine.extension<DialogOpeners>();
}

void DialogOpeners::add(DialogOpener opener, OpenerFn open) {
  OpenerFn& slot = openers_[index(opener)];
  // On a second definition the check fails and the first function stays in place.
  if (!BINGO_CHECK(!slot, std::string(openerName(opener)) + " is defined twice")) return;
  slot = std::move(open);
}

bool DialogOpeners::has(DialogOpener opener) const {
  return static_cast<bool>(openers_[index(opener)]);
}

platform::GameObject* DialogOpeners::open(DialogOpener opener, DialogsController& manager,
                                          const OpenerArgs& args) const {
  const OpenerFn& fn = openers_[index(opener)];
  if (!fn) {
    platform::Log::line(std::string(openerName(opener)) + ": no such dialog in this game yet");
    return nullptr;
  }
  return fn(manager, args);
}

OpenerFn DialogOpeners::plain(std::string templatePath) {
  // The path is stored in the function, but dialogsScale is read from the manager at each opening,
  // so a later change of scale takes effect.
  return [path = std::move(templatePath)](DialogsController& manager, const OpenerArgs&) {
    return manager.openDialog(path, manager.dialogsScale);
  };
}

OpenerFn DialogOpeners::rewardable(std::string plainPath, std::string rewardedPath,
                                   std::string entrance) {
  return [plain = std::move(plainPath), rewarded = std::move(rewardedPath),
          entrance = std::move(entrance)](DialogsController& manager, const OpenerArgs&) {
    // Both templates and the entrance are handed over; choosing between them is left to the
    // manager.
    return manager.openRewardableDialog(plain, rewarded, entrance, manager.dialogsScale);
  };
}

}  // namespace bingo::dialogs
