// Where log lines go: everything to log.txt and the script's `log`, only warnings and
// errors to standard error unless the player asked for every line.
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../data/TempDir.h"

namespace bingo::platform {
namespace {

std::vector<std::string> fileLines(const std::filesystem::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(Log, StandardErrorGetsWarningsAndAboveUnlessVerbose) {
  const data::testing::TempDir dir;
  Log::openFile(dir.path() / "log.txt");
  Log::takeRecent();
  Log::setEchoToStderr(true);

  ::testing::internal::CaptureStderr();
  Log::line("Letter number == 12");
  Log::warning("Error while reading menu.xml");
  Log::error("The game stopped: out of memory");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Error while reading menu.xml\nThe game stopped: out of memory\n");

  Log::setStderrLevel(Log::Level::Info);  // --verbose
  ::testing::internal::CaptureStderr();
  Log::line("Theme id == 3");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Theme id == 3\n");
  Log::setStderrLevel(Log::Level::Warning);
  Log::closeFile();

  const std::vector<std::string> all{"Letter number == 12", "Error while reading menu.xml",
                                     "The game stopped: out of memory", "Theme id == 3"};
  EXPECT_EQ(fileLines(dir.path() / "log.txt"), all) << "log.txt keeps every line, as it was";
  EXPECT_EQ(Log::takeRecent(), all);
}

}  // namespace
}  // namespace bingo::platform
