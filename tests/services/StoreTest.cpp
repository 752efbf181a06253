/*
 * Drives purchases through the sandbox store, from the request to the wallet, and checks what is
 * credited, logged and left on disk. An order reaches the wallet in two ways: the player confirms
 * it on the store's sheet, or the next start finds it pending in the data folder. The two can pay
 * different amounts, and both must end with the order consumed. Tests that need a pending order
 * write it before launch(), since crediting happens during the start.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ServicesHarness.h"
#include "platform/Label.h"
#include "services/Purchaser.h"
#include "services/Settings.h"
#include "services/Velmora.h"

namespace bingo::services {
namespace {
using platform::PendingOrder;
using platform::StoreMode;

// Filled by position, so the order coins, tickets, energy, keys has to match in purse(),
// startPurse() and the pack table. An empty {} means zero of everything.
struct Purse {
  int coins, tickets, energy, keys;
  bool operator==(const Purse&) const = default;
};

Purse plus(Purse a, Purse b) {
  return {a.coins + b.coins, a.tickets + b.tickets, a.energy + b.energy, a.keys + b.keys};
}

class StoreTest : public testing::ServicesHarness {
 protected:
  static Purse purse() {
    const auto& w = wallet();
    return {w.getCoinsCount(), w.getTicketsCount(), w.getEnergyCount(), w.getKeysCount()};
  }
  static Purse startPurse() { return {kStartCoins, kStartTickets, kStartEnergy, kStartKeys}; }

  // The loto dialog's three events, counted.
  void listenToLoto() {
    // The slots follow the order of PackCase::loto: the plain try, then 50, then 100.
    Velmora::onLotoTryPurchased.add(this, [this] { ++loto[0]; });
    Velmora::onLotoTryPurchased_50.add(this, [this] { ++loto[1]; });
    Velmora::onLotoTryPurchased_100.add(this, [this] { ++loto[2]; });
  }
  // The events are static and outlive the fixture, while their handlers capture it. This runs
  // before the harness destructor shuts the game down, and also for tests that never listened.
  ~StoreTest() override {
    Velmora::onLotoTryPurchased.remove(this);
    Velmora::onLotoTryPurchased_50.remove(this);
    Velmora::onLotoTryPurchased_100.remove(this);
  }

  // The player buys a pack in the shop and confirms it on the store's sheet.
  void buyAndConfirm(const std::string& productId) {
    Velmora::Instance()->PurchaseItem(productId);
    // The request needs a frame before the sheet can be touched.
    frames(1);
    tap("storeConfirmOverlay/buyConfirmButton");
  }

  std::array<int, 3> loto{};
};

// What each pack gives: bought now, and found pending at the next start.
struct PackCase {
  const char* pack;
  Purse completed;  // added to the wallet
  Purse pending;
  std::array<int, 3> loto;  // raised: lototry, lototry50, lototry100
};
// A pending order may pay a bonus on top of the pack: tickets100 gives 100 when bought now and 110
// when found later. The smallest packs and offer80 pay the same either way. The loto packs leave
// the wallet alone and raise one event instead.
const std::vector<PackCase> kPacks{
    {"tickets50", {0, 50, 0, 0}, {0, 50, 0, 0}, {}},
    {"tickets100", {0, 100, 0, 0}, {0, 110, 0, 0}, {}},
    {"tickets200", {0, 200, 0, 0}, {0, 230, 0, 0}, {}},
    {"tickets500", {0, 500, 0, 0}, {0, 600, 0, 0}, {}},
    {"tickets1000", {0, 1000, 0, 0}, {0, 1250, 0, 0}, {}},
    {"coins100", {100, 0, 0, 0}, {100, 0, 0, 0}, {}},
    {"coins500", {500, 0, 0, 0}, {550, 0, 0, 0}, {}},
    {"coins1000", {1000, 0, 0, 0}, {1150, 0, 0, 0}, {}},
    {"coins2500", {2500, 0, 0, 0}, {3000, 0, 0, 0}, {}},
    {"coins5000", {5000, 0, 0, 0}, {6250, 0, 0, 0}, {}},
    {"offer80", {200, 110, 50, 50}, {200, 110, 50, 50}, {}},
    {"lototry", {}, {}, {1, 0, 0}},
    {"lototry50", {}, {}, {0, 1, 0}},
    {"lototry100", {}, {}, {0, 0, 1}},
};

TEST_F(StoreTest, EveryPackGivesItsAmountBoughtNowAndItsBonusWhenFoundPending) {
  for (const PackCase& c : kPacks) {
    SCOPED_TRACE(c.pack);
    const std::string id = Settings::global().productId(c.pack);
    ASSERT_EQ(id, std::string("com.zibbo.bingo.") + c.pack);
    // The order of steps matters: the old game has to be gone before its folder is wiped, and the
    // order has to be on disk before launch() looks for it.
    quit();  // a new player each time
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    writePendingOrders({{id, std::string("order-") + c.pack}});
    loto = {};
    // Listening starts before the launch, because a pending loto order raises its event during the
    // start.
    listenToLoto();

    launch();
    // For tickets100 the wallet goes from 40 to 150 tickets here, and to 250 after the purchase
    // below.
    const Purse afterStart = plus(startPurse(), c.pending);
    EXPECT_EQ(purse(), afterStart);
    EXPECT_EQ(loto, c.loto);
    EXPECT_TRUE(pendingOrders().empty());

    // Cleared so that the second check counts the purchase alone, without the pending order's
    // event.
    loto = {};
    buyAndConfirm(id);
    EXPECT_EQ(purse(), plus(afterStart, c.completed));
    EXPECT_EQ(loto, c.loto);
    EXPECT_TRUE(pendingOrders().empty());
    // The next pass adds its handlers again under the same owner, so this pass takes its own away
    // first.
    Velmora::onLotoTryPurchased.remove(this);
    Velmora::onLotoTryPurchased_50.remove(this);
    Velmora::onLotoTryPurchased_100.remove(this);
  }
}

TEST_F(StoreTest, APendingOrderIsCreditedOncePerRunButConsumedEveryTimeItIsReported) {
  const std::string tickets100 = Velmora::IAP_TICKETS_100;
  // Order A is listed twice. It must pay once, 40 + 110 = 150 tickets, yet be consumed twice, or
  // the duplicate would stay pending.
  writePendingOrders({{tickets100, "A"}, {tickets100, "A"}, {Velmora::IAP_COINS_500, "B"}});
  launch();
  const auto lines = platform::Log::takeRecent();
  EXPECT_EQ(wallet().getTicketsCount(), kStartTickets + 110);
  EXPECT_EQ(wallet().getCoinsCount(), kStartCoins + 550);
  EXPECT_EQ(sdk().consumedOrders(), (std::vector<std::string>{"A", "A", "B"}));
  // Log lines are matched letter for letter, spelling included, so rewording a message in the
  // services breaks these counts.
  EXPECT_EQ(count(lines, "find uncomsuesItems"), 1);
  EXPECT_EQ(count(lines, "will add item to player's package, sdkOrderID: A"), 1);
  EXPECT_EQ(count(lines, "add item to player's package " + tickets100), 1);
  EXPECT_TRUE(pendingOrders().empty());

  // The SDK reports it once more before its servers saw the consumption.
  sdk().reportUnconsumedItems({{tickets100, "A"}});
  // The wallet stays put because A was already credited in this run; only the list of consumed
  // orders grows.
  EXPECT_EQ(wallet().getTicketsCount(), kStartTickets + 110);
  EXPECT_EQ(sdk().consumedOrders(), (std::vector<std::string>{"A", "A", "B", "A"}));

  // A new run finds nothing left to credit.
  launch();
  EXPECT_EQ(wallet().getTicketsCount(), kStartTickets + 110);
  // The list belongs to the run, so it starts empty again, and with no orders left on disk nothing
  // is added to it.
  EXPECT_TRUE(sdk().consumedOrders().empty());
}

TEST_F(StoreTest, ThePlayerConfirmsOrCancelsOnTheStoreSheet) {
  launch();
  const std::string& id = Velmora::IAP_TICKETS_100;
  platform::Log::takeRecent();

  Velmora::Instance()->PurchaseItem(id);
  frames(1);
  // The sheet shows the pack name and price from the settings, not the full product id.
  EXPECT_EQ(find("storeConfirmOverlay/question")->getComponent<platform::Label>()->text(),
            "Buy tickets100 for $1.99?");
  tap("storeConfirmOverlay/buyCancelButton");
  auto lines = platform::Log::takeRecent();
  EXPECT_EQ(count(lines, "Purchasing product asychronously: '" + id + "'"), 1);
  EXPECT_EQ(count(lines, "OnPurchaseFailed: FAIL. Product: '" + id +
                             "', PurchaseFailureReason: UserCancelled"),
            1);
  EXPECT_EQ(find("storeConfirmOverlay"), nullptr);
  EXPECT_EQ(purse(), startPurse());

  // The same product can be bought straight after a cancel, so the refusal must leave no purchase
  // open.
  buyAndConfirm(id);
  lines = platform::Log::takeRecent();
  EXPECT_EQ(count(lines, "ProcessPurchase: PASS. Product: '" + id + "'"), 1);
  EXPECT_EQ(find("storeConfirmOverlay"), nullptr);
  EXPECT_EQ(wallet().getTicketsCount(), kStartTickets + 100);
  EXPECT_TRUE(pendingOrders().empty());
  // The purchase says what it bought.
  platform::GameObject* notice = dialogs().topDialog();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->find("ribbon/title")->getComponent<platform::Label>()->text(),
            "You bought 100 tickets!");
  EXPECT_EQ(notice->find("countLabel")->getComponent<platform::Label>()->text(), "+100");
}

TEST_F(StoreTest, WhileTheSheetIsUpNothingBehindItCanBeTouched) {
  launch();
  Velmora::Instance()->PurchaseItem(Velmora::IAP_COINS_100);
  frames(1);
  // The first purchase is still waiting on its sheet, so a second one is refused at once instead
  // of queued.
  Velmora::Instance()->PurchaseItem(Velmora::IAP_COINS_500);
  const auto lines = platform::Log::takeRecent();
  EXPECT_EQ(count(lines, "OnPurchaseFailed: FAIL. Product: '" + Velmora::IAP_COINS_500 +
                             "', PurchaseFailureReason: ExistingPurchasePending"),
            1);
  float px = 0, py = 0;
  // The point is given in world units and turned into screen pixels, as hitTest() expects.
  // Whatever lies in front there must be part of the sheet.
  engine().camera().worldToScreen({-6, -4, 0}, px, py);
  const platform::HitArea* front = engine().hitTest(px, py);
  ASSERT_NE(front, nullptr);
  EXPECT_TRUE(front->gameObject().isDescendantOf(*find("storeConfirmOverlay")));
}

TEST_F(StoreTest, WithTheStoreOffEveryPurchaseFailsAsNotInitialized) {
  launch({.store = StoreMode::Off});
  for (const std::string* id : {&Velmora::IAP_TICKETS_50, &Velmora::IAP_OFFER_80}) {
    // Emptied on each pass so that the single failure line belongs to this product.
    platform::Log::takeRecent();
    Velmora::Instance()->PurchaseItem(*id);
    frames(1);
    EXPECT_EQ(count(platform::Log::takeRecent(), "BuyProductID FAIL. Not initialized."), 1);
    EXPECT_EQ(find("storeConfirmOverlay"), nullptr);
  }
  EXPECT_EQ(purse(), startPurse());
}

TEST_F(StoreTest, AnUnknownProductIsNotPurchased) {
  launch();
  platform::Log::takeRecent();
  Velmora::Instance()->PurchaseItem("com.zibbo.bingo.tickets7");
  // The frame gives a sheet the chance to appear, which makes its absence below meaningful.
  frames(1);
  EXPECT_EQ(count(platform::Log::takeRecent(),
                  "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                  "available for purchase"),
            1);
  EXPECT_EQ(find("storeConfirmOverlay"), nullptr);
}

TEST_F(StoreTest, APaymentThatNeverReachedTheGameIsCreditedAtTheNextStart) {
  launch();
  Velmora::Instance()->PurchaseItem(Velmora::IAP_TICKETS_100);
  frames(1);
  // The store module is gone when the payment comes through, as in a game killed then.
  engine().destroy(Purchaser::Instance() != nullptr ? &Purchaser::Instance()->gameObject()
                                                    : nullptr);
  // Lets the destruction finish before the payment. The sheet is not part of the destroyed object,
  // so it can still be confirmed.
  frames(1);
  tap("storeConfirmOverlay/buyConfirmButton");
  // With nobody to receive the payment, the wallet is unchanged and the order stays in the pending
  // file.
  EXPECT_EQ(wallet().getTicketsCount(), kStartTickets);
  ASSERT_EQ(pendingOrders().size(), 1u);
  EXPECT_EQ(pendingOrders()[0].itemID, Velmora::IAP_TICKETS_100);

  launch();
  // The order now counts as found pending, so it pays 110 tickets and not the 100 of a direct
  // purchase.
  EXPECT_EQ(wallet().getTicketsCount(), kStartTickets + 110);
  EXPECT_TRUE(pendingOrders().empty());
}

}  // namespace
}  // namespace bingo::services
