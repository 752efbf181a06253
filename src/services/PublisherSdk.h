#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace bingo::platform {
class Engine;
class RewardedVideo;
}  // namespace bingo::platform

namespace bingo::services {

// What the SDK tells about the ad it showed.
struct AdInfo {
  std::string network;
  std::string placement;
};

// A purchase the player paid for whose delivery the game has not consumed yet.
struct UnconsumedItem {
  std::string itemID;      // the full store product identifier
  std::string sdkOrderID;  // the order
};

// The rewarded-video callbacks the SDK makes, each with the entrance (gameEntry).
class RewardedVideoCallbacks {
 public:
  virtual ~RewardedVideoCallbacks() = default;
  virtual void onRewardedVideoStarted(const std::string& gameEntry, const AdInfo& adInfo) = 0;
  virtual void onRewardedVideoPlaybackError(const std::string& gameEntry, int errorCode,
                                            const std::string& msg) = 0;
  virtual void onRewardedVideoClicked(const std::string& gameEntry, const AdInfo& adInfo) = 0;
  virtual void onRewardedVideoClosed(const std::string& gameEntry, const AdInfo& adInfo) = 0;
  virtual void onRewardedVideoCompleted(const std::string& gameEntry, const AdInfo& adInfo) = 0;
};

// The local stand-in for the publisher's services SDK, with the calls the game makes.
//
// Rewarded videos play on the RewardedVideo overlay: `--videos` decides whether one is
// ready and whether it fails to play. A video that plays to its end reports completed
// then closed; one closed early reports closed only; one that fails reports a playback
// error (and closed, if it had started), and so does asking for one when none is ready.
//
// Unconsumed items are the store sandbox's orders left undelivered in the data folder
// (see platform/StoreSandbox.h): they are reported a frame after the listener is set,
// as a real SDK reports them once its servers answer. Login always succeeds (offline).
class PublisherSdk {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using UnconsumedListener = std::function<void(const std::vector<UnconsumedItem>&)>;

  static constexpr int kErrorNoVideo = 1;
  static constexpr int kErrorPlayback = 2;

  PublisherSdk(platform::Engine& engine, platform::RewardedVideo& video);
  ~PublisherSdk();
  PublisherSdk(const PublisherSdk&) = delete;
  PublisherSdk& operator=(const PublisherSdk&) = delete;

  // nullptr while none exists.
  [[nodiscard]] static PublisherSdk* current();

  void init(const TextCallback& success, const TextCallback& failure);
  // The listener is not owned; pass nullptr before it goes away.
  void setRewardedVideoListener(RewardedVideoCallbacks* listener);
  void login(const TextCallback& success, const TextCallback& failure);
  void setUnconsumedItemUpdatedListener(UnconsumedListener listener);
  void consumePurchase(const std::string& sdkOrderID);
  [[nodiscard]] bool hasRewardedVideo(const std::string& entrance) const;
  void showRewardVideoAd(const std::string& entrance);
  // Opens the game's page in the store (the settings' store link); true when it opened.
  bool openRatingView();

  // Reports these items to the game now, as when the SDK's servers push an update.
  void reportUnconsumedItems(const std::vector<UnconsumedItem>& items);
  // Every order consumed this run, in order (an order consumed twice is listed twice).
  [[nodiscard]] const std::vector<std::string>& consumedOrders() const { return consumed_; }

  // Delivers the callbacks that wait for the next frame.
  void pump();

 private:
  [[nodiscard]] AdInfo adInfo(const std::string& entrance) const;

  platform::Engine& engine_;
  platform::RewardedVideo& video_;
  RewardedVideoCallbacks* listener_ = nullptr;
  UnconsumedListener unconsumed_;
  std::deque<std::function<void()>> queued_;
  std::vector<std::string> consumed_;
};

}  // namespace bingo::services
