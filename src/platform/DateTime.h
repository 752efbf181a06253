#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bingo::platform {

// A local wall-clock time to the second, without a time zone: the value the game
// shows, stores and compares. Counted in seconds from 0001-01-01 00:00:00, so the
// default value is the minimum date-time.
struct DateTime {
  std::int64_t seconds = 0;

  static constexpr DateTime minValue() { return DateTime{}; }
  // 9999-12-31 23:59:59: the last time the four-digit stored form can hold.
  static constexpr DateTime maxValue() { return DateTime{315'537'897'599}; }
  // This time moved into [minValue, maxValue]: a clock run past either end stops there,
  // so what is written always reads back.
  [[nodiscard]] constexpr DateTime clamped() const {
    return seconds < 0 ? minValue() : seconds > maxValue().seconds ? maxValue() : *this;
  }
  // Fields outside their ranges are not normalised; the caller passes a real date.
  static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0);
  // The one stored text form, "yyyy-MM-dd HH:mm:ss". Anything else (or an impossible
  // date such as 2026-02-30) gives nullopt. toString writes the clamped time, so every
  // text it gives parses back.
  static std::optional<DateTime> parse(std::string_view text);
  [[nodiscard]] std::string toString() const;

  [[nodiscard]] int year() const;
  [[nodiscard]] int month() const;
  [[nodiscard]] int day() const;
  [[nodiscard]] int hour() const;
  [[nodiscard]] int minute() const;
  [[nodiscard]] int second() const;

  [[nodiscard]] DateTime addSeconds(std::int64_t s) const { return DateTime{seconds + s}; }
  [[nodiscard]] DateTime addMinutes(std::int64_t m) const { return addSeconds(m * 60); }
  [[nodiscard]] DateTime addHours(std::int64_t h) const { return addSeconds(h * 3600); }
  [[nodiscard]] DateTime addDays(std::int64_t d) const { return addSeconds(d * 86400); }

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace bingo::platform
