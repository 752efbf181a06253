#pragma once

namespace bingo::platform {
class Engine;
}

namespace bingo::round {

// Registers "GameplayScene" and the round's templates.
void registerGameplayScene(platform::Engine& engine);

}  // namespace bingo::round
