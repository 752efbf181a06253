#include "platform/Random.h"

#include <random>

namespace bingo::platform {
namespace {

std::uint64_t systemSeed() {
  std::random_device device;
  // random_device yields 32 bits a call; two calls fill the whole seed.
  const std::uint64_t high = device();
  return (high << 32) ^ device();
}

// splitmix64's output function: a bijection whose every input bit moves about half of
// the output bits.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

}  // namespace

std::uint64_t Random::streamSeed(std::uint64_t runSeed, Stream stream) {
  return mix(runSeed ^ mix(static_cast<std::uint64_t>(stream)));
}

Random::Random(std::uint64_t seed)
    : seed_(seed),
      gameplay_(streamSeed(seed, Stream::Gameplay)),
      presentation_(streamSeed(seed, Stream::Presentation)),
      autoplay_(streamSeed(seed, Stream::Autoplay)) {}

Random::Random() : Random(systemSeed()) {}

void Random::reseed(std::uint64_t seed) {
  seed_ = seed;
  gameplay_.reseed(streamSeed(seed, Stream::Gameplay));
  presentation_.reseed(streamSeed(seed, Stream::Presentation));
  autoplay_.reseed(streamSeed(seed, Stream::Autoplay));
}

}  // namespace bingo::platform
