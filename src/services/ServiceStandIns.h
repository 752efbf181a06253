#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/CommandLine.h"

namespace bingo::platform {
class Engine;
class RewardedVideo;
class StoreSandbox;
class DeviceNotifications;
}  // namespace bingo::platform

namespace bingo::services {

class PublisherSdk;

// Owns the local stand-ins of the outside services for as long as the engine runs:
// they go with the engine's objects, so none outlives what it calls.
class ServiceStandIns : public platform::Behaviour {
 public:
  std::unique_ptr<PublisherSdk> sdk;
  std::unique_ptr<platform::StoreSandbox> store;
  std::unique_ptr<platform::DeviceNotifications> notifications;

  ServiceStandIns();
  ~ServiceStandIns() override;

 protected:
  // The notification service shows what fell due, in the background too.
  void update(float dt) override;
  void onDestroy() override;
};

// Starts the services for a run: the services SDK on the rewarded-video overlay, the
// store sandbox in the given mode, the device's notification service, and the kept bridge
// and store module objects ("Velmora", "Purchaser"). Called once at start-up, before the first
// scene.
void startServices(platform::Engine& engine, platform::RewardedVideo& video,
                   platform::StoreMode storeMode);

}  // namespace bingo::services
