#pragma once

namespace bingo::platform {
class Engine;
class ScriptHost;
class RewardedVideo;
}  // namespace bingo::platform

namespace bingo::app {

// The game's own script commands (ledger, wallet, video) and its fields of `state`.
void addGameScriptCommands(platform::Engine& engine, platform::ScriptHost& host,
                           platform::RewardedVideo& video);

}  // namespace bingo::app
