#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/StoreSandbox.h"

namespace bingo::services {

// The store module: registers the fourteen consumable packs with the device's in-app
// purchase service, starts purchases and credits the ones the service completes. Its
// object is kept across scenes; the newest one is the instance.
class Purchaser : public platform::Behaviour, public platform::StoreListener {
 public:
  [[nodiscard]] static Purchaser* instance();
  [[nodiscard]] static Purchaser* Instance() { return instance(); }

  // The store's product identifiers (from the settings file), in the store's order.
  static const std::string& tickets_50;
  static const std::string& tickets_100;
  static const std::string& tickets_200;
  static const std::string& tickets_500;
  static const std::string& tickets_1000;
  static const std::string& coins_100;
  static const std::string& coins_500;
  static const std::string& coins_1000;
  static const std::string& coins_2500;
  static const std::string& coins_5000;
  static const std::string& offer_80;
  static const std::string& lotoTry;
  static const std::string& lotoTry_50;
  static const std::string& lotoTry_100;

  // Handed over by the in-app purchase service once it is ready; null before.
  platform::StoreController* storeController = nullptr;
  platform::StoreExtensions* extensionProvider = nullptr;

  void InitializePurchasing();
  [[nodiscard]] bool IsInitialized() const;
  void BuyConsumable(const std::string& productId, platform::GameObject::Id askedBy = 0);

  void OnInitialized(platform::StoreController& controller,
                     platform::StoreExtensions& extensions) override;
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEvent& e) override;
  void OnPurchaseFailed(const platform::StoreProduct& product,
                        platform::PurchaseFailureReason reason) override;

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
};

}  // namespace bingo::services
