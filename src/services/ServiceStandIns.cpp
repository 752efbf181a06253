#include "services/ServiceStandIns.h"

#include <map>
#include <string>

#include "platform/DeviceNotifications.h"
#include "platform/Engine.h"
#include "platform/StoreSandbox.h"
#include "services/PublisherSdk.h"
#include "services/Purchaser.h"
#include "services/Settings.h"
#include "services/Velmora.h"

namespace bingo::services {

ServiceStandIns::ServiceStandIns() = default;
ServiceStandIns::~ServiceStandIns() = default;

void ServiceStandIns::update(float /*dt*/) {
  if (notifications != nullptr) notifications->tick(engine().realTime());
}

void ServiceStandIns::onDestroy() {
  sdk.reset();
  store.reset();
  notifications.reset();
}

void startServices(platform::Engine& engine, platform::RewardedVideo& video,
                   platform::StoreMode storeMode) {
  Settings::load(engine.resources());
  std::map<std::string, std::string> prices;
  for (const Settings::Product& p : Settings::global().products) prices[p.id] = p.price;

  platform::GameObject* holder = engine.createObject("ServiceStandIns");
  engine.dontDestroyOnLoad(holder);
  auto* standIns = holder->addComponent<ServiceStandIns>();
  standIns->sdk = std::make_unique<PublisherSdk>(engine, video);
  standIns->store = std::make_unique<platform::StoreSandbox>(engine, storeMode, std::move(prices));
  standIns->notifications = std::make_unique<platform::DeviceNotifications>(
      engine.headless() ? platform::DeviceNotifications::Display::LogOnly
                        : platform::DeviceNotifications::Display::Desktop);

  engine.createObject("Velmora")->addComponent<Velmora>();
  engine.createObject("Purchaser")->addComponent<Purchaser>();
}

}  // namespace bingo::services
