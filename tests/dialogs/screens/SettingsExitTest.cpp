/*
 * Drives the settings, exit, no-connection and new-version dialogs by taps and the back key. The
 * settings tests follow one press through the profile or options, the stored preference, the
 * sprite or label, and the audio and tween systems. The other tests look at what a button leaves
 * behind: the scene name, the quit request, the number of open dialogs or a logged link.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreensFixture.h"
#include "data/GameDataController.h"
#include "data/PlayerOptions.h"
#include "dialogs/screens/ExitDialog.h"
#include "dialogs/screens/SettingsDialog.h"
#include "platform/Engine.h"
#include "services/Settings.h"

namespace bingo::dialogs {
namespace {

using Screens = testing::ScreensFixture;

TEST_F(Screens, SettingsShowEachSwitchAndAPressFlipsAndStoresIt) {
  // Set before the dialog opens, so that the first sprites show both states and prove that they
  // are read from the profile.
  data->setMusicOn(false);
  platform::GameObject* dialog = settled(manager->showSettingsDialog());
  EXPECT_EQ(spriteOf(dialog, "firstButton"), SettingsDialog::kOffSprite);
  EXPECT_EQ(spriteOf(dialog, "secondButton"), SettingsDialog::kOnSprite);
  EXPECT_EQ(spriteOf(dialog, "thirdButton"), SettingsDialog::kOnSprite);

  struct Case {
    const char* button;
    const char* key;
    // A pointer to member lets one loop read the three separate bool fields.
    bool data::GameDataController::*field;
  };
  const Case cases[] = {{"firstButton", "musicOn", &data::GameDataController::musicOn},
                        {"secondButton", "soundsOn", &data::GameDataController::soundsOn},
                        {"thirdButton", "voiceOn", &data::GameDataController::voiceOn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const bool was = data->*c.field;
    tap(dialog, c.button);
    EXPECT_EQ(data->*c.field, !was);
    // Music starts off, so its first press stores 1 and its second 0; the other two start on and
    // go the other way round.
    EXPECT_EQ(engine().prefs().getInt(c.key), was ? 0 : 1);
    EXPECT_EQ(spriteOf(dialog, c.button),
              was ? SettingsDialog::kOffSprite : SettingsDialog::kOnSprite);
    tap(dialog, c.button);
    EXPECT_EQ(data->*c.field, was) << "two presses leave it as it was";
    EXPECT_EQ(engine().prefs().getInt(c.key), was ? 1 : 0);
    EXPECT_EQ(spriteOf(dialog, c.button),
              was ? SettingsDialog::kOnSprite : SettingsDialog::kOffSprite);
  }
}

TEST_F(Screens, SettingsOptionsAndVolumesAreStoredAndTakeEffectAtOnce) {
  platform::GameObject* dialog = settled(manager->showSettingsDialog());
  // Off by default: the game's usual look.
  for (const char* option : {"colourBlindDaubs", "largeNumbers", "captions", "reducedMotion"}) {
    SCOPED_TRACE(option);
    EXPECT_EQ(spriteOf(dialog, option), SettingsDialog::kOffSprite);
    tap(dialog, option);
    EXPECT_EQ(engine().prefs().getInt(option), 1);
    EXPECT_EQ(spriteOf(dialog, option), SettingsDialog::kOnSprite);
  }
  // The presses must reach the live options and the tweens without the dialog being closed first.
  EXPECT_TRUE(data::Options::current().colourBlindDaubs);
  EXPECT_TRUE(data::Options::current().captions);
  EXPECT_TRUE(engine().tweens().reducedMotion());

  EXPECT_EQ(labelText(dialog, "secondButtonVolumeLabel"), "100%");
  tap(dialog, "secondButtonVolumeUp");  // already full: nothing changes
  // Asks for the key itself, since reading a value could not tell a stored 100 from one that was
  // never written.
  EXPECT_FALSE(engine().prefs().hasKey("effectsVolume"));
  // Three steps of 10 take 100 to 70. The preference holds the percentage, while the audio group
  // gets the fraction 0.7.
  for (int i = 0; i < 3; ++i) tap(dialog, "secondButtonVolumeDown");
  EXPECT_EQ(labelText(dialog, "secondButtonVolumeLabel"), "70%");
  EXPECT_EQ(engine().prefs().getInt("effectsVolume"), 70);
  EXPECT_FLOAT_EQ(engine().audio().groupVolume(platform::SoundGroup::Effects), 0.7f);
  // The music group must not move with the effects group.
  EXPECT_FLOAT_EQ(engine().audio().groupVolume(platform::SoundGroup::Music), 1.0f);
  // Ten presses reach 0 from 100; the two extra ones show that the volume stops there and does not
  // go negative.
  for (int i = 0; i < 12; ++i) tap(dialog, "firstButtonVolumeDown");
  EXPECT_EQ(labelText(dialog, "firstButtonVolumeLabel"), "0%");
  EXPECT_EQ(engine().prefs().getInt("musicVolume"), 0);

  tap(dialog, "reducedMotion");
  EXPECT_FALSE(engine().tweens().reducedMotion());
  EXPECT_EQ(engine().prefs().getInt("reducedMotion"), 0);
}

TEST_F(Screens, SettingsSpritesExist) {
  for (const char* sprite : {SettingsDialog::kOnSprite, SettingsDialog::kOffSprite}) {
    // Measures the sprite itself, because the other tests compare only its name.
    EXPECT_EQ(engine().resources().spriteSize(sprite).x, 1.6f) << sprite;
  }
}

TEST_F(Screens, ExitDialogTextsFollowItsType) {
  struct Case {
    int type;
    const char* title;
    const char* text;
    const char* ok;
  };
  const Case cases[] = {
      {1, "Quit the game?", "Are you sure you want to quit the game?", "Quit"},
      {2, "Game in progress", "Are you sure you want to leave this room?", "Leave"},
      {3, "Are you sure?", "Do you want to go on?", "OK"},  // the template's own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The texts are read before a frame has run, so they must be set by the time this call
    // returns. Nothing is tapped, so the dialog need not slide into place.
    platform::GameObject* dialog = manager->showExitDialog(c.type);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog, "ribbon/title"), c.title);
    EXPECT_EQ(labelText(dialog, "textLabel"), c.text);
    EXPECT_EQ(labelText(dialog, "okButton"), c.ok);
    manager->destoyOpenedDialog();
    frames(1);
  }
}

TEST_F(Screens, LeavingTheRoomGoesToCardSelection) {
  platform::GameObject* dialog = settled(manager->showExitDialog(ExitDialog::kLeaveRoom));
  tap(dialog, "okButton");
  // The two frames that a tap runs are enough for the scene change to have happened.
  EXPECT_EQ(engine().sceneName(), "SelectCardsScene");
  EXPECT_EQ(manager->getOpenedDialogsCount(), 0);
  EXPECT_EQ(manager->modal, 0u) << "the stack is empty, so its backdrop went too";
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(Screens, QuittingAsksTheApplicationToEnd) {
  tap(settled(manager->showExitDialog(ExitDialog::kQuitGame)), "okButton");
  // Only a request is recorded, so the test can go on and check that the scene is unchanged and
  // the dialog is gone.
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(engine().sceneName(), "Lobby");
  EXPECT_EQ(manager->getOpenedDialogsCount(), 0);
}

TEST_F(Screens, NoConnectionIgnoresTheBackKeyAndRestartsAtTheSplash) {
  platform::GameObject* dialog = settled(manager->showNoConnectionDialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->find("closeButton")->activeSelf()) << "OK is the only way on";
  engine().input().queueBack();
  // A full second, so that a dialog that had begun to close would be gone by the check.
  seconds(1.0);
  EXPECT_EQ(topName(), "noConnectionDialog(Clone)");
  tap(dialog, "okButton");
  EXPECT_EQ(engine().sceneName(), "SplashScene");
  EXPECT_EQ(manager->getOpenedDialogsCount(), 0);
}

TEST_F(Screens, UpdateOpensTheStorePageAndTheDialogStays) {
  const services::Settings& settings = services::Settings::global();
  platform::GameObject* dialog = settled(manager->showNewVersionDialog());
  for (const bool amazon : {false, true}) {
    SCOPED_TRACE(amazon ? "amazon" : "android");
    // Changed while the dialog is open: the link has to be chosen at the press, not when the
    // dialog was made.
    data->isAmazon = amazon;
    // Drops the lines logged so far, so that the count below covers this tap alone.
    platform::Log::takeRecent();
    tap(dialog, "updateButton");
    const auto lines = platform::Log::takeRecent();
    const std::string link = amazon ? settings.amazonStoreLink : settings.storeLink;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Opening link " + link), 1);
  }
  seconds(1.0);
  EXPECT_EQ(topName(), "newVersionDialog(Clone)");
}

}  // namespace
}  // namespace bingo::dialogs
