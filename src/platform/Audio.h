#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Mix.h"

namespace bingo::platform {

class Backend;
class Resources;

// Music, clips and one-shots by resource path ("Audio/SFX/coin"), each in a sound group
// (music, effects, voice) with its own level and slider. Every clip asked for is recorded
// with the game time, so tests and scripts can assert on what the player heard. A missing
// file plays nothing (and is still recorded as asked for).
//
// The mix: the music ducks while a voice clip plays; identical effects asked for within
// a few frames play once, a little louder; the back end limits the output.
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
  std::uint64_t playClip(const std::string& path, float volume = 1.0f,
                         SoundGroup group = SoundGroup::Effects);
  [[nodiscard]] bool isPlaying(std::uint64_t clip) const;
  void stopClip(std::uint64_t clip);
  void playOneShot(const std::string& path, float volume = 1.0f,
                   SoundGroup group = SoundGroup::Effects);
  // Seconds; 0 when the file is missing or unreadable.
  [[nodiscard]] double clipLength(const std::string& path) const;
  // The file's samples at the output's rate; false when it is missing or unreadable.
  bool decode(const std::string& path, DecodedSound& out) const;

  // The player's slider for a group, 0..1 (clips already playing keep their volume).
  void setGroupVolume(SoundGroup group, float volume);
  [[nodiscard]] float groupVolume(SoundGroup group) const {
    return groupVolume_[static_cast<std::size_t>(group)];
  }
  // The music's gain under the caller right now (1 when nobody speaks).
  [[nodiscard]] float duckGain() const { return ducker_.gain(); }
  // Moves the ducking on; the engine calls it every frame with the real time.
  void advance(double realDt);

  void setGameTimeSource(const double* gameTime) { gameTime_ = gameTime; }
  // Clips started since the last call, with the game time they started at.
  std::vector<std::pair<std::string, double>> takePlayed();

  // What reached the mixer: each clip started (merged ones once, with the raised gain) and
  // every change of the music, with its gain before ducking and the real time.
  struct MixEntry {
    std::string path;
    SoundGroup group = SoundGroup::Effects;
    float gain = 0;
    double at = 0;
  };
  std::vector<MixEntry> takeMixed();

 private:
  void record(const std::string& path);
  void logMix(const std::string& path, SoundGroup group, float gain);
  float clipGain(SoundGroup group, float volume) const;
  [[nodiscard]] float musicGain() const;
  void applyMusicGain();

  Backend& backend_;
  const Resources& resources_;
  const double* gameTime_ = nullptr;
  double now_ = 0;  // real time, for merging and ducking
  std::string musicPath_;
  float musicVolume_ = 1.0f;
  float appliedMusic_ = -1.0f;
  std::array<float, kSoundGroups> groupVolume_{1.0f, 1.0f, 1.0f};
  mix::Ducker ducker_;
  std::vector<std::uint64_t> voices_;
  struct Recent {
    double at = 0;
    std::uint64_t handle = 0;
    int starts = 0;
    float gain = 0;
    std::size_t mixIndex = 0;
    std::uint64_t mixSerial = 0;
  };
  std::unordered_map<std::string, Recent> recent_;
  std::vector<std::pair<std::string, double>> played_;
  std::vector<MixEntry> mixed_;
  std::uint64_t mixSerial_ = 0;  // counts takeMixed calls, so a merge never edits a taken entry
};

}  // namespace bingo::platform
