#include "services/NotificationService.h"

#include <algorithm>

#include "platform/DeviceNotifications.h"
#include "services/Settings.h"

namespace bingo::services {

namespace {

const char* capitalised(bool b) {
  return b ? "True" : "False";
}

}  // namespace

NotificationService::NotificationService(std::function<double()> realTime)
    : className(Settings::global().notificationActivityClass), realTime_(std::move(realTime)) {}

bool NotificationService::Init() {
  if (instanceObj == nullptr) instanceObj = platform::DeviceNotifications::instance();
  return instanceObj != nullptr;
}

void NotificationService::CreateNotificationEvent(NotificationParams notificationParameters) {
  notificationEvents.push_back(std::move(notificationParameters));
}

void NotificationService::StartNotificationService() {
  if (instanceObj == nullptr) return;
  instanceObj->createService(NotificationEventsToString(), removeNotification, className, onReboot,
                             realTime_());
}

void NotificationService::StopNotificationService() {
  notificationEvents.clear();
  if (instanceObj != nullptr) instanceObj->destroyService();
}

void NotificationService::RemoveSingleNotification(int notificationID, int delayInSeconds) {
  if (instanceObj != nullptr) instanceObj->removeNotification(notificationID, delayInSeconds);
}

std::int32_t NotificationService::ColorToARGBInBits(platform::Color color) {
  const std::uint32_t bits = (std::uint32_t{color.a} << 24) | (std::uint32_t{color.r} << 16) |
                             (std::uint32_t{color.g} << 8) | std::uint32_t{color.b};
  return static_cast<std::int32_t>(bits);
}

std::string NotificationService::fieldText(const std::string& text) {
  std::string out = text;
  std::replace(out.begin(), out.end(), ';', ',');
  return out;
}

std::string NotificationService::NotificationEventsToString() const {
  std::string m = std::to_string(notificationEvents.size()) + ";";
  auto field = [&m](const std::string& value) { m += value + ";"; };
  for (const NotificationParams& n : notificationEvents) {
    field(std::to_string(n.NotificationID));
    field(std::to_string(n.DelayInSeconds));
    field(fieldText(n.TickerText));
    field(fieldText(n.ContentTitle));
    field(fieldText(n.ContentText));
    field(capitalised(n.Vibrate));
    field(fieldText(n.SmallIcon));
    field(fieldText(n.LargeIconPath));
    field(capitalised(n.Sound));
    if (n.LEDParameters) {
      field("true");
      field(std::to_string(ColorToARGBInBits(n.LEDParameters->LEDColorARGB)));
      field(std::to_string(n.LEDParameters->OffTimeInMiliseconds));
      field(std::to_string(n.LEDParameters->OnTimetInMiliseconds));
    } else {
      field("false");
      field("0");
      field("0");
      field("0");
    }
    field(std::to_string(ColorToARGBInBits(n.NewIconStyleColor)));
  }
  return m;
}

}  // namespace bingo::services
