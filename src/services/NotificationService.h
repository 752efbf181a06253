#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "services/NotificationParams.h"

namespace bingo::platform {
class DeviceNotifications;
}  // namespace bingo::platform

namespace bingo::services {

// The game's side of the device's notification service: collects notifications and hands
// them over as one text message, every field ended by ';'.
class NotificationService {
 public:
  // `realTime`: the clock the device-side service schedules on.
  explicit NotificationService(std::function<double()> realTime);

  std::vector<NotificationParams> notificationEvents;
  std::string removeNotification = "false";
  std::string onReboot = "false";
  std::string className;
  platform::DeviceNotifications* instanceObj = nullptr;

  // Finds the device-side service once; false while there is none (tried again next time).
  bool Init();
  void CreateNotificationEvent(NotificationParams notificationParameters);
  void StartNotificationService();
  void StopNotificationService();
  void RemoveSingleNotification(int notificationID, int delayInSeconds);
  void RemoveAllPreviousNotifications() { removeNotification = "true"; }
  void SetActivityClassName(std::string name) { className = std::move(name); }
  void KeepNotificationsAfterReboot() { onReboot = "true"; }

  [[nodiscard]] std::string NotificationEventsToString() const;
  [[nodiscard]] static std::int32_t ColorToARGBInBits(platform::Color color);
  // A text as the message carries it: ';' would end its field early, so it becomes ','.
  [[nodiscard]] static std::string fieldText(const std::string& text);

 private:
  std::function<double()> realTime_;
};

}  // namespace bingo::services
