#include "platform/RandomStream.h"

#include <limits>
#include <utility>

namespace bingo::platform {

RandomStream::RandomStream(std::uint64_t seed) : engine_(seed) {}

void RandomStream::reseed(std::uint64_t seed) {
  engine_.seed(seed);
}

int RandomStream::range(int min, int max) {
  if (min > max) std::swap(min, max);
  // At most 2^32 values, so the span always fits and a plain modulo would be only
  // slightly biased; rejecting the short last block removes even that.
  const auto span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min)) +
      1;
  const std::uint64_t threshold = (std::numeric_limits<std::uint64_t>::max() - span + 1) % span;
  std::uint64_t x = engine_();
  while (x < threshold) x = engine_();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(x % span));
}

float RandomStream::rangeFloat(float min, float max) {
  return static_cast<float>(static_cast<double>(min) +
                            (static_cast<double>(max) - static_cast<double>(min)) * unit());
}

double RandomStream::unit() {
  // A double has 53 bits of mantissa; the top bits of the engine are its best.
  constexpr double kScale = 1.0 / static_cast<double>(std::uint64_t{1} << 53);
  return static_cast<double>(engine_() >> 11) * kScale;
}

}  // namespace bingo::platform
