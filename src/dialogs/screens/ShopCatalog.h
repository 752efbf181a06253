#pragma once

#include <array>
#include <string>

namespace bingo::dialogs {

// The store packs the shop sells for real money, named by the end of their product id.
enum class StorePack {
  Tickets50,
  Tickets100,
  Tickets200,
  Tickets500,
  Tickets1000,
  Coins100,
  Coins500,
  Coins1000,
  Coins2500,
  Coins5000,
  Offer80,
};

// What a shop button shows for a pack: the picture and the amount the player gets.
struct PackInfo {
  const char* name;  // the end of its product id, "tickets100"
  const char* icon;  // a sprite under icons/
  int amount;
};

[[nodiscard]] const PackInfo& packInfo(StorePack pack);

// One coin-priced item of the energy and keys shops.
struct CoinItem {
  int price;
  int amount;
};

// The same four items in both shops, first button first.
inline constexpr std::array<CoinItem, 4> kCoinItems{{{1000, 100}, {700, 60}, {400, 30}, {150, 10}}};
// Every coin purchase of energy or keys also earns this much experience.
inline constexpr int kCoinPurchaseExperience = 1;

// What a finished video of each shop gives; the services bridge credits it, the shop
// only shows it.
inline constexpr int kFreeCoinsReward = 30;
inline constexpr int kFreeTicketsReward = 4;
inline constexpr int kFreeEnergyReward = 3;
inline constexpr int kFreeKeysReward = 3;

// "HH:mm:ss" of a span in seconds; the hours are those of a time of day (00-23), so a
// span of a day or more shows only what is beyond whole days. Negative spans show zero.
[[nodiscard]] std::string formatTimeOfDay(long long seconds);

}  // namespace bingo::dialogs
