// The bar's buttons as a player meets them: each one shown opens its dialog with a sound,
// and a button whose screen is not in the game yet is not there to be tapped.
#include <gtest/gtest.h>

#include <string>

#include "LobbyFixture.h"
#include "dialogs/DialogOpeners.h"
#include "lobby/MainMenuUIController.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"

namespace bingo::lobby {
namespace {

using dialogs::DialogOpener;
using dialogs::DialogOpeners;

class HudButtons : public testing::LobbyFixture {
 protected:
  ~HudButtons() override {
    MainMenuUIController::onTournamentPressed.remove(this);
    MainMenuUIController::onDailyBonusPressed.remove(this);
  }
  static MainMenuUIController& hud() { return *MainMenuUIController::instance(); }
  static bool tappable(const platform::Button* b) {
    return b != nullptr && b->gameObject().activeInHierarchy() && b->enabled();
  }
  // A stand-in for a screen still to come: counts its openings.
  void fakeScreen(DialogOpener opener, int& opened) {
    DialogOpeners::of(engine()).add(opener, [&opened](auto&, const auto&) {
      ++opened;
      return &MainMenuUIController::instance()->gameObject();
    });
  }
};

TEST_F(HudButtons, EveryShownButtonOpensItsDialogAndNoneWaitsForAMissingScreen) {
  const auto features = MainMenuUIController::features();
  for (const char* scene : {"MainMenu", "SelectCardsScene"}) {
    int tapped = 0;
    for (std::size_t i = 0; i < features.size(); ++i) {
      // A fresh game for each: the bonus dialog does not close on the back key.
      startGame(platform::VideoMode::Ready);
      if (std::string(scene) != "MainMenu") arrive(scene);
      seconds(3.05);  // the free credits button follows the video
      const MainMenuUIController::Feature& f = features[i];
      SCOPED_TRACE(std::string(scene) + " " + std::string(dialogs::openerName(f.opener)));
      platform::Button* b = hud().*f.button;
      // The badge, the four shops and the settings are in every layout.
      if (i < 6) {
        ASSERT_NE(b, nullptr);
      }
      if (b == nullptr) continue;
      const bool built = DialogOpeners::of(engine()).has(f.opener);
      ASSERT_EQ(tappable(b), built);
      if (!built) continue;
      engine().audio().takePlayed();
      tap(b);
      ++tapped;
      seconds(1);
      EXPECT_NE(topDialog(), "");
      EXPECT_FALSE(engine().audio().takePlayed().empty()) << "a tap that opens is heard";
    }
    // The shops, the settings and the free tickets; the bonus in the lobby.
    EXPECT_EQ(tapped, std::string(scene) == "MainMenu" ? 7 : 6) << scene;
  }
}

TEST_F(HudButtons, TheBadgeShowsThePictureAndLevelAndOpensTheStatisticsOnceTheyExist) {
  data().curLevel = 7;
  for (const char* scene : {"MainMenu", "SelectCardsScene"}) {
    SCOPED_TRACE(scene);
    arrive(scene);
    ASSERT_NE(hud().avatarSprite, nullptr);
    EXPECT_TRUE(hud().avatarSprite->gameObject().activeInHierarchy());
    EXPECT_EQ(hud().avatarSprite->spriteName(), "avatars/default");
    EXPECT_EQ(hud().levelLabel->text(), "7");
    EXPECT_FALSE(tappable(hud().playerButton)) << "no statistics in the game yet";
  }
  int opened = 0;
  fakeScreen(DialogOpener::showStatsDialog, opened);
  arrive("MainMenu");
  ASSERT_TRUE(tappable(hud().playerButton));
  tap(hud().playerButton);
  EXPECT_EQ(opened, 1);
}

// A tournament button as its screen will add it to the bar.
TEST_F(HudButtons, TheTournamentIsLockedBelowLevelFourAndItsEventComesBeforeItsDialog) {
  int opened = 0;
  bool raised = false;
  bool raisedFirst = false;
  DialogOpeners::of(engine()).add(DialogOpener::showTournamentDialog, [&](auto&, const auto&) {
    ++opened;
    raisedFirst = raised;
    return &hud().gameObject();
  });
  MainMenuUIController::onTournamentPressed.add(this, [&] { raised = true; });
  platform::GameObject& bar = hud().gameObject();
  bar.setActive(false);
  auto* button = platform::kit::object(engine(), &bar, "tournamentButton", {0, -2.5f, -2})
                     ->addComponent<platform::Button>(1.5f, 1.5f);
  hud().tournamentButton = button;
  bar.setActive(true);

  data().curLevel = 3;
  tap(button);
  seconds(1);
  EXPECT_EQ(topDialog(), "lockedDialog(Clone)");
  EXPECT_FALSE(raised);
  EXPECT_EQ(opened, 0);
  back();
  seconds(1);

  data().curLevel = 4;
  tap(button);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(raisedFirst);
}

TEST_F(HudButtons, TheDailyBonusEventComesBeforeItsDialog) {
  bool dialogFirst = true;
  MainMenuUIController::onDailyBonusPressed.add(this, [&] { dialogFirst = topDialog() != ""; });
  tap(hud().specialBonusButton);
  EXPECT_FALSE(dialogFirst);
  EXPECT_EQ(topDialog(), "bonusDialog(Clone)");
}

}  // namespace
}  // namespace bingo::lobby
