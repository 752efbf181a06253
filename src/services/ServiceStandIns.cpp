#include "services/ServiceStandIns.h"

#include <map>
#include <string>

#include "platform/Engine.h"
#include "platform/StoreSandbox.h"
#include "services/PublisherSdk.h"
#include "services/Purchaser.h"
#include "services/Settings.h"
#include "services/Velmora.h"

namespace bingo::services {

void ServiceStandIns::onDestroy() {
  sdk.reset();
  store.reset();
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

  engine.createObject("Velmora")->addComponent<Velmora>();
  engine.createObject("Purchaser")->addComponent<Purchaser>();
}

}  // namespace bingo::services
