#include "platform/RepeatingTimer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Log.h"

namespace bingo::platform {
namespace {

using Clock = std::chrono::steady_clock;

// A zero or negative interval would spin the worker (or loop forever in advance()).
std::int64_t sanitizedInterval(std::int64_t ms) {
  return std::max<std::int64_t>(ms, 1);
}

void runTick(const std::function<void()>& onTick) {
  // A throwing callback would terminate the game from a thread nobody watches.
  try {
    if (onTick) onTick();
  } catch (const std::exception& e) {
    Log::error(std::string("timer callback failed: ") + e.what());
  } catch (...) {
    Log::error("timer callback failed with an unknown exception");
  }
}

// What the worker shares with the timer. Held by shared_ptr so a timer destroyed from
// inside its own callback leaves the worker something valid to finish with.
struct ThreadTimerState {
  std::mutex mutex;
  std::condition_variable wake;
  bool active = false;
  // Set while stop() waits for the worker, so a callback cannot restart the timer
  // behind its back and keep the join waiting for ever.
  bool stopping = false;
  std::uint64_t generation = 0;  // bumped by every start and stop
  std::thread::id workerId;      // lets start() and stop() tell when a callback calls them
  Clock::duration interval{};
  Clock::time_point next{};
  std::shared_ptr<const std::function<void()>> onTick;

  [[nodiscard]] bool onWorker() const { return workerId == std::this_thread::get_id(); }

  // The caller holds the mutex.
  void arm(std::int64_t intervalMs, std::function<void()> callback) {
    active = true;
    ++generation;
    interval = std::chrono::milliseconds(sanitizedInterval(intervalMs));
    next = Clock::now() + interval;
    onTick = std::make_shared<const std::function<void()>>(std::move(callback));
  }
};

void workerLoop(const std::shared_ptr<ThreadTimerState>& state) {
  ThreadTimerState& s = *state;
  std::unique_lock lock(s.mutex);
  s.workerId = std::this_thread::get_id();
  while (s.active) {
    const std::uint64_t generation = s.generation;
    s.wake.wait_until(lock, s.next, [&] { return !s.active || s.generation != generation; });
    if (!s.active) break;
    if (s.generation != generation) continue;  // restarted: wait for the new deadline
    // Deadlines advance from the previous one, not from now, so ticks do not drift.
    s.next += s.interval;
    const auto onTick = s.onTick;
    lock.unlock();
    runTick(*onTick);
    lock.lock();
    if (s.generation == generation) {
      // A tick slower than the interval skips the missed ticks instead of bursting.
      const auto now = Clock::now();
      if (s.next <= now) s.next += s.interval * ((now - s.next) / s.interval + 1);
    }
  }
  s.workerId = {};
}

}  // namespace

struct ThreadTimer::Impl {
  std::shared_ptr<ThreadTimerState> state = std::make_shared<ThreadTimerState>();
  // Touched only by the thread that owns the timer, never by the worker.
  std::thread worker;
};

ThreadTimer::ThreadTimer() : impl_(std::make_unique<Impl>()) {}

ThreadTimer::~ThreadTimer() {
  stop();
  // Still joinable only when destroyed from its own callback; the worker ends on its
  // own once the callback returns, holding the shared state until then.
  if (impl_->worker.joinable()) impl_->worker.detach();
}

void ThreadTimer::start(std::int64_t intervalMs, std::function<void()> onTick) {
  ThreadTimerState& s = *impl_->state;
  {
    const std::lock_guard lock(s.mutex);
    if (s.onWorker()) {
      // Restarted from its own callback: the running worker picks up the new settings.
      if (!s.stopping) s.arm(intervalMs, std::move(onTick));
      return;
    }
  }
  stop();
  {
    const std::lock_guard lock(s.mutex);
    s.arm(intervalMs, std::move(onTick));
  }
  impl_->worker = std::thread(workerLoop, impl_->state);
}

void ThreadTimer::stop() {
  ThreadTimerState& s = *impl_->state;
  bool join = false;
  {
    const std::lock_guard lock(s.mutex);
    s.active = false;
    ++s.generation;
    // From its own callback the worker cannot be joined; it leaves the loop when the
    // callback returns, and the next start() or the destructor collects it.
    join = !s.onWorker() && impl_->worker.joinable();
    if (join) s.stopping = true;
  }
  s.wake.notify_all();
  if (!join) return;
  impl_->worker.join();
  const std::lock_guard lock(s.mutex);
  s.stopping = false;
}

bool ThreadTimer::running() const {
  const std::lock_guard lock(impl_->state->mutex);
  return impl_->state->active;
}

void ManualTimer::start(std::int64_t intervalMs, std::function<void()> onTick) {
  onTick_ = std::move(onTick);
  intervalMs_ = sanitizedInterval(intervalMs);
  elapsedMs_ = 0;
  running_ = true;
}

void ManualTimer::stop() {
  running_ = false;
  elapsedMs_ = 0;
}

void ManualTimer::advance(std::int64_t ms) {
  std::int64_t remaining = std::max<std::int64_t>(ms, 0);
  while (running_) {
    const std::int64_t untilTick = intervalMs_ - elapsedMs_;
    if (remaining < untilTick) {
      elapsedMs_ += remaining;
      return;
    }
    remaining -= untilTick;
    elapsedMs_ = 0;
    // A copy, because the callback may restart the timer and replace onTick_; the time
    // left over then counts towards the new interval.
    const auto onTick = onTick_;
    if (onTick) onTick();
  }
}

}  // namespace bingo::platform
