#pragma once

#include <filesystem>
#include <string>

namespace bingo::platform {

// The local stand-in for the analytics service: every event is one JSON line appended
// to analytics.log in the data folder. A run without a data folder (tests) records
// nothing. The service belongs to one run: initialise it when the profile starts.
class Analytics {
 public:
  // The values the game sends with its ad events.
  static constexpr const char* kActionShow = "show";
  static constexpr const char* kActionFailedShow = "failed_show";
  static constexpr const char* kActionClicked = "clicked";
  static constexpr const char* kActionRewardReceived = "reward_received";
  static constexpr const char* kAdTypeRewardedVideo = "rewarded_video";

  // Starts recording into the current engine's data folder and writes a session line.
  static void initialise();
  // Stops recording (a later run initialises again).
  static void shutdown();
  [[nodiscard]] static bool initialised();
  // The file being written, empty while nothing is recorded.
  [[nodiscard]] static std::filesystem::path logFile();

  static void adEvent(const std::string& action, const std::string& adType,
                      const std::string& sdkName, const std::string& placement);
};

}  // namespace bingo::platform
