/*
 * Checks a clock that moves on one second for each full 1000 ms its timer reports. Most tests
 * drive it with a timer advanced by hand, so no real time passes. The clock owns the timer it is
 * given, so the test keeps the manual timer and hands over a wrapper that forwards to it. The last
 * test uses a real thread timer and waits for one tick.
 */
#include "platform/GameClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace bingo::platform {
namespace {

// Lets the test tick a ManualTimer that the clock owns.
class SharedManualTimer final : public RepeatingTimer {
 public:
  // Holds only a reference, so the manual timer must outlive the clock; the tests declare it
  // first, and locals are destroyed in reverse order.
  explicit SharedManualTimer(ManualTimer& t) : t_(t) {}
  void start(std::int64_t ms, std::function<void()> fn) override {
    ++starts;
    t_.start(ms, std::move(fn));
  }
  void stop() override { t_.stop(); }
  [[nodiscard]] bool running() const override { return t_.running(); }
  int starts = 0;

 private:
  ManualTimer& t_;
};

TEST(GameClock, CountsWholeSecondsFromTheTimeSet) {
  ManualTimer timer;
  GameClock clock(std::make_unique<SharedManualTimer>(timer));
  const DateTime start = DateTime::fromCivil(2026, 12, 31, 23, 59, 58);
  clock.set(start);
  // One millisecond short of a tick, so the clock must not move yet; the next millisecond
  // completes the second.
  timer.advance(999);
  EXPECT_EQ(clock.now(), start);
  timer.advance(1);
  EXPECT_EQ(clock.now().toString(), "2026-12-31 23:59:59");
  timer.advance(1000);
  EXPECT_EQ(clock.now().toString(), "2027-01-01 00:00:00");
}

TEST(GameClock, StopsAtTheLastStorableSecond) {
  ManualTimer timer;
  GameClock clock(std::make_unique<SharedManualTimer>(timer));
  // Starts one second before the end. Of the five ticks that follow, the first reaches the maximum
  // and the other four must hold it there.
  clock.set(DateTime::maxValue().addSeconds(-1));
  timer.advance(5000);
  EXPECT_EQ(clock.now().toString(), "9999-12-31 23:59:59");
}

TEST(GameClock, SettingAgainRestartsWithOneHandler) {
  ManualTimer timer;
  GameClock clock(std::make_unique<SharedManualTimer>(timer));
  clock.set(DateTime::fromCivil(2026, 1, 1, 10));
  // Leaves the timer halfway through a second when the clock is set again. Afterwards 3000 ms must
  // count as three seconds; with two handlers ticking it would be six.
  timer.advance(1500);
  clock.set(DateTime::fromCivil(2026, 1, 1, 12));
  // A second set must not leave two handlers ticking.
  timer.advance(3000);
  EXPECT_EQ(clock.now().toString(), "2026-01-01 12:00:03");
}

TEST(GameClock, TicksOnAWorkerThread) {
  GameClock clock(std::make_unique<ThreadTimer>());
  const DateTime start = DateTime::fromCivil(2026, 5, 5, 5, 5, 5);
  clock.set(start);
  EXPECT_TRUE(clock.running());
  // One real second is the smallest honest wait for a 1-second timer; poll for it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Stops at the first change or after five seconds, so a timer that never ticks fails the test
  // rather than hanging it. Polling every 20 ms sees the first tick long before a second one is
  // due, which is why exactly one second is expected below.
  while (clock.now() == start && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(clock.now(), start.addSeconds(1));
}

}  // namespace
}  // namespace bingo::platform
