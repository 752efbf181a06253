#pragma once

namespace bingo::platform {

class Behaviour;

namespace detail {
// True when `self` may take the slot now held by `holder`; otherwise destroys self's object.
// A taker kept across scenes moves to the kept root when it is a top-level object.
bool takeFirst(const Behaviour* holder, Behaviour& self, bool keepAcrossScenes);
}  // namespace detail

// The one live instance of a behaviour class, behind the game's `instance()` accessors.
// Null while none exists; cleared when the holder is destroyed, so a test's engine leaves
// nothing behind.
template <class T>
class Singleton {
 public:
  [[nodiscard]] static T* get() { return current_; }
  [[nodiscard]] static bool holds(const T& self) { return current_ == &self; }

  // The run-long kind: the first copy holds the slot (kept across scenes when asked); a
  // later copy destroys its own object and gets false, so its awake stops there.
  static bool claimFirst(T& self, bool keepAcrossScenes) {
    if (!detail::takeFirst(current_, self, keepAcrossScenes)) return false;
    current_ = &self;
    return true;
  }
  // A scene's manager: the newest copy holds the slot.
  static void claimNewest(T& self) { current_ = &self; }
  // From onDestroy: frees the slot if this copy holds it.
  static void release(const T& self) {
    if (current_ == &self) current_ = nullptr;
  }

 private:
  static inline T* current_ = nullptr;
};

}  // namespace bingo::platform
