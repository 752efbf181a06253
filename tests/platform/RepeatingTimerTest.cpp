/*
 * Checks two repeating timers that share the same start, stop and running calls but get their time
 * differently. ManualTimer ticks on the caller's thread inside advance(), so its tests can state
 * exact tick counts. ThreadTimer ticks on a thread of its own, so its tests wait for events with a
 * time limit and share data through atomics or the mutex in TickCounter. Both halves cover
 * restarting, stopping and a callback that changes its own timer.
 */
#include "platform/RepeatingTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/Log.h"

namespace bingo::platform {
namespace {

using namespace std::chrono_literals;

// ---- ManualTimer: the tick arithmetic, without real time ----

TEST(ManualTimer, TicksOncePerWholeIntervalAndCarriesTheRest) {
  ManualTimer timer;
  int ticks = 0;
  timer.start(100, [&] { ++ticks; });
  EXPECT_TRUE(timer.running());
  timer.advance(99);
  EXPECT_EQ(ticks, 0);
  timer.advance(1);
  EXPECT_EQ(ticks, 1);
  timer.advance(250);  // two whole intervals, 50 ms left over
  EXPECT_EQ(ticks, 3);
  timer.advance(50);
  EXPECT_EQ(ticks, 4);
}

TEST(ManualTimer, StartRestartsThePhaseAndReplacesTheCallback) {
  ManualTimer timer;
  int first = 0;
  int second = 0;
  timer.start(100, [&] { ++first; });
  timer.advance(60);
  timer.start(100, [&] { ++second; });
  timer.advance(60);
  EXPECT_EQ(first + second, 0);  // the 60 ms before the restart do not count
  // 60 + 40 ms completes the first interval since the restart, so the new callback runs once and
  // the old one not at all.
  timer.advance(40);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(ManualTimer, StopsTicking) {
  ManualTimer timer;
  int ticks = 0;
  timer.start(10, [&] { ++ticks; });
  // 25 ms holds two whole intervals of 10. The 5 ms left over must not lead to a tick after the
  // stop.
  timer.advance(25);
  timer.stop();
  EXPECT_FALSE(timer.running());
  timer.advance(1000);
  EXPECT_EQ(ticks, 2);
}

TEST(ManualTimer, CallbackMayStopOrRestartTheTimer) {
  ManualTimer timer;
  int ticks = 0;
  timer.start(10, [&] {
    if (++ticks == 3) timer.stop();
  });
  // 1000 ms would be 100 ticks. The timer has to look again after each callback whether it still
  // runs, and so ends at 3.
  timer.advance(1000);
  EXPECT_EQ(ticks, 3);

  int slow = 0;
  // The callback replaces itself while it is still running, and the rest of the same advance()
  // must go on with the new interval.
  timer.start(10, [&] { timer.start(100, [&] { ++slow; }); });
  timer.advance(310);  // fast tick at 10, then slow ticks at 110, 210, 310
  EXPECT_EQ(slow, 3);
}

// ---- ThreadTimer: real threads, tiny intervals, generous timeouts ----

class TickCounter {
 public:
  void tick() {
    // Ticks arrive on the timer's thread while the test thread reads the count, so both sides take
    // the lock.
    const std::lock_guard lock(mutex_);
    ++count_;
    changed_.notify_all();
  }
  bool waitFor(int count) {
    std::unique_lock lock(mutex_);
    // The condition is tested before waiting, so ticks that came earlier count too. After 5 s the
    // result is false, and a dead timer fails the test instead of hanging it.
    return changed_.wait_for(lock, 5s, [&] { return count_ >= count; });
  }
  int count() {
    const std::lock_guard lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

TEST(ThreadTimer, TicksRepeatedlyUntilStopped) {
  ThreadTimer timer;
  TickCounter counter;
  timer.start(2, [&] { counter.tick(); });
  EXPECT_TRUE(timer.running());
  EXPECT_TRUE(counter.waitFor(3));
  // The counter is declared after the timer and so is destroyed before it. Stopping here makes
  // sure that no tick still uses it.
  timer.stop();
  EXPECT_FALSE(timer.running());
}

TEST(ThreadTimer, StopWaitsForATickInProgressAndNoTickFollows) {
  ThreadTimer timer;
  std::atomic<bool> entered{false};
  std::atomic<bool> inTick{false};
  std::atomic<bool> stopped{false};
  std::atomic<bool> lateTick{false};
  timer.start(1, [&] {
    if (stopped) lateTick = true;
    inTick = true;
    entered = true;
    std::this_thread::sleep_for(5ms);  // a slow tick, so stop() lands inside one
    inTick = false;
  });
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!entered && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ASSERT_TRUE(entered);
  timer.stop();
  // Set only once stop() has returned, so a tick that begins afterwards sees it and reports itself
  // through lateTick.
  stopped = true;
  // The tick clears this flag as its last act. Finding it false shows that stop() waited for the
  // callback to finish.
  EXPECT_FALSE(inTick);
  std::this_thread::sleep_for(10ms);  // several intervals for a stray tick to show
  EXPECT_FALSE(lateTick);
}

TEST(ThreadTimer, StopAndDestroyDoNotWaitOutTheInterval) {
  const auto began = std::chrono::steady_clock::now();
  {
    ThreadTimer timer;
    timer.start(60'000, [] {});
    timer.stop();
    // Started again so that the destructor, too, meets a timer in the middle of a long wait.
    timer.start(60'000, [] {});
  }  // destroyed while waiting
  EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
}

TEST(ThreadTimer, StartWhileRunningUsesTheNewIntervalAndCallback) {
  ThreadTimer timer;
  std::atomic<int> old{0};
  TickCounter counter;
  timer.start(60'000, [&] { ++old; });
  // The first interval is a minute and waitFor gives up after 5 s, so the test passes only if the
  // restart cuts the old wait short.
  timer.start(1, [&] { counter.tick(); });
  EXPECT_TRUE(counter.waitFor(2));
  timer.stop();
  EXPECT_EQ(old, 0);
}

TEST(ThreadTimer, CallbackMayStopOrRestartItsOwnTimer) {
  ThreadTimer timer;
  TickCounter stops;
  timer.start(1, [&] {
    // This call comes from the timer's own thread, where waiting for the tick to finish would mean
    // waiting for itself. It has to return so that the next line can run.
    timer.stop();
    stops.tick();
  });
  ASSERT_TRUE(stops.waitFor(1));
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (timer.running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_FALSE(timer.running());

  TickCounter restarted;
  timer.start(1, [&] { timer.start(1, [&] { restarted.tick(); }); });
  // Two ticks are asked for, since one alone would not show that the replacement callback repeats.
  EXPECT_TRUE(restarted.waitFor(2));
  timer.stop();
}

TEST(ThreadTimer, ThrowingCallbackIsLoggedAndTheTimerGoesOn) {
  Log::setEchoToStderr(false);
  // Empties the recent lines, so that the first one read below comes from this test.
  Log::takeRecent();
  {
    ThreadTimer timer;
    TickCounter counter;
    timer.start(1, [&] {
      counter.tick();
      throw std::runtime_error("boom");
    });
    // The second tick proves that the timer's thread outlived the exception thrown by the first.
    EXPECT_TRUE(counter.waitFor(2));
  }
  Log::setEchoToStderr(true);
  const std::vector<std::string> lines = Log::takeRecent();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("boom"), std::string::npos);
}

}  // namespace
}  // namespace bingo::platform
