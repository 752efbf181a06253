#pragma once

#include <iosfwd>

namespace bingo::platform {
class Engine;
class FrameDriver;
}  // namespace bingo::platform

namespace bingo::app {

// The built-in player: goes from the lobby through `rounds` complete rounds the way a
// player would (taps through the real input path), then prints one JSON summary line.
// 0 when every round finished, 2 when the player got stuck or the game reported errors.
int autoplay(platform::Engine& engine, platform::FrameDriver& driver, int rounds,
             std::ostream& out);

}  // namespace bingo::app
