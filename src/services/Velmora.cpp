/*
 * Connects the game with the services SDK and passes store purchases on to Purchaser. awake()
 * claims the single instance and loads the settings, then start() registers the video listener and
 * the pending-purchase callback. A video runs from ShowRewardedVideo() through the SDK to the
 * listener, which reports analytics, silences music, freezes game time and hands a completed video
 * to rewardVideo(). That method either raises the entrance's event or credits the profile itself.
 * Pending purchases go through onUnconsumedItems() and giveItem() to creditPack(). The
 * PlaybackError flag, shared by listener and bridge, withholds videos after a failure.
 */
#include "services/Velmora.h"

#include <array>

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "platform/Analytics.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Singleton.h"
#include "services/Purchaser.h"
#include "services/Settings.h"
#include "services/StorePacks.h"
#include "sound/AudioManager.h"

namespace bingo::services {
namespace {
namespace Log = platform::Log;
using platform::Analytics;

using Instance = platform::Singleton<Velmora>;

// The gift kinds of the reward notice.
constexpr int kGiftCoins = 1;
constexpr int kGiftEnergy = 2;
constexpr int kGiftKeys = 3;
constexpr int kGiftTickets = 4;

enum class Wallet { None, Coins, Energy, Keys, Tickets };

// What a finished video gives, in the order the entrances are compared.
struct VideoReward {
  const char* entrance;
  platform::Event* event;  // raised for the screen that offered it, or
  Wallet wallet;           // credited here, with the reward notice
  int amount;
  int gift;
};
// Each row uses either an event or a wallet. rewardVideo() tests the event first and stops there,
// so a row with both would never credit the wallet. For example, freeEnergy adds 3 energy and
// shows gift kind 2, while freeSpin only raises onFreeSpinCompleted.
const std::array<VideoReward, 10> kVideoRewards{{
    {Velmora::ENTRANCE_FREE_CREDITS, &Velmora::onFreeCreditsCompleted, Wallet::None, 0, 0},
    {Velmora::ENTRANCE_EXTRA_BALLS, &Velmora::onExtraBallsCompleted, Wallet::None, 0, 0},
    {Velmora::ENTRANCE_FREE_SPIN, &Velmora::onFreeSpinCompleted, Wallet::None, 0, 0},
    {Velmora::ENTRANCE_AUTO_BOOST, &Velmora::onAutoBoostCompleted, Wallet::None, 0, 0},
    {Velmora::ENTRANCE_FREE_HINTS, &Velmora::onFreeHintsCompleted, Wallet::None, 0, 0},
    {Velmora::ENTRANCE_FREE_FORTUNE, &Velmora::onFreeFortuneCompleted, Wallet::None, 0, 0},
    {Velmora::ENTRANCE_FREE_ENERGY, nullptr, Wallet::Energy, 3, kGiftEnergy},
    {Velmora::ENTRANCE_FREE_KEYS, nullptr, Wallet::Keys, 3, kGiftKeys},
    {Velmora::ENTRANCE_FREE_TICKTES, nullptr, Wallet::Tickets, 4, kGiftTickets},
    {Velmora::ENTRANCE_FREE_COINS, nullptr, Wallet::Coins, 30, kGiftCoins},
}};

void adEvent(const char* action, const std::string& entrance) {
  Analytics::adEvent(action, Analytics::kAdTypeRewardedVideo, Settings::global().adSdkName,
                     entrance);
}

void turnMusicOn(bool on) {
  if (auto* audio = sound::AudioManager::instance()) audio->turnMusicOn(on);
}

// Returns a reference into the settings object, not a copy, which lets the constants below follow
// the values that load() reads later.
const std::string& product(std::size_t i) {
  return Settings::global().products[i].id;
}
}  // namespace

// These bind during static initialization, before awake() has loaded the file. The numbers are
// positions in Settings::products and must keep its order: a swap here would make a screen ask the
// store for another pack.
const std::string& Velmora::IAP_TICKETS_50 = product(0);
const std::string& Velmora::IAP_TICKETS_100 = product(1);
const std::string& Velmora::IAP_TICKETS_200 = product(2);
const std::string& Velmora::IAP_TICKETS_500 = product(3);
const std::string& Velmora::IAP_TICKETS_1000 = product(4);
const std::string& Velmora::IAP_COINS_100 = product(5);
const std::string& Velmora::IAP_COINS_500 = product(6);
const std::string& Velmora::IAP_COINS_1000 = product(7);
const std::string& Velmora::IAP_COINS_2500 = product(8);
const std::string& Velmora::IAP_COINS_5000 = product(9);
const std::string& Velmora::IAP_OFFER_80 = product(10);
const std::string& Velmora::IAP_LOTOTRY = product(11);
const std::string& Velmora::IAP_LOTOTRY_50 = product(12);
const std::string& Velmora::IAP_LOTOTRY_100 = product(13);

bool Velmora::PlaybackError = false;

platform::Event Velmora::onFreeCreditsCompleted;
platform::Event Velmora::onExtraBallsCompleted;
platform::Event Velmora::onFreeSpinCompleted;
platform::Event Velmora::onAutoBoostCompleted;
platform::Event Velmora::onFreeHintsCompleted;
platform::Event Velmora::onFreeFortuneCompleted;
platform::Event Velmora::onLotoTryPurchased;
platform::Event Velmora::onLotoTryPurchased_50;
platform::Event Velmora::onLotoTryPurchased_100;

// --- the SDK's rewarded-video callbacks ---

void RewardedVideoListener::onRewardedVideoStarted(const std::string& gameEntry,
                                                   const AdInfo& /*adInfo*/) {
  adEvent(Analytics::kActionShow, gameEntry);
  turnMusicOn(false);
  // Every timer and tween of the game waits while the video plays.
  demo.engine().setTimeScale(0);
}

void RewardedVideoListener::onRewardedVideoPlaybackError(const std::string& gameEntry,
                                                         int errorCode, const std::string& msg) {
  Log::line("Rewarded video playback error " + std::to_string(errorCode) + ": " + msg);
  Velmora::PlaybackError = true;
  adEvent(Analytics::kActionFailedShow, gameEntry);
}

void RewardedVideoListener::onRewardedVideoClicked(const std::string& gameEntry,
                                                   const AdInfo& /*adInfo*/) {
  adEvent(Analytics::kActionClicked, gameEntry);
}

void RewardedVideoListener::onRewardedVideoClosed(const std::string& /*gameEntry*/,
                                                  const AdInfo& /*adInfo*/) {
  // Undoes both effects of onRewardedVideoStarted(). Without the time scale back at 1, the game's
  // timers and tweens would stay frozen.
  turnMusicOn(true);
  demo.engine().setTimeScale(1);
}

void RewardedVideoListener::onRewardedVideoCompleted(const std::string& gameEntry,
                                                     const AdInfo& /*adInfo*/) {
  adEvent(Analytics::kActionRewardReceived, gameEntry);
  // The reward hangs on this callback alone; closing a video gives nothing.
  demo.rewardVideo(gameEntry);
}

// --- the bridge ---

Velmora* Velmora::instance() {
  return Instance::get();
}

bool Velmora::isVideoReady(const std::string& entrance) {
  const Velmora* bridge = instance();
  return bridge != nullptr && bridge->IsRewardedVideoAvailable(entrance);
}

void Velmora::awake() {
  if (!Instance::claimFirst(*this, true)) return;
  // The flag is static, so a failure seen by an earlier bridge would otherwise still block videos
  // here.
  PlaybackError = false;
  Settings::load(engine().resources());
}

void Velmora::start() {
  if (!Instance::holds(*this)) return;  // a duplicate on its way out
  PublisherSdk* sdk = PublisherSdk::current();
  if (sdk == nullptr) {
    Log::warning("No services SDK: no rewarded videos, no pending purchases");
    return;
  }
  sdk->init([](const std::string& result) { Log::line("init success: " + result); },
            [](const std::string& error) { Log::line("init failed: " + error); });
  // The SDK is given a bare pointer, so listener_ has to own the object until onDestroy() takes
  // the pointer back.
  listener_ = std::make_unique<RewardedVideoListener>(*this);
  sdk->setRewardedVideoListener(listener_.get());
  sdk->login([](const std::string&) { Log::line("login success"); },
             [](const std::string&) { Log::line("login failed"); });
  // Cleared before the callback is registered, so that no order credited by a report is forgotten
  // and credited again.
  hasSendedSdkOrders.clear();
  sdk->setUnconsumedItemUpdatedListener(
      [this](const std::vector<UnconsumedItem>& items) { onUnconsumedItems(items); });
}

void Velmora::onDestroy() {
  // A duplicate must leave here, or it would unhook the callbacks of the bridge that stays.
  if (!Instance::holds(*this)) return;
  Instance::release(*this);
  // The video pointer and the lambda's captured this both lead into this object, so they are
  // withdrawn before it goes. A null listener_ means start() never registered anything.
  if (PublisherSdk* sdk = PublisherSdk::current(); sdk != nullptr && listener_ != nullptr) {
    sdk->setRewardedVideoListener(nullptr);
    sdk->setUnconsumedItemUpdatedListener({});
  }
}

void Velmora::onApplicationPause(bool paused) {
  if (!paused) PlaybackError = false;
}

bool Velmora::IsRewardedVideoAvailable(const std::string& entrance) const {
  // Checked before the SDK is asked, so a failed playback hides videos even when the SDK has one
  // ready.
  if (PlaybackError) return false;
  const PublisherSdk* sdk = PublisherSdk::current();
  return sdk != nullptr && sdk->hasRewardedVideo(entrance);
}

void Velmora::ShowRewardedVideo(const std::string& entrance) {
  PublisherSdk* sdk = PublisherSdk::current();
  if (sdk == nullptr) {
    Log::warning("ShowRewardedVideo: no services SDK");
    return;
  }
  sdk->showRewardVideoAd(entrance);
}

void Velmora::PurchaseItem(const std::string& itemId, platform::GameObject::Id askedBy) {
  Purchaser* store = Purchaser::Instance();
  if (store == nullptr) {
    Log::warning("PurchaseItem: no store module");
    return;
  }
  store->BuyConsumable(itemId, askedBy);
}

void Velmora::ShowRateUsDialog() {
  PublisherSdk* sdk = PublisherSdk::current();
  // openRatingView() is reached only with an SDK present, and its false result logs the same
  // failure as a missing SDK.
  Log::line(sdk != nullptr && sdk->openRatingView() ? "Rate us Open success"
                                                    : "Rate us Open failed");
}

void Velmora::ScheduleNotificationHour(platform::DateTime /*date*/) {}

void Velmora::ScheduleNotificationDaily(platform::DateTime /*date*/) {}

void Velmora::onUnconsumedItems(const std::vector<UnconsumedItem>& items) {
  Log::line("find uncomsuesItems");
  PublisherSdk* sdk = PublisherSdk::current();
  for (const UnconsumedItem& item : items) {
    // Two reports of one order credit it once and consume it twice. Two different orders for the
    // same product are both credited, since the order id is compared and not the item.
    if (!hasSendedSdkOrders.contains(item.sdkOrderID)) {
      Log::line("will add item to player's package, sdkOrderID: " + item.sdkOrderID);
      giveItem(item.itemID);
      hasSendedSdkOrders.insert(item.sdkOrderID);
    }
    // Also when credited earlier in this run: the SDK keeps reporting it until consumed.
    if (sdk != nullptr) sdk->consumePurchase(item.sdkOrderID);
  }
}

void Velmora::giveItem(const std::string& itemID) {
  // Pending delivery picks the amounts with the bonus: the pack of 200 tickets credits 230 here.
  Log::line("add item to player's package " + itemID);
  (void)creditPack(itemID, PackDelivery::Pending);
}

void Velmora::rewardVideo(const std::string& entrance) {
  for (const VideoReward& reward : kVideoRewards) {
    if (entrance != reward.entrance) continue;
    if (reward.event != nullptr) {
      // Nobody listening (the screen has gone): the video gives nothing.
      if (reward.event->count() > 0) reward.event->invoke();
      // Returns even when nobody listened, so that a known entrance does not reach the warning at
      // the end.
      return;
    }
    auto* data = data::GameDataController::instance();
    if (data == nullptr) {
      Log::warning("No player profile: the " + entrance + " reward is not credited");
      return;
    }
    switch (reward.wallet) {
      case Wallet::Coins:
        data->addCoins(reward.amount);
        break;
      case Wallet::Energy:
        data->addEnergy(reward.amount);
        break;
      case Wallet::Keys:
        data->addKeys(reward.amount);
        break;
      case Wallet::Tickets:
        data->addTickets(reward.amount);
        break;
      case Wallet::None:
        break;
    }
    if (auto* dialogs = dialogs::DialogsController::instance()) {
      // Shows the same table amount that was just added, so notice and wallet agree. Without a
      // dialogs manager the reward is still kept.
      dialogs->ShowGotRewardedDialog(reward.amount, reward.gift);
    }
    return;
  }
  Log::warning("A rewarded video for an unknown entrance: " + entrance);
}

}  // namespace bingo::services
