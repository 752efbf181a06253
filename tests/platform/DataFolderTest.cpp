#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace bingo::platform {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  DataFolderTest() {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("bingo-folder-" + std::to_string(rd()));
    fs::create_directories(root_);
  }
  ~DataFolderTest() override {
    std::error_code ignored;
    fs::permissions(root_ / "ro", fs::perms::owner_all, ignored);
    fs::remove_all(root_, ignored);
  }
  fs::path root_;
};

TEST_F(DataFolderTest, AMissingFolderIsMadeAndClaimedOnce) {
  const fs::path dir = root_ / "a" / "b";
  DataFolder::Claim first = DataFolder::claim(dir);
  ASSERT_TRUE(first.folder) << first.message;
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_TRUE(fs::exists(dir / DataFolder::kLockFile));

  // A second copy on the same folder is told so and gets nothing.
  const DataFolder::Claim second = DataFolder::claim(dir);
  EXPECT_FALSE(second.folder);
  EXPECT_EQ(second.problem, DataFolder::Problem::InUse);
  EXPECT_NE(second.message.find("already running"), std::string::npos) << second.message;
  EXPECT_NE(second.message.find(dir.string()), std::string::npos) << second.message;

  // Once the first has gone (the system drops its lock), the folder is free again.
  first.folder.reset();
  EXPECT_TRUE(DataFolder::claim(dir).folder);
}

TEST_F(DataFolderTest, WhatCannotHoldTheGamesFilesIsRefusedWithAReason) {
  std::ofstream(root_ / "file") << "x";
  fs::create_symlink(root_ / "nowhere", root_ / "dangling");
  struct Case {
    fs::path dir;
    const char* says;
  };
  const Case cases[] = {
      {"", "No data folder"},
      {"/dev/null", "is not a folder"},
      {root_ / "file", "is not a folder"},
      {root_ / "file" / "below", "could not be made"},
      {root_ / "dangling", "a link to something that does not exist"},
  };
  for (const Case& c : cases) {
    const DataFolder::Claim claim = DataFolder::claim(c.dir);
    EXPECT_FALSE(claim.folder) << c.dir;
    EXPECT_EQ(claim.problem, DataFolder::Problem::Unusable) << c.dir;
    EXPECT_NE(claim.message.find(c.says), std::string::npos) << c.dir << ": " << claim.message;
  }
  EXPECT_FALSE(fs::exists(root_ / "nowhere")) << "a dangling link is not followed and made";
}

// A read-only folder still holds the saves to read; the game plays and says it cannot
// save. Its lock file from an earlier run still keeps a second copy out.
TEST_F(DataFolderTest, AReadOnlyFolderIsUsable) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const fs::path dir = root_ / "ro";
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_TRUE(DataFolder::claim(dir).folder);

  fs::permissions(dir, fs::perms::owner_all);
  DataFolder::claim(dir);  // leaves its lock file behind
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  const DataFolder::Claim first = DataFolder::claim(dir);
  ASSERT_TRUE(first.folder);
  EXPECT_EQ(DataFolder::claim(dir).problem, DataFolder::Problem::InUse);
}

}  // namespace
}  // namespace bingo::platform
