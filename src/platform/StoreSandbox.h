#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/GameObject.h"

namespace bingo::platform {

class Engine;

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct StoreProduct {
  ProductDefinition definition;
  std::string localizedPrice;  // as the store shows it, "$0.99"
  bool availableToPurchase = false;
};

// What the store hands the game for a completed payment.
struct PurchaseEvent {
  const StoreProduct* purchasedProduct = nullptr;
  std::string transactionId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  Unknown
};
// Complete: the game has credited it. Pending: deliver it again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

[[nodiscard]] const char* toString(InitializationFailureReason reason);
[[nodiscard]] const char* toString(PurchaseFailureReason reason);

// The controller the store hands over once it is ready.
class StoreController {
 public:
  virtual ~StoreController() = default;
  [[nodiscard]] virtual const StoreProduct* productWithId(const std::string& id) const = 0;
  // askedBy: the screen the player bought on (0: none). The store's purchase sheet
  // belongs to it and ends, cancelled, when that screen goes.
  virtual void initiatePurchase(const StoreProduct& product, GameObject::Id askedBy) = 0;
};

// The device-specific extras (restoring, deferred payments); the game uses none, and
// the sandbox has none to give.
class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
};

// The game's side of the in-app purchase service. Every call comes on the main thread.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& e) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

// An order the player paid for whose delivery the game has not confirmed.
struct PendingOrder {
  std::string itemID;
  std::string sdkOrderID;

  bool operator==(const PendingOrder&) const = default;
};

// The local stand-in for the device store's in-app purchase service.
//
// `--store sandbox`: a purchase shows a confirmation overlay ("Buy <pack> for <price>?")
// with "Buy" (object "buyConfirmButton") and "Cancel" ("buyCancelButton"). Buy completes
// the payment and delivers it (ProcessPurchase); Cancel, the back key, the end of the
// screen that asked, or the end of its scene fail it as cancelled by the user.
// `--store off`: initialisation fails, as on a device without a store account.
//
// Orders left undelivered: a confirmed payment is written to pending_orders.json in the
// data folder before it is delivered and removed once the game reports it complete. An
// order still in the file (the game was killed mid-delivery, or reported it pending) is
// what the publisher's services SDK reports as an unconsumed item at the next start;
// consuming it removes it from the file. Without a data folder nothing is kept.
class StoreSandbox final : public StoreController, public StoreExtensions {
 public:
  static constexpr const char* kPendingOrdersFile = "pending_orders.json";

  // prices: the sandbox's price list by product identifier; a product without a price
  // is not available for purchase.
  StoreSandbox(Engine& engine, StoreMode mode, std::map<std::string, std::string> prices);
  ~StoreSandbox() override;
  StoreSandbox(const StoreSandbox&) = delete;
  StoreSandbox& operator=(const StoreSandbox&) = delete;

  // nullptr while none exists.
  [[nodiscard]] static StoreSandbox* current();

  // Answers at once through the listener. A second call (a new store module object)
  // hands the same controller to the new listener.
  void initialize(StoreListener& listener, const std::vector<ProductDefinition>& products);
  // A listener going away: later results are logged and dropped.
  void removeListener(const StoreListener* listener);
  [[nodiscard]] bool initialized() const { return initialized_; }

  [[nodiscard]] const StoreProduct* productWithId(const std::string& id) const override;
  void initiatePurchase(const StoreProduct& product, GameObject::Id askedBy) override;

  // The confirmation overlay, while one is open.
  [[nodiscard]] bool confirming() const { return overlay_ != 0; }
  void confirm();
  void cancel();
  // The overlay's object went (its scene ended): the purchase is cancelled.
  void confirmationGone(GameObject::Id overlay);

  // The orders file of a data folder (empty folder: none).
  [[nodiscard]] static std::vector<PendingOrder> readPendingOrders(
      const std::filesystem::path& dataDir);
  static bool writePendingOrders(const std::filesystem::path& dataDir,
                                 const std::vector<PendingOrder>& orders);
  // The orders file's text and back: nullopt when the text is not a list; entries that
  // are not an object with both identifiers as texts are skipped.
  [[nodiscard]] static std::optional<std::vector<PendingOrder>> parsePendingOrders(
      std::string_view text);
  [[nodiscard]] static std::string formatPendingOrders(const std::vector<PendingOrder>& orders);
  // Removes every entry of this order; false when it was not in the file.
  static bool removePendingOrder(const std::filesystem::path& dataDir, const std::string& orderId);

 private:
  void showConfirmation(const StoreProduct& product, GameObject::Id askedBy);
  void closeConfirmation();
  [[nodiscard]] std::string newOrderId();

  Engine& engine_;
  StoreMode mode_;
  std::map<std::string, std::string> prices_;
  StoreListener* listener_ = nullptr;
  bool initialized_ = false;
  std::vector<StoreProduct> products_;
  GameObject::Id overlay_ = 0;
  std::optional<std::string> confirmingId_;
  int ordersThisRun_ = 0;
};

}  // namespace bingo::platform
