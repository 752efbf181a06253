/*
 * Runs the game's saved wallet, round ledger, sound switches, guest name and screen layout against
 * real files in a temporary folder. Most tests call launch(), which drops the running engine,
 * builds a new one on the same folder and steps one frame, so a second launch() in a test plays a
 * restart. Changes go in through the controller and are read back from disk with fileRecord(),
 * which keeps memory and file as two separate witnesses. The controller's events are static and
 * outlive an engine, so a test that listens must remove its listener before its locals go away.
 */
#include "data/GameDataController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "data/PrefKeys.h"
#include "data/Saturating.h"
#include "data/UiMode.h"
#include "data/UserDataFile.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"

namespace bingo::data {
namespace {

using platform::DateTime;
using platform::Engine;

constexpr double kFrame = 1.0 / 60.0;

// A headless engine over a data folder that outlives it, so a test can quit the game
// and start it again on the same files.
class GameDataControllerTest : public ::testing::Test {
 protected:
  // Draining the log here matters because some tests count or search lines; what an earlier test
  // logged must not be found by them.
  GameDataControllerTest() {
    platform::Log::setEchoToStderr(false);
    platform::Log::takeRecent();
  }
  // The engine goes first, while the echo is still off, so whatever it logs on the way out stays
  // quiet.
  ~GameDataControllerTest() override {
    quit();
    platform::Log::setEchoToStderr(true);
  }

  // Starts the game: a new engine, the controller on its first frame.
  GameDataController& launch(platform::DeviceInfo device = {}, bool withDataDir = true) {
    // Without this the assignment below would build the new engine while the old one still lived
    // on the same folder. It also means that a reference returned by an earlier launch() dangles
    // from here on.
    quit();
    platform::EngineConfig config;
    config.seed = seed_;
    config.assetDir = BINGO_TEST_ASSETS;
    // The clock is fixed at noon on 1 March 2026, and tests rely on it: the name of a set-aside
    // file ends in 20260301-120000.
    config.now = DateTime::fromCivil(2026, 3, 1, 12);
    config.device = device;
    if (withDataDir) config.dataDir = dir_.path();
    engine_ = std::make_unique<Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    GameDataController& gdc = addController();
    // The controller does its start-up work during this step, not when it is added, so its values
    // are only worth reading afterwards.
    engine_->step(kFrame);
    return gdc;
  }
  // Adds the component without stepping, which lets a test set fields before the start-up runs or
  // put a second controller beside the first.
  GameDataController& addController() {
    return *engine_->createObject("GameDataController")->addComponent<GameDataController>();
  }
  void quit() { engine_.reset(); }

  // Decodes what is on the disk now, never the controller's memory. A missing file and one that
  // does not decode both give nullopt, so the tests that use -> on the result count on a good
  // record being there.
  [[nodiscard]] std::optional<UserData> fileRecord() const {
    const auto bytes = readWholeFile(udPath());
    return bytes ? decodeUserData(*bytes) : std::nullopt;
  }
  [[nodiscard]] std::filesystem::path udPath() const { return dir_.path() / "ud.dat"; }
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // following launch() reads it.
  void writeFile(const std::filesystem::path& file, std::string_view content) const {
    std::ofstream(file, std::ios::binary) << content;
  }
  // A file that cannot be opened gives an empty string, so comparing with non-empty junk also
  // proves that the file exists.
  [[nodiscard]] static std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Declared before engine_ and so destroyed after it; the folder must not vanish under a running
  // engine.
  testing::TempDir dir_;
  // Read by launch() each time, so a test changes the seed of the next run by assigning it first.
  std::uint64_t seed_ = 1;
  std::unique_ptr<Engine> engine_;
};

TEST_F(GameDataControllerTest, FirstStartGivesTheStartingWalletAndWritesItAtOnce) {
  GameDataController& gdc = launch();
  EXPECT_EQ(GameDataController::instance(), &gdc);
  EXPECT_EQ(gdc.getCoinsCount(), 100);
  EXPECT_EQ(gdc.getTicketsCount(), 40);
  EXPECT_EQ(gdc.getEnergyCount(), 20);
  EXPECT_EQ(gdc.getKeysCount(), 20);
  EXPECT_EQ(gdc.getUserExperience(), 0);
  EXPECT_EQ(gdc.getTotalGames(), 0);
  EXPECT_EQ(gdc.getTotalBingos(), 0);
  // The record's order is experience, coins, tickets, energy, keys, games, bingos and bonus time,
  // so 100, 40, 20, 20 are the four currencies.
  EXPECT_EQ(fileRecord(), (UserData{0, 100, 40, 20, 20, 0, 0, 0}));

  platform::PreferenceStore& prefs = engine_->prefs();
  for (const char* key : {PrefKeys::kMusicOn, PrefKeys::kSoundsOn, PrefKeys::kVoiceOn}) {
    EXPECT_TRUE(prefs.hasKey(key)) << key;
    EXPECT_EQ(prefs.getInt(key), 1) << key;
  }
  EXPECT_TRUE(gdc.musicOn && gdc.soundsOn && gdc.voiceOn);
  // rfind with position 0 can match only at the very start, which makes this a prefix test.
  EXPECT_EQ(prefs.getString(PrefKeys::kUserName).rfind("Guest", 0), 0u);

  // It outlives the scene it was created in.
  engine_->registerScene("Other", [](Engine&) {});
  engine_->loadScene("Other");
  engine_->step(kFrame);
  EXPECT_EQ(GameDataController::instance(), &gdc);
}

TEST_F(GameDataControllerTest, ASecondControllerRemovesItselfAndTheFirstStays) {
  GameDataController& first = launch();
  first.addCoins(5);
  GameDataController& second = addController();
  // The id is taken before stepping, because the second object is destroyed by then and its
  // reference can no longer be used.
  const auto secondId = second.gameObject().id();
  engine_->step(kFrame);
  engine_->step(kFrame);
  EXPECT_EQ(GameDataController::instance(), &first);
  EXPECT_EQ(engine_->objectById(secondId), nullptr);
  // 100 + 5 = 105: had the second controller written a starting wallet or reloaded over the first,
  // the file would not hold this sum.
  EXPECT_EQ(fileRecord()->coinsCount, 105);
  quit();
  EXPECT_EQ(GameDataController::instance(), nullptr);
}

TEST_F(GameDataControllerTest, ARestartReadsTheWholeWalletBack) {
  // A file written by an earlier run, with a bonus time the game must carry unchanged.
  const UserData earlier{1234, -7, 3, 55, 9, 321, 45, 638'000'000'000'000'000};
  // Written before launch(), so the controller finds it at start-up instead of creating the
  // starting wallet.
  ASSERT_TRUE(writeFileAtomically(udPath(), encodeUserData(earlier)));
  GameDataController& gdc = launch();
  EXPECT_EQ(gdc.getUserExperience(), 1234);
  EXPECT_EQ(gdc.getCoinsCount(), -7);
  EXPECT_EQ(gdc.getTicketsCount(), 3);
  EXPECT_EQ(gdc.getEnergyCount(), 55);
  EXPECT_EQ(gdc.getKeysCount(), 9);
  EXPECT_EQ(gdc.getTotalGames(), 321);
  EXPECT_EQ(gdc.getTotalBingos(), 45);

  gdc.addCoins(10);
  gdc.addTotalGames(1);
  gdc.addUserExperience(6);
  // Three saves have happened since the load, and each writes the whole record; a field dropped on
  // the way through would show up here as a changed time.
  EXPECT_EQ(fileRecord()->specialBonusUsedTime, earlier.specialBonusUsedTime);

  GameDataController& again = launch();
  // -7 + 10 = 3 shows that a negative balance is loaded as it is, not raised to zero first.
  EXPECT_EQ(again.getCoinsCount(), 3);
  EXPECT_EQ(again.getTotalGames(), 322);
  EXPECT_EQ(again.getUserExperience(), 1240);
  EXPECT_EQ(again.getTicketsCount(), 3);
}

// Every wallet operation is on the disk when it returns; only add and reduce of the
// four currencies tell the lobby to refresh.
TEST_F(GameDataControllerTest, EveryChangeIsSavedAndOnlyAddAndReduceRefreshTheLobby) {
  GameDataController& gdc = launch();
  int refreshes = 0;
  // Registered under the fixture's address, which is the key for removing it at the end. The
  // lambda refers to a local counter, so it must not stay registered past this test.
  GameDataController::onWalletChanged.add(this, [&] { ++refreshes; });
  // One call to try, with the file's value of one field before and after it. The member pointers
  // let a single loop drive every operation.
  struct Op {
    const char* name;
    void (GameDataController::*change)(int);
    std::int32_t UserData::*field;
    int before;
    int after;
    bool refreshes;
  };
  // The order of the rows matters, as each starts from what the previous one left: coins go 100 to
  // 107, back to 100, then are set to 7. Every call passes 7, so the setters that follow an add,
  // such as setUserExperience, leave 7 at 7 and mainly check that no refresh is sent.
  const Op ops[] = {
      {"addCoins", &GameDataController::addCoins, &UserData::coinsCount, 100, 107, true},
      {"reduceCoins", &GameDataController::reduceCoins, &UserData::coinsCount, 107, 100, true},
      {"setCoinsCount", &GameDataController::setCoinsCount, &UserData::coinsCount, 100, 7, false},
      {"addTickets", &GameDataController::addTickets, &UserData::ticketsCount, 40, 47, true},
      {"reduceTickets", &GameDataController::reduceTickets, &UserData::ticketsCount, 47, 40, true},
      {"setTickestCount", &GameDataController::setTickestCount, &UserData::ticketsCount, 40, 7,
       false},
      {"addEnergy", &GameDataController::addEnergy, &UserData::energyCount, 20, 27, true},
      {"reduceEnergy", &GameDataController::reduceEnergy, &UserData::energyCount, 27, 20, true},
      {"setEnergyCount", &GameDataController::setEnergyCount, &UserData::energyCount, 20, 7, false},
      {"addKeys", &GameDataController::addKeys, &UserData::keysCount, 20, 27, true},
      {"reduceKeys", &GameDataController::reduceKeys, &UserData::keysCount, 27, 20, true},
      {"setKeysCount", &GameDataController::setKeysCount, &UserData::keysCount, 20, 7, false},
      {"addUserExperience", &GameDataController::addUserExperience, &UserData::userExperience, 0, 7,
       false},
      {"setUserExperience", &GameDataController::setUserExperience, &UserData::userExperience, 7, 7,
       false},
      {"addTotalGames", &GameDataController::addTotalGames, &UserData::totalGames, 0, 7, false},
      {"setTotalGamesCount", &GameDataController::setTotalGamesCount, &UserData::totalGames, 7, 7,
       false},
      {"addTotalBingos", &GameDataController::addTotalBingos, &UserData::totalBingos, 0, 7, false},
      {"setTotalBingos", &GameDataController::setTotalBingos, &UserData::totalBingos, 7, 7, false},
  };
  for (const Op& op : ops) {
    // Stops the test if the chain is broken, since the later rows would then fail for a reason
    // that is not their own.
    ASSERT_EQ(fileRecord().value().*op.field, op.before) << op.name;
    refreshes = 0;
    (gdc.*op.change)(7);
    EXPECT_EQ(fileRecord().value().*op.field, op.after) << op.name;
    EXPECT_EQ(refreshes, op.refreshes ? 1 : 0) << op.name;
  }
  // A deduction the caller did not check stays negative.
  gdc.reduceCoins(10);
  // The table left 7 coins, and 7 - 10 = -3.
  EXPECT_EQ(gdc.getCoinsCount(), -3);
  EXPECT_EQ(fileRecord()->coinsCount, -3);
  GameDataController::onWalletChanged.remove(this);
}

TEST_F(GameDataControllerTest, CoinsReducedFiresOnceTheFileHoldsTheNewBalance) {
  GameDataController& gdc = launch();
  std::vector<std::string> seen;
  // The listener reads the file while the event is being raised, so "70/70" proves the save came
  // before the event. Raised earlier, it would have recorded 100 as the file's part.
  GameDataController::onCoinsReduced.add(this, [&] {
    seen.push_back("reduced:" + std::to_string(fileRecord()->coinsCount) + "/" +
                   std::to_string(gdc.getCoinsCount()));
  });
  GameDataController::onWalletChanged.add(this, [&] { seen.push_back("wallet"); });
  gdc.reduceCoins(30);
  gdc.addCoins(5);
  GameDataController::onCoinsReduced.remove(this);
  GameDataController::onWalletChanged.remove(this);
  // The coin event comes before the wallet event, and addCoins(5) adds just the second "wallet".
  EXPECT_EQ(seen, (std::vector<std::string>{"reduced:70/70", "wallet", "wallet"}));
}

TEST_F(GameDataControllerTest, AnUnreadableFileIsSetAsideNeverOverwritten) {
  const std::string junk = "not a wallet at all";
  writeFile(udPath(), junk);
  GameDataController& gdc = launch();
  const auto aside = dir_.path() / "ud.dat.unreadable-20260301-120000";
  EXPECT_EQ(readText(aside), junk);
  EXPECT_EQ(gdc.getCoinsCount(), 100);
  EXPECT_EQ(fileRecord(), (UserData{0, 100, 40, 20, 20, 0, 0, 0}));
  const auto lines = platform::Log::takeRecent();
  // Counts lines that name both the bad file and its new place; exactly one is expected, so the
  // move is reported and not repeated.
  const auto said = std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(udPath().string()) != std::string::npos &&
           l.find(aside.string()) != std::string::npos;
  });
  EXPECT_EQ(said, 1);

  // Another bad file in the same second keeps both.
  const std::string otherJunk = "a second broken wallet";
  // This replaces the good record that the first launch wrote. As the engine clock is fixed, the
  // next launch wants the same set-aside name and has to take the one ending in -2.
  writeFile(udPath(), otherJunk);
  launch();
  EXPECT_EQ(readText(aside), junk);
  EXPECT_EQ(readText(dir_.path() / "ud.dat.unreadable-20260301-120000-2"), otherJunk);
  EXPECT_TRUE(fileRecord().has_value());
}

TEST_F(GameDataControllerTest, AnotherRecordIsUnreadableToo) {
  // A valid stream of a different class, as another program would write.
  auto bytes = encodeUserData({9, 9, 9, 9, 9, 9, 9, 0});
  const std::string_view name = "+UserData";
  const auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
  // A failed search returns end(), and the write just below would then go past the buffer.
  ASSERT_NE(at, bytes.end());
  *(at + 1) = 'W';
  // Changing one letter keeps every length in the stream as it was, so the record differs in its
  // class name alone.
  ASSERT_TRUE(writeFileAtomically(udPath(), bytes));
  GameDataController& gdc = launch();
  EXPECT_EQ(gdc.getCoinsCount(), 100);
  EXPECT_EQ(readWholeFile(dir_.path() / "ud.dat.unreadable-20260301-120000"), bytes);
}

TEST(Saturating, StopsAtTheInt32Limits) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    // The expected sum and difference belong to the same pair of operands, so each row tests both
    // functions.
    std::int32_t value, delta, sum, difference;
  };
  // For example, kMax and kMin add up to -1 without clamping, while kMax - kMin is far above the
  // range and stops at kMax. In the row with -1, the difference is exactly kMax, the last value
  // that still fits.
  const Case cases[] = {
      {5, 3, 8, 2},           {kMax - 1, 5, kMax, kMax - 6},
      {kMax, kMax, kMax, 0},  {kMin + 1, -5, kMin, kMin + 6},
      {kMin, kMin, kMin, 0},  {0, kMin, kMin, kMax},  // 0 - INT32_MIN is one past the top
      {-1, kMin, kMin, kMax}, {kMax, kMin, -1, kMax},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(saturatingAdd(c.value, c.delta), c.sum) << c.value << " + " << c.delta;
    EXPECT_EQ(saturatingSub(c.value, c.delta), c.difference) << c.value << " - " << c.delta;
  }
  // countUp changes its argument in place: two steps are left below the limit, and the other eight
  // are dropped.
  int counter = kMax - 2;
  countUp(counter, 10);
  EXPECT_EQ(counter, kMax);
}

// Every counter near its limit: the wallet stops there, in memory and in the file, and
// the next run reads the same number back.
TEST_F(GameDataControllerTest, CountersStopAtTheirLimitsAndKeepTheFileFormat) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  GameDataController& gdc = launch();
  gdc.setCoinsCount(kMax - 10);
  gdc.addCoins(500);
  gdc.setTickestCount(kMin + 3);
  gdc.reduceTickets(7);
  gdc.setEnergyCount(kMax);
  // Subtracting a negative amount adds, so this pushes energy upwards from the top and must stay
  // at kMax.
  gdc.reduceEnergy(kMin);
  gdc.setKeysCount(kMin);
  gdc.addKeys(kMin);
  gdc.setTotalGamesCount(kMax);
  gdc.addTotalGames(1);
  gdc.setTotalBingos(kMax - 1);
  gdc.addTotalBingos(kMax);
  gdc.setUserExperience(kMax - 1);
  gdc.addUserExperience(kMax);
  // Tickets are the one balance driven to the bottom by a reduction: kMin + 3 - 7 would be four
  // below the limit it can pass by none, so kMin is stored.
  const UserData top{kMax, kMax, kMin, kMax, kMin, kMax, kMax, 0};
  EXPECT_EQ(fileRecord(), top);
  // Extreme values take no more room than zeros, so the record keeps its size whatever the
  // counters hold.
  EXPECT_EQ(readWholeFile(udPath())->size(), encodeUserData({}).size());

  GameDataController& again = launch();
  EXPECT_EQ(again.getCoinsCount(), kMax);
  EXPECT_EQ(again.getTicketsCount(), kMin);
  // Starting from the limits, kMax - kMax = 0 and kMin + kMax = -1; a clamped balance is an
  // ordinary number again and remembers no excess.
  again.reduceCoins(kMax);
  again.addTickets(kMax);
  EXPECT_EQ(fileRecord()->coinsCount, 0);
  EXPECT_EQ(fileRecord()->ticketsCount, -1);
}

// A save cut off by a kill leaves "ud.dat.tmp" beside a whole ud.dat.
TEST_F(GameDataControllerTest, ATemporaryFileLeftByAKillIsRemovedAtStart) {
  const UserData earlier{5, 77, 3, 2, 1, 4, 0, 0};
  ASSERT_TRUE(writeFileAtomically(udPath(), encodeUserData(earlier)));
  auto tmp = udPath();
  // += appends to the file name itself, giving "ud.dat.tmp"; /= would have named an entry inside
  // ud.dat.
  tmp += ".tmp";
  writeFile(tmp, "half a wal");
  GameDataController& gdc = launch();
  EXPECT_EQ(gdc.getCoinsCount(), 77);
  EXPECT_FALSE(std::filesystem::exists(tmp));
  // The whole record wins: 77 coins come from ud.dat, and the partial text is neither loaded nor
  // set in its place.
  EXPECT_EQ(fileRecord(), earlier);
}

// The round ledger's coin, ticket, crate and experience counters.
std::vector<int> counters(const GameDataController& gdc) {
  return {gdc.roundCoinsCount, gdc.roundTicketsCount, gdc.roundCratesCount, gdc.roundExpCount};
}

TEST_F(GameDataControllerTest, StartClearsTheLedgerButKeysAndEnergyOnlyWhenPaid) {
  platform::EngineConfig config;
  config.assetDir = BINGO_TEST_ASSETS;
  // Built by hand because launch() steps at once, and the leftovers below must be in place before
  // the first frame.
  engine_ = std::make_unique<Engine>(config, platform::makeHeadlessBackend(config.assetDir));
  GameDataController& gdc = addController();
  // Left over as if from before the start.
  gdc.roundCompleted = true;
  gdc.roundCoinsCount = gdc.roundTicketsCount = gdc.roundCratesCount = gdc.roundExpCount = 3;
  gdc.roundKeysCount = gdc.roundEnergyCount = 4;
  engine_->step(kFrame);
  EXPECT_FALSE(gdc.roundCompleted);
  EXPECT_EQ(counters(gdc), (std::vector<int>{0, 0, 0, 0}));
  // The start clears four counters and the completed flag but leaves these two at 4.
  // zeroRoundData() below has to draw the same line.
  EXPECT_EQ(gdc.roundKeysCount, 4);
  EXPECT_EQ(gdc.roundEnergyCount, 4);

  gdc.roundCompleted = true;
  gdc.roundCoinsCount = gdc.roundTicketsCount = gdc.roundCratesCount = gdc.roundExpCount = 5;
  gdc.zeroRoundData();
  EXPECT_FALSE(gdc.roundCompleted);
  EXPECT_EQ(counters(gdc), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(gdc.roundKeysCount, 4);
  EXPECT_EQ(gdc.roundEnergyCount, 4);
  EXPECT_EQ(gdc.selectedThemeId, 1);
  EXPECT_EQ(gdc.themeMultiplier, 1);
  EXPECT_EQ(gdc.ticketsCountToPlay, 1);
}

TEST(UiMode, FourScreens) {
  struct Screen {
    int w, h;
    float dpi;
    bool full, crop;
  };
  const Screen screens[] = {
      {2560, 1600, 300, true, false},   // 10.1", aspect 1
      {2048, 1536, 264, false, true},   // 9.7" but below 1600 high, ratio 1.33
      {1920, 1080, 420, false, true},   // 5.2", ratio 1.78
      {2340, 1080, 420, false, false},  // ratio 2.17
      {1536, 2048, 264, true, false},   // the second one upright: 2048 high
  };
  for (const Screen& s : screens) {
    const UiMode mode = decideUiMode(s.w, s.h, s.dpi, false);
    EXPECT_EQ(mode.isFullUI, s.full) << s.w << "x" << s.h;
    EXPECT_EQ(mode.isCropUI, s.crop) << s.w << "x" << s.h;
    // Crop once given is never taken back, even by a screen that would not get it.
    EXPECT_TRUE(decideUiMode(s.w, s.h, s.dpi, true).isCropUI) << s.w << "x" << s.h;
  }
  // The size is the diagonal in pixels over the dpi: the square root of 2560² + 1600² is about
  // 3019, and 3019 / 300 gives 10.06. For 2048 by 1536 the diagonal is exactly 2560, and 2560 /
  // 264 gives 9.70.
  EXPECT_NEAR(decideUiMode(2560, 1600, 300, false).inches, 10.06f, 0.01f);
  EXPECT_NEAR(decideUiMode(2048, 1536, 264, false).inches, 9.70f, 0.01f);
}

TEST_F(GameDataControllerTest, TheDeviceDecidesTheLayoutAtStart) {
  GameDataController& tablet = launch({2560, 1600, 300});
  EXPECT_TRUE(tablet.isFullUI);
  EXPECT_FALSE(tablet.isCropUI);
  // Taken before the second launch, so the lines searched belong to the tablet's start.
  const auto lines = platform::Log::takeRecent();
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) {
                           return l.rfind("Getting device inches: 10.06", 0) == 0;
                         }),
            lines.end());

  GameDataController& phone = launch({2340, 1080, 420});
  EXPECT_FALSE(phone.isFullUI);
  EXPECT_FALSE(phone.isCropUI);
}

TEST_F(GameDataControllerTest, GuestNamesRunFrom1111To9998AndAreKept) {
  // The member itself is the loop variable, since launch() reads the seed from it.
  for (seed_ = 1; seed_ <= 40; ++seed_) {
    // Without the data folder no run sees the name stored by the one before, so each seed makes
    // its own.
    launch({}, false);
    const std::string name = engine_->prefs().getString(PrefKeys::kUserName);
    ASSERT_EQ(name.rfind("Guest", 0), 0u) << name;
    const std::string digits = name.substr(5);
    // Four characters are required before stoi reads them, and the bounds below then check the
    // number.
    ASSERT_EQ(digits.size(), 4u) << name;
    const int n = std::stoi(digits);
    EXPECT_GE(n, 1111) << name;
    EXPECT_LE(n, 9998) << name;
  }

  launch();
  const std::string first = engine_->prefs().getString(PrefKeys::kUserName);
  // A new seed with the same name afterwards shows that the stored name is used and not drawn
  // again.
  seed_ = 99;
  launch();
  EXPECT_EQ(engine_->prefs().getString(PrefKeys::kUserName), first);
}

TEST_F(GameDataControllerTest, SoundSwitchesComeFromTheStoreAndGoBackToIt) {
  // A player who turned the music off in an earlier run.
  launch();
  // Written straight to the store, behind the running controller, so only the next launch picks it
  // up.
  engine_->prefs().setInt(PrefKeys::kMusicOn, 0);
  int musicSwitches = 0;
  GameDataController::onMusicSwitched.add(this, [&] { ++musicSwitches; });
  GameDataController& gdc = launch();
  EXPECT_FALSE(gdc.musicOn);
  EXPECT_TRUE(gdc.soundsOn);
  // The listener was added before launch(), so this one call comes from the start-up itself. The
  // explicit setMusicOn below makes it two, and the sound and voice switches add none.
  EXPECT_EQ(musicSwitches, 1);

  gdc.setMusicOn(true);
  gdc.setSoundsOn(false);
  gdc.setVoiceOn(false);
  EXPECT_EQ(musicSwitches, 2);
  EXPECT_EQ(engine_->prefs().getInt(PrefKeys::kMusicOn), 1);
  EXPECT_EQ(engine_->prefs().getInt(PrefKeys::kSoundsOn), 0);
  EXPECT_EQ(engine_->prefs().getInt(PrefKeys::kVoiceOn), 0);
  GameDataController::onMusicSwitched.remove(this);

  GameDataController& again = launch();
  EXPECT_TRUE(again.musicOn);
  EXPECT_FALSE(again.soundsOn);
  EXPECT_FALSE(again.voiceOn);
}

// Saved entries are looked up by these exact strings, so a changed format would no longer find
// what is already stored.
TEST(PrefKeys, BuiltKeys) {
  EXPECT_EQ(PrefKeys::objectiveProgress(12), "obj_12_progress");
  EXPECT_EQ(PrefKeys::collectionItem(101, 5), "ci_101_5");
  EXPECT_EQ(PrefKeys::tournamentUser(0), "tuser_0");
}

}  // namespace
}  // namespace bingo::data
