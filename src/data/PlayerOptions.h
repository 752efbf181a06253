#pragma once

#include "platform/Event.h"

namespace bingo::platform {
class Engine;
}

namespace bingo::data {

// The player's options beyond the three sound switches, kept in the preference store.
// The ones that change the look are off by default.
struct PlayerOptions {
  int musicVolume = 100;  // percent
  int effectsVolume = 100;
  int voiceVolume = 100;
  bool colourBlindDaubs = false;  // daubs told apart by shape, in colour-blind-safe colours
  bool largeNumbers = false;      // bigger numbers on the cards
  bool captions = false;          // the caller's words on screen
  bool reducedMotion = false;     // no wobble, shorter moves
};

enum class Option { ColourBlindDaubs, LargeNumbers, Captions, ReducedMotion };
enum class VolumeOf { Music, Effects, Voice };

// One copy for the run, read at start-up and written through at every change; the sound
// and the tweens follow at once, screens listen to onChanged.
class Options {
 public:
  [[nodiscard]] static const PlayerOptions& current();
  // Reads the store and applies the options to the sound and the tweens.
  static void load(platform::Engine& engine);
  static void set(platform::Engine& engine, Option option, bool on);
  [[nodiscard]] static bool isOn(Option option);
  // 0-100, clamped.
  static void setVolume(platform::Engine& engine, VolumeOf group, int percent);
  [[nodiscard]] static int volume(VolumeOf group);
  static platform::Event onChanged;

 private:
  static void apply(platform::Engine& engine);
};

}  // namespace bingo::data
