#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/Device.h"
#include "platform/Engine.h"

namespace bingo::data {
class GameDataController;
}

namespace bingo::platform {
class RewardedVideo;
}

namespace bingo::round {
class BingoBallsController;
class BingoTableController;
class TicketController;
class TicketTile;
}  // namespace bingo::round

namespace bingo::round::testing {

// What the player brings into the round.
struct RoundSetup {
  std::uint64_t seed = 1;
  int multiplier = 1;
  int cards = 1;
  int totalGames = 0;
  int totalBingos = 0;
  // Rivals claim on their own timers; tests of the player's cards leave them out so a
  // claim never ends the round in the middle of a tap.
  bool rivals = true;
  // The screen decides the UI mode; this default one plays in crop mode.
  platform::DeviceInfo device{};
  // The run saw the screen as crop before (the flag stays, even once the screen is full).
  bool seenAsCrop = false;
  // Starts the services on the rewarded-video stand-in, as main() does; without it the
  // round runs with no services bridge at all.
  std::optional<platform::VideoMode> videos = std::nullopt;
};

// A headless game as the app wires it, with the gameplay scene loaded and set up.
// Time is virtual: frames of 1/60 s.
class RoundSession {
 public:
  explicit RoundSession(const RoundSetup& setup = {});
  ~RoundSession();
  RoundSession(const RoundSession&) = delete;
  RoundSession& operator=(const RoundSession&) = delete;

  static constexpr double kFrame = 1.0 / 60.0;

  [[nodiscard]] platform::Engine& engine() { return *engine_; }
  // Null unless the setup started the services.
  [[nodiscard]] platform::RewardedVideo* video() const { return video_.get(); }
  [[nodiscard]] data::GameDataController& data() const;
  [[nodiscard]] BingoTableController& table() const;
  [[nodiscard]] BingoBallsController& balls() const;
  [[nodiscard]] TicketController& card(std::size_t index = 0) const;
  [[nodiscard]] TicketTile& cell(std::size_t cellIndex, std::size_t cardIndex = 0) const;

  // Game time since the director's set-up ran.
  [[nodiscard]] double sinceSetUp() const { return engine_->gameTime() - setUpAt_; }
  void frames(int count);
  void advance(double seconds);
  // Steps until the frame that reaches this time since set-up.
  void advanceTo(double seconds);

  // A touch: press on the object's centre, a frame, release, a frame. Fails the test
  // when something else would take the touch.
  void tap(const platform::GameObject& target);
  void tapCell(std::size_t cellIndex, std::size_t cardIndex = 0);
  // Whether a touch on the object's centre would reach it.
  [[nodiscard]] bool reachable(const platform::GameObject& target);
  void claim(std::size_t cardIndex = 0);

  // One tick of the calling timer, as the caller's own timer runs it.
  void callBall();
  // Calls balls until the number has been called; false when the supply ran out first.
  bool callUntilCalled(int number);

  // Clip paths started since the last call.
  [[nodiscard]] std::vector<std::string> takeSounds();
  // The same after letting the caller finish what it is saying (spoken lines queue).
  [[nodiscard]] std::vector<std::string> soundsAfterSpeech();
  // Top-level objects of the loaded scene or kept root with this name.
  [[nodiscard]] std::vector<platform::GameObject*> roots(const std::string& name) const;
  [[nodiscard]] std::size_t rivalsLeft() const;

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::RewardedVideo> video_;
  double setUpAt_ = 0;
};

// Every label text under an object, for asserting what a row or dialog shows.
[[nodiscard]] std::vector<std::string> textsUnder(const platform::GameObject& object);

}  // namespace bingo::round::testing
