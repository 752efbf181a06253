#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreensFixture.h"
#include "platform/RewardedVideo.h"
#include "platform/StoreSandbox.h"
#include "services/Settings.h"
#include "services/Velmora.h"

namespace bingo::dialogs {
namespace {

using platform::GameObject;

class StoreShop : public testing::ScreensFixture {
 protected:
  // One row for each shop: how to open it, which button plays the video, and the entrance name the
  // video must report. The lambdas capture nothing, so they convert to plain function pointers and
  // the table can be constexpr.
  struct Shop {
    const char* name;
    GameObject* (*open)(DialogsController&);
    const char* videoButton;
    const char* entrance;
  };
  static constexpr Shop kShops[] = {
      {"buyCoinsDialog", [](DialogsController& d) { return d.showBuyCoinsDialog(); },
       "fifthItemButton", "freeCoins"},
      {"buyTicketsDialog", [](DialogsController& d) { return d.showBuyTicketsDialog(); },
       "fifthItemButton", "freeTickets"},
      {"buyEnergyDialog", [](DialogsController& d) { return d.showBuyEnergyDialog(); },
       "fourthItemButton", "freeEnergy"},
      {"buyKeysDialog", [](DialogsController& d) { return d.showBuyKeysDialog(); },
       "fourthItemButton", "freeKeys"},
  };
  // Call this only after startServices, which sets up the sandbox; the pointer is used unchecked.
  [[nodiscard]] static platform::StoreSandbox& store() {
    return *platform::StoreSandbox::current();
  }
  [[nodiscard]] int coins() const { return data->getCoinsCount(); }
};

TEST_F(StoreShop, TheVideoItemClosesTheShopAndShowsTheVideoForItsEntrance) {
  startServices(platform::VideoMode::Ready);
  for (const Shop& shop : kShops) {
    SCOPED_TRACE(shop.name);
    const int walletCoins = coins();
    GameObject* dialog = settled(shop.open(*manager));
    ASSERT_NE(dialog, nullptr);
    // With a video ready the manager opens another form of the shop, told apart by Rewarded in its
    // name.
    EXPECT_EQ(dialog->name(), std::string(shop.name) + "Rewarded(Clone)");
    EXPECT_EQ(labelText(dialog, std::string(shop.videoButton) + "/price/priceLabel"), "Free");
    // Taken before the tap, because the tap closes the shop and the pointer may not outlive it.
    const GameObject::Id id = dialog->id();
    tap(dialog, shop.videoButton);
    platform::RewardedVideo* video = platform::RewardedVideo::current();
    ASSERT_TRUE(video->showing());
    EXPECT_EQ(video->entrance(), shop.entrance);
    EXPECT_EQ(coins(), walletCoins) << "a video is not a purchase";
    EXPECT_FALSE(store().confirming());
    video->close();  // not finished: nothing is given, and the shop stays closed
    seconds(1.0);
    EXPECT_EQ(engine().objectById(id), nullptr);
    EXPECT_EQ(manager->getOpenedDialogsCount(), 0);
  }
}

TEST_F(StoreShop, EachItemBuysItsPackAtTheStoresPrice) {
  // With no video the plain shops open, and their fifth item sells a small pack where the rewarded
  // form has the video.
  startServices(platform::VideoMode::None);
  struct Case {
    GameObject* (*open)(DialogsController&);
    const char* button;
    const char* pack;
    const char* amount;
  };
  const Case cases[] = {
      {[](DialogsController& d) { return d.showBuyCoinsDialog(); }, "firstItemButton", "coins5000",
       "5000"},
      {[](DialogsController& d) { return d.showBuyCoinsDialog(); }, "thitdItemButton", "coins1000",
       "1000"},
      {[](DialogsController& d) { return d.showBuyCoinsDialog(); }, "fifthItemButton", "coins100",
       "100"},
      {[](DialogsController& d) { return d.showBuyTicketsDialog(); }, "secondItemButton",
       "tickets500", "500"},
      {[](DialogsController& d) { return d.showBuyTicketsDialog(); }, "fourthItemButton",
       "tickets100", "100"},
      {[](DialogsController& d) { return d.showBuyTicketsDialog(); }, "fifthItemButton",
       "tickets50", "50"},
  };
  const services::Settings& settings = services::Settings::global();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack);
    GameObject* dialog = settled(c.open(*manager));
    // The pack name is turned into a product id and then into the product. The expected price
    // comes from the settings, so changing it there does not break this test.
    const services::Settings::Product* product = settings.productById(settings.productId(c.pack));
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(labelText(dialog, std::string(c.button) + "/amountLabel"), c.amount);
    EXPECT_EQ(labelText(dialog, std::string(c.button) + "/price/priceLabel"), product->price);
    // Clears the log after the shop has opened, so the line found below was written by this tap.
    platform::Log::takeRecent();
    tap(dialog, c.button);
    ASSERT_TRUE(store().confirming());
    const auto lines = platform::Log::takeRecent();
    // The whole line is compared, so the text here must match the logged one letter for letter,
    // spelling included.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Purchasing product asychronously: '" + product->id + "'"),
              lines.end());
    // Ends the purchase without paying, so the next pass does not begin with a sheet still
    // waiting.
    store().cancel();
    frames(1);
    EXPECT_EQ(topName(), dialog->name()) << "the shop stays open while a purchase runs";
    manager->destoyOpenedDialog();
    frames(1);
  }
}

TEST_F(StoreShop, TheRewardedCoinsShopSellsTheSmallPackWhenTheVideoIsGone) {
  startServices(platform::VideoMode::Ready);
  GameObject* dialog = settled(manager->showBuyCoinsDialog());
  ASSERT_EQ(dialog->name(), "buyCoinsDialogRewarded(Clone)");
  // Set once the shop is open. It is already the rewarded form, so the choice between video and
  // purchase has to be made at the press.
  services::Velmora::PlaybackError = true;  // no video from now on
  const int before = coins();
  tap(dialog, "fifthItemButton");
  EXPECT_FALSE(platform::RewardedVideo::current()->showing());
  ASSERT_TRUE(store().confirming());
  store().confirm();
  frames(1);
  // The item falls back to the pack of 100 coins, and unlike after a video the shop stays open.
  EXPECT_EQ(coins(), before + 100);
  EXPECT_EQ(topName(), "buyCoinsDialogRewarded(Clone)");
}

TEST_F(StoreShop, TheOfferBuysTheOfferPack) {
  startServices(platform::VideoMode::None);
  GameObject* dialog = settled(manager->showOfferDialog());
  const int coinsBefore = coins();
  const int ticketsBefore = data->getTicketsCount();
  tap(dialog, "buyButton");
  ASSERT_TRUE(store().confirming());
  store().confirm();
  frames(1);
  // One purchase pays into two balances, 200 coins and 110 tickets, so both are compared with
  // their values from before the tap.
  EXPECT_EQ(coins(), coinsBefore + 200);
  EXPECT_EQ(data->getTicketsCount(), ticketsBefore + 110);
  EXPECT_EQ(topName(), "offerDialog(Clone)");
}

// The store's sheet is the front-most screen: the back key cancels it, as a phone's
// purchase sheet does, and leaves the shop beneath open; the next back key is the shop's.
TEST_F(StoreShop, TheBackKeyCancelsTheStoreSheetAndNotTheShopBeneathIt) {
  startServices(platform::VideoMode::None);
  GameObject* dialog = settled(manager->showBuyTicketsDialog());
  const int before = data->getTicketsCount();
  tap(dialog, "fourthItemButton");
  ASSERT_TRUE(store().confirming());
  platform::Log::takeRecent();

  engine().input().queueBack();
  frames(1);
  EXPECT_FALSE(store().confirming());
  const auto lines = platform::Log::takeRecent();
  // The cancel has to reach the purchase code as a failure with its reason; a sheet that merely
  // vanished would not log this line.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "OnPurchaseFailed: FAIL. Product: '" + services::Velmora::IAP_TICKETS_100 +
                          "', PurchaseFailureReason: UserCancelled"),
            lines.end());
  // Gives a shop that had wrongly started to close the time to disappear before its name is
  // checked.
  seconds(1.0);
  EXPECT_EQ(topName(), "buyTicketsDialog(Clone)");
  EXPECT_EQ(data->getTicketsCount(), before);

  engine().input().queueBack();
  seconds(1.0);
  EXPECT_EQ(topName(), "");
  EXPECT_EQ(data->getTicketsCount(), before);
}

// A sheet belongs to the shop it was opened from: when the shop goes, with its scene or
// on its own, the purchase is cancelled and nothing is left on screen to pay with.
TEST_F(StoreShop, TheStoreSheetEndsWithTheShopThatAskedForIt) {
  startServices(platform::VideoMode::None);
  enum class Ending { SceneChanges, ShopClosed };
  // The scene changes in the first pass, so the second opens its shop in the new scene with the
  // same manager.
  for (const Ending ending : {Ending::SceneChanges, Ending::ShopClosed}) {
    SCOPED_TRACE(static_cast<int>(ending));
    GameObject* dialog = settled(manager->showBuyCoinsDialog());
    const int before = coins();
    tap(dialog, "secondItemButton");
    ASSERT_TRUE(store().confirming());
    platform::Log::takeRecent();

    if (ending == Ending::SceneChanges) {
      engine().loadScene("SelectCardsScene");
    } else {
      manager->destoyOpenedDialog();
    }
    // A scene load is only asked for above and takes effect in a later frame, so some frames must
    // run before the sheet is looked for.
    frames(2);
    EXPECT_FALSE(store().confirming());
    std::size_t sheets = 0;
    for (const GameObject* root : engine().roots()) {
      // An object on its way out can still be among the roots, so those being destroyed are not
      // counted.
      if (root->name() == "storeConfirmOverlay" && !root->isDestroying()) ++sheets;
    }
    EXPECT_EQ(sheets, 0u);
    const auto lines = platform::Log::takeRecent();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "OnPurchaseFailed: FAIL. Product: '" + services::Velmora::IAP_COINS_2500 +
                            "', PurchaseFailureReason: UserCancelled"),
              lines.end());
    seconds(1.0);
    // Checked a second later, so that a payment arriving late would show as well.
    EXPECT_EQ(coins(), before);
  }
}

TEST_F(StoreShop, WithoutTheServicesNothingIsOfferedOrBought) {
  // No services were started, so the plain form opens.
  GameObject* dialog = settled(manager->showBuyCoinsDialog());
  EXPECT_EQ(dialog->name(), "buyCoinsDialog(Clone)");
  const int before = coins();
  platform::Log::takeRecent();
  tap(dialog, "fifthItemButton");
  // The press logs exactly one line and has no other effect on the coins; a second message would
  // fail this too.
  EXPECT_EQ(platform::Log::takeRecent().size(), 1u);
  EXPECT_EQ(coins(), before);
}

}  // namespace
}  // namespace bingo::dialogs
