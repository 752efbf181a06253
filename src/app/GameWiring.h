#pragma once

#include "platform/CommandLine.h"

namespace bingo::platform {
class Engine;
class RewardedVideo;
}  // namespace bingo::platform

namespace bingo::app {

// The composition root: wires the whole game into an engine before its first scene.
// Every library registers only its own templates, openers and scenes; the hooks, the
// singletons and the order (bottom library first) are decided here.
void wireGame(platform::Engine& engine, platform::RewardedVideo& video,
              platform::StoreMode storeMode);

// The long-lived singletons, in the order they wake: the profile, the sound catalogue,
// the dialog manager, then the content readers that fill the profile once per run.
void createSingletons(platform::Engine& engine);

// Plugs each library's answer into the engine's hooks.
void plugHooks(platform::Engine& engine);

}  // namespace bingo::app
