#include "platform/Scheduler.h"

#include <algorithm>

namespace bingo::platform {
namespace {
// A repeating interval of zero would run forever within one frame.
constexpr double kMinInterval = 1e-3;
// Game time is a sum of frame times; a callback due "at 1.5 s" must not slip a frame
// because sixty additions of 1/60 land a hair short.
constexpr double kTolerance = 1e-6;
}  // namespace

void Scheduler::schedule(const void* owner, std::string name, double due, double interval,
                         std::function<void()> fn) {
  if (interval > 0 && interval < kMinInterval) interval = kMinInterval;
  entries_.push_back({owner, std::move(name), due, interval, nextSeq_++, std::move(fn), true});
}

void Scheduler::cancel(const void* owner, const std::string& name) {
  for (auto& e : entries_) {
    if (e.owner == owner && e.name == name) e.live = false;
  }
}

void Scheduler::cancelOwner(const void* owner) {
  for (auto& e : entries_) {
    if (e.owner == owner) e.live = false;
  }
}

bool Scheduler::isScheduled(const void* owner, const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.live && e.owner == owner && e.name == name; });
}

void Scheduler::runDue(double now) {
  for (;;) {
    // The earliest live entry that is due; entries may be added or cancelled by the
    // callbacks, so look again after every run.
    std::size_t best = entries_.size();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (!e.live || e.due > now + kTolerance) continue;
      if (best == entries_.size() || e.due < entries_[best].due ||
          (e.due == entries_[best].due && e.seq < entries_[best].seq)) {
        best = i;
      }
    }
    if (best == entries_.size()) break;
    Entry& e = entries_[best];
    std::function<void()> fn;
    if (e.interval > 0) {
      fn = e.fn;
      e.due += e.interval;
      e.seq = nextSeq_++;
    } else {
      fn = std::move(e.fn);
      e.live = false;
    }
    fn();
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.live; });
}

std::size_t Scheduler::count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.live; }));
}

std::optional<double> Scheduler::nextDue() const {
  std::optional<double> best;
  for (const auto& e : entries_) {
    if (e.live && (!best || e.due < *best)) best = e.due;
  }
  return best;
}

}  // namespace bingo::platform
