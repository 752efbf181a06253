#pragma once

namespace bingo::platform {
class Engine;
}

namespace bingo::clips {

// "Prefabs/Animations/glow" (a Glow that plays the star glow unless told the reward
// kind) and "Prefabs/Animations/stumpFx" (a StumpFX).
void registerClipTemplates(platform::Engine& engine);

}  // namespace bingo::clips
