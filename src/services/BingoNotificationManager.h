#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "services/NotificationService.h"

namespace bingo::services {

// Reminds the player of the daily bonus: leaving the game schedules one local
// notification, coming back cancels it. One for the run, kept across scenes; a second
// copy destroys itself.
class BingoNotificationManager : public platform::Behaviour {
 public:
  static constexpr int kReminderId = 1;
  static constexpr int kReminderDelaySeconds = 15;

  [[nodiscard]] static BingoNotificationManager* instance();

  std::unique_ptr<NotificationService> notificationService;
  bool inited = false;

  // Puts the game's one reminder on the service's list.
  void SetExampleNotifications();

 protected:
  void awake() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;
};

}  // namespace bingo::services
