/*
 * Buys energy and keys with coins through the real dialogs and compares the player's balances
 * before and after. A test sets the coin count, opens a shop through the manager, lets it slide
 * in, taps an item and reads the profile again. Enough coins pay for the item and one experience
 * point; too few bring up the coins shop instead. The profile and the manager live as long as the
 * test, so a loop pass starts with the balances the last one left and closes its dialog at the
 * end.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "data/GameDataController.h"
#include "dialogs/screens/BuyEnergyDialog.h"

namespace bingo::dialogs {
namespace {

class CoinShop : public testing::ScreensFixture {
 protected:
  // Compares the four balances as one value, so an item that also changes a balance it should
  // leave alone fails the check.
  struct Wallet {
    int coins, energy, keys, exp;
    bool operator==(const Wallet&) const = default;
  };
  [[nodiscard]] Wallet wallet() const {
    return {data->getCoinsCount(), data->getEnergyCount(), data->getKeysCount(),
            data->getUserExperience()};
  }
};

TEST_F(CoinShop, EachItemTakesItsPriceAndGivesItsAmountAndOneExperience) {
  struct Case {
    const char* opener;
    const char* button;
    int price, energy, keys;
  };
  const Case cases[] = {
      {"energy", "firstItemButton", 1000, 100, 0}, {"energy", "secondItemButton", 700, 60, 0},
      {"energy", "thitdItemButton", 400, 30, 0},   {"energy", "fourthItemButton", 150, 10, 0},
      {"keys", "firstItemButton", 1000, 0, 100},   {"keys", "fourthItemButton", 150, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opener) + " " + c.button);
    data->setCoinsCount(c.price);  // exactly enough
    // Read after the coins are set and on each pass, because energy, keys and experience add up:
    // the second energy case starts 100 energy above the first.
    const Wallet before = wallet();
    const bool energy = std::string(c.opener) == "energy";
    platform::GameObject* dialog =
        settled(energy ? manager->showBuyEnergyDialog() : manager->showBuyKeysDialog());
    ASSERT_NE(dialog, nullptr);
    tap(dialog, c.button);
    // For the 700 coin item this expects 0 coins, 60 more energy, the same keys and one more
    // experience.
    EXPECT_EQ(wallet(),
              (Wallet{0, before.energy + c.energy, before.keys + c.keys, before.exp + 1}));
    seconds(1.0);
    EXPECT_EQ(topName(), energy ? "buyEnergyDialog(Clone)" : "buyKeysDialog(Clone)")
        << "in the lobby both shops stay open";
    manager->destoyOpenedDialog();
    frames(1);
  }
}

TEST_F(CoinShop, OneCoinShortOpensTheCoinsShopOnTopAndTakesNothing) {
  for (const bool energy : {true, false}) {
    SCOPED_TRACE(energy ? "energy" : "keys");
    // One below 150, the price of the cheapest item.
    data->setCoinsCount(149);
    const Wallet before = wallet();
    platform::GameObject* dialog =
        settled(energy ? manager->showBuyEnergyDialog() : manager->showBuyKeysDialog());
    tap(dialog, "fourthItemButton");
    EXPECT_EQ(topName(), "buyCoinsDialog(Clone)");
    EXPECT_EQ(manager->getOpenedDialogsCount(), 2);
    EXPECT_EQ(wallet(), before);
    manager->destoyOpenedDialog();
    frames(1);
  }
}

TEST_F(CoinShop, ExperienceIsAddedBeforeTheCoinsAreTaken) {
  data->setCoinsCount(500);
  const int expBefore = data->getUserExperience();
  // Stays -1 if the event never fires, and then the last check fails too.
  int expWhenPaid = -1;
  // The handler runs in the middle of the purchase. Reading the experience only after the tap
  // would show the sum but not the order.
  data::GameDataController::onCoinsReduced.add(
      this, [this, &expWhenPaid] { expWhenPaid = data->getUserExperience(); });
  tap(settled(manager->showBuyEnergyDialog()), "thitdItemButton");
  // The event is static and the handler holds a reference to a local variable, so it has to go
  // before this test returns.
  data::GameDataController::onCoinsReduced.remove(this);
  EXPECT_EQ(expWhenPaid, expBefore + 1);
}

TEST_F(CoinShop, EnergyBoughtDuringARoundClosesTheShopButKeysStayOpen) {
  engine().hooks().isRoundRunning = [] { return true; };
  data->setCoinsCount(2000);
  platform::GameObject* energy = settled(manager->showBuyEnergyDialog());
  // The id is kept because the shop may be freed once it closes; looking it up does not touch the
  // old pointer.
  const platform::GameObject::Id energyId = energy->id();
  tap(energy, "fourthItemButton");
  seconds(0.6);
  EXPECT_EQ(engine().objectById(energyId), nullptr);
  EXPECT_EQ(manager->getOpenedDialogsCount(), 0);

  tap(settled(manager->showBuyKeysDialog()), "fourthItemButton");
  seconds(0.6);
  EXPECT_EQ(topName(), "buyKeysDialog(Clone)");
  // 1700 left means that both purchases were paid for.
  EXPECT_EQ(data->getCoinsCount(), 2000 - 150 - 150);
}

TEST_F(CoinShop, EveryItemShowsWhatItGivesAndCosts) {
  platform::GameObject* energy = settled(manager->showBuyEnergyDialog());
  EXPECT_EQ(labelText(energy, "firstItemButton/amountLabel"), "100");
  EXPECT_EQ(labelText(energy, "firstItemButton/price/priceLabel"), "1000");
  EXPECT_EQ(spriteOf(energy, "firstItemButton/icon"), "icons/energy");
  EXPECT_EQ(labelText(energy, "fourthItemButton/amountLabel"), "10");
  EXPECT_EQ(labelText(energy, "fourthItemButton/price/priceLabel"), "150");
  manager->destoyOpenedDialog();
  frames(1);
  platform::GameObject* keys = settled(manager->showBuyKeysDialog());
  EXPECT_EQ(spriteOf(keys, "secondItemButton/icon"), "icons/key");
  EXPECT_EQ(labelText(keys, "secondItemButton/price/priceLabel"), "700");
}

}  // namespace
}  // namespace bingo::dialogs
