/*
 * Passes the shop's requests to the services bridge and reads prices and store links from the
 * services' settings. The bridge is looked up anew on each call and may be absent, which every use
 * of it checks first. Purchases and prices both go through productId, so a pack is bought and
 * priced under the same id.
 */
#include "dialogs/screens/ShopServices.h"

#include "data/GameDataController.h"
#include "platform/Log.h"
#include "services/Settings.h"
#include "services/Velmora.h"

namespace bingo::dialogs {
namespace {
using services::Velmora;
}  // namespace

bool ShopServices::isVideoAvailable(const std::string& entrance) {
  const Velmora* bridge = Velmora::instance();
  return bridge != nullptr && bridge->IsRewardedVideoAvailable(entrance);
}

// True means the request was handed to the bridge, not that a video was watched or a reward given.
bool ShopServices::showVideo(const std::string& entrance) {
  Velmora* bridge = Velmora::instance();
  if (bridge == nullptr) {
    platform::Log::warning("No services bridge: no video for " + entrance);
    return false;
  }
  bridge->ShowRewardedVideo(entrance);
  return true;
}

const std::string& ShopServices::productId(StorePack pack) {
  switch (pack) {
    case StorePack::Tickets50:
      return Velmora::IAP_TICKETS_50;
    case StorePack::Tickets100:
      return Velmora::IAP_TICKETS_100;
    case StorePack::Tickets200:
      return Velmora::IAP_TICKETS_200;
    case StorePack::Tickets500:
      return Velmora::IAP_TICKETS_500;
    case StorePack::Tickets1000:
      return Velmora::IAP_TICKETS_1000;
    case StorePack::Coins100:
      return Velmora::IAP_COINS_100;
    case StorePack::Coins500:
      return Velmora::IAP_COINS_500;
    case StorePack::Coins1000:
      return Velmora::IAP_COINS_1000;
    case StorePack::Coins2500:
      return Velmora::IAP_COINS_2500;
    case StorePack::Coins5000:
      return Velmora::IAP_COINS_5000;
    case StorePack::Offer80:
      return Velmora::IAP_OFFER_80;
  }
  // Reached by a value outside the listed packs; a reference is returned, so some existing string
  // has to be given.
  return Velmora::IAP_OFFER_80;
}

void ShopServices::purchase(StorePack pack, const platform::GameObject& screen) {
  Velmora* bridge = Velmora::instance();
  if (bridge == nullptr) {
    platform::Log::warning(std::string("No services bridge: cannot buy ") + packInfo(pack).name);
    return;
  }
  // The dialog is handed over as an id, not as a pointer.
  bridge->PurchaseItem(productId(pack), screen.id());
}

std::string ShopServices::displayPrice(StorePack pack) {
  // A product the settings do not list gives an empty price text.
  const auto* product = services::Settings::global().productById(productId(pack));
  return product != nullptr ? product->price : std::string();
}

std::string ShopServices::storeLink() {
  const services::Settings& settings = services::Settings::global();
  const auto* data = data::GameDataController::instance();
  // Without game data the ordinary store link is used.
  return data != nullptr && data->isAmazon ? settings.amazonStoreLink : settings.storeLink;
}

}  // namespace bingo::dialogs
