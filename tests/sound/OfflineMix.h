/*
 * Computes the loudness of one decoded sound and renders a recorded list of mix entries into
 * samples without an audio device. The render first places music and other sounds in two separate
 * stereo buffers, because only the music is ducked. It then joins them one game frame at a time
 * and runs the sum through the limiter, counting peaks before and after. The recording should be
 * in time order, since each music entry plays until the next one in the list.
 */
#pragma once

// Measuring and mixing the game's sound offline, with the game's own decoder, gains,
// ducking and limiter: what the loudness tests listen to instead of a speaker.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Mix.h"

namespace bingo::sound::testing {

// Integrated loudness in LUFS (K-weighting, 400 ms blocks with 75 % overlap, the absolute
// and relative gates); a sound shorter than a block is one block.
inline double loudness(const platform::DecodedSound& s, float gain = 1.0f) {
  // -100 stands for silence or nothing to measure, here and at the end, so callers get a finite
  // number.
  if (s.rate <= 0 || s.channels <= 0 || s.samples.empty()) return -100.0;
  const auto ch = static_cast<std::size_t>(s.channels);
  const std::size_t frames = s.samples.size() / ch;
  const double fs = s.rate;
  struct Biquad {
    double b0, b1, b2, a1, a2;
  };
  Biquad shelf{};
  {
    const double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
    // The coefficients are worked out from the sample rate, so the filter keeps the same curve at
    // whatever rate the file has.
    const double k = std::tan(std::numbers::pi * f0 / fs);
    const double vh = std::pow(10.0, g / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    shelf = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
             (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  }
  Biquad highpass{};
  {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / fs);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator 1, -2, 1 sums to zero, so a constant offset in the samples adds nothing to the
    // loudness once the filter has settled.
    highpass = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  }
  // Squared K-weighted samples, summed over the channels.
  std::vector<double> power(frames, 0.0);
  for (std::size_t c = 0; c < ch; ++c) {
    // The filter history starts from zero for each channel; carrying it over would mix the end of
    // one channel into the start of the next.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, u1 = 0, u2 = 0, z1 = 0, z2 = 0;
    for (std::size_t f = 0; f < frames; ++f) {
      const double x = s.samples[f * ch + c] * static_cast<double>(gain);
      const double y = shelf.b0 * x + shelf.b1 * x1 + shelf.b2 * x2 - shelf.a1 * y1 - shelf.a2 * y2;
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      const double z = highpass.b0 * y + highpass.b1 * u1 + highpass.b2 * u2 - highpass.a1 * z1 -
                       highpass.a2 * z2;
      u2 = u1, u1 = y, z2 = z1, z1 = z;
      power[f] += z * z;
    }
  }
  // At 44100 Hz a block has 17640 frames and the hop is 4410, which gives the 75 % overlap.
  const auto block = static_cast<std::size_t>(0.4 * fs);
  const auto hop = block / 4;
  std::vector<double> blocks;
  if (frames <= block) {
    double sum = 0;
    for (double p : power) sum += p;
    // Divides by the real number of frames, so a short click is not made quieter by padding.
    blocks.push_back(sum / static_cast<double>(frames));
  } else {
    // Only full blocks count; a tail too short to fill one is left out.
    for (std::size_t start = 0; start + block <= frames; start += hop) {
      double sum = 0;
      for (std::size_t f = start; f < start + block; ++f) sum += power[f];
      blocks.push_back(sum / static_cast<double>(block));
    }
  }
  const auto lufs = [](double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); };
  // Averages the energy of the blocks above the threshold, not their decibels. Silent blocks are
  // skipped before the logarithm, and 0 means that no block passed.
  const auto gated = [&](double threshold) {
    double sum = 0;
    int n = 0;
    for (double b : blocks) {
      if (b > 0 && lufs(b) > threshold) sum += b, ++n;
    }
    return n == 0 ? 0.0 : sum / n;
  };
  const double absolute = gated(-70.0);
  if (absolute <= 0) return -100.0;
  // The second gate depends on the first: if the blocks above -70 average -16, only those above
  // -26 count in the result.
  const double relative = gated(lufs(absolute) - 10.0);
  return relative <= 0 ? -100.0 : lufs(relative);
}

// The mix of a recording (Audio::takeMixed), before and after the limiter.
struct MixResult {
  // The two counters below count single samples, so a stereo frame over the limit in both channels
  // adds two.
  double seconds = 0;
  float peakBeforeLimiter = 0;
  float peakAfterLimiter = 0;
  std::size_t fullScaleSamples = 0;  // after the limiter
  std::size_t overBeforeLimiter = 0;
};

inline MixResult mixOffline(const std::vector<platform::Audio::MixEntry>& entries,
                            platform::Audio& audio) {
  constexpr int kRate = 44100;
  constexpr std::size_t kCh = 2;
  std::map<std::string, platform::DecodedSound> decoded;
  // Decodes each path once. References into a std::map stay valid while more entries are added, so
  // callers can hold the result across later lookups.
  const auto sound = [&](const std::string& path) -> const platform::DecodedSound& {
    auto it = decoded.find(path);
    if (it == decoded.end()) {
      platform::DecodedSound d;
      audio.decode(path, d);
      it = decoded.emplace(path, std::move(d)).first;
    }
    return it->second;
  };
  const auto frameOf = [](double t) { return static_cast<std::size_t>(std::lround(t * kRate)); };
  std::size_t total = 0;
  for (const auto& e : entries) {
    // Music loops and has no end of its own, so the last other sound to finish sets the length.
    // With music alone the result is empty.
    if (e.group == platform::SoundGroup::Music) continue;
    total = std::max(total, frameOf(e.at) + sound(e.path).samples.size() / kCh);
  }
  std::vector<float> music(total * kCh, 0.0f);
  std::vector<float> rest(total * kCh, 0.0f);
  std::vector<bool> voice(total, false);

  // The music loops from each change to the next; a change of volume keeps its place.
  std::string playing;
  // Position in the current track, kept across entries so that a change of volume does not restart
  // it.
  std::size_t musicPos = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (e.group != platform::SoundGroup::Music) continue;
    std::size_t end = total;
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (entries[j].group == platform::SoundGroup::Music) {
        // An entry that only changes the volume also ends the one before it; the next pass goes on
        // with the new gain.
        end = std::min(total, frameOf(entries[j].at));
        break;
      }
    }
    if (e.path != playing) musicPos = 0;
    playing = e.path;
    const auto& m = sound(e.path);
    const std::size_t len = m.samples.size() / kCh;
    if (len == 0) continue;
    // The start is held to the total, so an entry after the end of the mix writes nothing. The
    // modulo on the position makes the loop.
    for (std::size_t f = std::min(frameOf(e.at), total); f < end; ++f, ++musicPos) {
      const std::size_t src = musicPos % len;
      for (std::size_t c = 0; c < kCh; ++c) music[f * kCh + c] += m.samples[src * kCh + c] * e.gain;
    }
  }
  for (const auto& e : entries) {
    if (e.group == platform::SoundGroup::Music) continue;
    const auto& s = sound(e.path);
    const std::size_t start = frameOf(e.at);
    const std::size_t len = s.samples.size() / kCh;
    for (std::size_t f = 0; f < len && start + f < total; ++f) {
      for (std::size_t c = 0; c < kCh; ++c)
        rest[(start + f) * kCh + c] += s.samples[f * kCh + c] * e.gain;
      // Marks the whole length of the clip, pauses within it included, so the music stays down
      // between words.
      if (e.group == platform::SoundGroup::Voice) voice[start + f] = true;
    }
  }
  // Ducking moves once a frame, as in the game.
  MixResult r;
  r.seconds = static_cast<double>(total) / kRate;
  platform::mix::Ducker ducker;
  // 44100 / 60 gives 735 samples per channel in each step.
  constexpr std::size_t kFrame = kRate / 60;
  std::vector<float> out(total * kCh);
  for (std::size_t start = 0; start < total; start += kFrame) {
    const std::size_t end = std::min(total, start + kFrame);
    // The first sample of the frame decides for all of it, so a voice that starts mid-frame ducks
    // the music from the next frame on.
    const float duck = ducker.step(voice[start], 1.0 / 60.0);
    for (std::size_t i = start * kCh; i < end * kCh; ++i) {
      out[i] = music[i] * duck + rest[i];
      r.peakBeforeLimiter = std::max(r.peakBeforeLimiter, std::fabs(out[i]));
      if (std::fabs(out[i]) >= 1.0f) ++r.overBeforeLimiter;
    }
  }
  platform::mix::Limiter limiter(kRate, static_cast<int>(kCh));
  constexpr std::size_t kBlock = 1024;
  // One limiter takes the blocks in order, and the last block may be shorter than 1024 frames.
  for (std::size_t f = 0; f < total; f += kBlock) {
    limiter.process(out.data() + f * kCh, std::min(kBlock, total - f));
  }
  for (float v : out) {
    r.peakAfterLimiter = std::max(r.peakAfterLimiter, std::fabs(v));
    // Full scale as the 16-bit output sees it.
    if (std::fabs(v) >= 32767.0f / 32768.0f) ++r.fullScaleSamples;
  }
  return r;
}

}  // namespace bingo::sound::testing
