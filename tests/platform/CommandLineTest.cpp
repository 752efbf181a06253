// The command line that scripts and CI start the game with.
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

namespace bingo::platform {
namespace {

using Args = std::vector<std::string>;

// The values for videos and store differ from the defaults, so an option that was read but ignored
// would show. The folder has a space in it, the seed is the largest 64-bit number, and the lone
// "-" must be taken as the script's value, not as an option.
TEST(CommandLine, ReadsEveryOption) {
  std::string error;
  const auto cl = CommandLine::parse(
      {"--headless", "--data-dir", "/tmp/run 1", "--seed", "18446744073709551615", "--now",
       "2026-02-28 23:59:59", "--device", "2560x1600@300", "--videos", "fail", "--store", "off",
       "--script", "-", "--autoplay", "3", "--verbose"},
      error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->dataDir, std::filesystem::path("/tmp/run 1"));
  EXPECT_EQ(cl->seed, 18446744073709551615u);
  ASSERT_TRUE(cl->now);
  EXPECT_EQ(cl->now->toString(), "2026-02-28 23:59:59");
  ASSERT_TRUE(cl->device);
  EXPECT_EQ(cl->device->width, 2560);
  EXPECT_EQ(cl->device->height, 1600);
  EXPECT_EQ(cl->device->dpi, 300.0f);
  EXPECT_EQ(cl->videos, VideoMode::Fail);
  EXPECT_EQ(cl->store, StoreMode::Off);
  EXPECT_EQ(cl->script, "-");
  EXPECT_EQ(cl->autoplay, 3);
  EXPECT_TRUE(cl->verbose);
  EXPECT_FALSE(cl->help);
}

TEST(CommandLine, NothingGivenMeansAWindowWithDefaults) {
  std::string error;
  const auto cl = CommandLine::parse({}, error);
  ASSERT_TRUE(cl);
  EXPECT_FALSE(cl->headless);
  EXPECT_FALSE(cl->verbose) << "standard error shows only warnings and errors";
  // None of these has a default value: each reads as false when its option was not given, which
  // lets the caller tell that apart from a value.
  EXPECT_FALSE(cl->seed || cl->device || cl->now || cl->script || cl->autoplay || cl->dataDir);
  EXPECT_EQ(cl->videos, VideoMode::Ready);
  EXPECT_EQ(cl->store, StoreMode::Sandbox);
}

// The accepted rows include the limits: a side may be 1 to 16384 pixels, and 1 dpi is enough.
// Height may exceed width.
TEST(CommandLine, DeviceTakesWidthHeightAndDpi) {
  const std::vector<std::pair<std::string, DeviceInfo>> good{
      {"2560x1600@300", {2560, 1600, 300}},
      {"720x1280@320", {720, 1280, 320}},
      {"1x1@1", {1, 1, 1}},
      {"16384x16384@640", {16384, 16384, 640}},
  };
  for (const auto& [text, expected] : good) {
    std::string error;
    const auto cl = CommandLine::parse({"--device", text}, error);
    ASSERT_TRUE(cl && cl->device) << text << ": " << error;
    EXPECT_EQ(cl->device->width, expected.width) << text;
    EXPECT_EQ(cl->device->height, expected.height) << text;
    EXPECT_EQ(cl->device->dpi, expected.dpi) << text;
  }
}

TEST(CommandLine, RejectsMalformedValuesWithAMessage) {
  // Each row pairs arguments with a piece of the message they must produce. Several rows sit just
  // past a limit: 16385 is one pixel over the largest side, and 18446744073709551616 is one over
  // the largest seed. Others check that the whole text must fit, so a leading space, a trailing
  // letter or a fraction is refused. February 30 has the right form but is no real day.
  const std::vector<std::pair<Args, std::string>> bad{
      {{"--device", "2560x1600"}, "--device needs WxH@DPI (e.g. 2560x1600@300), not \"2560x1600\""},
      {{"--device", "2560X1600@300"}, "not \"2560X1600@300\""},
      {{"--device", "0x1600@300"}, "not \"0x1600@300\""},
      {{"--device", "-2560x1600@300"}, "not \"-2560x1600@300\""},
      {{"--device", "2560x1600@0"}, "not \"2560x1600@0\""},
      {{"--device", "2560x1600@300.5"}, "not \"2560x1600@300.5\""},
      {{"--device", "16385x100@100"}, "not \"16385x100@100\""},
      {{"--device", "2560x1600@300x"}, "not \"2560x1600@300x\""},
      {{"--device", "x@"}, "not \"x@\""},
      {{"--device", " 2560x1600@300"}, "not \" 2560x1600@300\""},
      {{"--device", "99999999999x1@1"}, "not \"99999999999x1@1\""},
      {{"--seed", "-1"}, "--seed needs a whole number, not \"-1\""},
      {{"--seed", "12ab"}, "not \"12ab\""},
      {{"--seed", ""}, "not \"\""},
      {{"--seed", "18446744073709551616"}, "not \"18446744073709551616\""},
      {{"--seed"}, "--seed needs a value"},
      {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
      {{"--headless", "--device"}, "--device needs a value"},
      {{"--now", "2026-02-30 10:00:00"}, "--now needs \"YYYY-MM-DD HH:MM:SS\""},
      {{"--videos", "maybe"}, "--videos is ready, none or fail"},
      {{"--store", "free"}, "--store is sandbox or off"},
      {{"--autoplay", "-2"}, "--autoplay needs a number of rounds"},
      {{"--fullscreen"}, "unknown option --fullscreen"},
      {{"headless"}, "unknown option headless"},
  };
  for (const auto& [args, message] : bad) {
    // A fresh string for each row, so a message left from the row before cannot pass the check.
    // Every row needs at least one argument, because args.back() names it in the failure text.
    std::string error;
    EXPECT_FALSE(CommandLine::parse(args, error)) << args.back();
    // Looks for the piece anywhere in the message, so the rows need not repeat its full wording.
    EXPECT_NE(error.find(message), std::string::npos) << args.back() << ": " << error;
  }
}

// The second seed replaces the first, giving 7. Asking for help still returns a parsed result with
// the help flag set, so the caller can tell it from a bad command line, where parse returns
// nothing and fills in the error.
TEST(CommandLine, LaterOptionWinsAndHelpIsNoError) {
  std::string error;
  const auto cl = CommandLine::parse({"--seed", "1", "--seed", "7", "-h"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->seed, 7u);
  EXPECT_TRUE(cl->help);
  EXPECT_NE(std::string(CommandLine::usage()).find("--device WxH@DPI"), std::string::npos);
  EXPECT_NE(std::string(CommandLine::usage()).find("--verbose"), std::string::npos);
}

}  // namespace
}  // namespace bingo::platform
