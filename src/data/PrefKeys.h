#pragma once

#include <string>

// Every key the game keeps in the preference store, in one place so that two features
// touching the same fact cannot drift apart. Keys are case-sensitive; some read oddly,
// but stores already hold them so: never "correct" one.
namespace bingo::data::PrefKeys {

// Sound switches, int 0/1; an absent key means on.
inline constexpr const char* kMusicOn = "musicOn";
inline constexpr const char* kSoundsOn = "soundsOn";
inline constexpr const char* kVoiceOn = "voiceOn";

// The player's options (absent: the default). Volumes are int percent 0-100 (default
// 100); the others int 0/1 (default 0, the game's usual look).
inline constexpr const char* kMusicVolume = "musicVolume";
inline constexpr const char* kEffectsVolume = "effectsVolume";
inline constexpr const char* kVoiceVolume = "voiceVolume";
inline constexpr const char* kColourBlindDaubs = "colourBlindDaubs";
inline constexpr const char* kLargeNumbers = "largeNumbers";
inline constexpr const char* kCaptions = "captions";
inline constexpr const char* kReducedMotion = "reducedMotion";

// The player.
inline constexpr const char* kUserName = "userName";
inline constexpr const char* kPlayerId = "playerId";

// One-time flags (mostly presence is tested).
inline constexpr const char* kFirstLaunch = "firstLaunch";
inline constexpr const char* kWheelTutorialShowed = "wheelTutorialShowed";
inline constexpr const char* kTournamentTip = "tp";
inline constexpr const char* kGoToMainMenu = "goToMainMenu";
inline constexpr const char* kRateWasPressed = "ratewasPressed";
inline constexpr const char* kLikeWasPressed = "likewasPressed";

// Timed rewards; the *Time, *Spin and *Date keys hold dates as text.
inline constexpr const char* kFixed = "fixed";
inline constexpr const char* kFixedBonusTime = "fixedBonusTime";
inline constexpr const char* kLastFreeFortuneSpin = "lastFreeFortuneSpin";
inline constexpr const char* kFreeSpin = "freeSpin";
inline constexpr const char* kSlotsUsed = "slotsUsed";
inline constexpr const char* kDoubleTime = "doubleTime";

// The tournament.
inline constexpr const char* kTournamentEndDate = "tournamentEndDate";
inline constexpr const char* kMyRank = "myRank";

// Keys built from parts, numbers in decimal.
[[nodiscard]] inline std::string objectiveProgress(int objectiveId) {
  return "obj_" + std::to_string(objectiveId) + "_progress";
}
[[nodiscard]] inline std::string collectionItem(int themeId, int item) {
  return "ci_" + std::to_string(themeId) + "_" + std::to_string(item);
}
[[nodiscard]] inline std::string tournamentUser(int index) {
  return "tuser_" + std::to_string(index);
}

}  // namespace bingo::data::PrefKeys
