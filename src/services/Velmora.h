#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "services/PublisherSdk.h"

namespace bingo::services {

class Velmora;

// Handed to the services SDK: its rewarded-video callbacks, turned into the game's
// reactions by the bridge (`demo`).
class RewardedVideoListener final : public RewardedVideoCallbacks {
 public:
  explicit RewardedVideoListener(Velmora& bridge) : demo(bridge) {}

  Velmora& demo;

  void onRewardedVideoStarted(const std::string& gameEntry, const AdInfo& adInfo) override;
  void onRewardedVideoPlaybackError(const std::string& gameEntry, int errorCode,
                                    const std::string& msg) override;
  void onRewardedVideoClicked(const std::string& gameEntry, const AdInfo& adInfo) override;
  void onRewardedVideoClosed(const std::string& gameEntry, const AdInfo& adInfo) override;
  void onRewardedVideoCompleted(const std::string& gameEntry, const AdInfo& adInfo) override;
};

// The one bridge between the game and its outside services: rewarded videos by
// entrance and what each finished one gives, pending purchases reported by the
// services SDK, the store's rating page, and store purchases through Purchaser. It is
// kept across scenes; a second copy destroys itself.
class Velmora : public platform::Behaviour {
 public:
  [[nodiscard]] static Velmora* instance();
  [[nodiscard]] static Velmora* Instance() { return instance(); }

  // The entrances: which screen offered a video, and so what it gives.
  static constexpr const char* ENTRANCE_FREE_CREDITS = "freeCredits";
  static constexpr const char* ENTRANCE_FREE_ENERGY = "freeEnergy";
  static constexpr const char* ENTRANCE_FREE_KEYS = "freeKeys";
  static constexpr const char* ENTRANCE_FREE_TICKTES = "freeTickets";
  static constexpr const char* ENTRANCE_FREE_COINS = "freeCoins";
  static constexpr const char* ENTRANCE_EXTRA_BALLS = "extraBalls";
  static constexpr const char* ENTRANCE_FREE_SPIN = "freeSpin";
  static constexpr const char* ENTRANCE_AUTO_BOOST = "autoBoost";
  static constexpr const char* ENTRANCE_FREE_HINTS = "freeHints";
  static constexpr const char* ENTRANCE_FREE_FORTUNE = "freeFortune";

  // The store's product identifiers (from the settings file).
  static const std::string& IAP_TICKETS_50;
  static const std::string& IAP_TICKETS_100;
  static const std::string& IAP_TICKETS_200;
  static const std::string& IAP_TICKETS_500;
  static const std::string& IAP_TICKETS_1000;
  static const std::string& IAP_COINS_100;
  static const std::string& IAP_COINS_500;
  static const std::string& IAP_COINS_1000;
  static const std::string& IAP_COINS_2500;
  static const std::string& IAP_COINS_5000;
  static const std::string& IAP_OFFER_80;
  static const std::string& IAP_LOTOTRY;
  static const std::string& IAP_LOTOTRY_50;
  static const std::string& IAP_LOTOTRY_100;

  // A video failed to play: no entrance offers one until the game returns from pause.
  static bool PlaybackError;

  // Raised for the screen that offered the video or sold the loto tries.
  static platform::Event onFreeCreditsCompleted;
  static platform::Event onExtraBallsCompleted;
  static platform::Event onFreeSpinCompleted;
  static platform::Event onAutoBoostCompleted;
  static platform::Event onFreeHintsCompleted;
  static platform::Event onFreeFortuneCompleted;
  static platform::Event onLotoTryPurchased;
  static platform::Event onLotoTryPurchased_50;
  static platform::Event onLotoTryPurchased_100;

  // Orders of pending purchases credited in this run.
  std::set<std::string> hasSendedSdkOrders;

  [[nodiscard]] bool IsRewardedVideoAvailable(const std::string& entrance) const;
  // The bridge's answer when there may be none (the isVideoAvailable hook): no bridge,
  // no video.
  [[nodiscard]] static bool isVideoReady(const std::string& entrance);
  void ShowRewardedVideo(const std::string& entrance);
  // askedBy: the screen the pack was bought on; the store's sheet ends with it.
  void PurchaseItem(const std::string& itemId, platform::GameObject::Id askedBy = 0);
  void ShowRateUsDialog();
  // Reminders are scheduled by the notification manager; these do nothing.
  void ScheduleNotificationHour(platform::DateTime date);
  void ScheduleNotificationDaily(platform::DateTime date);

  // The services SDK's pending purchases: each order credited once per run, every
  // report consumed.
  void onUnconsumedItems(const std::vector<UnconsumedItem>& items);
  // Credits a pending purchase by its full product identifier.
  void giveItem(const std::string& itemID);
  // What a finished video gives, by its entrance.
  void rewardVideo(const std::string& entrance);

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;

 private:
  std::unique_ptr<RewardedVideoListener> listener_;
};

}  // namespace bingo::services
