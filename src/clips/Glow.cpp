/*
 * Picks a clip by reward type, plays it once loaded, and schedules its own removal.
 */
#include "clips/Glow.h"

#include <array>

namespace bingo::clips {
namespace {

struct GlowKind {
  const char* file;  // also the linkage name
  const char* label;
};
// The order is the type number less one: type 2 reads index 1, "ticketGlow". Reordering the rows
// changes which reward flashes.
constexpr std::array<GlowKind, 5> kKinds{{
    {"coinGlow", "startCoinGlow"},
    {"ticketGlow", "startTicketGlow"},
    {"energyGlow", "startEnergyGlow"},
    {"keyGlow", "startKeyGlow"},
    {"starGlow", "startStarGlow"},
}};

}  // namespace

void Glow::createGlow(int type) {
  if (type >= 1 && type <= static_cast<int>(kKinds.size())) {
    const GlowKind& kind = kKinds[static_cast<std::size_t>(type - 1)];
    fileName = kind.file;
    linkage_name = kind.file;
    labelName = kind.label;
  }
  load();
  attachMovie();
  playLabel(labelName);
  invoke("removeSelf", 0.3f, [this] { removeSelf(); });
}

}  // namespace bingo::clips
