#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace bingo::platform {

// A timer that calls back every interval until stopped. The callback of ThreadTimer
// runs on a worker thread: it must only touch state that is safe to share (an atomic).
class RepeatingTimer {
 public:
  virtual ~RepeatingTimer() = default;
  // Replaces the callback (so it is attached exactly once) and (re)starts the timer;
  // the first call comes one interval after start.
  virtual void start(std::int64_t intervalMs, std::function<void()> onTick) = 0;
  virtual void stop() = 0;
  [[nodiscard]] virtual bool running() const = 0;
};

// Ticks on its own thread in real time. Stopping (or destroying) waits for a tick in
// progress to finish and never blocks for a whole interval.
class ThreadTimer final : public RepeatingTimer {
 public:
  ThreadTimer();
  ~ThreadTimer() override;
  void start(std::int64_t intervalMs, std::function<void()> onTick) override;
  void stop() override;
  [[nodiscard]] bool running() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Ticks only when advanced: headless runs and tests move it with virtual real time, so
// the ticks are repeatable. Ticks run on the calling thread.
class ManualTimer final : public RepeatingTimer {
 public:
  void start(std::int64_t intervalMs, std::function<void()> onTick) override;
  void stop() override;
  [[nodiscard]] bool running() const override { return running_; }
  // Moves the timer's time on and calls back once per whole interval passed.
  void advance(std::int64_t ms);

 private:
  std::function<void()> onTick_;
  std::int64_t intervalMs_ = 1000;
  std::int64_t elapsedMs_ = 0;
  bool running_ = false;
};

}  // namespace bingo::platform
