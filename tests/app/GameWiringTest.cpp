/*
 * Wires the complete game on a headless engine, then checks what the wiring registered and how the
 * dialogs controller answers. The fixture builds the engine and the rewarded video, hands both to
 * wireGame and takes them down in a set order. The first test compares the registered template
 * paths with the libraries' constants and needs no scene loaded. The second walks from the splash
 * scene to the lobby and runs a table of openers against the controller. Log lines are part of the
 * result there, so the log is emptied between cases.
 */
#include "app/GameWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "clips/ClipTemplates.h"
#include "data/GameDataController.h"
#include "dialogs/DialogOpeners.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogsController.h"
#include "dialogs/screens/DialogScreens.h"
#include "lobby/RoomMapTemplates.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/RewardedVideo.h"
#include "rewards/RewardTemplates.h"
#include "round/RoundTemplates.h"

namespace bingo::app {
namespace {
using dialogs::DialogOpener;
using dialogs::DialogsController;
using platform::GameObject;

constexpr double kFrame = 1.0 / 60.0;

// The whole game wired as main() wires it, arrived in the lobby.
class WiredGame : public ::testing::Test {
 protected:
  // The video is built on the engine and wireGame takes both, so the three steps cannot change
  // places. The fixed seed keeps the engine's random numbers the same from run to run.
  WiredGame() {
    platform::Log::setEchoToStderr(false);
    platform::EngineConfig config;
    config.seed = 1;
    config.assetDir = BINGO_TEST_ASSETS;
    engine_ =
        std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    video_ = std::make_unique<platform::RewardedVideo>(*engine_, platform::VideoMode::None);
    wireGame(*engine_, *video_, platform::StoreMode::Sandbox);
  }
  ~WiredGame() override {
    // The engine goes first, while the video handed to the wiring still exists. Left to the
    // members' own order it would be the other way round, since video_ is declared last and would
    // be destroyed first.
    engine_.reset();
    video_.reset();
    platform::Log::setEchoToStderr(true);
  }

  // Asks for the splash scene, applies the load at once, then steps until the game itself has
  // moved on to the lobby. The 600 frames are a limit of 10 s of game time, so a splash that never
  // ends fails the check below instead of hanging. It returns void because ASSERT_EQ needs that.
  void arriveInLobby() {
    engine_->loadScene("SplashScene");
    engine_->applyPendingSceneLoad();
    for (int i = 0; i < 600 && engine_->sceneName() != "MainMenu"; ++i) engine_->step(kFrame);
    ASSERT_EQ(engine_->sceneName(), "MainMenu");
    engine_->step(kFrame);
  }

  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::RewardedVideo> video_;
};

// Checks both directions: a constant without a template fails in the loop, which names the path,
// and a template without a constant fails in the comparison of the sets.
TEST_F(WiredGame, EveryTemplateConstantResolvesAndNoOtherTemplateIsRegistered) {
  std::set<std::string> constants;
  // A generic lambda, so that lists of different types and lengths can go into the one set.
  const auto add = [&constants](const auto& list) { constants.insert(list.begin(), list.end()); };
  add(clips::kClipTemplates);
  add(dialogs::kDialogTemplates);
  add(dialogs::kDialogScreenTemplates);
  add(rewards::kRewardTemplates);
  add(lobby::kRoomMapTemplates);
  add(round::kRoundTemplates);
  for (const std::string& path : constants) EXPECT_TRUE(engine_->hasTemplate(path)) << path;
  const std::vector<std::string> registered = engine_->templatePaths();
  // The registered paths go through a set as well, so neither their order nor a repeated path
  // affects the comparison.
  EXPECT_EQ(std::set<std::string>(registered.begin(), registered.end()), constants)
      << "a template registered under a path that is no library's constant";
  for (const char* scene : {"SplashScene", "MainMenu", "SelectCardsScene", "GameplayScene"}) {
    EXPECT_TRUE(engine_->hasScene(scene)) << scene;
  }
}

// One row of the table: the opener's id, the call that uses it, and the name of the object
// expected back. std::function takes both a plain member function pointer and a lambda, which is
// used where the opener needs arguments or some preparation.
struct OpenerCase {
  DialogOpener opener;
  std::function<GameObject*(DialogsController&)> open;
  // The dialog it opens, or nullptr for a screen this game does not have yet.
  const char* opens;
};

TEST_F(WiredGame, EveryOpenerOpensItsDialogAndTheMissingOnesAreListed) {
  using C = DialogsController;
  // The expected names end in "(Clone)" because the dialogs are instances of templates. Three
  // openers, startAnnounce, goAnnounce and roundOverAnnounce, share one announce dialog.
  const std::vector<OpenerCase> cases{
      // The screens of the game.
      {DialogOpener::showLockedDialog, [](C& c) { return c.showLockedDialog(4); },
       "lockedDialog(Clone)"},
      {DialogOpener::showBuyTicketsDialog, &C::showBuyTicketsDialog, "buyTicketsDialog(Clone)"},
      {DialogOpener::showBuyCoinsDialog, &C::showBuyCoinsDialog, "buyCoinsDialog(Clone)"},
      {DialogOpener::showBuyEnergyDialog, &C::showBuyEnergyDialog, "buyEnergyDialog(Clone)"},
      {DialogOpener::showBuyKeysDialog, &C::showBuyKeysDialog, "buyKeysDialog(Clone)"},
      {DialogOpener::ShowGotRewardedDialog, [](C& c) { return c.ShowGotRewardedDialog(5, 1); },
       "gotRewarded(Clone)"},
      {DialogOpener::showSettingsDialog, &C::showSettingsDialog, "settingsDialog(Clone)"},
      {DialogOpener::showOfferDialog, &C::showOfferDialog, "offerDialog(Clone)"},
      {DialogOpener::showExitDialog, [](C& c) { return c.showExitDialog(1); }, "exitDialog(Clone)"},
      {DialogOpener::showNoConnectionDialog, &C::showNoConnectionDialog,
       "noConnectionDialog(Clone)"},
      {DialogOpener::showNewVersionDialog, &C::showNewVersionDialog, "newVersionDialog(Clone)"},
      {DialogOpener::showSaveNoticeDialog,
       [](C& c) {
         // The notice is raised inside the case, just before its dialog is opened, so no other row
         // runs with it pending beforehand. ENOSPC is the system's error for a full disk.
         data::GameDataController::instance()->saveNotices().raise(
             data::notices::saveFailed(ENOSPC, "/data"));
         return c.showSaveNoticeDialog();
       },
       "saveNoticeDialog(Clone)"},
      {DialogOpener::showNewLeveDialog, &C::showNewLeveDialog, "newLevel(Clone)"},
      {DialogOpener::showBonusDialog, &C::showBonusDialog, "bonusDialog(Clone)"},
      {DialogOpener::showRoundOverDialog, &C::showRoundOverDialog, "roundOverDialog(Clone)"},
      {DialogOpener::showContinueGameDilaog, &C::showContinueGameDilaog,
       "continueGameDialog(Clone)"},
      {DialogOpener::startAnnounce, &C::startAnnounce, "announce(Clone)"},
      {DialogOpener::showFreeCreditsDialog, &C::showFreeCreditsDialog, "freeCreditsDialog(Clone)"},
      {DialogOpener::goAnnounce, &C::goAnnounce, "announce(Clone)"},
      {DialogOpener::roundOverAnnounce, &C::roundOverAnnounce, "announce(Clone)"},
      // Not built yet: the card choice is a part of its scene, the rest are to come.
      {DialogOpener::showSelectCardsDialog, &C::showSelectCardsDialog, nullptr},
      {DialogOpener::showStatsDialog, &C::showStatsDialog, nullptr},
      {DialogOpener::showTournamentDialog, &C::showTournamentDialog, nullptr},
      {DialogOpener::showObjectivesDialog, &C::showObjectivesDialog, nullptr},
      {DialogOpener::showCollectionsDialog, &C::showCollectionsDialog, nullptr},
      {DialogOpener::showLeaderboardDialog, &C::showLeaderboardDialog, nullptr},
      {DialogOpener::showInviteFriendsDialog, &C::showInviteFriendsDialog, nullptr},
      {DialogOpener::showAskTicketsDialog, &C::showAskTicketsDialog, nullptr},
      {DialogOpener::showConnectFacebookDialog, &C::showConnectFacebookDialog, nullptr},
      {DialogOpener::showTournamentWinDialog, &C::showTournamentWinDialog, nullptr},
      {DialogOpener::showFortuneWheelDialog, &C::showFortuneWheelDialog, nullptr},
      {DialogOpener::showLotoDialog, &C::showLotoDialog, nullptr},
  };
  // A set counts an opener listed twice once, so a duplicate row cannot hide a missing one. When
  // an opener is added and the count grows, this fails until the table has a row for it.
  std::set<DialogOpener> listed;
  for (const OpenerCase& c : cases) listed.insert(c.opener);
  EXPECT_EQ(listed.size(), dialogs::kDialogOpenerCount) << "an opener missing from this list";

  // The controller is fetched after the walk to the lobby. The log is then emptied, so that lines
  // from the wiring and the scene loads are not taken for those of the first case.
  arriveInLobby();
  DialogsController& manager = *DialogsController::instance();
  const dialogs::DialogOpeners& openers = dialogs::DialogOpeners::of(*engine_);
  (void)platform::Log::takeRecent();
  for (const OpenerCase& c : cases) {
    const std::string name(dialogs::openerName(c.opener));
    SCOPED_TRACE(name);
    // The registry and the table must agree on which dialogs exist, before the opener is even
    // called.
    EXPECT_EQ(openers.has(c.opener), c.opens != nullptr);
    GameObject* dialog = c.open(manager);
    if (c.opens == nullptr) {
      EXPECT_EQ(dialog, nullptr);
      // The whole log is compared, so an opener without a dialog must write exactly this one line,
      // beginning with its own name. Nothing was opened, so the case skips the clean-up below.
      EXPECT_EQ(platform::Log::takeRecent(),
                std::vector<std::string>{name + ": no such dialog in this game yet"});
      continue;
    }
    // An ASSERT, because the next line reads the dialog's name through the pointer.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->name(), c.opens);
    // The dialog is destroyed, the controller is told, and a frame runs before the next case, so
    // that one dialog does not stand in the way of the next. Whatever was logged meanwhile is
    // thrown away.
    engine_->destroy(dialog);
    manager.destoyOpenedDialog();
    engine_->step(kFrame);
    (void)platform::Log::takeRecent();
  }
}

}  // namespace
}  // namespace bingo::app
