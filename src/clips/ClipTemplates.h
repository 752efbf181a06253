#pragma once

#include <array>

namespace bingo::platform {
class Engine;
}

namespace bingo::clips {

// A Glow that plays the star glow unless told the reward kind.
inline constexpr const char* kGlowTemplate = "Prefabs/Animations/glow";
// A StumpFX, the daub's stamp.
inline constexpr const char* kStumpFxTemplate = "Prefabs/Animations/stumpFx";

inline constexpr std::array kClipTemplates{kGlowTemplate, kStumpFxTemplate};

// The clip templates; called once at start-up.
void registerClipTemplates(platform::Engine& engine);

}  // namespace bingo::clips
