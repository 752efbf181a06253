/*
 * Keeps the picture and amount of each store pack in a table indexed by the pack's enum value, and
 * turns a span of seconds into clock text.
 */
#include "dialogs/screens/ShopCatalog.h"

#include <cstdio>

namespace bingo::dialogs {
namespace {

// Rows must stand in the order of StorePack, or packInfo hands out another pack's picture and
// amount.
constexpr std::array<PackInfo, 11> kPacks{{
    {"tickets50", "icons/ticket", 50},
    {"tickets100", "icons/ticket", 100},
    {"tickets200", "icons/ticket", 200},
    {"tickets500", "icons/ticket", 500},
    {"tickets1000", "icons/ticket", 1000},
    {"coins100", "icons/coin", 100},
    {"coins500", "icons/coin", 500},
    {"coins1000", "icons/coin", 1000},
    {"coins2500", "icons/coin", 2500},
    {"coins5000", "icons/coin", 5000},
    {"offer80", "icons/star", 0},  // shown part by part
}};

}  // namespace

const PackInfo& packInfo(StorePack pack) {
  return kPacks[static_cast<std::size_t>(pack)];
}

std::string formatTimeOfDay(long long seconds) {
  if (seconds < 0) seconds = 0;
  // 90061 seconds leave 3661 beyond the whole day, shown as 01:01:01.
  const long long inDay = seconds % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", inDay / 3600, inDay / 60 % 60,
                inDay % 60);
  return text;
}

}  // namespace bingo::dialogs
