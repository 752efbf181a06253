#pragma once

#include <cstdint>
#include <random>

namespace bingo::platform {

// One sequence of draws. Draws are computed by our own code from the 64-bit engine's
// output (not by std distributions, whose results differ between standard libraries),
// so a seed replays the same draws on every platform.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed);

  void reseed(std::uint64_t seed);
  // A whole number from min to max, both included (min > max swaps them).
  int range(int min, int max);
  // A float from min to max.
  float rangeFloat(float min, float max);
  // A double in [0, 1).
  double unit();
  bool chance(double probability) { return unit() < probability; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace bingo::platform
