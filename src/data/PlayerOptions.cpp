/*
 * Keeps the player's options in one process-wide copy and mirrors each change to the preference
 * store, the audio groups and the tweens. Loading fills the copy from the store; the setters write
 * the store, then the copy, push the result out and raise onChanged last, so a listener reading
 * current() sees the new value. Two pairs of lookups tie each enum value to its key and its field,
 * so loading and changing share one mapping.
 */
#include "data/PlayerOptions.h"

#include <algorithm>

#include "data/PrefKeys.h"
#include "platform/Engine.h"

namespace bingo::data {
namespace {
PlayerOptions gOptions;

const char* keyOf(Option option) {
  switch (option) {
    case Option::ColourBlindDaubs:
      return PrefKeys::kColourBlindDaubs;
    case Option::LargeNumbers:
      return PrefKeys::kLargeNumbers;
    case Option::Captions:
      return PrefKeys::kCaptions;
    case Option::ReducedMotion:
      return PrefKeys::kReducedMotion;
  }
  // Reached only by a value outside the enumerators; a new option needs its own case here and in
  // fieldOf, or it would share this key.
  return PrefKeys::kReducedMotion;
}

// Returns a reference into gOptions, so the same lookup serves reading in isOn and writing in load
// and set.
bool& fieldOf(Option option) {
  switch (option) {
    case Option::ColourBlindDaubs:
      return gOptions.colourBlindDaubs;
    case Option::LargeNumbers:
      return gOptions.largeNumbers;
    case Option::Captions:
      return gOptions.captions;
    case Option::ReducedMotion:
      return gOptions.reducedMotion;
  }
  return gOptions.reducedMotion;
}

const char* keyOf(VolumeOf group) {
  switch (group) {
    case VolumeOf::Music:
      return PrefKeys::kMusicVolume;
    case VolumeOf::Effects:
      return PrefKeys::kEffectsVolume;
    case VolumeOf::Voice:
      return PrefKeys::kVoiceVolume;
  }
  return PrefKeys::kVoiceVolume;
}

int& fieldOf(VolumeOf group) {
  switch (group) {
    case VolumeOf::Music:
      return gOptions.musicVolume;
    case VolumeOf::Effects:
      return gOptions.effectsVolume;
    case VolumeOf::Voice:
      return gOptions.voiceVolume;
  }
  return gOptions.voiceVolume;
}
}  // namespace

platform::Event Options::onChanged;

const PlayerOptions& Options::current() {
  return gOptions;
}

bool Options::isOn(Option option) {
  return fieldOf(option);
}

int Options::volume(VolumeOf group) {
  return fieldOf(group);
}

void Options::load(platform::Engine& engine) {
  const platform::PreferenceStore& prefs = engine.prefs();
  // Back to the defaults first, so an absent key gives the default and not a value left from an
  // earlier load.
  gOptions = PlayerOptions{};
  for (Option o :
       {Option::ColourBlindDaubs, Option::LargeNumbers, Option::Captions, Option::ReducedMotion}) {
    if (prefs.hasKey(keyOf(o))) fieldOf(o) = prefs.getInt(keyOf(o)) != 0;
  }
  for (VolumeOf g : {VolumeOf::Music, VolumeOf::Effects, VolumeOf::Voice}) {
    // A stored 250 is taken as 100 and -5 as 0; the store itself is not rewritten.
    if (prefs.hasKey(keyOf(g))) fieldOf(g) = std::clamp(prefs.getInt(keyOf(g)), 0, 100);
  }
  apply(engine);
  onChanged.invoke();
}

void Options::set(platform::Engine& engine, Option option, bool on) {
  engine.prefs().setInt(keyOf(option), on ? 1 : 0);
  fieldOf(option) = on;
  apply(engine);
  onChanged.invoke();
}

void Options::setVolume(platform::Engine& engine, VolumeOf group, int percent) {
  // Clamped before both writes, so the store and the copy hold the same number.
  const int v = std::clamp(percent, 0, 100);
  engine.prefs().setInt(keyOf(group), v);
  fieldOf(group) = v;
  apply(engine);
  onChanged.invoke();
}

// Pushes the whole set from gOptions, whichever option changed, so the field must be updated
// before this runs.
void Options::apply(platform::Engine& engine) {
  using platform::SoundGroup;
  // The cast comes before the division: 55 gives 0.55, where whole-number division would give 0.
  engine.audio().setGroupVolume(SoundGroup::Music, static_cast<float>(gOptions.musicVolume) / 100);
  engine.audio().setGroupVolume(SoundGroup::Effects,
                                static_cast<float>(gOptions.effectsVolume) / 100);
  engine.audio().setGroupVolume(SoundGroup::Voice, static_cast<float>(gOptions.voiceVolume) / 100);
  engine.tweens().setReducedMotion(gOptions.reducedMotion);
}

}  // namespace bingo::data
