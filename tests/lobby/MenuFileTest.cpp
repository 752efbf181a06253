/*
 * Checks how menu text becomes the lobby's sorted list of rooms, and what is reported when a row
 * is bad. The first tests hand strings straight to parseMenuFile, which gives back the rows and
 * adds its messages to the caller's vector. The later ones go through Reader, which puts a
 * menu.xml on disk and runs one engine frame, so that the rooms end up in the parser singleton and
 * the messages in the log. That log is static, so Reader empties it before each run and the tests
 * compare its whole content. The last test reads the game's own menu and checks its data rather
 * than the parser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../data/TempDir.h"
#include "data/GameDataController.h"
#include "lobby/MainMenuController.h"
#include "lobby/MainMenuData.h"
#include "lobby/MainMenuParser.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"

namespace bingo::lobby {
namespace {
namespace fs = std::filesystem;

// Keeps the order of the rows, so one comparison shows both the sorting and which rows survived.
std::vector<int> unlockLevels(const std::vector<MainMenuData>& rows) {
  std::vector<int> out;
  for (const MainMenuData& row : rows) out.push_back(row.unlockedOn);
  return out;
}

// Positions 30, 10 and 20 must come out as 10, 20, 30, seen here as unlock levels 1, 2, 4. One
// item sits inside a group and one position has spaces around its number; neither may cost a row.
TEST(MenuFile, ReadsEveryItemAnywhereSortedByPosition) {
  const char* text = R"(<mainMenu>
      <item type="2" spriteName="rooms/room_3" position="30" themeId="3" unlockedOn="4" multiplier="2"/>
      <group>
        <item type="1" spriteName="rooms/room_1" position="10" themeId="1" unlockedOn="1" multiplier="1"/>
      </group>
      <item type="1" spriteName="rooms/room_2" position=" 20 " themeId="2" unlockedOn="2" multiplier="1"/>
    </mainMenu>)";
  std::vector<std::string> problems;
  const auto rows = parseMenuFile(text, problems);
  ASSERT_TRUE(rows);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ(unlockLevels(*rows), (std::vector<int>{1, 2, 4}));
  // Written first in the text but with the highest position, so it must have moved to the end with
  // its own fields intact.
  const MainMenuData& last = rows->back();
  EXPECT_EQ(last.type, 2);
  EXPECT_EQ(last.spriteName, "rooms/room_3");
  EXPECT_EQ(last.position, 30);
  EXPECT_EQ(last.themeId, 3);
  EXPECT_EQ(last.multiplier, 2);
}

// Each case spoils one attribute of the middle item of three. The item number in the message
// counts from 1. An absent attribute is reported as missing, while an empty one counts as a bad
// number, and "2.5" or "x2" is refused whole instead of being cut down to 2.
TEST(MenuFile, AFaultyRowIsLeftOutAndNamed) {
  const struct {
    const char* secondRow;
    const char* problem;
  } cases[] = {
      {R"(type="1" spriteName="b" position="2" themeId="2" multiplier="1")",
       R"(menu.xml: item 2 left out: no "unlockedOn")"},
      {R"(type="1" position="2" themeId="2" unlockedOn="2" multiplier="1")",
       R"(menu.xml: item 2 left out: no "spriteName")"},
      {R"(type="1" spriteName="b" position="2" themeId="2" unlockedOn="2" multiplier="x2")",
       R"(menu.xml: item 2 left out: "multiplier" is not a whole number ("x2"))"},
      {R"(type="1" spriteName="b" position="2.5" themeId="2" unlockedOn="2" multiplier="1")",
       R"(menu.xml: item 2 left out: "position" is not a whole number ("2.5"))"},
      {R"(type="" spriteName="b" position="2" themeId="2" unlockedOn="2" multiplier="1")",
       R"(menu.xml: item 2 left out: "type" is not a whole number (""))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondRow);
    const std::string text =
        std::string(
            "<m><item type=\"1\" spriteName=\"a\" position=\"1\" themeId=\"1\" "
            "unlockedOn=\"1\" multiplier=\"1\"/><item ") +
        c.secondRow +
        "/><item type=\"1\" spriteName=\"c\" position=\"3\" themeId=\"3\" unlockedOn=\"3\" "
        "multiplier=\"2\"/></m>";
    std::vector<std::string> problems;
    const auto rows = parseMenuFile(text, problems);
    ASSERT_TRUE(rows);
    // The whole list is compared, so a second message for the same row would fail too.
    EXPECT_EQ(problems, std::vector<std::string>{c.problem});
    // The rooms on either side of it are kept.
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(rows->at(0).spriteName, "a");
    EXPECT_EQ(rows->at(1).spriteName, "c");
  }
}

TEST(MenuFile, TextThatIsNotXmlGivesNoRooms) {
  std::vector<std::string> problems;
  EXPECT_FALSE(parseMenuFile("<mainMenu><item", problems));
  ASSERT_EQ(problems.size(), 1u);
  // A search from the end that may only start at 0 is a prefix test; the wording after the prefix
  // is left open.
  EXPECT_EQ(problems[0].rfind("menu.xml: ", 0), 0u);
}

// This is a warning only: the room is still returned.
TEST(MenuFile, AFirstRoomThatOpensLateIsReported) {
  std::vector<std::string> problems;
  const auto rows = parseMenuFile(
      R"(<m><item type="1" spriteName="a" position="1" themeId="1" unlockedOn="3" multiplier="1"/></m>)",
      problems);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->size(), 1u);
  EXPECT_EQ(problems, std::vector<std::string>{"menu.xml: the first room opens at level 3, not 1"});
}

TEST(MenuFile, LockMessageNamesTheLevel) {
  EXPECT_EQ(lockedMessage(5), "You should reach level 5 to play this room");
  EXPECT_EQ(lockedMessage(24), "You should reach level 24 to play this room");
}

// The menu reader as the splash screen runs it, over an asset folder of the test's own.
class Reader {
 public:
  // A null menu leaves the folder without a menu.xml, which is the missing file case.
  explicit Reader(const std::string* menu) {
    platform::Log::setEchoToStderr(false);
    (void)platform::Log::takeRecent();
    // The folders must exist before write(), since an ofstream does not create them.
    fs::create_directories(assets_.path() / "xml" / "mainMenu");
    if (menu != nullptr) write(*menu);
    platform::EngineConfig config;
    config.seed = 1;  // a run on the system seed logs it
    config.assetDir = assets_.path();
    engine_ =
        std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    // The parser needs a frame to run; the tests read its rooms and the log straight after
    // construction.
    engine_->createObject("MainMenuParser")->addComponent<MainMenuParser>();
    engine_->step(1.0 / 60.0);
  }

  // Replaces the earlier text. The stream is a temporary, so the file is closed and complete when
  // this returns.
  void write(const std::string& menu) {
    std::ofstream(assets_.path() / "xml" / "mainMenu" / "menu.xml") << menu;
  }
  [[nodiscard]] platform::Engine& engine() { return *engine_; }
  [[nodiscard]] MainMenuParser& parser() { return *MainMenuParser::instance(); }

 private:
  // Declared before the engine and so destroyed after it: the asset folder's owner outlives its
  // user.
  data::testing::TempDir assets_;
  std::unique_ptr<platform::Engine> engine_;
};

TEST(MenuFile, AMissingFileLogsTheErrorAndLeavesNoRooms) {
  Reader reader(nullptr);
  EXPECT_EQ(platform::Log::takeRecent(), std::vector<std::string>{"Error while reading menu.xml"});
  EXPECT_TRUE(reader.parser().getListOfMenuItems().empty());
  EXPECT_FALSE(MainMenuController::isUnlockedOnLevel(1));
}

TEST(MenuFile, AFaultyRowIsLoggedAndTheOtherRoomsKept) {
  const std::string menu =
      R"(<m><item type="1" spriteName="a" position="1" themeId="1" unlockedOn="1" multiplier="1"/>
         <item type="1" spriteName="b" position="2" themeId="2" unlockedOn="two" multiplier="1"/>
         <item type="1" spriteName="c" position="3" themeId="3" unlockedOn="4" multiplier="1"/></m>)";
  Reader reader(&menu);
  EXPECT_EQ(platform::Log::takeRecent(),
            std::vector<std::string>{
                R"(menu.xml: item 2 left out: "unlockedOn" is not a whole number ("two"))"});
  // The row with "two" is gone, so levels 1 and 4 remain. Level 2 lies between them and still
  // gives false below: the question is whether a room opens at that very level, not whether one is
  // open by then.
  EXPECT_EQ(unlockLevels(reader.parser().getListOfMenuItems()), (std::vector<int>{1, 4}));
  EXPECT_TRUE(MainMenuController::isUnlockedOnLevel(4));
  EXPECT_FALSE(MainMenuController::isUnlockedOnLevel(2));
}

TEST(MenuFile, IsReadOncePerRun) {
  const std::string menu =
      R"(<m><item type="1" spriteName="a" position="1" themeId="1" unlockedOn="1" multiplier="1"/></m>)";
  Reader reader(&menu);
  // The file now holds no rooms, so a second read would show as a count of 0 instead of 1.
  reader.write("<m/>");
  // A second reader (the splash visited again) gives way to the first.
  reader.engine().createObject("MainMenuParser")->addComponent<MainMenuParser>();
  reader.engine().step(1.0 / 60.0);
  // A direct call must keep the first result as well.
  reader.parser().parseXml();
  EXPECT_EQ(reader.parser().getListOfMenuItems().size(), 1u);
}

TEST(MenuFile, TheGamesMenuHasNineRoomsOpeningOneAfterAnother) {
  platform::EngineConfig config;
  config.assetDir = BINGO_TEST_ASSETS;
  platform::Engine engine(config, platform::makeHeadlessBackend(config.assetDir));
  const auto text = engine.resources().loadText("xml/mainMenu/menu");
  ASSERT_TRUE(text);
  std::vector<std::string> problems;
  const auto rows = parseMenuFile(*text, problems);
  ASSERT_TRUE(rows);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(rows->size(), 9u);
  EXPECT_EQ(rows->front().unlockedOn, 1);
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const MainMenuData& row = rows->at(i);
    SCOPED_TRACE(row.spriteName);
    // Rows are sorted by position, so this ties the order in the lobby to the themes: the first
    // room has theme 1, the ninth theme 9.
    EXPECT_EQ(row.themeId, static_cast<int>(i) + 1);
    EXPECT_FALSE(roomName(row.themeId).empty());
    EXPECT_TRUE(engine.resources().spriteFile(row.spriteName));
    EXPECT_GE(row.multiplier, 1);
    EXPECT_LE(row.multiplier, 5);
    // Unlock levels must rise strictly, so no two rooms open together, while neighbours may share
    // a multiplier.
    if (i > 0) {
      EXPECT_GT(row.unlockedOn, rows->at(i - 1).unlockedOn);
      EXPECT_GE(row.multiplier, rows->at(i - 1).multiplier);
    }
  }
}

}  // namespace
}  // namespace bingo::lobby
