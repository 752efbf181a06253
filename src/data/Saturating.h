#pragma once

#include <cstdint>
#include <limits>

namespace bingo::data {

// Counter arithmetic that stops at the int32 limits instead of wrapping: a wallet near
// its top plus a prize stays at the top, and the file keeps its 32-bit fields.
[[nodiscard]] constexpr std::int32_t saturatingAdd(std::int32_t value, std::int32_t delta) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  const std::int64_t sum = std::int64_t{value} + delta;  // cannot overflow in 64 bits
  return static_cast<std::int32_t>(sum > kMax ? kMax : sum < kMin ? kMin : sum);
}

[[nodiscard]] constexpr std::int32_t saturatingSub(std::int32_t value, std::int32_t delta) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  const std::int64_t diff = std::int64_t{value} - delta;
  return static_cast<std::int32_t>(diff > kMax ? kMax : diff < kMin ? kMin : diff);
}

// A round's ledger counters: value += delta, stopping at the limits.
constexpr void countUp(std::int32_t& counter, std::int32_t delta) {
  counter = saturatingAdd(counter, delta);
}

}  // namespace bingo::data
