// Where the player goes after a round, and what the back key does in each scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LobbyFixture.h"
#include "platform/Label.h"

namespace bingo::lobby {
namespace {

using Flow = testing::LobbyFixture;
using testing::textsUnder;

std::string labelText(platform::GameObject* object, const std::string& path) {
  platform::GameObject* found = object->find(path);
  if (found == nullptr) return "(missing " + path + ")";
  const auto* label = found->getComponent<platform::Label>();
  return label != nullptr ? label->text() : "(no label)";
}

bool hasText(const platform::GameObject* object, const std::string& text) {
  if (object == nullptr) return false;
  const auto texts = textsUnder(*object);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Until the crates dialog exists a round with crates shows its results at once too; the
// results' OK clears the round's crates either way.
TEST_F(Flow, AfterARoundTheResultsComeFirstAndOkClearsTheLedger) {
  for (int crates : {2, 0}) {
    SCOPED_TRACE(crates);
    arriveAfterRound(crates);
    EXPECT_TRUE(shown("roundOverDialog(Clone)"));
    EXPECT_FALSE(shown("selectCardsDialog"));
    confirmResults();
    EXPECT_EQ(data().roundCratesCount, 0);
    EXPECT_FALSE(data().roundCompleted);
    EXPECT_EQ(scene(), "SelectCardsScene");
    EXPECT_FALSE(shown("roundOverDialog(Clone)"));
    EXPECT_TRUE(shown("selectCardsDialog"));
  }
}

// A win and a loss read differently, and the counters run up to what the round brought.
TEST_F(Flow, TheResultsHeadlineFitsTheRoundAndTheCountersCountUp) {
  for (int bingos : {0, 1, 3}) {
    SCOPED_TRACE(bingos);
    data().roundBingosCount = bingos;
    data().roundCoinsCount = 40;
    arriveAfterRound(0, 7);
    platform::GameObject* results = root("roundOverDialog(Clone)");
    ASSERT_NE(results, nullptr);
    const std::string headline = labelText(results, "headlineLabel");
    EXPECT_EQ(headline.rfind("Bingo!", 0) == 0, bingos > 0) << headline;
    if (bingos == 3) {
      EXPECT_NE(headline.find("3 bingos"), std::string::npos) << headline;
    }
    EXPECT_LT(std::stoi(labelText(results, "coinsSlot/coinsLabel")), 5);
    seconds(0.45);
    const int halfway = std::stoi(labelText(results, "coinsSlot/coinsLabel"));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 40);
    seconds(0.6);
    EXPECT_EQ(labelText(results, "coinsSlot/coinsLabel"), "40");
    EXPECT_EQ(labelText(results, "expSlot/expLabel"), "7");
    EXPECT_EQ(labelText(results, "keysSlot/keysLabel"), "0");
    confirmResults();
    EXPECT_EQ(data().roundBingosCount, 0);
  }
}

TEST_F(Flow, ArrivingFromTheLobbyShowsTheCardChoiceOnly) {
  const int games = data().getTotalGames();
  arrive("SelectCardsScene");
  seconds(5);
  EXPECT_TRUE(shown("selectCardsDialog"));
  EXPECT_FALSE(shown("roundOverDialog(Clone)"));
  EXPECT_EQ(data().getTotalGames(), games) << "the hidden results must not count a round";
}

// Results confirmed without a level gain: at level 4 or above the lobby opens once per
// installation, and from then on the card choice stays.
TEST_F(Flow, ResultsWithoutALevelGainGoToTheLobbyOnceAtLevelFour) {
  struct Case {
    const char* name;
    int exp;
    bool keyStored;
    const char* firstScene;
    bool keyAfter;
  };
  const Case cases[] = {
      {"level 5, fresh install", 200, false, "MainMenu", true},
      {"level 4, fresh install", 86, false, "MainMenu", true},
      {"level 5, been back once", 200, true, "SelectCardsScene", true},
      {"level 3", 85, false, "SelectCardsScene", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().prefs().deleteKey(data::PrefKeys::kGoToMainMenu);
    if (c.keyStored) engine().prefs().setInt(data::PrefKeys::kGoToMainMenu, 1);
    setExperience(c.exp);
    arriveAfterRound();
    confirmResults();
    EXPECT_EQ(scene(), c.firstScene);
    EXPECT_EQ(goToMainMenuStored(), c.keyAfter);
    if (c.keyAfter) {
      EXPECT_EQ(engine().prefs().getInt(data::PrefKeys::kGoToMainMenu), 1);
    }

    // The next round's results always lead back to the card choice.
    arriveAfterRound();
    confirmResults();
    EXPECT_EQ(scene(), "SelectCardsScene");
    EXPECT_TRUE(shown("selectCardsDialog"));
  }
}

// A level gained in the round: the results' OK opens the level-up dialog, its OK the
// bonus dialog (the coins only below level 10), and that dialog's OK sends the player
// to the lobby when a room opened (or once at level 4), otherwise to the card choice.
TEST_F(Flow, ALevelGainedShowsTheLevelUpThenTheBonusThenGoesOn) {
  struct Case {
    const char* name;
    int expBefore;
    int roundExp;
    bool keyStored;
    const char* scene;
    bool keyAfter;
  };
  const Case cases[] = {
      // Level 4 opens a room: the lobby, every time, and the key is left alone.
      {"3 -> 4, a room opens", 80, 10, false, "MainMenu", false},
      {"3 -> 4, a room opens, key stored", 80, 10, true, "MainMenu", true},
      {"4 -> 5, first time", 160, 20, false, "MainMenu", true},
      {"4 -> 5, been back once", 160, 20, true, "SelectCardsScene", true},
      {"2 -> 3", 20, 20, false, "SelectCardsScene", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().prefs().deleteKey(data::PrefKeys::kGoToMainMenu);
    if (c.keyStored) engine().prefs().setInt(data::PrefKeys::kGoToMainMenu, 1);
    setExperience(c.expBefore);
    const int levelBefore = data().curLevel;
    arriveAfterRound(0, c.roundExp);
    confirmResults();
    EXPECT_EQ(data().curLevel, levelBefore + 1);
    ASSERT_EQ(topDialog(), "newLevel(Clone)");
    EXPECT_EQ(labelText(dialogs().topDialog(), "levelLabel"),
              "Level " + std::to_string(levelBefore + 1));
    seconds(1.5);
    EXPECT_EQ(dialogs().topDialog()->find("okButton")->localScale().x, 0) << "OK grows in at 1.8 s";
    seconds(1.0);
    tapInTopDialog("okButton");
    seconds(1.0);
    ASSERT_EQ(topDialog(), "bonusDialog(Clone)");
    const int coins = data().getCoinsCount();
    const int tickets = data().getTicketsCount();
    seconds(6.0);
    EXPECT_EQ(data().getCoinsCount(), coins + 15);
    EXPECT_EQ(data().getTicketsCount(), tickets) << "no tickets below level 10";
    EXPECT_FALSE(data().levelChanged);
    tapInTopDialog("okButton");
    seconds(1.0);
    EXPECT_EQ(scene(), c.scene);
    EXPECT_FALSE(data().newThemeOpened);
    EXPECT_EQ(goToMainMenuStored(), c.keyAfter);
    EXPECT_EQ(dialogs().getOpenedDialogsCount(), 0);
    if (scene() == "SelectCardsScene") {
      EXPECT_TRUE(shown("selectCardsDialog"));
      EXPECT_FALSE(shown("roundOverDialog(Clone)"));
    }
    if (scene() != "SelectCardsScene") arrive("SelectCardsScene");
  }
}

TEST_F(Flow, BackInTheLobbyAsksToQuitUnlessADialogIsOpen) {
  ASSERT_EQ(scene(), "MainMenu");
  ASSERT_NE(dialogs().showSettingsDialog(), nullptr);
  seconds(1);
  back();
  seconds(1);
  EXPECT_EQ(dialogs().getOpenedDialogsCount(), 0) << "the back key closed the settings";
  EXPECT_EQ(root("exitDialog(Clone)"), nullptr);

  back();
  EXPECT_EQ(topDialog(), "exitDialog(Clone)");
  EXPECT_TRUE(hasText(dialogs().topDialog(), "Quit the game?"));
  seconds(1);
  EXPECT_EQ(topDialog(), "exitDialog(Clone)") << "the same release must not close it again";
  // Back again closes it and does not open another.
  back();
  seconds(1);
  EXPECT_EQ(dialogs().getOpenedDialogsCount(), 0);
  EXPECT_EQ(root("exitDialog(Clone)"), nullptr);
  EXPECT_FALSE(engine().quitRequested());

  back();
  seconds(1);
  tapInTopDialog("okButton");
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(Flow, BackInCardSelectionGoesToTheLobbyUnlessADialogIsOpen) {
  arrive("SelectCardsScene");
  ASSERT_NE(dialogs().showSettingsDialog(), nullptr);
  seconds(1);
  back();
  seconds(1);
  EXPECT_EQ(scene(), "SelectCardsScene");
  EXPECT_EQ(dialogs().getOpenedDialogsCount(), 0);

  back();
  EXPECT_EQ(scene(), "MainMenu");
  EXPECT_EQ(dialogs().getOpenedDialogsCount(), 0);
}

TEST_F(Flow, BackDuringTheResultsStaysUntilTheyAreConfirmed) {
  arriveAfterRound(0, 5);
  back();
  EXPECT_EQ(engine().sceneName(), "SelectCardsScene");
  confirmResults();
  EXPECT_EQ(data().getTotalGames(), 1);
  back();
  EXPECT_EQ(engine().sceneName(), "MainMenu");
}

TEST_F(Flow, HomeButtonInCardSelectionGoesToTheLobby) {
  arrive("SelectCardsScene");
  seconds(1);
  tap(*root("hudBar")->find("homeButton"));
  EXPECT_EQ(scene(), "MainMenu");
}

// The back key in a round does nothing for its first five seconds; then it offers to
// leave, and leaving comes back to the card choice, not to the results.
TEST_F(Flow, BackInARoundOffersToLeaveAfterFiveSeconds) {
  arrive("GameplayScene");
  seconds(2);
  back();
  seconds(0.5);
  EXPECT_EQ(dialogs().getOpenedDialogsCount(), 0);
  EXPECT_EQ(scene(), "GameplayScene");

  seconds(2.6);
  back();
  ASSERT_EQ(topDialog(), "exitDialog(Clone)");
  EXPECT_TRUE(hasText(dialogs().topDialog(), "Game in progress"));
  seconds(1);
  tapInTopDialog("okButton");
  EXPECT_EQ(scene(), "SelectCardsScene");
  EXPECT_FALSE(data().roundCompleted);
  frames(1);
  EXPECT_TRUE(shown("selectCardsDialog"));
  EXPECT_FALSE(shown("roundOverDialog(Clone)"));
  EXPECT_EQ(dialogs().getOpenedDialogsCount(), 0);
}

TEST_F(Flow, BackInARoundWithADialogOpenOnlyClosesIt) {
  arrive("GameplayScene");
  seconds(5.5);
  ASSERT_NE(dialogs().showSettingsDialog(), nullptr);
  seconds(1);
  back();
  seconds(1);
  EXPECT_EQ(dialogs().getOpenedDialogsCount(), 0);
  EXPECT_EQ(root("exitDialog(Clone)"), nullptr);
  EXPECT_EQ(scene(), "GameplayScene");
}

}  // namespace
}  // namespace bingo::lobby
