// The limiter and the ducking, on plain sample buffers.
#include "platform/Mix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace bingo::platform::mix {
namespace {

std::vector<float> sine(float amplitude, double seconds, int rate = 44100) {
  const auto frames = static_cast<std::size_t>(seconds * rate);
  std::vector<float> out(frames * 2);
  for (std::size_t f = 0; f < frames; ++f) {
    const auto v = static_cast<float>(
        amplitude * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(f) / rate));
    out[2 * f] = v;
    out[2 * f + 1] = v;
  }
  return out;
}

float peak(const std::vector<float>& s, std::size_t from = 0) {
  float p = 0;
  for (std::size_t i = from; i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

TEST(Limiter, KeepsEveryLevelUnderTheCeilingAndQuietSoundUntouched) {
  for (const float amplitude : {0.5f, 0.89f, 1.0f, 2.0f, 8.0f}) {
    SCOPED_TRACE(amplitude);
    std::vector<float> s = sine(amplitude, 0.5);
    const std::vector<float> in = s;
    Limiter limiter(44100, 2);
    // Blocks of odd sizes, as an audio callback may hand them over.
    for (std::size_t f = 0; f < s.size() / 2;) {
      const std::size_t n = std::min<std::size_t>(333, s.size() / 2 - f);
      limiter.process(s.data() + f * 2, n);
      f += n;
    }
    EXPECT_LE(peak(s), kCeiling);
    if (amplitude < kCeiling) {
      // Unchanged, only delayed by the look-ahead.
      const std::size_t delay = 2 * 88;
      for (std::size_t i = delay; i < s.size(); i += 97) EXPECT_FLOAT_EQ(s[i], in[i - delay]);
    } else {
      // Held close to the ceiling, not crushed far below it.
      EXPECT_GT(peak(s, s.size() / 2), 0.8f * kCeiling);
    }
  }
}

TEST(Limiter, ASingleSpikeDoesNotPassAndTheGainComesBack) {
  std::vector<float> s(44100 * 2, 0.3f);
  s[20000] = 3.0f;  // one sample, left channel
  Limiter limiter(44100, 2);
  limiter.process(s.data(), s.size() / 2);
  EXPECT_LE(peak(s), kCeiling);
  EXPECT_NEAR(s.back(), 0.3f, 0.01f);  // half a second later
}

TEST(Ducker, FallsQuicklyUnderTheCallerAndRecoversSlowly) {
  Ducker d;
  for (int i = 0; i < 12; ++i) d.step(true, 1.0 / 60);  // 0.2 s of speech
  EXPECT_NEAR(d.gain(), kDuckedMusic, 0.05f);
  d.step(false, 1.0 / 60);
  EXPECT_LT(d.gain(), 0.6f);  // no jump back at the end of a word
  for (int i = 0; i < 120; ++i) d.step(false, 1.0 / 60);
  EXPECT_NEAR(d.gain(), 1.0f, 0.01f);
}

TEST(MergedGain, IdenticalEffectsAddAtMostThreeDecibels) {
  EXPECT_FLOAT_EQ(mergedGain(1), 1.0f);
  EXPECT_GT(mergedGain(2), 1.0f);
  EXPECT_LE(mergedGain(4), 1.42f);
  EXPECT_LE(mergedGain(100), 1.42f);
}

}  // namespace
}  // namespace bingo::platform::mix
