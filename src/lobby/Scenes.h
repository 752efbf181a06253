#pragma once

namespace bingo::platform {
class Engine;
}

namespace bingo::lobby {

// The lobby's scenes: "SplashScene" and "MainMenu".
void registerScenes(platform::Engine& engine);

}  // namespace bingo::lobby
