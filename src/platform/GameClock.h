#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/DateTime.h"
#include "platform/RepeatingTimer.h"

namespace bingo::platform {

// A clock that counts whole seconds on a repeating 1-second timer. The timer may tick
// on a worker thread: the value is one atomic 64-bit count, read and written whole,
// and nothing else is shared with that thread.
class GameClock {
 public:
  explicit GameClock(std::unique_ptr<RepeatingTimer> timer) : timer_(std::move(timer)) {}
  ~GameClock() { timer_->stop(); }
  GameClock(const GameClock&) = delete;
  GameClock& operator=(const GameClock&) = delete;

  // Stops the timer, sets the time and starts ticking again (the tick handler is
  // attached exactly once however often this is called).
  void set(DateTime time) {
    timer_->stop();
    seconds_.store(time.seconds);
    timer_->start(1000, [this] { seconds_.fetch_add(1); });
  }
  // Ticks past the last storable second stop there.
  [[nodiscard]] DateTime now() const { return DateTime{seconds_.load()}.clamped(); }
  [[nodiscard]] bool running() const { return timer_->running(); }

 private:
  std::atomic<std::int64_t> seconds_{0};
  std::unique_ptr<RepeatingTimer> timer_;
};

}  // namespace bingo::platform
