#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace bingo::platform {

// A multicast event without arguments, used as a static member ("onCoinsReduced").
// Handlers are keyed by their owner so a behaviour detaches all of its own in
// onDisable. Adding or removing during a dispatch is safe: removed handlers are not
// called again, added ones are called from the next dispatch on.
class Event {
 public:
  void add(const void* owner, std::function<void()> handler) {
    handlers_.push_back({owner, std::move(handler), true});
  }
  void remove(const void* owner) {
    for (auto& h : handlers_) {
      if (h.owner == owner) h.live = false;
    }
    if (depth_ == 0) compact();
  }
  void invoke() {
    ++depth_;
    const std::size_t n = handlers_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!handlers_[i].live) continue;
      auto fn = handlers_[i].fn;  // a copy: the handler may remove itself
      fn();
    }
    if (--depth_ == 0) compact();
  }
  [[nodiscard]] std::size_t count() const {
    return static_cast<std::size_t>(
        std::count_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.live; }));
  }
  void clear() {
    for (auto& h : handlers_) h.live = false;
    if (depth_ == 0) compact();
  }

 private:
  struct Handler {
    const void* owner;
    std::function<void()> fn;
    bool live;
  };
  void compact() {
    std::erase_if(handlers_, [](const Handler& h) { return !h.live; });
  }
  std::vector<Handler> handlers_;
  int depth_ = 0;
};

}  // namespace bingo::platform
