#include <gtest/gtest.h>

#include <string>

#include "LobbyFixture.h"
#include "platform/Button.h"
#include "platform/Label.h"

namespace bingo::lobby {
namespace {

// The daily bonus as a player meets it in the lobby: the button on the HUD, the
// countdown, the dialog and the wallet.
class DailyBonus : public testing::LobbyFixture {
 protected:
  platform::GameObject& bonus() {
    platform::GameObject* b = root("specialBonus");
    EXPECT_NE(b, nullptr);
    return *b;
  }
  std::string label() { return bonus().find("label")->getComponent<platform::Label>()->text(); }
  bool collectable() {
    return bonus().find("specialBonusButton")->getComponent<platform::Button>()->interactable();
  }
  bool glowing() { return bonus().find("glowAnim")->activeSelf(); }
  // Taps OK once it has grown in; the dialog slides out.
  void finishDialog() {
    ASSERT_EQ(topDialog(), "bonusDialog(Clone)");
    tapInTopDialog("okButton");
    seconds(1.0);
  }
};

TEST_F(DailyBonus, ANewPlayerCollectsTenTicketsAndFifteenCoinsThenWaitsADay) {
  EXPECT_EQ(label(), "Collect!!!");
  EXPECT_TRUE(collectable());
  EXPECT_TRUE(glowing());
  const int coins = data().getCoinsCount();
  const int tickets = data().getTicketsCount();

  engine().audio().takePlayed();
  tap(*bonus().find("specialBonusButton"));
  EXPECT_FALSE(collectable()) << "off at once: a second tap cannot pay twice";
  EXPECT_FALSE(glowing());
  EXPECT_EQ(label(), "23:59:59");
  ASSERT_EQ(topDialog(), "bonusDialog(Clone)");
  platform::GameObject* dialog = dialogs().topDialog();
  EXPECT_EQ(dialog->find("ticketsItem/amount")->getComponent<platform::Label>()->text(), "+10");
  EXPECT_EQ(dialog->find("coinsItem/amount")->getComponent<platform::Label>()->text(), "+15");
  bool fanfare = false;
  for (const auto& [path, at] : engine().audio().takePlayed()) {
    fanfare = fanfare || path == "Audio/SFX/bonusDialog";
  }
  EXPECT_TRUE(fanfare);

  // Tickets at about 2.6 s, coins at about 4.6 s, OK from about 5.9 s.
  seconds(2.8);
  EXPECT_EQ(data().getTicketsCount(), tickets + 10);
  EXPECT_EQ(data().getCoinsCount(), coins);
  seconds(2.0);
  EXPECT_EQ(data().getCoinsCount(), coins + 15);
  seconds(1.5);
  finishDialog();
  EXPECT_EQ(dialogs().getOpenedDialogsCount(), 0);
  EXPECT_EQ(scene(), "MainMenu");
  EXPECT_EQ(data().getTicketsCount(), tickets + 10) << "paid once";
  EXPECT_EQ(data().getCoinsCount(), coins + 15);

  // The countdown runs on; the bonus is back exactly a day after the collection.
  const std::string before = label();
  seconds(2.0);
  EXPECT_NE(label(), before);
  EXPECT_FALSE(collectable());
  const std::int64_t left = data().secondsUntilBonus();
  ASSERT_GT(left, 2);
  engine().step(static_cast<double>(left - 2));
  frames(1);
  EXPECT_FALSE(collectable());
  // The label is written once a second, so it may lag the clock by one tick.
  EXPECT_TRUE(label() == "00:00:01" || label() == "00:00:02") << label();
  seconds(2.0);
  EXPECT_TRUE(collectable());
  EXPECT_EQ(label(), "Collect!!!");
}

TEST_F(DailyBonus, TheLevelUpRoadPaysTicketsOnlyFromLevelTen) {
  struct Case {
    int level;
    int tickets;
  };
  for (const Case c : {Case{9, 0}, Case{10, 10}}) {
    SCOPED_TRACE(c.level);
    data().curLevel = c.level;
    data().levelChanged = true;
    const int coins = data().getCoinsCount();
    const int tickets = data().getTicketsCount();
    ASSERT_NE(dialogs().showBonusDialog(), nullptr);
    seconds(7.0);
    EXPECT_EQ(data().getCoinsCount(), coins + 15);
    EXPECT_EQ(data().getTicketsCount(), tickets + c.tickets);
    EXPECT_FALSE(data().levelChanged);
    EXPECT_EQ(dialogs().topDialog()->find("ticketsItem")->activeSelf(), c.tickets > 0);
    finishDialog();
    EXPECT_EQ(scene(), "MainMenu") << "in the lobby the dialog is simply removed";
  }
}

TEST_F(DailyBonus, TheBackKeyLeavesTheBonusDialogAlone) {
  ASSERT_NE(dialogs().showBonusDialog(), nullptr);
  seconds(1.0);
  back();
  seconds(1.0);
  EXPECT_EQ(topDialog(), "bonusDialog(Clone)") << "OK is the only way on";
}

TEST_F(DailyBonus, ResumingChecksAgainAndNeverMakesACollectedBonusDue) {
  tap(*bonus().find("specialBonusButton"));
  seconds(7.0);
  finishDialog();
  engine().setPaused(true);
  frames(1);
  engine().setPaused(false);
  frames(1);
  EXPECT_FALSE(collectable());
  EXPECT_NE(label(), "Collect!!!");

  // A collection stored as a day and an hour ago (another run's): due on resume.
  engine().prefs().setString(data::PrefKeys::kFixedBonusTime,
                             data().curTime().addHours(-25).toString());
  engine().setPaused(true);
  frames(1);
  engine().setPaused(false);
  EXPECT_TRUE(collectable());
  EXPECT_EQ(label(), "Collect!!!");
}

}  // namespace
}  // namespace bingo::lobby
