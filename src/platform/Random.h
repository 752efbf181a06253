#pragma once

#include <cstdint>
#include <random>

namespace bingo::platform {

// The game's one source of randomness. Draws are computed by our own code from the
// 64-bit engine's output (not by std distributions, whose results differ between
// standard libraries), so a seed replays the same game on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed);
  // Seeded from the system.
  Random();

  void reseed(std::uint64_t seed);
  [[nodiscard]] std::uint64_t seed() const { return seed_; }
  // A whole number from min to max, both included (min > max swaps them).
  int range(int min, int max);
  // A float from min to max.
  float rangeFloat(float min, float max);
  // A double in [0, 1).
  double unit();
  bool chance(double probability) { return unit() < probability; }

 private:
  std::uint64_t seed_ = 0;
  std::mt19937_64 engine_;
};

}  // namespace bingo::platform
