#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bingo::platform {

class Backend;
class Resources;

// Music, clips and one-shots by resource path ("Audio/SFX/coin"). Every clip started
// is recorded with the game time, so tests and scripts can assert on what the player
// heard. A missing file plays nothing (and is still recorded as asked for).
class Audio {
 public:
  Audio(Backend& backend, const Resources& resources) : backend_(backend), resources_(resources) {}

  // Loops until stopped or replaced; the same path again keeps playing.
  void playMusic(const std::string& path, float volume = 1.0f);
  void stopMusic();
  void setMusicVolume(float volume);
  [[nodiscard]] float musicVolume() const { return musicVolume_; }
  [[nodiscard]] const std::string& musicPath() const { return musicPath_; }

  // A clip whose playing state can be polled.
  std::uint64_t playClip(const std::string& path, float volume = 1.0f);
  [[nodiscard]] bool isPlaying(std::uint64_t clip) const;
  void stopClip(std::uint64_t clip);
  void playOneShot(const std::string& path, float volume = 1.0f);
  // Seconds; 0 when the file is missing or unreadable.
  [[nodiscard]] double clipLength(const std::string& path) const;

  void setGameTimeSource(const double* gameTime) { gameTime_ = gameTime; }
  // Clips started since the last call, with the game time they started at.
  std::vector<std::pair<std::string, double>> takePlayed();

 private:
  void record(const std::string& path);
  Backend& backend_;
  const Resources& resources_;
  const double* gameTime_ = nullptr;
  std::string musicPath_;
  float musicVolume_ = 1.0f;
  std::vector<std::pair<std::string, double>> played_;
};

}  // namespace bingo::platform
