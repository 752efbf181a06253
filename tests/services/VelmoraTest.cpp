/*
 * Follows rewarded videos from the request to their outcome: wallet credit and notice, an event
 * for a screen, or nothing when the video is closed early or fails. The Velmora singleton starts a
 * video for a named entrance, the harness's video player plays it in stepped time, and the tests
 * compare the wallet, dialogs and events before and after. Further tests cover the frozen clock
 * and muted music during playback, the block after an error, the analytics log, the rating page
 * and a duplicate singleton.
 */
#include "services/Velmora.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "ServicesHarness.h"
#include "platform/Label.h"
#include "platform/Sprite.h"

namespace bingo::services {
namespace {
using platform::VideoMode;

class VelmoraTest : public testing::ServicesHarness {
 protected:
  static Velmora& bridge() { return *Velmora::Instance(); }

  // Shows a video for the entrance and lets it play to its end.
  void watchToTheEnd(const std::string& entrance) {
    bridge().ShowRewardedVideo(entrance);
    ASSERT_TRUE(video().showing());
    // The extra 0.1 s is six frames past the end, so rounding cannot leave the video on its last
    // frame.
    seconds(platform::RewardedVideo::kLengthSeconds + 0.1);
    ASSERT_FALSE(video().showing());
  }

  // Has named fields because the cases below choose one through a pointer to member.
  struct Wallet {
    int coins, tickets, energy, keys;
    bool operator==(const Wallet&) const = default;
  };
  static Wallet purse() {
    const auto& w = wallet();
    return {w.getCoinsCount(), w.getTicketsCount(), w.getEnergyCount(), w.getKeysCount()};
  }
};

// Kept by hand: a new entrance is covered by the availability tests only once it is listed here.
const std::vector<const char*> kEveryEntrance{
    Velmora::ENTRANCE_FREE_CREDITS, Velmora::ENTRANCE_FREE_ENERGY, Velmora::ENTRANCE_FREE_KEYS,
    Velmora::ENTRANCE_FREE_TICKTES, Velmora::ENTRANCE_FREE_COINS,  Velmora::ENTRANCE_EXTRA_BALLS,
    Velmora::ENTRANCE_FREE_SPIN,    Velmora::ENTRANCE_AUTO_BOOST,  Velmora::ENTRANCE_FREE_HINTS,
    Velmora::ENTRANCE_FREE_FORTUNE};

TEST_F(VelmoraTest, AFinishedWalletVideoCreditsItsRewardAndShowsTheNotice) {
  struct Case {
    const char* entrance;
    int Wallet::*field;
    int amount;
    const char* picture;
  };
  for (const Case& c : {Case{"freeTickets", &Wallet::tickets, 4, "icons/ticket"},
                        Case{"freeCoins", &Wallet::coins, 30, "icons/coin"},
                        Case{"freeEnergy", &Wallet::energy, 3, "icons/energy"},
                        Case{"freeKeys", &Wallet::keys, 3, "icons/key"}}) {
    SCOPED_TRACE(c.entrance);
    launch();
    // The passes share one data folder, so the wallet is read after the launch instead of assumed
    // to hold the starting amounts.
    Wallet expected = purse();
    // Raises just the field under test, so the comparison also fails if another currency moves.
    // From a wallet of 40 tickets, the first case expects 44.
    expected.*c.field += c.amount;
    watchToTheEnd(c.entrance);
    EXPECT_EQ(purse(), expected);
    ASSERT_EQ(stack(), std::vector<std::string>{"gotRewarded(Clone)"});
    platform::GameObject* notice = find("gotRewarded(Clone)");
    EXPECT_EQ(notice->find("rewardedSprite")->getComponent<platform::Sprite>()->spriteName(),
              c.picture);
    EXPECT_EQ(notice->find("countLabel")->getComponent<platform::Label>()->text(),
              "+" + std::to_string(c.amount));

    // It slides in, and OK takes it away again.
    seconds(1);
    tap("gotRewarded(Clone)/okButton");
    seconds(0.6);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(find("gotRewarded(Clone)"), nullptr);
    EXPECT_EQ(find("modal(Clone)"), nullptr);
    // The credit came when the video ended; pressing OK must not add it a second time.
    EXPECT_EQ(purse(), expected);
  }
}

TEST_F(VelmoraTest, AScreenVideoRaisesOnlyItsOwnEventAndOnlyWhileTheScreenListens) {
  launch();
  const std::vector<std::pair<const char*, platform::Event*>> screens{
      {Velmora::ENTRANCE_FREE_CREDITS, &Velmora::onFreeCreditsCompleted},
      {Velmora::ENTRANCE_EXTRA_BALLS, &Velmora::onExtraBallsCompleted},
      {Velmora::ENTRANCE_FREE_SPIN, &Velmora::onFreeSpinCompleted},
      {Velmora::ENTRANCE_AUTO_BOOST, &Velmora::onAutoBoostCompleted},
      {Velmora::ENTRANCE_FREE_HINTS, &Velmora::onFreeHintsCompleted},
      {Velmora::ENTRANCE_FREE_FORTUNE, &Velmora::onFreeFortuneCompleted}};
  const Wallet before = purse();

  // The continue dialog has gone: its video gives nothing at all.
  watchToTheEnd(Velmora::ENTRANCE_EXTRA_BALLS);
  EXPECT_EQ(purse(), before);
  EXPECT_TRUE(stack().empty());

  std::vector<int> raised(screens.size(), 0);
  for (std::size_t i = 0; i < screens.size(); ++i) {
    // The index is captured by value, as it changes with the loop, while the counters are shared
    // by reference and must outlive the handlers.
    screens[i].second->add(this, [&raised, i] { ++raised[i]; });
  }
  for (std::size_t i = 0; i < screens.size(); ++i) {
    SCOPED_TRACE(screens[i].first);
    watchToTheEnd(screens[i].first);
    std::vector<int> expected(screens.size(), 0);
    // The counters add up over the passes: after i = 2 they must read 1, 1, 1, 0, 0, 0. Comparing
    // the whole list also catches an event raised for the wrong screen.
    for (std::size_t k = 0; k <= i; ++k) expected[k] = 1;
    EXPECT_EQ(raised, expected);
  }
  // The events are static and the handlers point at a local vector, so they are removed before the
  // test returns.
  for (const auto& screen : screens) screen.second->remove(this);
  EXPECT_EQ(purse(), before);
  EXPECT_TRUE(stack().empty());
}

// Counts its own scheduled callback and moves itself with a tween, both on game time.
class GameClockWatcher : public platform::Behaviour {
 public:
  int ticks = 0;

 protected:
  void start() override {
    // First fires after one second and then once a second, so the count tells how much game time
    // has passed.
    invokeRepeating("tick", 1.0f, 1.0f, [this] { ++ticks; });
    engine().tweens().moveLocal(gameObject(), {4, 0, 0}, 4.0f);
  }
};

TEST_F(VelmoraTest, AVideoFreezesTheGameAndSilencesTheMusicUntilItCloses) {
  launch();
  sound::AudioManager::instance()->playMainMenuTheme();
  auto* watcher = engine().createObject("watcher")->addComponent<GameClockWatcher>();
  // Stops between two ticks: the first came at 1 s and the next is due at 2 s, with the
  // four-second tween still under way.
  seconds(1.5);
  ASSERT_EQ(watcher->ticks, 1);
  const float x = watcher->gameObject().localPosition().x;
  ASSERT_GT(x, 1.0f);
  ASSERT_EQ(engine().audio().musicVolume(), 1.0f);

  Velmora::Instance()->ShowRewardedVideo(Velmora::ENTRANCE_FREE_COINS);
  // On a running clock these three seconds would bring more ticks and finish the tween. The exact
  // comparison of x shows that it did not move at all.
  seconds(3);
  EXPECT_EQ(engine().timeScale(), 0.0f);
  EXPECT_EQ(engine().audio().musicVolume(), 0.0f);
  EXPECT_EQ(watcher->ticks, 1);
  EXPECT_EQ(watcher->gameObject().localPosition().x, x);

  // Closed early: the game runs and plays again, and nothing was earned.
  const Wallet before = purse();
  tap("videoCloseButton");
  EXPECT_FALSE(video().showing());
  EXPECT_EQ(engine().timeScale(), 1.0f);
  EXPECT_EQ(engine().audio().musicVolume(), 1.0f);
  // Game time goes on from about 1.5 s to 2.5 s, which holds one more tick. A larger count would
  // mean that the frozen seconds had been made up afterwards.
  seconds(1);
  EXPECT_EQ(watcher->ticks, 2);
  EXPECT_GT(watcher->gameObject().localPosition().x, x);
  EXPECT_EQ(purse(), before);
  EXPECT_TRUE(stack().empty());
}

TEST_F(VelmoraTest, APlaybackErrorBlocksEveryEntranceUntilTheGameIsResumed) {
  // In this mode a video still counts as available; the failure shows only when one is played,
  // hence the check before the first attempt.
  launch({.videos = VideoMode::Fail});
  const auto available = [](const char* entrance) {
    return Velmora::Instance()->IsRewardedVideoAvailable(entrance);
  };
  for (const char* entrance : kEveryEntrance) EXPECT_TRUE(available(entrance)) << entrance;
  const Wallet before = purse();

  Velmora::Instance()->ShowRewardedVideo(Velmora::ENTRANCE_FREE_TICKTES);
  frames(1);
  EXPECT_TRUE(Velmora::PlaybackError);
  EXPECT_FALSE(video().showing());
  EXPECT_EQ(purse(), before);
  EXPECT_TRUE(stack().empty());
  for (const char* entrance : kEveryEntrance) EXPECT_FALSE(available(entrance)) << entrance;
  // The shop's rewarded variants follow the bridge.
  EXPECT_FALSE(
      dialogs::DialogsController::instance()->isVideoAvailable(Velmora::ENTRANCE_FREE_COINS));

  // Pausing alone must not lift the block; it goes when the pause ends.
  engine().setPaused(true);
  for (const char* entrance : kEveryEntrance) EXPECT_FALSE(available(entrance)) << entrance;
  engine().setPaused(false);
  for (const char* entrance : kEveryEntrance) EXPECT_TRUE(available(entrance)) << entrance;
  EXPECT_TRUE(
      dialogs::DialogsController::instance()->isVideoAvailable(Velmora::ENTRANCE_FREE_COINS));
}

TEST_F(VelmoraTest, AVideoThatFailsOnScreenGivesNothingAndGivesTheGameBack) {
  launch();
  const Wallet before = purse();
  Velmora::Instance()->ShowRewardedVideo(Velmora::ENTRANCE_FREE_KEYS);
  // Waits until the video is well under way, so that the failure has a frozen clock and muted
  // music to undo.
  seconds(2);
  ASSERT_EQ(engine().timeScale(), 0.0f);
  video().fail();  // the script's `video fail`
  // No frame is stepped after fail(), so the clock and music have to be restored within that call.
  EXPECT_TRUE(Velmora::PlaybackError);
  EXPECT_EQ(engine().timeScale(), 1.0f);
  EXPECT_EQ(engine().audio().musicVolume(), 1.0f);
  EXPECT_EQ(purse(), before);
  EXPECT_FALSE(Velmora::Instance()->IsRewardedVideoAvailable(Velmora::ENTRANCE_FREE_KEYS));
}

TEST_F(VelmoraTest, NoVideoReadyMeansNoEntranceOffersOne) {
  launch({.videos = VideoMode::None});
  for (const char* entrance : kEveryEntrance) {
    EXPECT_FALSE(Velmora::Instance()->IsRewardedVideoAvailable(entrance)) << entrance;
  }
  // The dialogs ask through the engine's isVideoAvailable hook, which the harness connects to the
  // bridge, so both must give the same answer.
  EXPECT_FALSE(
      dialogs::DialogsController::instance()->isVideoAvailable(Velmora::ENTRANCE_FREE_TICKTES));
}

TEST_F(VelmoraTest, EveryVideoStepIsAnAnalyticsAdEvent) {
  launch();
  // This has to follow launch(), which begins with quit() and so shuts analytics down.
  platform::Analytics::initialise();
  Velmora::Instance()->ShowRewardedVideo(Velmora::ENTRANCE_FREE_TICKTES);
  frames(1);
  tap("videoOverlay/screen");  // a tap on the video itself is a click on the ad
  // The frames spent on the tap already count towards the video, so its bare length is enough to
  // reach the end.
  seconds(platform::RewardedVideo::kLengthSeconds);
  ASSERT_FALSE(video().showing());

  const auto lines = readLines(file("analytics.log"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("\"event\":\"session_start\""), std::string::npos) << lines[0];
  const char* actions[] = {"show", "clicked", "reward_received"};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto event = nlohmann::json::parse(lines[i + 1]);
    EXPECT_EQ(event["event"], "ad");
    EXPECT_EQ(event["action"], actions[i]);
    EXPECT_EQ(event["adType"], "rewarded_video");
    EXPECT_EQ(event["sdk"], "zibbo-video");
    EXPECT_EQ(event["placement"], "freeTickets");
  }
}

// A settings text with bytes that are not UTF-8 still makes a readable line.
TEST_F(VelmoraTest, AnalyticsReplacesInvalidUtf8) {
  launch();
  platform::Analytics::initialise();
  // 0xff can never occur in UTF-8, and 0xc3 opens a two-byte character whose second byte is
  // missing. Both must come out as U+FFFD.
  platform::Analytics::adEvent("show", "rewarded_video", "zibbo\xff-video", "free\xc3");
  const auto lines = readLines(file("analytics.log"));
  ASSERT_EQ(lines.size(), 2u);
  // The parser throws on invalid UTF-8, so reading the line back already shows that the bytes were
  // replaced.
  const auto event = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(event["sdk"], "zibbo\ufffd-video");
  EXPECT_EQ(event["placement"], "free\ufffd");
}

TEST_F(VelmoraTest, AnalyticsWithoutADataFolderWritesNothing) {
  launch({.dataFolder = false});
  platform::Analytics::initialise();
  // The video still runs its full course, so there are ad events that could have been written.
  watchToTheEnd(Velmora::ENTRANCE_FREE_COINS);
  EXPECT_TRUE(platform::Analytics::logFile().empty());
  // The harness folder exists even though the engine was not told about it, which makes this a
  // real check that no log landed there.
  EXPECT_FALSE(std::filesystem::exists(file("analytics.log")));
}

TEST_F(VelmoraTest, TheRatingPageIsTheStoreLinkAndOnlyLoggedHeadless) {
  launch();
  // Drops the lines of the start, so the counts below cover the rating call alone.
  platform::Log::takeRecent();
  Velmora::Instance()->ShowRateUsDialog();
  const auto lines = platform::Log::takeRecent();
  EXPECT_EQ(count(lines,
                  "Rating page: https://play.google.com/store/apps/"
                  "details?id=com.zibbo.bingo"),
            1);
  EXPECT_EQ(count(lines, "Rate us Open success"), 1);
}

TEST_F(VelmoraTest, ASecondBridgeDestroysItselfAndTheFirstStays) {
  launch();
  Velmora* first = Velmora::Instance();
  // Adds a second component of the same class while the first is in place, then gives it a frame
  // to remove itself.
  engine().createObject("Velmora")->addComponent<Velmora>();
  frames(1);
  EXPECT_EQ(Velmora::Instance(), first);
  watchToTheEnd(Velmora::ENTRANCE_FREE_TICKTES);
  // Four tickets and not eight: the duplicate must leave nothing behind that would credit the
  // video again.
  EXPECT_EQ(wallet().getTicketsCount(), kStartTickets + 4);
}

}  // namespace
}  // namespace bingo::services
