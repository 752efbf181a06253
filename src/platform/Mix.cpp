/*
 * Computes the gains of the audio mix: group levels, a boost for merged effects, a dip in the
 * music under speech and a peak limiter. Ducker and Limiter carry their gain from call to call and
 * ease it towards a target, so calls must follow stream order.
 */
#include "platform/Mix.h"

#include <algorithm>
#include <cmath>

namespace bingo::platform::mix {

float levelGain(SoundGroup group) {
  switch (group) {
    case SoundGroup::Music:
      return 0.40f;
    case SoundGroup::Effects:
      return 0.50f;
    case SoundGroup::Voice:
      return 0.80f;
  }
  return 1.0f;
}

float mergedGain(int starts) {
  if (starts <= 1) return 1.0f;
  // Three starts give 1.30; four would give 1.45 and are capped at 1.41.
  return std::min(1.41f, 1.0f + 0.15f * static_cast<float>(starts - 1));
}

float Ducker::step(bool voiceActive, double dt) {
  // About 60 ms down, 400 ms back up.
  const double tau = voiceActive ? 0.06 : 0.4;
  const float target = voiceActive ? kDuckedMusic : 1.0f;
  // The exponential makes the result independent of how time is split into steps. From 1.0, 0.06 s
  // of speech gives about 0.68.
  const auto k = static_cast<float>(1.0 - std::exp(-std::max(dt, 0.0) / tau));
  gain_ += (target - gain_) * k;
  if (std::fabs(gain_ - target) < 1e-4f) gain_ = target;
  return gain_;
}

Limiter::Limiter(int sampleRate, int channels)
    : channels_(std::max(channels, 1)),
      lookahead_(static_cast<std::size_t>(std::max(sampleRate, 1000) / 500)),  // 2 ms
      // Reaches 99 % of a drop within the look-ahead.
      attack_(1.0f - std::pow(0.01f, 1.0f / static_cast<float>(lookahead_))),
      release_(1.0f - std::exp(-1.0f / (0.1f * static_cast<float>(std::max(sampleRate, 1))))),
      delay_(lookahead_ * static_cast<std::size_t>(channels_), 0.0f),
      needed_(lookahead_, 1.0f) {}

// Works in place. The first look-ahead's worth of output is silence from the empty delay.
void Limiter::process(float* samples, std::size_t frames) {
  const auto ch = static_cast<std::size_t>(channels_);
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * ch;
    float peak = 0.0f;
    for (std::size_t c = 0; c < ch; ++c) peak = std::max(peak, std::fabs(frame[c]));
    const float need = peak > kCeiling ? kCeiling / peak : 1.0f;

    // The slot at pos_ leaves the delay now and takes the incoming frame's place.
    const std::size_t slot = pos_;
    // Read before the slot is overwritten, because the departing frame still needs its own gain.
    const float leaving = needed_[slot];
    while (!minQueue_.empty() && minQueue_.front() == slot) minQueue_.pop_front();
    needed_[slot] = need;
    while (!minQueue_.empty() && needed_[minQueue_.back()] >= need) minQueue_.pop_back();
    // Needed gains rise from front to back, so the front is the window's minimum.
    minQueue_.push_back(slot);
    const float target = std::min(leaving, needed_[minQueue_.front()]);

    gain_ += (target - gain_) * (target < gain_ ? attack_ : release_);
    for (std::size_t c = 0; c < ch; ++c) {
      const float out = delay_[slot * ch + c] * gain_;
      delay_[slot * ch + c] = frame[c];
      frame[c] = std::clamp(out, -kCeiling, kCeiling);
    }
    pos_ = (pos_ + 1) % lookahead_;
  }
}

}  // namespace bingo::platform::mix
