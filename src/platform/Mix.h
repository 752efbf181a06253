#pragma once

#include <cstddef>
#include <deque>
#include <vector>

// The game's mix, as plain functions and small state machines: the back end runs them on
// the real output and the loudness tests run the very same code offline.
namespace bingo::platform {

enum class SoundGroup { Music, Effects, Voice };
inline constexpr int kSoundGroups = 3;

// A sound file decoded at the output's rate: interleaved samples in -1..1.
struct DecodedSound {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;
};

namespace mix {

// Each group's gain at a full slider. The files are levelled by the audio generator
// (caller -3 dBFS peak, effects -6 to -16 dBFS peak, music -20 dB RMS); these gains put the
// caller near -16 LUFS, the effects a few dB under it and the music 8-10 dB under it.
float levelGain(SoundGroup group);

// The music's gain while the caller speaks.
inline constexpr float kDuckedMusic = 0.5f;  // -6 dB
// Identical effects starting within this time (three frames) play once, a little louder.
inline constexpr double kMergeWindow = 0.05;
// The gain of one effect that stands for `starts` identical ones: at most +3 dB.
float mergedGain(int starts);

// Output ceiling of the limiter: -1 dBFS.
inline constexpr float kCeiling = 0.891251f;

// Moves the music's gain down fast when the caller starts and back slowly after.
class Ducker {
 public:
  // The gain for this moment; `dt` seconds since the last step.
  float step(bool voiceActive, double dt);
  [[nodiscard]] float gain() const { return gain_; }

 private:
  float gain_ = 1.0f;
};

// A look-ahead peak limiter on interleaved float samples. The gain falls during the
// 2 ms before a peak that would pass the ceiling and recovers over about 100 ms, so no
// sample leaves it above kCeiling (a last hard clamp catches what the smoothing misses).
// Output is delayed by the look-ahead.
class Limiter {
 public:
  Limiter(int sampleRate, int channels);
  void process(float* samples, std::size_t frames);
  [[nodiscard]] float gain() const { return gain_; }

 private:
  int channels_;
  std::size_t lookahead_;
  float attack_;
  float release_;
  float gain_ = 1.0f;
  // The delayed frames and the gain each of them needs.
  std::vector<float> delay_;
  std::vector<float> needed_;
  std::size_t pos_ = 0;
  // Indices into needed_ of a running minimum over the look-ahead window.
  std::deque<std::size_t> minQueue_;
};

}  // namespace mix
}  // namespace bingo::platform
