/*
 * Turns a product identifier from the store into what the player gets. creditPack() looks for the
 * identifier among the products in Settings, takes the matching row of a fixed table and chooses
 * the amount by how the purchase arrived. Tickets and coins go to the player's profile and are
 * announced on a notice. The offer adds a fixed bundle without a notice, and loto tries touch no
 * wallet but raise an event in Velmora.
 */
#include "services/StorePacks.h"

#include <array>
#include <string>

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "rewards/GotRewarded.h"
#include "services/Settings.h"
#include "services/Velmora.h"

namespace bingo::services {
namespace {
enum class Gives { Tickets, Coins, Offer, LotoTry, LotoTry50, LotoTry100 };

struct Pack {
  std::size_t product;  // index in Settings::products
  Gives gives;
  // Amounts for the two deliveries. Both are 0 in the offer and loto rows, whose cases in
  // creditPack() do not read them.
  int completed;
  int pending;
};

// Rows in the order of Settings::products.
constexpr std::array<Pack, Settings::kProductCount> kPacks{{
    {0, Gives::Tickets, 50, 50},
    {1, Gives::Tickets, 100, 110},
    {2, Gives::Tickets, 200, 230},
    {3, Gives::Tickets, 500, 600},
    {4, Gives::Tickets, 1000, 1250},
    {5, Gives::Coins, 100, 100},
    {6, Gives::Coins, 500, 550},
    {7, Gives::Coins, 1000, 1150},
    {8, Gives::Coins, 2500, 3000},
    {9, Gives::Coins, 5000, 6250},
    {10, Gives::Offer, 0, 0},
    {11, Gives::LotoTry, 0, 0},
    {12, Gives::LotoTry50, 0, 0},
    {13, Gives::LotoTry100, 0, 0},
}};

data::GameDataController* wallet() {
  data::GameDataController* data = data::GameDataController::instance();
  if (data == nullptr) platform::Log::warning("No player profile: the pack is not credited");
  return data;
}
// A purchase says what it bought, on the reward notice with its own title.
void showBought(int amount, int kind, const char* what) {
  auto* manager = dialogs::DialogsController::instance();
  if (manager == nullptr) return;
  // The wallet is already credited by now, so a missing notice, ribbon or label costs only the
  // message.
  platform::GameObject* notice = manager->ShowGotRewardedDialog(amount, kind);
  if (notice == nullptr) return;
  if (platform::GameObject* title = notice->find("ribbon/title")) {
    if (auto* label = title->getComponent<platform::Label>()) {
      label->setText("You bought " + std::to_string(amount) + " " + what + "!");
    }
  }
}
}  // namespace

bool creditPack(std::string_view productId, PackDelivery delivery) {
  const Settings& settings = Settings::global();
  for (const Pack& pack : kPacks) {
    if (settings.products[pack.product].id != productId) continue;
    // Product 3 gives 500 tickets when completed but 600 when found pending; product 0 gives 50
    // either way.
    const int amount = delivery == PackDelivery::Completed ? pack.completed : pack.pending;
    switch (pack.gives) {
      case Gives::Tickets:
        if (auto* data = wallet()) {
          data->addTickets(amount);
          showBought(amount, rewards::GotRewarded::kTickets, "tickets");
        }
        break;
      case Gives::Coins:
        if (auto* data = wallet()) {
          data->addCoins(amount);
          showBought(amount, rewards::GotRewarded::kCoins, "coins");
        }
        break;
      case Gives::Offer:
        if (auto* data = wallet()) {
          // The bundle is written out here because a table row holds one kind and one amount; it
          // is the same for both deliveries.
          data->addCoins(200);
          data->addTickets(110);
          data->addEnergy(50);
          data->addKeys(50);
        }
        break;
      case Gives::LotoTry:
        Velmora::onLotoTryPurchased.invoke();
        break;
      case Gives::LotoTry50:
        Velmora::onLotoTryPurchased_50.invoke();
        break;
      case Gives::LotoTry100:
        Velmora::onLotoTryPurchased_100.invoke();
        break;
    }
    return true;
  }
  return false;
}

}  // namespace bingo::services
