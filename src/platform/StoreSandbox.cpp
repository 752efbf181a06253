/*
 * Plays a purchase from request to delivery and keeps undelivered orders in a JSON file.
 * initialize() must come first, since it sets the listener and the product list.
 * initiatePurchase() then opens an overlay, and its buttons, the back key or the watcher component
 * lead to confirm() or cancel(). Both close the overlay before they call the listener, so the
 * listener may ask for another purchase from inside its callback. The overlay's id is the state
 * that ties these steps together: while it is not zero, a purchase is open.
 */
#include "platform/StoreSandbox.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/BackKeyTaker.h"
#include "platform/Behaviour.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/JsonText.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"

namespace bingo::platform {
namespace {
// Scene callbacks look the store up here when they run instead of keeping a pointer, so they do
// nothing once the store is gone.
StoreSandbox* gCurrent = nullptr;

// In front of the dialogs (-7) and of the rewarded video (-40).
constexpr float kOverlayDepth = -45.0f;

// An empty data folder gives an empty path, which the reader takes as no orders and the writer as
// failure.
std::filesystem::path ordersPath(const std::filesystem::path& dataDir) {
  return dataDir.empty() ? std::filesystem::path() : dataDir / StoreSandbox::kPendingOrdersFile;
}

// "com.zibbo.bingo.tickets50" -> "tickets50"
std::string packName(const std::string& id) {
  const auto dot = id.rfind('.');
  return dot == std::string::npos ? id : id.substr(dot + 1);
}

// Ends the confirmation with the screen that asked for it.
class ConfirmationWatch : public Behaviour {
 public:
  // Zero ties the overlay to no screen, and then only its own end or the player's choice closes
  // it.
  GameObject::Id askedBy = 0;

 protected:
  void update(float /*dt*/) override {
    if (askedBy == 0) return;
    // The screen is looked up by id in each update because a kept pointer could outlive it. One
    // that is already being destroyed counts as gone.
    const GameObject* screen = engine().objectById(askedBy);
    if (screen != nullptr && !screen->isDestroying()) return;
    Log::line("Store sandbox: the screen that asked is gone");
    if (StoreSandbox* store = StoreSandbox::current()) store->cancel();
  }
  void onDestroy() override {
    // This also runs after an ordinary close. By then the store has forgotten the overlay's id, so
    // confirmationGone() ignores the call and nothing is cancelled twice.
    if (StoreSandbox* store = StoreSandbox::current()) store->confirmationGone(gameObject().id());
  }
};

// Builds the picture, adds the touch area to the same object and hangs the text below it as a
// child, slightly nearer so that it is drawn over the picture. The caller attaches the click
// handler to the returned button.
Button* overlayButton(Engine& engine, GameObject* parent, const std::string& name,
                      const char* picture, const std::string& text, Vec3 pos) {
  auto* pill = kit::sprite(engine, parent, name, picture, pos);
  auto* button = pill->gameObject().addComponent<Button>(2.8f, 0.9f);
  auto* label = kit::label(engine, &pill->gameObject(), "label", text, {0, 0.04f, -0.01f}, 0.46f,
                           Color::white());
  label->setOutline(Color::hex(0x1a1240), 0.05f);
  return button;
}
}  // namespace

const char* toString(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  // Reached only by a value outside the enumerators; the switch has no default case, which lets
  // compilers warn when a new enumerator is not handled.
  return "Unknown";
}

const char* toString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

StoreSandbox* StoreSandbox::current() {
  return gCurrent;
}

StoreSandbox::StoreSandbox(Engine& engine, StoreMode mode,
                           std::map<std::string, std::string> prices)
    : engine_(engine), mode_(mode), prices_(std::move(prices)) {
  // The store created last becomes the current one.
  gCurrent = this;
}

StoreSandbox::~StoreSandbox() {
  // The check matters when a newer store has already taken the slot: the older one must not clear
  // it on its way out.
  if (gCurrent == this) gCurrent = nullptr;
}

void StoreSandbox::initialize(StoreListener& listener,
                              const std::vector<ProductDefinition>& products) {
  listener_ = &listener;
  if (mode_ == StoreMode::Off) {
    Log::line("Store sandbox: purchasing is off");
    listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    return;
  }
  // The list is built once, and a later call ignores its products argument. Since the vector is
  // not touched again, the pointers given out by productWithId() stay valid for the store's
  // lifetime.
  if (!initialized_) {
    products_.clear();
    products_.reserve(products.size());
    for (const ProductDefinition& d : products) {
      const auto price = prices_.find(d.id);
      const bool priced = price != prices_.end();
      // A product missing from the price list is still listed, with an empty price and not
      // available, so a purchase of it fails as ProductUnavailable instead of not being found.
      products_.push_back({d, priced ? price->second : std::string(), priced});
    }
    initialized_ = true;
  }
  listener.OnInitialized(*this, *this);
}

void StoreSandbox::removeListener(const StoreListener* listener) {
  // Comparing first keeps a new listener in place when the old one says goodbye after the
  // handover.
  if (listener_ == listener) listener_ = nullptr;
}

const StoreProduct* StoreSandbox::productWithId(const std::string& id) const {
  for (const StoreProduct& p : products_) {
    if (p.definition.id == id) return &p;
  }
  return nullptr;
}

void StoreSandbox::initiatePurchase(const StoreProduct& product, GameObject::Id askedBy) {
  if (listener_ == nullptr) return;
  // An open confirmation is tested first, so a second request is answered with
  // ExistingPurchasePending even for an unavailable product, and the open overlay stays as it is.
  if (confirming()) {
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  if (!product.availableToPurchase) {
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  showConfirmation(product, askedBy);
}

void StoreSandbox::showConfirmation(const StoreProduct& product, GameObject::Id askedBy) {
  // The identifier is copied, and confirm() or cancel() looks the product up again by it.
  confirmingId_ = product.definition.id;
  // An object of the scene: a scene change ends it with the shop it was opened from.
  GameObject* root = engine_.createObject("storeConfirmOverlay");
  root->addComponent<ConfirmationWatch>()->askedBy = askedBy;
  root->addComponent<BackKeyTaker>([] {
    if (StoreSandbox* store = current()) store->cancel();
  });
  const Camera& cam = engine_.camera();
  // Centred on the camera, so the children's positions count from the middle of the view. Smaller
  // depths lie in front: the dimmer sits at -45, the panel at -45.1 and the texts and buttons at
  // -45.2.
  root->setLocalPosition({cam.position().x, cam.position().y, kOverlayDepth});
  // The dimmed screen takes every touch that misses the two buttons.
  auto* dim = kit::sprite(engine_, root, "dim", "ui/white_square", {0, 0, 0});
  // One extra unit in each direction lets the dimmer reach half a unit past every edge of the
  // view.
  dim->setSize(cam.visibleWidth() + 1, cam.visibleHeight() + 1);
  dim->setColor(Color::hex(0x120b2e, 190));
  dim->gameObject().addComponent<HitArea>(cam.visibleWidth() + 1, cam.visibleHeight() + 1);
  auto* panel = kit::sprite(engine_, root, "panel", "dialogs/panel", {0, 0, -0.1f});
  panel->setSize(7.4f, 4.2f);
  auto* question =
      kit::label(engine_, root, "question",
                 "Buy " + packName(product.definition.id) + " for " + product.localizedPrice + "?",
                 {0, 0.85f, -0.2f}, 0.5f, Color::hex(0x4b2828));
  question->setMaxWidth(6.6f);
  kit::label(engine_, root, "note", "Sandbox store: no money is taken", {0, 0.05f, -0.2f}, 0.3f,
             Color::hex(0x7a5a4a), FontFace::Text);
  overlayButton(engine_, root, "buyConfirmButton", "dialogs/button_green", "Buy",
                {1.6f, -1.1f, -0.2f})
      ->onClick.add(this, [] {
        if (StoreSandbox* store = current()) store->confirm();
      });
  overlayButton(engine_, root, "buyCancelButton", "dialogs/button_red", "Cancel",
                {-1.6f, -1.1f, -0.2f})
      ->onClick.add(this, [] {
        if (StoreSandbox* store = current()) store->cancel();
      });
  // From here on confirming() is true; closeConfirmation() needs this id to find the overlay
  // again.
  overlay_ = root->id();
  Log::line("Store sandbox: confirm " + product.definition.id + " for " + product.localizedPrice);
}

void StoreSandbox::closeConfirmation() {
  // The id is copied because the member is cleared before the object is looked up. A lookup that
  // finds nothing means the overlay has already gone, and then only the state is reset.
  const GameObject::Id overlay = overlay_;
  overlay_ = 0;  // first: its removal then reports nothing
  confirmingId_.reset();
  if (GameObject* root = engine_.objectById(overlay)) engine_.destroy(root);
}

void StoreSandbox::confirmationGone(GameObject::Id overlay) {
  // Accepts only the overlay that is open now, so a late report from an earlier one cannot cancel
  // a newer purchase.
  if (overlay == 0 || overlay != overlay_) return;
  Log::line("Store sandbox: the purchase sheet ended with its scene");
  cancel();
}

// Takes the payment in a fixed order: record the order, deliver it, then remove the record if the
// listener reports Complete.
void StoreSandbox::confirm() {
  if (!confirming()) return;
  // The product must be fetched before closing, because closeConfirmation() empties confirmingId_.
  const StoreProduct* product = productWithId(*confirmingId_);
  closeConfirmation();
  if (product == nullptr) return;
  const std::string orderId = newOrderId();
  const std::filesystem::path& dir = engine_.dataDir();
  // Kept until the game confirms delivery: a run that dies before that finds it again.
  auto orders = readPendingOrders(dir);
  orders.push_back({product->definition.id, orderId});
  // Having no data folder is a normal setup and gives no warning; a failed write is logged and the
  // delivery still goes ahead.
  if (!dir.empty() && !writePendingOrders(dir, orders)) {
    Log::warning("Store sandbox: cannot record order " + orderId);
  }
  Log::line("Store sandbox: paid " + product->definition.id + ", order " + orderId);
  if (listener_ == nullptr) {
    Log::line("Store sandbox: no store module listening; order " + orderId + " stays pending");
    return;
  }
  const PurchaseProcessingResult result = listener_->ProcessPurchase({product, orderId});
  if (result == PurchaseProcessingResult::Complete) {
    (void)removePendingOrder(dir, orderId);
  } else {
    Log::line("Store sandbox: order " + orderId + " stays pending");
  }
}

// Shared by the Cancel button, the back key and both ways the overlay can lose its screen or
// scene. With nothing open it does nothing, so repeated calls report one failure at most.
void StoreSandbox::cancel() {
  if (!confirming()) return;
  const StoreProduct* product = productWithId(*confirmingId_);
  closeConfirmation();
  if (product != nullptr && listener_ != nullptr) {
    listener_->OnPurchaseFailed(*product, PurchaseFailureReason::UserCancelled);
  }
}

std::string StoreSandbox::newOrderId() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  // The counter separates orders made within the same millisecond: at time 5000 the first two of a
  // run are "sbx-5000-1" and "sbx-5000-2".
  return "sbx-" + std::to_string(ms) + "-" + std::to_string(++ordersThisRun_);
}

std::optional<std::vector<PendingOrder>> StoreSandbox::parsePendingOrders(std::string_view text) {
  // With exceptions turned off, malformed text yields a discarded value, which is not an array and
  // so ends in nullopt on the next line.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_array()) return std::nullopt;
  std::vector<PendingOrder> orders;
  for (const auto& entry : json) {
    if (!entry.is_object()) continue;
    const auto item = entry.find("itemID");
    const auto order = entry.find("sdkOrderID");
    if (item == entry.end() || order == entry.end() || !item->is_string() || !order->is_string())
      continue;
    orders.push_back({item->get<std::string>(), order->get<std::string>()});
  }
  return orders;
}

std::string StoreSandbox::formatPendingOrders(const std::vector<PendingOrder>& orders) {
  nlohmann::json json = nlohmann::json::array();
  for (const PendingOrder& o : orders) {
    // The nested braces become one JSON object because each inner pair starts with a string. The
    // keys must match those that parsePendingOrders() looks for.
    json.push_back({{"itemID", o.itemID}, {"sdkOrderID", o.sdkOrderID}});
  }
  return jsonText(json, 2) + "\n";
}

std::vector<PendingOrder> StoreSandbox::readPendingOrders(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = ordersPath(dataDir);
  if (file.empty()) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};  // none pending
  std::ostringstream text;
  text << in.rdbuf();
  auto orders = parsePendingOrders(text.str());
  if (!orders) {
    Log::warning("Store sandbox: " + file.string() + " is unreadable; no pending orders");
    return {};
  }
  // Returning *orders without the move would copy the list out of the optional.
  return std::move(*orders);
}

bool StoreSandbox::writePendingOrders(const std::filesystem::path& dataDir,
                                      const std::vector<PendingOrder>& orders) {
  const std::filesystem::path file = ordersPath(dataDir);
  if (file.empty()) return false;
  // A whole file or the old one: a half-written list would lose orders.
  std::filesystem::path tmp = file;
  // The suffix is appended, giving "pending_orders.json.tmp" in the same folder, so the rename
  // stays within one directory.
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << formatPendingOrders(orders);
    // Flushing before the check brings out write errors that would otherwise stay hidden in the
    // buffer. The enclosing block then closes the stream before the rename.
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  // The error_code form reports failure through the return value instead of throwing.
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}

bool StoreSandbox::removePendingOrder(const std::filesystem::path& dataDir,
                                      const std::string& orderId) {
  auto orders = readPendingOrders(dataDir);
  const auto removed =
      std::erase_if(orders, [&orderId](const PendingOrder& o) { return o.sdkOrderID == orderId; });
  // An unknown order leaves the file untouched.
  if (removed == 0) return false;
  if (!writePendingOrders(dataDir, orders)) {
    Log::warning("Store sandbox: cannot update " + ordersPath(dataDir).string());
  }
  return true;
}

}  // namespace bingo::platform
