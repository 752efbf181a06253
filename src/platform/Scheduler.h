#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bingo::platform {

// Named one-shot and repeating callbacks on game time. Callbacks that fall due in
// the same frame run by due time, then by the order they were scheduled. A repeating
// callback whose interval fits several times into one frame runs once per interval.
class Scheduler {
 public:
  void schedule(const void* owner, std::string name, double due, double interval,
                std::function<void()> fn);
  void cancel(const void* owner, const std::string& name);
  void cancelOwner(const void* owner);
  [[nodiscard]] bool isScheduled(const void* owner, const std::string& name) const;
  // Runs every callback due at or before `now`.
  void runDue(double now);
  [[nodiscard]] std::size_t count() const;
  // The earliest due time, for a windowed loop that sleeps until then.
  [[nodiscard]] std::optional<double> nextDue() const;

 private:
  struct Entry {
    const void* owner;
    std::string name;
    double due;
    double interval;  // <= 0: one shot
    std::uint64_t seq;
    std::function<void()> fn;
    bool live;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextSeq_ = 0;
};

}  // namespace bingo::platform
