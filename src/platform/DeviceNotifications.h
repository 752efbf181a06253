#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace bingo::platform {

// The device's local-notification service, as a stand-in on the desktop. The game hands it
// one text message (the notifications, fields ended by ';') with createService; it keeps
// each notification until its delay has passed on real time and then shows it: in a window
// as a desktop notification (the notify-send command, started without a shell, the texts
// as single arguments), or as a log line where there is none; headless runs never start
// anything and only log and count. destroyService cancels whatever has not been shown.
class DeviceNotifications {
 public:
  enum class Display { Desktop, LogOnly };

  struct Scheduled {
    int id = 0;
    double dueAt = 0;  // real time
    std::string title;
    std::string text;
    std::string smallIcon;
  };

  explicit DeviceNotifications(Display display);
  ~DeviceNotifications();
  DeviceNotifications(const DeviceNotifications&) = delete;
  DeviceNotifications& operator=(const DeviceNotifications&) = delete;

  // The one service object ("instance" of the service class); null when none runs.
  [[nodiscard]] static DeviceNotifications* instance();

  // Schedules the message's notifications from `now` (after dropping earlier ones when
  // removeNotification is "true"). A message that does not parse schedules nothing and
  // logs why; gives whether it parsed.
  bool createService(std::string_view message, std::string_view removeNotification,
                     std::string_view className, std::string_view onReboot, double now);
  void destroyService();
  void removeNotification(int id, int delayInSeconds);

  // Shows what fell due by `now`; the owner calls it every frame.
  void tick(double now);
  // Waits until every desktop notification started has been handed to the desktop.
  void waitForDisplays();

  [[nodiscard]] const std::vector<Scheduled>& scheduled() const { return scheduled_; }
  [[nodiscard]] int shownCount() const { return shown_; }
  [[nodiscard]] const std::string& activityClass() const { return activityClass_; }
  [[nodiscard]] bool keptAfterReboot() const { return onReboot_; }

  // The message's notifications, or an empty list with `error` set when it is malformed.
  [[nodiscard]] static std::vector<Scheduled> parse(std::string_view message, double now,
                                                    std::string& error);
  // What the player reads: the text's leading "fire" and trailing "gem" are the service's
  // names for the fire and gem pictures.
  [[nodiscard]] static std::string displayText(std::string_view text);

 private:
  void show(const Scheduled& n);
  void reap();

  Display display_;
  std::vector<Scheduled> scheduled_;
  std::vector<pid_t> children_;
  std::string activityClass_;
  bool onReboot_ = false;
  bool desktopMissing_ = false;
  int shown_ = 0;
};

}  // namespace bingo::platform
