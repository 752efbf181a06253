/*
 * Tests the daily reminder from its text message to what the player reads. NotificationService
 * joins its events into one string of fields ended by semicolons, DeviceNotifications parses,
 * schedules and shows them, and BingoNotificationManager drives both when the game pauses and
 * resumes. The first tests pin the format on the writing and the reading side, ReminderTest runs
 * the pause cycle with the game's services, and DesktopDisplayTest replaces PATH to watch the
 * desktop command. The log is shared by the whole process, so tests that count lines empty it
 * first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "ServicesHarness.h"
#include "platform/DeviceNotifications.h"
#include "services/BingoNotificationManager.h"
#include "services/NotificationService.h"

namespace bingo::services {
namespace {

using platform::Color;
using platform::DeviceNotifications;

// The leading 1 is the number of events; fourteen fields follow, starting with id 1 and a delay of
// 15 seconds. The comparison is exact, so the mix of True and true matters. As signed ARGB,
// -16711936 is opaque green and -16777216 opaque black.
constexpr const char* kReminderMessage =
    "1;1;15;Your daily tickets and coins are ready.;Your daily tickets and coins are ready.;"
    "fireCollect your daily bonus and play Zibbo Bingo now!gem;True;icon96;icon256;True;true;"
    "-16711936;200;200;-16777216;";

// The callback returns a constant, so the strings built here depend on the events alone.
NotificationService makeService() {
  return NotificationService([] { return 0.0; });
}

TEST(NotificationMessage, TheRemindersBytes) {
  // Declared before the engine, so it is destroyed after the engine and the manager in it.
  DeviceNotifications device(DeviceNotifications::Display::LogOnly);
  platform::EngineConfig config;
  config.assetDir = BINGO_TEST_ASSETS;
  platform::Engine engine(config, platform::makeHeadlessBackend(config.assetDir));
  auto* manager =
      engine.createObject("BingoNotificationManager")->addComponent<BingoNotificationManager>();
  manager->SetExampleNotifications();
  EXPECT_EQ(manager->notificationService->NotificationEventsToString(), kReminderMessage);
  // These settings are kept beside the message as text, so the comparison is with the string
  // "true", not a bool.
  EXPECT_EQ(manager->notificationService->removeNotification, "true");
  EXPECT_EQ(manager->notificationService->onReboot, "true");
  EXPECT_EQ(manager->notificationService->className, "com.zibbo.bingo.GameActivity");
}

// Alpha takes the top byte, then red, green and blue, and the 32 bits are read as signed. Opaque
// green is 0xFF00FF00, which is 4278255360 - 4294967296 = -16711936. Alpha 0x7f leaves the sign
// bit clear, so that value stays positive, and {1, 2, 3, 0} shows the order of the channels.
TEST(NotificationMessage, ColoursAsSignedArgb) {
  const struct {
    Color colour;
    std::int32_t bits;
  } cases[] = {
      {{0, 255, 0, 255}, -16711936}, {{0, 0, 0, 255}, -16777216}, {{0, 0, 0, 0}, 0},
      {{255, 255, 255, 255}, -1},    {{1, 2, 3, 0}, 0x010203},    {{0, 0, 0, 0x7f}, 0x7f000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NotificationService::ColorToARGBInBits(c.colour), c.bits)
        << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b) << ","
        << int(c.colour.a);
  }
}

// An empty list is still a message, with a count of 0. An empty text keeps its place between two
// separators, so later fields do not shift. In the last string the first 2 is the count, while the
// 2 that opens its second line is the second event's id.
TEST(NotificationMessage, EmptyListAndNoLight) {
  NotificationService s = makeService();
  EXPECT_EQ(s.NotificationEventsToString(), "0;");
  NotificationParams n(-7, "t", "title", "", "small");
  s.CreateNotificationEvent(n);
  s.CreateNotificationEvent(NotificationParams(2, "a", "b", "c", "d"));
  EXPECT_EQ(s.NotificationEventsToString(),
            "2;-7;0;t;title;;False;small;;False;false;0;0;0;-16777216;"
            "2;0;a;b;c;False;d;;False;false;0;0;0;-16777216;");
}

// A ';' in a text would end its field early and shift every later one; it becomes ','
// so the device reads the notification whole.
TEST(NotificationMessage, SeparatorInATextCannotBreakTheMessage) {
  NotificationService s = makeService();
  NotificationParams n(3, "a;b", ";title;", "x;;y", "ic;on");
  n.LargeIconPath = ";";
  n.DelayInSeconds = 60;
  s.CreateNotificationEvent(n);
  const std::string message = s.NotificationEventsToString();
  EXPECT_EQ(message, "1;3;60;a,b;,title,;x,,y;False;ic,on;,;False;false;0;0;0;-16777216;");

  std::string error;
  // The second argument is the current time: 100 plus the delay of 60 gives the due time of 160
  // checked below.
  const auto parsed = DeviceNotifications::parse(message, 100.0, error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].id, 3);
  EXPECT_EQ(parsed[0].title, ",title,");
  EXPECT_EQ(parsed[0].text, "x,,y");
  EXPECT_DOUBLE_EQ(parsed[0].dueAt, 160.0);
}

// Most entries differ from a well-formed message in one detail, so each pins one rule of the
// parser. A refusal shows in two ways, an empty result and an error text.
TEST(NotificationMessage, TheDeviceRefusesMalformedMessages) {
  const char* bad[] = {
      "",
      "1;",
      "x;",
      "1;1;15;a;b;c;True;i;j;True;true;0;200;200;0",     // last field not ended
      "1;1;15;a;b;c;yes;i;j;True;true;0;200;200;0;",     // flag spelled wrongly
      "1;1;-5;a;b;c;True;i;j;True;true;0;200;200;0;",    // a delay in the past
      "2;1;15;a;b;c;True;i;j;True;true;0;200;200;0;",    // fewer than announced
      "1;1;15;a;b;c;d;True;i;j;True;true;0;200;200;0;",  // a ';' that got through
  };
  for (const char* message : bad) {
    std::string error;
    EXPECT_TRUE(DeviceNotifications::parse(message, 0, error).empty()) << message;
    EXPECT_NE(error, "") << message;
  }
  DeviceNotifications device(DeviceNotifications::Display::LogOnly);
  // The same refusal through the device's entry point: it returns false and leaves nothing
  // scheduled.
  EXPECT_FALSE(device.createService("1;", "true", "c", "true", 0));
  EXPECT_TRUE(device.scheduled().empty());
}

// The words fire and gem at the ends of the text turn into UTF-8 emoji, set off by a space; a text
// without them passes unchanged.
TEST(NotificationMessage, WhatThePlayerReads) {
  EXPECT_EQ(
      DeviceNotifications::displayText("fireCollect your daily bonus and play Zibbo Bingo now!gem"),
      "\xF0\x9F\x94\xA5 Collect your daily bonus and play Zibbo Bingo now! \xF0\x9F\x92\x8E");
  EXPECT_EQ(DeviceNotifications::displayText("Plain text"), "Plain text");
}

// The whole game's services, the manager as the splash makes it, paused and resumed as
// the system does.
class ReminderTest : public testing::ServicesHarness {
 protected:
  void SetUp() override {
    launch();
    engine().createObject("BingoNotificationManager")->addComponent<BingoNotificationManager>();
    frames(1);
    // Drops the lines logged while starting up, so shownLines() counts just what the test causes.
    platform::Log::takeRecent();
  }
  // Dereferences the static instance, so it must not be called while the device service is gone.
  static DeviceNotifications& device() { return *DeviceNotifications::instance(); }
  // Empties the log as it counts, so a second call sees only lines written since the first.
  int shownLines() {
    int n = 0;
    for (const std::string& line : platform::Log::takeRecent()) {
      if (line.starts_with("Notification 1 shown: Your daily tickets and coins are ready.")) ++n;
    }
    return n;
  }
};

// 14.9 s stays just short of the 15 s delay and 0.2 s more crosses it. The further minute shows
// that the reminder does not repeat.
TEST_F(ReminderTest, ShownFifteenSecondsIntoTheBackgroundOnce) {
  engine().setPaused(true);
  ASSERT_EQ(device().scheduled().size(), 1u);
  EXPECT_TRUE(device().keptAfterReboot());
  seconds(14.9);
  EXPECT_EQ(device().shownCount(), 0);
  seconds(0.2);
  EXPECT_EQ(device().shownCount(), 1);
  EXPECT_EQ(shownLines(), 1);
  seconds(60);
  EXPECT_EQ(device().shownCount(), 1);
  engine().setPaused(false);
  EXPECT_TRUE(device().scheduled().empty());
}

// Resuming must clear both sides, the device's schedule and the service's own event list. The 30 s
// wait then runs well past the moment the reminder was due.
TEST_F(ReminderTest, ComingBackWithinTheDelayCancelsIt) {
  engine().setPaused(true);
  seconds(10);
  engine().setPaused(false);
  EXPECT_TRUE(device().scheduled().empty());
  EXPECT_TRUE(
      BingoNotificationManager::instance()->notificationService->notificationEvents.empty());
  seconds(30);
  EXPECT_EQ(device().shownCount(), 0);
  EXPECT_EQ(shownLines(), 0);
}

// If a resume left the old event in the list, the second pause would send a message starting with
// 2; instead of 1;. Each pause lasts 5 s, below the delay, so nothing is shown.
TEST_F(ReminderTest, EveryPauseHandsOverExactlyOneReminder) {
  for (int i = 0; i < 3; ++i) {
    engine().setPaused(true);
    EXPECT_EQ(
        BingoNotificationManager::instance()->notificationService->NotificationEventsToString(),
        kReminderMessage);
    EXPECT_EQ(device().scheduled().size(), 1u);
    seconds(5);
    engine().setPaused(false);
  }
  EXPECT_EQ(device().shownCount(), 0);
}

TEST_F(ReminderTest, WithoutTheDeviceServiceNothingHappensUntilItIsBack) {
  // The service object goes away (as if the device could not be reached).
  auto* holder = find("ServiceStandIns");
  ASSERT_NE(holder, nullptr);
  auto& standIns = *holder->getComponent<ServiceStandIns>();
  // Moving the pointer out leaves the holder empty, and the reset destroys the device, after which
  // instance() must be null.
  std::unique_ptr<DeviceNotifications> away = std::move(standIns.notifications);
  away.reset();
  ASSERT_EQ(DeviceNotifications::instance(), nullptr);
  engine().setPaused(true);
  EXPECT_FALSE(BingoNotificationManager::instance()->inited);
  engine().setPaused(false);

  standIns.notifications =
      std::make_unique<DeviceNotifications>(DeviceNotifications::Display::LogOnly);
  // The failed pause left inited false; this one finds a device again and must hand the reminder
  // over in full.
  engine().setPaused(true);
  EXPECT_TRUE(BingoNotificationManager::instance()->inited);
  EXPECT_EQ(device().scheduled().size(), 1u);
  seconds(16);
  EXPECT_EQ(device().shownCount(), 1);
}

}  // namespace
}  // namespace bingo::services

namespace bingo::services {
namespace {

// The desktop's notify-send, replaced by a script that writes down the arguments it got.
class DesktopDisplayTest : public ::testing::Test {
 protected:
  DesktopDisplayTest() {
    // getenv returns null when PATH is unset, and a std::string must not be built from null.
    const char* path = std::getenv("PATH");
    oldPath_ = path != nullptr ? path : "";
    std::filesystem::create_directories(dir_.path() / "bin");
  }
  // PATH belongs to the whole process. Restoring it in the destructor covers tests that leave
  // early through a failed ASSERT.
  ~DesktopDisplayTest() override { setenv("PATH", oldPath_.c_str(), 1); }

  // The script writes each argument on a line of its own, which makes the argument boundaries
  // visible. The stream is a temporary, so the file is closed before it is made executable and
  // run.
  void installFakeNotifySend() {
    const auto tool = dir_.path() / "bin" / "notify-send";
    std::ofstream(tool) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                        << (dir_.path() / "args.txt").string() << "'\n";
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
  }
  // Replaces PATH instead of extending it, so a notify-send installed on the machine is not found.
  void usePath() { setenv("PATH", (dir_.path() / "bin").c_str(), 1); }

  static std::string message(const std::string& title, const std::string& text) {
    NotificationService s([] { return 0.0; });
    s.CreateNotificationEvent(NotificationParams(1, title, title, text, "icon96"));
    return s.NotificationEventsToString();
  }

  testing::TempDir dir_;
  std::string oldPath_;
};

TEST_F(DesktopDisplayTest, TextsReachTheDesktopAsSingleArgumentsWithoutAShell) {
  installFakeNotifySend();
  usePath();
  platform::Log::setEchoToStderr(false);
  DeviceNotifications device(DeviceNotifications::Display::Desktop);
  // The leading -u would read as an option, and the rest would run as commands if a shell saw it.
  // There is no semicolon, since the service would turn it into a comma.
  const std::string title = "-u critical $(touch pwned) `touch pwned`";
  const std::string text = "fireCome back' \"now\" | touch pwned && $HOME\nline two!gem";
  ASSERT_TRUE(device.createService(message(title, text), "true", "c", "true", 0));
  // The message carries the default delay of 0, so the reminder is due at once.
  device.tick(0);
  // The script runs on its own; without this wait args.txt might be read before it is written.
  device.waitForDisplays();
  platform::Log::setEchoToStderr(true);

  std::ifstream in(dir_.path() / "args.txt");
  std::stringstream got;
  got << in.rdbuf();
  // The -- ends the options, so the title after it is taken as text. The line break inside the
  // text comes out as it went in.
  EXPECT_EQ(got.str(), "--app-name=Zibbo Bingo\n--\n" + title + "\n" +
                           DeviceNotifications::displayText(text) + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "pwned"));
}

// Both reminders count as shown and are logged with title and text, but the note about the missing
// desktop service appears once for the two.
TEST_F(DesktopDisplayTest, WithoutADesktopServiceTheReminderIsLogged) {
  usePath();  // an empty folder: no notify-send
  platform::Log::setEchoToStderr(false);
  platform::Log::takeRecent();
  DeviceNotifications device(DeviceNotifications::Display::Desktop);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(device.createService(message("Title", "Body"), "true", "c", "true", 0));
    device.tick(0);
  }
  const std::vector<std::string> lines = platform::Log::takeRecent();
  platform::Log::setEchoToStderr(true);
  EXPECT_EQ(device.shownCount(), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Notification 1 shown: Title / Body"), 2);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.starts_with("Notification service: no desktop notifications");
                          }),
            1);
}

}  // namespace
}  // namespace bingo::services
