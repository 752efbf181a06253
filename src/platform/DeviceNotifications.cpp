/*
 * Keeps notifications taken from a text message until they are due, then logs them and, in desktop
 * mode, starts notify-send for each. createService parses the whole message before it touches the
 * list, tick moves due entries from the list to show, and show records the child processes it
 * starts. Those children are collected by reap without waiting, or by waitForDisplays, which
 * blocks. Times are plain seconds supplied by the caller, and must come from the same clock in
 * createService and tick.
 */
#include "platform/DeviceNotifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/Log.h"

extern char** environ;

namespace bingo::platform {

namespace {

DeviceNotifications* gInstance = nullptr;

// Fields per notification: id, delay, ticker, title, text, vibrate, small icon, large
// icon, sound, light flag, light colour, off time, on time, icon colour.
constexpr std::size_t kFieldsPerNotification = 14;

// A field counts only once its ';' is seen. "1;2" gives the single field "1" with terminated
// false, while an empty message gives no fields with terminated true, so callers must check both.
std::vector<std::string_view> splitFields(std::string_view message, bool& terminated) {
  std::vector<std::string_view> fields;
  std::size_t from = 0;
  while (from < message.size()) {
    const std::size_t end = message.find(';', from);
    if (end == std::string_view::npos) break;
    fields.push_back(message.substr(from, end - from));
    from = end + 1;
  }
  terminated = from == message.size();
  return fields;
}

bool toInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool isFlag(std::string_view text, std::string_view yes, std::string_view no) {
  return text == yes || text == no;
}

}  // namespace

DeviceNotifications::DeviceNotifications(Display display) : display_(display) {
  // The first object made becomes the instance; one made while it lives does not replace it.
  if (gInstance == nullptr) gInstance = this;
}

DeviceNotifications::~DeviceNotifications() {
  // This does not wait: a child still running is left alone, so call waitForDisplays first when
  // its end matters.
  reap();
  if (gInstance == this) gInstance = nullptr;
}

DeviceNotifications* DeviceNotifications::instance() {
  return gInstance;
}

std::vector<DeviceNotifications::Scheduled> DeviceNotifications::parse(std::string_view message,
                                                                       double now,
                                                                       std::string& error) {
  bool terminated = false;
  const std::vector<std::string_view> f = splitFields(message, terminated);
  int count = 0;
  if (!terminated || f.empty() || !toInt(f[0], count) || count < 0) {
    error = "no notification count";
    return {};
  }
  // Two notifications need 1 + 2 * 14 = 29 fields. A ';' inside a title or text adds a field, so
  // the whole message is refused here.
  if (f.size() != 1 + static_cast<std::size_t>(count) * kFieldsPerNotification) {
    error = "expected " + std::to_string(count) + " notifications, got " +
            std::to_string(f.size()) + " fields";
    return {};
  }
  std::vector<Scheduled> out;
  for (int i = 0; i < count; ++i) {
    const std::string_view* n = &f[1 + static_cast<std::size_t>(i) * kFieldsPerNotification];
    Scheduled s;
    int delay = 0, colour = 0, off = 0, on = 0, iconColour = 0;
    // Every number and flag is checked, even those that are not kept. Vibrate and sound are
    // spelled "True" or "False", the light flag "true" or "false". One bad entry refuses the
    // entire message.
    const bool ok = toInt(n[0], s.id) && toInt(n[1], delay) && delay >= 0 &&
                    isFlag(n[5], "True", "False") && isFlag(n[8], "True", "False") &&
                    isFlag(n[9], "true", "false") && toInt(n[10], colour) && toInt(n[11], off) &&
                    toInt(n[12], on) && toInt(n[13], iconColour);
    if (!ok) {
      error = "notification " + std::to_string(i + 1) + " is malformed";
      return {};
    }
    s.dueAt = now + delay;
    s.title = n[3];
    s.text = n[4];
    s.smallIcon = n[6];
    out.push_back(std::move(s));
  }
  return out;
}

// Only the very start and the very end are looked at; the same words inside the text stay as they
// are. "firegem" becomes both pictures with nothing of the text left.
std::string DeviceNotifications::displayText(std::string_view text) {
  std::string out;
  if (text.starts_with("fire")) {
    out = "\xF0\x9F\x94\xA5 ";  // fire
    text.remove_prefix(4);
  }
  bool gem = false;
  if (text.ends_with("gem")) {
    gem = true;
    text.remove_suffix(3);
  }
  out += text;
  if (gem) out += " \xF0\x9F\x92\x8E";  // gem stone
  return out;
}

bool DeviceNotifications::createService(std::string_view message,
                                        std::string_view removeNotification,
                                        std::string_view className, std::string_view onReboot,
                                        double now) {
  std::string error;
  std::vector<Scheduled> parsed = parse(message, now, error);
  // The error text, not an empty list, marks failure: "0;" is a valid message with no
  // notifications. Returning here leaves the earlier schedule and settings as they were.
  if (!error.empty()) {
    Log::warning("Notification service: message refused (" + error + ")");
    return false;
  }
  if (removeNotification == "true") scheduled_.clear();
  activityClass_ = className;
  onReboot_ = onReboot == "true";
  for (Scheduled& s : parsed) {
    Log::line("Notification " + std::to_string(s.id) + " scheduled in " +
              std::to_string(std::lround(s.dueAt - now)) + " s");
    // Ids are not compared with those already scheduled, so the same id can be held twice;
    // removeNotification then drops both.
    scheduled_.push_back(std::move(s));
  }
  return true;
}

void DeviceNotifications::destroyService() {
  for (const Scheduled& s : scheduled_) {
    Log::line("Notification " + std::to_string(s.id) + " cancelled");
  }
  scheduled_.clear();
}

void DeviceNotifications::removeNotification(int id, int /*delayInSeconds*/) {
  std::erase_if(scheduled_, [id](const Scheduled& s) { return s.id == id; });
}

void DeviceNotifications::tick(double now) {
  reap();
  // Shown in scheduling order; one that comes due is taken off the list first, so
  // nothing is shown twice.
  while (true) {
    // The small tolerance lets a time that falls just short through rounding count as due. The
    // search starts again from the front each round, because erasing invalidates the iterator.
    auto due = std::find_if(scheduled_.begin(), scheduled_.end(),
                            [now](const Scheduled& s) { return s.dueAt <= now + 1e-6; });
    if (due == scheduled_.end()) return;
    // Copied before the erase, which destroys the entry.
    const Scheduled s = *due;
    scheduled_.erase(due);
    show(s);
  }
}

void DeviceNotifications::show(const Scheduled& n) {
  // Counted in both display modes, before the early return below.
  ++shown_;
  const std::string text = displayText(n.text);
  Log::line("Notification " + std::to_string(n.id) + " shown: " + n.title + " / " + text);
  if (display_ != Display::Desktop || desktopMissing_) return;
  // An argument vector, no shell: a text is one argument whatever it holds, and "--"
  // keeps one that starts with '-' from reading as an option.
  std::string app = "--app-name=Zibbo Bingo";
  // The argument vector needs writable characters, so the texts are copied into locals that live
  // until the spawn call has returned.
  std::string title = n.title;
  std::string body = text;
  std::string program = "notify-send";
  std::string endOfOptions = "--";
  char* argv[] = {program.data(), app.data(),  endOfOptions.data(),
                  title.data(),   body.data(), nullptr};
  pid_t pid = 0;
  // The error comes back as the return value, not through errno. After one failure desktopMissing_
  // stays set, and later notifications are logged without another try.
  const int rc = posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    desktopMissing_ = true;
    Log::warning(std::string("Notification service: no desktop notifications (notify-send: ") +
                 std::strerror(rc) + "); reminders are logged only");
    return;
  }
  children_.push_back(pid);
}

void DeviceNotifications::waitForDisplays() {
  for (const pid_t pid : children_) {
    int status = 0;
    // A signal can interrupt the wait, so it is repeated until the child is collected or another
    // error comes back.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  children_.clear();
}

void DeviceNotifications::reap() {
  // waitpid gives 0 for a child still running, which stays listed for a later call. A child that
  // has been collected, or that the system no longer knows (ECHILD), leaves the list.
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // A desktop without a notification daemon: the log line above is all there is.
    if (r == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      Log::warning("Notification service: the desktop did not show the notification");
    }
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

}  // namespace bingo::platform
