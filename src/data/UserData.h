#pragma once

#include <cstdint>

namespace bingo::data {

// The record kept in the user data file: the wallet and the lifetime totals. The
// controller's fields are the working copy; this is only the carrier for the file.
struct UserData {
  std::int32_t userExperience = 0;
  std::int32_t coinsCount = 0;
  std::int32_t ticketsCount = 0;
  std::int32_t energyCount = 0;
  std::int32_t keysCount = 0;
  std::int32_t totalGames = 0;
  std::int32_t totalBingos = 0;
  // The file's 64-bit date-time as stored: 100 ns ticks in the low 62 bits, the kind in
  // the top two. The game never sets it; it keeps what was loaded (or zero).
  std::int64_t specialBonusUsedTime = 0;

  bool operator==(const UserData&) const = default;
};

}  // namespace bingo::data
