#include "services/BingoNotificationManager.h"

#include "platform/Engine.h"
#include "services/Settings.h"

namespace bingo::services {

namespace {

BingoNotificationManager* gInstance = nullptr;

constexpr const char* kReminderTitle = "Your daily tickets and coins are ready.";
constexpr const char* kReminderText = "fireCollect your daily bonus and play Zibbo Bingo now!gem";

}  // namespace

BingoNotificationManager* BingoNotificationManager::instance() {
  return gInstance;
}

void BingoNotificationManager::awake() {
  if (gInstance != nullptr && gInstance != this) {
    engine().destroy(&gameObject());
    return;
  }
  gInstance = this;
  if (gameObject().parent() == nullptr) engine().dontDestroyOnLoad(&gameObject());
  platform::Engine& e = engine();
  notificationService = std::make_unique<NotificationService>([&e] { return e.realTime(); });
}

void BingoNotificationManager::onDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void BingoNotificationManager::SetExampleNotifications() {
  NotificationService& s = *notificationService;
  s.RemoveAllPreviousNotifications();
  s.SetActivityClassName(Settings::global().notificationActivityClass);
  s.KeepNotificationsAfterReboot();
  NotificationParams n(kReminderId, kReminderTitle, kReminderTitle, kReminderText, "icon96");
  n.Vibrate = true;
  n.LargeIconPath = "icon256";
  n.DelayInSeconds = kReminderDelaySeconds;
  n.Sound = true;
  n.LEDParameters.emplace(platform::Color{0, 255, 0, 255}, 200, 200);
  s.CreateNotificationEvent(std::move(n));
}

void BingoNotificationManager::onApplicationPause(bool paused) {
  if (gInstance != this || notificationService == nullptr) return;
  // Without the device's service nothing is scheduled or cancelled; the next change
  // tries again.
  inited = notificationService->Init();
  if (!inited) return;
  if (paused) {
    // One reminder per pause, even after a return the service never heard of.
    notificationService->notificationEvents.clear();
    SetExampleNotifications();
    notificationService->StartNotificationService();
  } else {
    notificationService->StopNotificationService();
  }
  notificationService->RemoveAllPreviousNotifications();
}

}  // namespace bingo::services
