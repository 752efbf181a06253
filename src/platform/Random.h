#pragma once

#include <cstdint>

#include "platform/RandomStream.h"

namespace bingo::platform {

// The run's randomness: one run seed (`--seed`, or the system's) and a stream per kind
// of draw, each seeded from the run seed and its own fixed tag. Draws of one kind never
// move another's: idling in the lobby, a voice variant or the built-in player's pace
// leave the cards and balls as they were.
class Random {
 public:
  explicit Random(std::uint64_t seed);
  // Seeded from the system.
  Random();

  // Starts every stream afresh from a new run seed.
  void reseed(std::uint64_t seed);
  [[nodiscard]] std::uint64_t seed() const { return seed_; }

  // Cards, balls, rivals, prizes, waits and names: every draw of the game's rules.
  [[nodiscard]] RandomStream& gameplay() { return gameplay_; }
  // Animations and the caller's choice of words: nothing the player plays or keeps.
  [[nodiscard]] RandomStream& presentation() { return presentation_; }
  // The built-in player's choices and pace.
  [[nodiscard]] RandomStream& autoplay() { return autoplay_; }

  // The tags are part of what a seed replays: never renumber one.
  enum class Stream : std::uint64_t { Gameplay = 1, Presentation = 2, Autoplay = 3 };
  // A stream's seed: splitmix64's mixing of the run seed and the stream's tag, so streams
  // of one run are unrelated and nearby run seeds give unrelated streams.
  [[nodiscard]] static std::uint64_t streamSeed(std::uint64_t runSeed, Stream stream);

 private:
  std::uint64_t seed_ = 0;
  RandomStream gameplay_;
  RandomStream presentation_;
  RandomStream autoplay_;
};

}  // namespace bingo::platform
