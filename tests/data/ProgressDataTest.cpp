/*
 * Checks the experience table from its XML text to its effect on a player. parseProgressTable
 * turns the text into rows or refuses all of it, levelForExperience finds the row that holds an
 * amount, and the controller uses the rows to cap experience and raise its level flags. The
 * LevelRules tests place a small table straight into the controller, while the last two let the
 * parser component fill it from an asset folder during the first frame.
 */
#include "data/ProgressData.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/GameDataController.h"
#include "data/ProgressDataParser.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"

namespace bingo::data {
namespace {

// Takes the bounds as text, not numbers, so that a case can hold "lots" or "9x".
std::string table(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string xml = "<levels>";
  for (const auto& [lo, hi] : rows) {
    xml += "<data><minExp>" + lo + "</minExp><maxExp>" + hi + "</maxExp></data>";
  }
  return xml + "</levels>";
}

TEST(ProgressTable, ReadsRowsInDocumentOrderWhereverTheyStand) {
  std::vector<ProgressData> rows;
  std::string problem;
  // One row has its bounds swapped, spaces around a number and an unknown tag, and the other sits
  // a level deeper; none of this may change the result.
  const std::string xml =
      "<root><data><maxExp> 99 </maxExp><minExp>0</minExp><note>x</note></data>"
      "<group><data><minExp>100</minExp><maxExp>299</maxExp></data></group></root>";
  // A failed parse stops the test here, before the rows are indexed.
  ASSERT_TRUE(parseProgressTable(xml, rows, problem)) << problem;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].maxExp, 99);
  EXPECT_EQ(rows[1].minExp, 100);
}

TEST(ProgressTable, RejectsTablesThatBreakTheRulesNamingTheRow) {
  struct Case {
    const char* what;
    std::string xml;
    const char* mentions;
  };
  // Rows are counted from 1, and the first bad one is named: "lots" in row 2 is reported although
  // row 3 is bad too. A missing maxExp reads as 0, so the first row passes as 0 to 0 and the
  // second fails as 1 to 0. In the last case 2147483647 + 1 would wrap to exactly -2147483648,
  // making row 2 look like a proper successor, so the check must not overflow.
  const std::vector<Case> cases{
      {"not starting at 0", table({{"5", "99"}}), "row 1"},
      {"a gap", table({{"0", "99"}, {"101", "200"}}), "row 2"},
      {"going down", table({{"0", "99"}, {"100", "50"}}), "row 2"},
      {"overlapping", table({{"0", "99"}, {"90", "200"}}), "row 2"},
      {"a word for a number", table({{"0", "99"}, {"100", "lots"}, {"x", "y"}}), "row 2"},
      {"a number with junk", table({{"0", "9x"}}), "row 1"},
      {"a missing maxExp below minExp",
       "<l><data><minExp>0</minExp></data>"
       "<data><minExp>1</minExp></data></l>",
       "row 2"},
      {"no rows", "<levels/>", "no level rows"},
      {"not XML", "<levels><data>", "XML"},
      // The next row's start would lie past the int32 top.
      {"a row after one up to the top", table({{"0", "2147483647"}, {"-2147483648", "0"}}),
       "row 2"},
  };
  for (const Case& c : cases) {
    std::vector<ProgressData> rows;
    std::string problem;
    EXPECT_FALSE(parseProgressTable(c.xml, rows, problem)) << c.what;
    // The good rows ahead of a bad one must not be handed out, or a caller would get half a table.
    EXPECT_TRUE(rows.empty()) << c.what;
    EXPECT_NE(problem.find(c.mentions), std::string::npos) << c.what << ": " << problem;
  }
}

TEST(ProgressTable, LevelForExperience) {
  const std::vector<ProgressData> rows{{0, 99}, {100, 299}, {300, 599}};
  // Both bounds are inclusive and levels count from 1: 99 is still level 1 and 100 is level 2.
  // Level 0 means that no row holds the amount, as with 600 or -1.
  const std::vector<std::pair<int, int>> cases{{0, 1},   {99, 1},  {100, 2},
                                               {599, 3}, {600, 0}, {-1, 0}};
  for (const auto& [exp, level] : cases) EXPECT_EQ(levelForExperience(rows, exp), level) << exp;
}

// The profile with the three-level table on a headless engine.
class LevelRules : public ::testing::Test {
 protected:
  LevelRules() {
    platform::EngineConfig config;
    config.seed = 1;
    config.assetDir = BINGO_TEST_ASSETS;
    engine_ =
        std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    data_ = engine_->createObject("GameDataController")->addComponent<GameDataController>();
    engine_->step(1.0 / 60);
    // Set after the first frame, so the controller has already started without a table when these
    // rows arrive.
    data_->progressDataList = {{0, 99}, {100, 299}, {300, 599}};
  }
  // Puts the player at an amount and then clears both flags, in that order, so that they report
  // only the gain that follows.
  void at(int exp) {
    data_->setUserExperience(exp);
    data_->levelChanged = false;
    data_->newThemeOpened = false;
  }
  std::unique_ptr<platform::Engine> engine_;
  // Owned by engine_ and valid only as long as it lives.
  GameDataController* data_ = nullptr;
};

TEST_F(LevelRules, GainsCapsAndFlags) {
  // Only level 2 opens a room, so reaching level 3 must set levelChanged alone.
  engine_->hooks().isUnlockedOnLevel = [](int level) { return level == 2; };
  struct Case {
    int from, add, exp, level;
    bool changed, themeOpened;
  };
  // 250 + 400 = 650 lies past the last row, so experience stops at 599; the level still goes from
  // 2 to 3. From 590 the cap is the same, but the player was on level 3 already and no flag is
  // set.
  const std::vector<Case> cases{
      {90, 20, 110, 2, true, true},     // a level gained that opens a room
      {590, 50, 599, 3, false, false},  // capped, no level change
      {250, 400, 599, 3, true, false},  // capped at the last row, not 650
      {10, 5, 15, 1, false, false},
  };
  for (const Case& c : cases) {
    at(c.from);
    data_->addUserExperience(c.add);
    EXPECT_EQ(data_->getUserExperience(), c.exp) << c.from << "+" << c.add;
    EXPECT_EQ(data_->curLevel, c.level) << c.from << "+" << c.add;
    EXPECT_EQ(data_->levelChanged, c.changed) << c.from << "+" << c.add;
    EXPECT_EQ(data_->newThemeOpened, c.themeOpened) << c.from << "+" << c.add;
  }
}

// A last level that reaches the int32 top: experience stops there instead of wrapping.
TEST_F(LevelRules, ATableUpToTheTopCapsWithoutOverflow) {
  std::vector<ProgressData> rows;
  std::string problem;
  ASSERT_TRUE(parseProgressTable(table({{"0", "99"}, {"100", "2147483647"}}), rows, problem))
      << problem;
  data_->progressDataList = rows;
  // Adding 1000 would end 953 above the int32 top, so both the table's cap and the addition itself
  // are tested.
  at(2'147'483'600);
  data_->addUserExperience(1000);
  EXPECT_EQ(data_->getUserExperience(), 2'147'483'647);
  EXPECT_EQ(data_->curLevel, 2);
  data_->progressDataList.clear();  // no table, no cap: the int32 top still holds
  data_->addUserExperience(2'147'483'647);
  EXPECT_EQ(data_->getUserExperience(), 2'147'483'647);
}

TEST_F(LevelRules, APendingGainRecomputesTheRoomFlagForTheCurrentLevel) {
  bool roomAtTwo = false;
  // Captured by reference, so flipping the variable changes the hook's answer in the middle of the
  // test.
  engine_->hooks().isUnlockedOnLevel = [&roomAtTwo](int level) { return level == 2 && roomAtTwo; };
  at(90);
  data_->addUserExperience(20);
  EXPECT_TRUE(data_->levelChanged);
  EXPECT_FALSE(data_->newThemeOpened);
  roomAtTwo = true;
  // 110 + 5 stays on level 2, but levelChanged was never cleared, so the gain is still pending and
  // the hook is asked again. This time it says yes.
  data_->addUserExperience(5);
  EXPECT_EQ(data_->curLevel, 2);
  EXPECT_TRUE(data_->newThemeOpened);
}

TEST(ProgressDataParser, TheShippedTableIsReadAndGrowsSmoothly) {
  platform::Log::setEchoToStderr(false);
  platform::EngineConfig config;
  config.assetDir = BINGO_TEST_ASSETS;
  platform::Engine engine(config, platform::makeHeadlessBackend(config.assetDir));
  // The controller is created ahead of the parser, whose rows end up in its progressDataList.
  auto* data = engine.createObject("GameDataController")->addComponent<GameDataController>();
  engine.createObject("ProgressDataParser")->addComponent<ProgressDataParser>();
  engine.step(1.0 / 60);
  // Must stop the test when it fails, because front() on an empty list is undefined.
  ASSERT_GE(data->progressDataList.size(), 50u);
  EXPECT_EQ(data->curLevel, 1);
  EXPECT_EQ(data->progressDataList.front().minExp, 0);
  // Spans grow: each level asks for more than the one before.
  for (std::size_t k = 1; k < data->progressDataList.size(); ++k) {
    const auto& a = data->progressDataList[k - 1];
    const auto& b = data->progressDataList[k];
    // Rows are indexed from 0 and levels from 1, hence k + 1 in the message.
    EXPECT_GT(b.maxExp - b.minExp, a.maxExp - a.minExp) << "level " << k + 1;
  }
  platform::Log::setEchoToStderr(true);
}

TEST(ProgressDataParser, ABrokenFileIsRejectedWithTheErrorLineAndTheRow) {
  platform::Log::setEchoToStderr(false);
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path assets =
      std::filesystem::temp_directory_path() / ("bingo-levels-" + std::to_string(::getpid()));
  std::filesystem::create_directories(assets / "xml");
  // The temporary stream is closed by the end of this statement, so the engine finds the whole
  // file.
  std::ofstream(assets / "xml" / "progressData.xml") << table({{"0", "9"}, {"10", "ten"}});
  platform::EngineConfig config;
  config.assetDir = assets;
  // The engine reads the broken folder through its config, while the backend is given the normal
  // test assets.
  platform::Engine engine(config, platform::makeHeadlessBackend(BINGO_TEST_ASSETS));
  auto* data = engine.createObject("GameDataController")->addComponent<GameDataController>();
  engine.createObject("ProgressDataParser")->addComponent<ProgressDataParser>();
  // Drops what was logged during set-up, leaving only the lines of the frame in which the table is
  // read.
  platform::Log::takeRecent();
  engine.step(1.0 / 60);
  const auto lines = platform::Log::takeRecent();
  // Row 1 was valid, yet it is not kept: a bad row 2 leaves the list empty and the level at 0.
  EXPECT_TRUE(data->progressDataList.empty());
  EXPECT_EQ(data->curLevel, 0);
  const auto has = [&lines](const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("Error while reading progressData.xml"));
  EXPECT_TRUE(has("row 2"));
  std::filesystem::remove_all(assets);
  platform::Log::setEchoToStderr(true);
}

}  // namespace
}  // namespace bingo::data
