#include "services/PublisherSdk.h"

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RewardedVideo.h"
#include "platform/StoreSandbox.h"
#include "services/Settings.h"

namespace bingo::services {
namespace {
namespace Log = platform::Log;

PublisherSdk* gCurrent = nullptr;

// Runs the SDK's deferred callbacks on the main thread, one frame after they were made.
class SdkPump : public platform::Behaviour {
 protected:
  void update(float /*dt*/) override {
    if (PublisherSdk* sdk = PublisherSdk::current()) sdk->pump();
  }
};
}  // namespace

PublisherSdk* PublisherSdk::current() {
  return gCurrent;
}

PublisherSdk::PublisherSdk(platform::Engine& engine, platform::RewardedVideo& video)
    : engine_(engine), video_(video) {
  gCurrent = this;
  platform::GameObject* pump = engine_.createObject("publisherSdk");
  engine_.dontDestroyOnLoad(pump);
  pump->addComponent<SdkPump>();
  video_.onClicked = [] {
    PublisherSdk* sdk = current();
    if (sdk == nullptr || sdk->listener_ == nullptr || !sdk->video_.showing()) return;
    const std::string entrance = sdk->video_.entrance();
    sdk->listener_->onRewardedVideoClicked(entrance, sdk->adInfo(entrance));
  };
}

PublisherSdk::~PublisherSdk() {
  video_.onClicked = {};
  if (gCurrent == this) gCurrent = nullptr;
}

AdInfo PublisherSdk::adInfo(const std::string& entrance) const {
  return {Settings::global().adSdkName, entrance};
}

void PublisherSdk::init(const TextCallback& success, const TextCallback& /*failure*/) {
  if (success) success("{\"sdk\":\"local stand-in\",\"videos\":\"on-device\"}");
}

void PublisherSdk::setRewardedVideoListener(RewardedVideoCallbacks* listener) {
  listener_ = listener;
}

void PublisherSdk::login(const TextCallback& success, const TextCallback& /*failure*/) {
  if (success) success("guest");
}

void PublisherSdk::setUnconsumedItemUpdatedListener(UnconsumedListener listener) {
  unconsumed_ = std::move(listener);
  if (!unconsumed_) return;
  queued_.emplace_back([this] {
    std::vector<UnconsumedItem> items;
    for (const platform::PendingOrder& o :
         platform::StoreSandbox::readPendingOrders(engine_.dataDir())) {
      items.push_back({o.itemID, o.sdkOrderID});
    }
    if (!items.empty()) reportUnconsumedItems(items);
  });
}

void PublisherSdk::reportUnconsumedItems(const std::vector<UnconsumedItem>& items) {
  if (unconsumed_) unconsumed_(items);
}

void PublisherSdk::consumePurchase(const std::string& sdkOrderID) {
  consumed_.push_back(sdkOrderID);
  (void)platform::StoreSandbox::removePendingOrder(engine_.dataDir(), sdkOrderID);
}

void PublisherSdk::pump() {
  // Callbacks queued while these run wait for the next frame.
  std::deque<std::function<void()>> due;
  due.swap(queued_);
  for (auto& fn : due) fn();
}

bool PublisherSdk::hasRewardedVideo(const std::string& entrance) const {
  return video_.isAvailable(entrance);
}

void PublisherSdk::showRewardVideoAd(const std::string& entrance) {
  if (video_.showing()) {
    Log::warning("showRewardVideoAd: a video is already showing");
    return;
  }
  const auto error = [entrance](int code, const std::string& msg) {
    PublisherSdk* sdk = current();
    if (sdk != nullptr && sdk->listener_ != nullptr) {
      sdk->listener_->onRewardedVideoPlaybackError(entrance, code, msg);
    }
  };
  if (!video_.isAvailable(entrance)) {
    error(kErrorNoVideo, "no video is ready");
    return;
  }
  // Set once the video is on screen; a failure before that has nothing to close.
  auto started = std::make_shared<bool>(false);
  const auto closed = [entrance] {
    PublisherSdk* sdk = current();
    if (sdk != nullptr && sdk->listener_ != nullptr) {
      sdk->listener_->onRewardedVideoClosed(entrance, sdk->adInfo(entrance));
    }
  };
  const bool shown = video_.show(
      entrance,
      [entrance, closed] {
        PublisherSdk* sdk = current();
        if (sdk != nullptr && sdk->listener_ != nullptr) {
          sdk->listener_->onRewardedVideoCompleted(entrance, sdk->adInfo(entrance));
        }
        closed();
      },
      closed,
      [error, closed, started] {
        error(kErrorPlayback, "the video failed to play");
        // A video that was on screen also closes, so the game comes back to life.
        if (*started) closed();
      });
  if (!shown) return;
  *started = true;
  if (listener_ != nullptr) listener_->onRewardedVideoStarted(entrance, adInfo(entrance));
}

bool PublisherSdk::openRatingView() {
  const std::string& link = Settings::global().storeLink;
  if (link.empty()) return false;
  if (engine_.headless()) {
    // No browser in a headless run: the link is only logged.
    Log::line("Rating page: " + link);
    return true;
  }
  engine_.openUrl(link);
  return true;
}

}  // namespace bingo::services
