#pragma once

#include <cstdint>

#include "platform/DateTime.h"

namespace bingo::platform {

// The device's local date and time, through one place: it starts at the real local
// time (or the --now value) and moves with the engine's real time, so a headless run
// or a test controls it completely. `moveBy` jumps it as a changed device clock would.
class LocalClock {
 public:
  explicit LocalClock(DateTime start) : start_(start) {}
  // The system's local time now.
  static DateTime systemNow();

  // Always within the dates the game can store (years 1 to 9999).
  [[nodiscard]] DateTime now() const { return raw().clamped(); }
  void setElapsed(double realSeconds) { elapsed_ = realSeconds; }
  // A jump past either end of the storable dates stops at that end.
  void moveBy(std::int64_t seconds);

 private:
  [[nodiscard]] DateTime raw() const {
    return start_.addSeconds(static_cast<std::int64_t>(elapsed_) + offset_);
  }

  DateTime start_;
  double elapsed_ = 0;
  std::int64_t offset_ = 0;
};

}  // namespace bingo::platform
