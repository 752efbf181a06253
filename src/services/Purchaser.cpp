#include "services/Purchaser.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Singleton.h"
#include "services/Settings.h"
#include "services/StorePacks.h"

namespace bingo::services {
namespace {
namespace Log = platform::Log;

using Instance = platform::Singleton<Purchaser>;

const std::string& product(std::size_t i) {
  return Settings::global().products[i].id;
}
}  // namespace

const std::string& Purchaser::tickets_50 = product(0);
const std::string& Purchaser::tickets_100 = product(1);
const std::string& Purchaser::tickets_200 = product(2);
const std::string& Purchaser::tickets_500 = product(3);
const std::string& Purchaser::tickets_1000 = product(4);
const std::string& Purchaser::coins_100 = product(5);
const std::string& Purchaser::coins_500 = product(6);
const std::string& Purchaser::coins_1000 = product(7);
const std::string& Purchaser::coins_2500 = product(8);
const std::string& Purchaser::coins_5000 = product(9);
const std::string& Purchaser::offer_80 = product(10);
const std::string& Purchaser::lotoTry = product(11);
const std::string& Purchaser::lotoTry_50 = product(12);
const std::string& Purchaser::lotoTry_100 = product(13);

Purchaser* Purchaser::instance() {
  return Instance::get();
}

void Purchaser::awake() {
  Instance::claimNewest(*this);
  if (gameObject().parent() == nullptr) engine().dontDestroyOnLoad(&gameObject());
  Settings::load(engine().resources());
}

void Purchaser::start() {
  if (storeController == nullptr) InitializePurchasing();
}

void Purchaser::onDestroy() {
  if (platform::StoreSandbox* store = platform::StoreSandbox::current())
    store->removeListener(this);
  Instance::release(*this);
}

void Purchaser::InitializePurchasing() {
  if (IsInitialized()) return;
  platform::StoreSandbox* store = platform::StoreSandbox::current();
  if (store == nullptr) {
    OnInitializeFailed(platform::InitializationFailureReason::PurchasingUnavailable);
    return;
  }
  std::vector<platform::ProductDefinition> products;
  for (const std::string* id : {&tickets_50, &tickets_100, &tickets_200, &tickets_500,
                                &tickets_1000, &coins_100, &coins_500, &coins_1000, &coins_2500,
                                &coins_5000, &offer_80, &lotoTry, &lotoTry_50, &lotoTry_100}) {
    products.push_back({*id, platform::ProductType::Consumable});
  }
  store->initialize(*this, products);
}

bool Purchaser::IsInitialized() const {
  return storeController != nullptr && extensionProvider != nullptr;
}

void Purchaser::BuyConsumable(const std::string& productId, platform::GameObject::Id askedBy) {
  if (!IsInitialized()) {
    Log::line("BuyProductID FAIL. Not initialized.");
    return;
  }
  const platform::StoreProduct* product = storeController->productWithId(productId);
  if (product == nullptr || !product->availableToPurchase) {
    Log::line(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
    return;
  }
  Log::line("Purchasing product asychronously: '" + productId + "'");
  storeController->initiatePurchase(*product, askedBy);
}

void Purchaser::OnInitialized(platform::StoreController& controller,
                              platform::StoreExtensions& extensions) {
  Log::line("OnInitialized: PASS");
  storeController = &controller;
  extensionProvider = &extensions;
}

void Purchaser::OnInitializeFailed(platform::InitializationFailureReason reason) {
  Log::line(std::string("OnInitializeFailed InitializationFailureReason:") +
            platform::toString(reason));
}

platform::PurchaseProcessingResult Purchaser::ProcessPurchase(const platform::PurchaseEvent& e) {
  const std::string id = e.purchasedProduct != nullptr ? e.purchasedProduct->definition.id : "";
  if (Settings::global().productById(id) != nullptr) {
    Log::line("ProcessPurchase: PASS. Product: '" + id + "'");
    (void)creditPack(id, PackDelivery::Completed);
  } else {
    Log::warning("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
  }
  // Complete either way: the store does not deliver it again.
  return platform::PurchaseProcessingResult::Complete;
}

void Purchaser::OnPurchaseFailed(const platform::StoreProduct& product,
                                 platform::PurchaseFailureReason reason) {
  Log::line("OnPurchaseFailed: FAIL. Product: '" + product.definition.id +
            "', PurchaseFailureReason: " + platform::toString(reason));
}

}  // namespace bingo::services
