#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "data/GameDataController.h"
#include "data/PrefKeys.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"

namespace bingo::data {
namespace {

using platform::DateTime;

constexpr std::int64_t kDay = 86400;

// The game started at a given device time on a data folder that outlives each run.
class TimedRewardsTest : public ::testing::Test {
 protected:
  TimedRewardsTest() {
    platform::Log::setEchoToStderr(false);
    platform::Log::takeRecent();
  }
  ~TimedRewardsTest() override {
    engine_.reset();
    platform::Log::setEchoToStderr(true);
  }

  GameDataController& launch(DateTime now) {
    engine_.reset();
    platform::EngineConfig config;
    config.seed = 1;
    config.assetDir = BINGO_TEST_ASSETS;
    config.now = now;
    config.dataDir = dir_.path();
    engine_ =
        std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    auto* gdc = engine_->createObject("GameDataController")->addComponent<GameDataController>();
    engine_->step(1.0 / 60.0);
    return *gdc;
  }
  // Real time passes: the device clock and the game clock's timer move together.
  void pass(double seconds) { engine_->step(seconds); }
  static void collect(GameDataController& gdc) {
    gdc.setSpecialBonusFixed();
    gdc.updateSpecialBonusTime();
  }
  platform::PreferenceStore& prefs() { return engine_->prefs(); }

  testing::TempDir dir_;
  std::unique_ptr<platform::Engine> engine_;
};

const DateTime kTen = DateTime::fromCivil(2026, 3, 1, 10);

TEST_F(TimedRewardsTest, TheGameClockTicksEverySecondAndTheOfferWindowStartsWithIt) {
  GameDataController& gdc = launch(kTen);
  EXPECT_EQ(gdc.curTime(), kTen);
  EXPECT_EQ(gdc.openedTime, kTen);
  pass(2.5);
  EXPECT_EQ(gdc.curTime(), kTen.addSeconds(2));
  // Setting the clock again keeps the window that is running.
  gdc.setCurTime(kTen.addHours(5));
  EXPECT_EQ(gdc.openedTime, kTen);
  pass(1.0);
  EXPECT_EQ(gdc.curTime(), kTen.addHours(5).addSeconds(1));
  // The device clock moving does not move the game clock.
  engine_->clock().moveBy(-3600);
  pass(1.0);
  EXPECT_EQ(gdc.curTime(), kTen.addHours(5).addSeconds(2));
}

TEST_F(TimedRewardsTest, ANewPlayerAtTenFindsTheBonusReadyAsIfTakenAtNineTheDayBefore) {
  GameDataController& gdc = launch(kTen);
  EXPECT_TRUE(gdc.isBonusReady());
  EXPECT_EQ(gdc.getSpecialBonusUsedTime(), DateTime::fromCivil(2026, 2, 28, 9));
  EXPECT_EQ(prefs().getString(PrefKeys::kFixedBonusTime), "2026-03-01 10:00:00");
  EXPECT_FALSE(prefs().hasKey(PrefKeys::kFixed));
  EXPECT_EQ(gdc.secondsUntilBonus(), 0);
}

TEST_F(TimedRewardsTest, TheBonusIsReadyAtTheExactSecondNotOneEarlier) {
  GameDataController& gdc = launch(kTen);
  collect(gdc);
  EXPECT_EQ(prefs().getInt(PrefKeys::kFixed), 1);
  EXPECT_EQ(prefs().getString(PrefKeys::kFixedBonusTime), "2026-03-01 10:00:00");
  EXPECT_FALSE(gdc.isBonusReady());
  EXPECT_EQ(gdc.secondsUntilBonus(), kDay);
  pass(kDay - 1);
  EXPECT_EQ(gdc.curTime(), DateTime::fromCivil(2026, 3, 2, 9, 59, 59));
  EXPECT_EQ(gdc.secondsUntilBonus(), 1);
  EXPECT_FALSE(gdc.isBonusReady());
  pass(1);
  EXPECT_EQ(gdc.secondsUntilBonus(), 0);
  EXPECT_TRUE(gdc.isBonusReady());
  // The next run reads the collection back from the store.
  GameDataController& again = launch(DateTime::fromCivil(2026, 3, 2, 9, 59, 59));
  EXPECT_EQ(again.getSpecialBonusUsedTime(), kTen);
  EXPECT_EQ(again.secondsUntilBonus(), 1);
}

// After a collection at ten the device clock is changed and the game started again
// (or changed while it runs): the wait is never negative and never more than a day,
// and a bonus paid under the new clock is not due again at once.
TEST_F(TimedRewardsTest, AChangedDeviceClockNeverPaysTwiceNorWaitsMoreThanADay) {
  struct Case {
    const char* name;
    std::int64_t shift;
    bool readyAfterRestart;
  };
  const Case cases[] = {
      {"back 1 hour", -3600, false},        {"back 1 day", -kDay, false},
      {"back 1 year", -365 * kDay, false},  {"forward 25 hours", 25 * 3600, true},
      {"forward 1 year", 365 * kDay, true}, {"zone +14 h", 14 * 3600, false},
      {"zone -14 h", -14 * 3600, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir_.path() / "prefs.sqlite");
    GameDataController& first = launch(kTen);
    collect(first);

    // Changed while the game runs: the game clock goes on as before.
    engine_->clock().moveBy(c.shift);
    pass(1);
    EXPECT_EQ(first.secondsUntilBonus(), kDay - 1);
    EXPECT_FALSE(first.isBonusReady());

    GameDataController& gdc = launch(kTen.addSeconds(c.shift));
    const std::int64_t wait = gdc.secondsUntilBonus();
    EXPECT_GE(wait, 0);
    EXPECT_LE(wait, kDay);
    EXPECT_EQ(wait == 0, c.readyAfterRestart);
    if (wait == 0) {
      collect(gdc);
      EXPECT_EQ(gdc.secondsUntilBonus(), kDay);
      // The collection stored under the device clock reads back the same way.
      GameDataController& third = launch(kTen.addSeconds(c.shift));
      EXPECT_EQ(third.secondsUntilBonus(), kDay);
    } else {
      pass(static_cast<double>(wait));
      EXPECT_EQ(gdc.secondsUntilBonus(), 0) << "never held back for ever";
    }
  }
}

TEST_F(TimedRewardsTest, ADeviceClockMovedAheadInARunDoesNotPayTheBonusAgain) {
  GameDataController& gdc = launch(kTen);
  engine_->clock().moveBy(25 * 3600);
  ASSERT_TRUE(gdc.isBonusReady());
  collect(gdc);
  // The stored device time lies a day ahead of the game clock.
  EXPECT_EQ(gdc.secondsUntilBonus(), kDay);
  EXPECT_FALSE(gdc.isBonusReady());
  pass(kDay - 1);
  EXPECT_EQ(gdc.secondsUntilBonus(), 1);
}

TEST_F(TimedRewardsTest, AStoredDateThatDoesNotReadCountsAsAbsentAndIsLogged) {
  GameDataController& gdc = launch(kTen);
  for (const char* text : {"", "01/03/2026 10:00", "2026-02-30 10:00:00", "garbage"}) {
    SCOPED_TRACE(text);
    prefs().setInt(PrefKeys::kFixed, 1);
    prefs().setString(PrefKeys::kFixedBonusTime, text);
    prefs().setString(PrefKeys::kLastFreeFortuneSpin, text);
    platform::Log::takeRecent();
    EXPECT_EQ(gdc.getSpecialBonusUsedTime(), kTen.addHours(-25));
    EXPECT_EQ(gdc.secondsUntilBonus(), 0);
    EXPECT_TRUE(gdc.haveFreeSpinFortune());
    const std::vector<std::string> log = platform::Log::takeRecent();
    EXPECT_FALSE(log.empty());
  }
}

TEST_F(TimedRewardsTest, TheWheelsFreeSpinComesSixtyMinutesAfterTheLast) {
  GameDataController& gdc = launch(DateTime::fromCivil(2026, 3, 1, 12));
  EXPECT_TRUE(gdc.haveFreeSpinFortune()) << "never spun";
  gdc.SetTimeForWheel();
  EXPECT_EQ(prefs().getString(PrefKeys::kLastFreeFortuneSpin), "2026-03-01 12:00:00");
  EXPECT_EQ(gdc.getTimeForWheel(), DateTime::fromCivil(2026, 3, 1, 13));
  pass(3599);
  EXPECT_FALSE(gdc.haveFreeSpinFortune());
  pass(1);
  EXPECT_TRUE(gdc.haveFreeSpinFortune());
  // A spin stored ahead of the device clock (set back a year) waits an hour, not a year.
  engine_->clock().moveBy(-365 * kDay);
  EXPECT_FALSE(gdc.haveFreeSpinFortune());
  pass(3600);
  EXPECT_TRUE(gdc.haveFreeSpinFortune());
}

TEST_F(TimedRewardsTest, OneTimeFlags) {
  GameDataController& gdc = launch(kTen);
  EXPECT_FALSE(gdc.hasFreeSpin());
  gdc.setFreeSpin(true);
  EXPECT_EQ(prefs().getString(PrefKeys::kFreeSpin), "free");
  EXPECT_TRUE(gdc.hasFreeSpin());
  gdc.setFreeSpin(false);
  EXPECT_EQ(prefs().getString(PrefKeys::kFreeSpin), "paid");
  EXPECT_FALSE(gdc.hasFreeSpin());

  EXPECT_FALSE(gdc.wasSlotsUsed(false));
  EXPECT_FALSE(prefs().hasKey(PrefKeys::kSlotsUsed)) << "asking without setTrue never writes";
  EXPECT_FALSE(gdc.wasSlotsUsed(true));
  EXPECT_TRUE(gdc.wasSlotsUsed(true));

  EXPECT_FALSE(gdc.wasTournamentTutorialShowed());
  gdc.setTournamentShowed();
  GameDataController& later = launch(kTen.addDays(3));
  EXPECT_TRUE(later.wasTournamentTutorialShowed());
  EXPECT_TRUE(later.wasSlotsUsed(false));
}

}  // namespace
}  // namespace bingo::data
