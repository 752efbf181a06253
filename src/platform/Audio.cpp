/*
 * Turns resource paths into back-end sound calls, working out each gain from the group's level,
 * the player's slider and the caller's volume. Requests and mixer gains go to two separate logs,
 * which the take calls empty. advance keeps the rest moving: its clock decides which effects
 * merge, and its list of live voice clips drives the ducking.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/Backend.h"
#include "platform/Resources.h"

namespace bingo::platform {
namespace {
// Bounded for long unattended runs that never ask.
constexpr std::size_t kKeep = 20000;
}  // namespace

float Audio::clipGain(SoundGroup group, float volume) const {
  return std::clamp(mix::levelGain(group) * groupVolume(group) * volume, 0.0f, 1.0f);
}

float Audio::musicGain() const {
  return std::clamp(
      mix::levelGain(SoundGroup::Music) * groupVolume(SoundGroup::Music) * musicVolume_, 0.0f,
      1.0f);
}

void Audio::applyMusicGain() {
  const float gain = musicGain() * ducker_.gain();
  // This runs every frame, so changes under 0.001 are not sent on. The comparison is with the last
  // gain sent, so a slow fade still gets through once its small steps add up.
  if (std::fabs(gain - appliedMusic_) < 1e-3f) return;
  appliedMusic_ = gain;
  backend_.setMusicVolume(gain);
}

void Audio::playMusic(const std::string& path, float volume) {
  musicVolume_ = volume;
  // The track already chosen is neither restarted nor recorded as a new request; only its volume
  // changes.
  if (path == musicPath_) {
    logMix(path, SoundGroup::Music, musicGain());
    applyMusicGain();
    return;
  }
  musicPath_ = path;
  record(path);
  logMix(path, SoundGroup::Music, musicGain());
  if (const auto file = resources_.soundFile(path)) {
    // Remembers the ducked gain the track starts with, so the next applyMusicGain compares against
    // what the back end really has.
    appliedMusic_ = musicGain() * ducker_.gain();
    backend_.playMusic(*file, appliedMusic_);
  } else {
    backend_.stopMusic();
  }
}

void Audio::stopMusic() {
  // Logged before the path is cleared, since the entry needs the name.
  if (!musicPath_.empty()) logMix(musicPath_, SoundGroup::Music, 0.0f);
  musicPath_.clear();
  backend_.stopMusic();
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  if (!musicPath_.empty()) logMix(musicPath_, SoundGroup::Music, musicGain());
  applyMusicGain();
}

void Audio::setGroupVolume(SoundGroup group, float volume) {
  groupVolume_[static_cast<std::size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
  // Passing the stored volume back in logs the music's new gain and applies it at once.
  if (group == SoundGroup::Music) setMusicVolume(musicVolume_);
}

std::uint64_t Audio::playClip(const std::string& path, float volume, SoundGroup group) {
  record(path);
  const float gain = clipGain(group, volume);
  if (group == SoundGroup::Effects) {
    // Four prizes picked up in one frame are one sound, not four stacked on each other.
    const auto it = recent_.find(path);
    // The window counts from the first start, because a merge leaves the stored time alone. The
    // clip must also still be playing, or there would be nothing to make louder. A merge builds on
    // the first clip's gain and ignores the volume asked for this time.
    if (it != recent_.end() && now_ - it->second.at <= mix::kMergeWindow &&
        backend_.isClipPlaying(it->second.handle)) {
      Recent& r = it->second;
      ++r.starts;
      const float merged = std::min(1.0f, r.gain * mix::mergedGain(r.starts));
      backend_.setClipVolume(r.handle, merged);
      if (r.mixSerial == mixSerial_ && r.mixIndex < mixed_.size()) mixed_[r.mixIndex].gain = merged;
      return r.handle;
    }
  }
  const auto file = resources_.soundFile(path);
  // A slider at 0 ends here: the request is recorded, but no clip starts and nothing is logged as
  // mixed. The 0 returned is the handle isPlaying and stopClip treat as no clip.
  if (!file || gain <= 0.0f) return 0;
  const std::uint64_t handle = backend_.playClip(*file, gain);
  if (handle == 0) return 0;
  logMix(path, group, gain);
  if (group == SoundGroup::Voice) voices_.push_back(handle);
  if (group == SoundGroup::Effects) {
    // Has to follow logMix, which has just added this clip's entry at the end; a later merge
    // raises the gain stored there.
    recent_[path] = Recent{now_, handle, 1, gain, mixed_.size() - 1, mixSerial_};
  }
  return handle;
}

bool Audio::isPlaying(std::uint64_t clip) const {
  return clip != 0 && backend_.isClipPlaying(clip);
}

void Audio::stopClip(std::uint64_t clip) {
  if (clip != 0) backend_.stopClip(clip);
}

void Audio::playOneShot(const std::string& path, float volume, SoundGroup group) {
  playClip(path, volume, group);
}

double Audio::clipLength(const std::string& path) const {
  const auto file = resources_.soundFile(path);
  return file ? backend_.clipLength(*file) : 0.0;
}

bool Audio::decode(const std::string& path, DecodedSound& out) const {
  const auto file = resources_.soundFile(path);
  return file && backend_.decodeClip(*file, out);
}

void Audio::advance(double realDt) {
  now_ += realDt;
  std::erase_if(voices_, [this](std::uint64_t h) { return !backend_.isClipPlaying(h); });
  std::erase_if(recent_,
                [this](const auto& kv) { return now_ - kv.second.at > mix::kMergeWindow; });
  ducker_.step(!voices_.empty(), realDt);
  applyMusicGain();
}

std::vector<std::pair<std::string, double>> Audio::takePlayed() {
  std::vector<std::pair<std::string, double>> out;
  out.swap(played_);
  return out;
}

std::vector<Audio::MixEntry> Audio::takeMixed() {
  std::vector<MixEntry> out;
  out.swap(mixed_);
  ++mixSerial_;
  return out;
}

void Audio::record(const std::string& path) {
  // At 20000 entries the oldest 10000 go in one step, so the costly shift happens rarely.
  if (played_.size() >= kKeep) played_.erase(played_.begin(), played_.begin() + kKeep / 2);
  played_.emplace_back(path, gameTime_ != nullptr ? *gameTime_ : 0.0);
}

void Audio::logMix(const std::string& path, SoundGroup group, float gain) {
  if (mixed_.size() >= kKeep) {
    mixed_.erase(mixed_.begin(), mixed_.begin() + kKeep / 2);
    // Trimming moves every remaining entry, so indices kept in recent_ no longer fit; the new
    // serial stops a merge from using them.
    ++mixSerial_;
  }
  mixed_.push_back(MixEntry{path, group, gain, now_});
}

}  // namespace bingo::platform
