#pragma once

#include <functional>

namespace bingo::platform {
class Engine;
}

namespace bingo::lobby {

// Makes the run's long-lived singletons; the splash scene calls it first.
using SingletonsMaker = std::function<void(platform::Engine&)>;

// The lobby's scenes: "SplashScene", "MainMenu" and "SelectCardsScene". The splash
// makes the singletons with `makeSingletons` (a later visit makes copies that destroy
// themselves).
void registerScenes(platform::Engine& engine, SingletonsMaker makeSingletons);

}  // namespace bingo::lobby
