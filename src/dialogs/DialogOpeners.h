#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace bingo::platform {
class Engine;
class GameObject;
}  // namespace bingo::platform

namespace bingo::dialogs {

class DialogsController;

// The manager's named openers. Each library fills in the ones for its own dialogs when it
// is wired; the manager resolves its openers here, so it never needs the libraries above.
enum class DialogOpener : std::size_t {
  showSelectCardsDialog,
  showLockedDialog,
  showBuyTicketsDialog,
  showBuyCoinsDialog,
  showBuyEnergyDialog,
  showBuyKeysDialog,
  showFreeCreditsDialog,
  ShowGotRewardedDialog,
  showSettingsDialog,
  showOfferDialog,
  showStatsDialog,
  showNewLeveDialog,
  showBonusDialog,
  showExitDialog,
  showNoConnectionDialog,
  showTournamentDialog,
  showObjectivesDialog,
  showCollectionsDialog,
  showLeaderboardDialog,
  showInviteFriendsDialog,
  showAskTicketsDialog,
  showConnectFacebookDialog,
  showTournamentWinDialog,
  showNewVersionDialog,
  showSaveNoticeDialog,
  showFortuneWheelDialog,
  showLotoDialog,
  showRoundOverDialog,
  showContinueGameDilaog,
  startAnnounce,
  goAnnounce,
  roundOverAnnounce,
};
inline constexpr std::size_t kDialogOpenerCount =
    static_cast<std::size_t>(DialogOpener::roundOverAnnounce) + 1;

// The opener's name as callers write it ("showLockedDialog").
[[nodiscard]] std::string_view openerName(DialogOpener opener);

// The opener's arguments, in the order of its parameters (a level, a count and kind ...).
struct OpenerArgs {
  int first = 0;
  int second = 0;
};

// Opens the dialog and gives it, or nullptr when it could not open.
using OpenerFn = std::function<platform::GameObject*(DialogsController&, const OpenerArgs&)>;

class DialogOpeners {
 public:
  // The registry of this engine.
  [[nodiscard]] static DialogOpeners& of(platform::Engine& engine);

  // One definition per opener: a second one is a wiring mistake.
  void add(DialogOpener opener, OpenerFn open);
  [[nodiscard]] bool has(DialogOpener opener) const;
  // Runs the opener; one log line and nullptr when no library defined it.
  platform::GameObject* open(DialogOpener opener, DialogsController& manager,
                             const OpenerArgs& args) const;

  // The common shapes: a template at the manager's scale, and a template with a rewarded
  // variant chosen when a video is ready for the entrance.
  [[nodiscard]] static OpenerFn plain(std::string templatePath);
  [[nodiscard]] static OpenerFn rewardable(std::string plainPath, std::string rewardedPath,
                                           std::string entrance);

 private:
  std::array<OpenerFn, kDialogOpenerCount> openers_{};
};

}  // namespace bingo::dialogs
