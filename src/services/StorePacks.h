#pragma once

#include <string_view>

namespace bingo::services {

// What a pack gives depends on how it arrives: a purchase the store completes now, or
// one found pending at start (the bigger tickets and coins packs then give a bonus).
enum class PackDelivery { Completed, Pending };

// Credits the pack with this full product identifier to the wallet (or raises its loto
// event). False, with nothing credited, for an identifier that matches no pack.
bool creditPack(std::string_view productId, PackDelivery delivery);

}  // namespace bingo::services
