#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Math.h"

namespace bingo::services {

// A notification light: its colour and how long it is on and off.
struct LedParams {
  platform::Color LEDColorARGB;
  int OnTimetInMiliseconds = 0;
  int OffTimeInMiliseconds = 0;

  LedParams(platform::Color color, int offTime, int onTime)
      : LEDColorARGB(color), OnTimetInMiliseconds(onTime), OffTimeInMiliseconds(offTime) {}
};

// One local notification as the device-side service shows it.
struct NotificationParams {
  int NotificationID = 0;
  std::string TickerText;
  std::string ContentTitle;
  std::string ContentText;
  std::string SmallIcon;
  std::string LargeIconPath;
  int DelayInSeconds = 0;
  bool Vibrate = false;
  bool Sound = false;
  platform::Color NewIconStyleColor = platform::Color::black();
  std::optional<LedParams> LEDParameters;

  NotificationParams(int notificationID, std::string tickerText, std::string contentTitle,
                     std::string contentText, std::string smallIcon)
      : NotificationID(notificationID),
        TickerText(std::move(tickerText)),
        ContentTitle(std::move(contentTitle)),
        ContentText(std::move(contentText)),
        SmallIcon(std::move(smallIcon)) {}
};

}  // namespace bingo::services
