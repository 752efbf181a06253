#pragma once

namespace bingo::platform {
class Engine;
}

namespace bingo::round {

// Registers "GameplayScene" (its templates are registerRoundTemplates').
void registerGameplayScene(platform::Engine& engine);

// A round is being played: its HUD exists (the answer to the isRoundRunning hook).
[[nodiscard]] bool isRoundRunning();

}  // namespace bingo::round
