#include "platform/Audio.h"

#include "platform/Backend.h"
#include "platform/Resources.h"

namespace bingo::platform {

void Audio::playMusic(const std::string& path, float volume) {
  musicVolume_ = volume;
  if (path == musicPath_) {
    backend_.setMusicVolume(volume);
    return;
  }
  musicPath_ = path;
  record(path);
  if (const auto file = resources_.soundFile(path)) {
    backend_.playMusic(*file, volume);
  } else {
    backend_.stopMusic();
  }
}

void Audio::stopMusic() {
  musicPath_.clear();
  backend_.stopMusic();
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  backend_.setMusicVolume(volume);
}

std::uint64_t Audio::playClip(const std::string& path, float volume) {
  record(path);
  const auto file = resources_.soundFile(path);
  return file ? backend_.playClip(*file, volume) : 0;
}

bool Audio::isPlaying(std::uint64_t clip) const {
  return clip != 0 && backend_.isClipPlaying(clip);
}

void Audio::stopClip(std::uint64_t clip) {
  if (clip != 0) backend_.stopClip(clip);
}

void Audio::playOneShot(const std::string& path, float volume) {
  playClip(path, volume);
}

double Audio::clipLength(const std::string& path) const {
  const auto file = resources_.soundFile(path);
  return file ? backend_.clipLength(*file) : 0.0;
}

std::vector<std::pair<std::string, double>> Audio::takePlayed() {
  std::vector<std::pair<std::string, double>> out;
  out.swap(played_);
  return out;
}

void Audio::record(const std::string& path) {
  // Bounded for long unattended runs that never ask.
  if (played_.size() >= 20000) played_.erase(played_.begin(), played_.begin() + 10000);
  played_.emplace_back(path, gameTime_ != nullptr ? *gameTime_ : 0.0);
}

}  // namespace bingo::platform
