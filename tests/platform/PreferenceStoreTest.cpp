/*
 * Exercises a store of integer and text preferences kept in a database file, with an in-memory
 * form for when there is no file. The file tests share a fixture that gives each its own temporary
 * folder and an emptied log. Persistence is checked by closing one store, usually at the end of an
 * inner scope, and opening another on the same path. The failure tests spoil or block the file and
 * then look at both the stored values and the recent log lines, so the log has to be drained right
 * before the step under test.
 */
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <random>
#include <regex>

#include "platform/Log.h"

namespace bingo::platform {
namespace {

namespace fs = std::filesystem;
using Value = PreferenceStore::Value;

class PreferenceStoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name plus a random number keeps parallel runs and leftovers of earlier ones apart.
    dir_ = fs::temp_directory_path() / (std::string("bingo-prefs-") + info->name() + "-" +
                                        std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    file_ = dir_ / "prefs.db";
    Log::setEchoToStderr(false);
    Log::takeRecent();
  }
  void TearDown() override {
    // The echo setting is shared by the whole process, so it is put back for the tests that
    // follow.
    Log::setEchoToStderr(true);
    std::error_code ec;
    // With the error_code overload a folder that cannot be removed does not throw out of the
    // teardown.
    fs::remove_all(dir_, ec);
  }

  static bool logged(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(PreferenceStoreFile, SetsReadsAndDeletesBothKinds) {
  PreferenceStore prefs(file_);
  EXPECT_FALSE(prefs.hasKey("coins"));
  // A missing key reads as 0 or empty text, so only hasKey tells it from a stored 0 or "".
  EXPECT_EQ(prefs.getInt("coins"), 0);
  EXPECT_EQ(prefs.getString("coins"), "");

  prefs.setInt("coins", 1250);
  prefs.setInt("lowest", std::numeric_limits<std::int32_t>::min());
  prefs.setString("lastDaily", "2026-01-05 10:00:00");
  prefs.setString("empty", "");

  EXPECT_TRUE(prefs.hasKey("coins"));
  EXPECT_EQ(prefs.getInt("coins"), 1250);
  // Integers can be read as decimal text, but not the other way round.
  EXPECT_EQ(prefs.getString("coins"), "1250");
  EXPECT_EQ(prefs.getString("lowest"), "-2147483648");
  EXPECT_EQ(prefs.getString("lastDaily"), "2026-01-05 10:00:00");
  EXPECT_EQ(prefs.getInt("lastDaily"), 0);  // text never reads as a number
  EXPECT_TRUE(prefs.hasKey("empty"));
  EXPECT_FALSE(prefs.hasKey("Coins"));  // keys are case-sensitive

  const std::map<std::string, Value> expected = {
      {"coins", 1250},
      {"empty", std::string()},
      {"lastDaily", std::string("2026-01-05 10:00:00")},
      {"lowest", std::numeric_limits<std::int32_t>::min()},
  };
  EXPECT_EQ(prefs.all(), expected);

  prefs.deleteKey("coins");
  // Deleting an unknown key changes nothing: four keys minus coins leaves the three counted below.
  prefs.deleteKey("never-set");
  EXPECT_FALSE(prefs.hasKey("coins"));
  EXPECT_EQ(prefs.getInt("coins"), 0);
  EXPECT_EQ(prefs.all().size(), 3u);
}

TEST_F(PreferenceStoreFile, ValuesSurviveReopening) {
  {
    // The scope closes the first store, so the values read afterwards must come from the file.
    PreferenceStore prefs(file_);
    prefs.setInt("level", 7);
    prefs.setString("name", "Zibbo");
    prefs.setInt("gone", 1);
    prefs.deleteKey("gone");
  }
  PreferenceStore prefs(file_);
  EXPECT_EQ(prefs.getInt("level"), 7);
  EXPECT_EQ(prefs.getString("name"), "Zibbo");
  EXPECT_FALSE(prefs.hasKey("gone"));
  EXPECT_TRUE(Log::takeRecent().empty());
}

TEST_F(PreferenceStoreFile, SettingOneKindReplacesTheOther) {
  PreferenceStore prefs(file_);
  prefs.setInt("flag", 3);
  prefs.setString("flag", "on");
  // Reads 0 rather than the earlier 3: a key holds one value, and the new kind replaces the old.
  EXPECT_EQ(prefs.getInt("flag"), 0);
  EXPECT_EQ(prefs.getString("flag"), "on");
  EXPECT_EQ(prefs.all().at("flag"), Value(std::string("on")));

  prefs.setInt("flag", 0);
  EXPECT_EQ(prefs.getString("flag"), "0");
  EXPECT_EQ(prefs.all().at("flag"), Value(0));
}

TEST_F(PreferenceStoreFile, StoresSqlLookingKeysAndValuesVerbatim) {
  // The explicit length 10 keeps the zero byte and what follows it; without it the key would end
  // at "nul", which the last check rules out.
  const std::string keys[] = {
      "x'; DROP TABLE prefs; --",     "x' OR '1'='1", "\"quoted\"", "semi;colon", "",
      std::string("nul\0inside", 10), "ünïcode ✓",
  };
  {
    PreferenceStore prefs(file_);
    // The suffix would close a quoted value and its statement if it were pasted into SQL text.
    for (const std::string& key : keys) prefs.setString(key, key + "'); --");
  }
  PreferenceStore prefs(file_);
  std::map<std::string, Value> expected;
  for (const std::string& key : keys) expected.emplace(key, key + "'); --");
  EXPECT_EQ(prefs.all(), expected);
  EXPECT_FALSE(prefs.hasKey("x"));
  EXPECT_FALSE(prefs.hasKey("nul"));
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixed generator seed spoils the file with the same bytes on every run.
std::string noise(std::size_t size) {
  std::string out(size, '\0');
  std::mt19937 gen(7);
  for (char& c : out) c = static_cast<char>(gen() & 0xff);
  return out;
}

TEST_F(PreferenceStoreFile, UnreadableFileIsMovedAsideAndTheStoreStillWorks) {
  // Noise is no database at all; a database with a damaged page opens and looks fine
  // until the damaged part is read.
  const auto writeNoise = [](const fs::path& file) {
    std::ofstream(file, std::ios::binary) << noise(8192);
  };
  const auto damagePage = [](const fs::path& file) {
    {
      // The store must be closed before its file is overwritten from outside.
      PreferenceStore prefs(file);
      // 24 values of 2000 bytes make 48000 bytes, so the file reaches well past the range from
      // 12288 to 16384 that is overwritten below.
      for (int i = 0; i < 24; ++i)
        prefs.setString("key" + std::to_string(i), std::string(2000, 'v'));
    }
    // Opening for both input and output keeps the existing content; output alone would truncate
    // the file.
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(3 * 4096);
    f << noise(4096);
  };
  // Plain function pointers suffice only while the lambdas capture nothing.
  const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
      {"noise", writeNoise},
      {"damaged page", damagePage},
  };
  const std::regex asideName(R"(prefs\.db\.unreadable-\d{8}-\d{6})");
  for (const auto& [what, spoil] : cases) {
    SCOPED_TRACE(what);
    // A clean folder per case, or the file set aside by the first case would be counted in the
    // second.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    spoil(file_);
    const std::string spoiled = readAll(file_);
    Log::takeRecent();
    {
      PreferenceStore prefs(file_);
      // Reading everything is what reaches the damaged page; the result must be empty, not a
      // partial set of the old keys.
      EXPECT_TRUE(prefs.all().empty());
      prefs.setInt("coins", 5);
      EXPECT_EQ(prefs.getInt("coins"), 5);
    }
    EXPECT_TRUE(logged(Log::takeRecent(), "unreadable-"));

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (std::regex_match(entry.path().filename().string(), asideName)) aside.push_back(entry);
    }
    ASSERT_EQ(aside.size(), 1u);
    // The spoiled file is moved byte for byte, so its content is not lost.
    EXPECT_EQ(readAll(aside.front()), spoiled);

    // The fresh file is a real database again.
    PreferenceStore reopened(file_);
    EXPECT_EQ(reopened.getInt("coins"), 5);
    EXPECT_TRUE(Log::takeRecent().empty());
  }
}

TEST_F(PreferenceStoreFile, FallsBackToMemoryWhereNoFileCanBeMade) {
  PreferenceStore prefs(dir_ / "missing-folder" / "prefs.db");
  EXPECT_TRUE(logged(Log::takeRecent(), "memory"));
  prefs.setString("k", "v");
  EXPECT_EQ(prefs.getString("k"), "v");
}

TEST_F(PreferenceStoreFile, FailedWriteLogsAndKeepsTheOldValue) {
  PreferenceStore prefs(file_);
  prefs.setInt("coins", 1);
  // A folder where the rollback journal must go makes every write fail, even as root.
  const fs::path journal = dir_ / "prefs.db-journal";
  // Made only after the first write, which has to succeed to leave an old value to keep.
  fs::create_directory(journal);
  Log::takeRecent();
  EXPECT_FALSE(prefs.setInt("coins", 2));
  EXPECT_FALSE(prefs.setString("name", "x"));
  EXPECT_FALSE(prefs.deleteKey("coins"));
  const std::vector<std::string> lines = Log::takeRecent();
  // One line for each of the three refused writes.
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_TRUE(logged(lines, "'coins'"));

  // The same open store must recover once the obstacle is gone, without being reopened.
  fs::remove(journal);
  EXPECT_EQ(prefs.getInt("coins"), 1);
  EXPECT_TRUE(prefs.setInt("coins", 3));
  EXPECT_EQ(prefs.getInt("coins"), 3);
  EXPECT_TRUE(prefs.deleteKey("coins"));
}

// Uses its own suite name because GoogleTest does not allow TEST and TEST_F to share one.
TEST(PreferenceStore, InMemoryStoreWorksAndStartsEmpty) {
  PreferenceStore prefs;
  EXPECT_TRUE(prefs.all().empty());
  prefs.setInt("a", -1);
  EXPECT_EQ(prefs.getInt("a"), -1);
}

}  // namespace
}  // namespace bingo::platform
