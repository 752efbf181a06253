/*
 * Converts between a count of seconds from 0001-01-01 and calendar fields, and reads and writes
 * the fixed text form. The calendar arithmetic works on day numbers from 1970-01-01, and
 * kEpochDays shifts them to the struct's own start. Each getter splits the seconds afresh into a
 * day and a time of day. parse checks every field before it calls fromCivil, which checks nothing
 * itself.
 */
#include "platform/DateTime.h"

#include <cstdio>

namespace bingo::platform {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to a proleptic Gregorian date, counted in 400-year eras so
// the arithmetic stays exact for any year (Hinnant's days_from_civil).
constexpr std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;                                    // [0, 399]
  // Months are counted from March, so a leap day comes last and shifts no other month. The month
  // term then gives 0 for March, 31 for April and 61 for May.
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  // The last term moves day 0 to 1970-01-01: that date gives era 4, doe 135080, and 4 * 146097 +
  // 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

struct Civil {
  std::int64_t year;
  int month;
  int day;
};

// The inverse of daysFromCivil.
constexpr Civil civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. On an era's last day, 146096 - 100 + 4 - 1 =
  // 145999, which gives year 399 and not 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const auto d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const auto m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Civil{yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Our epoch is 0001-01-01, not 1970.
constexpr std::int64_t kEpochDays = daysFromCivil(1, 1, 1);
// Checked while compiling: the two conversions agree on the first year, and maxValue is one second
// before the year 10000.
static_assert(civilFromDays(kEpochDays).year == 1);
static_assert(DateTime::maxValue().seconds ==
              (daysFromCivil(10000, 1, 1) - kEpochDays) * kSecondsPerDay - 1);

constexpr bool isLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int daysInMonth(int y, int m) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, as it indexes the table directly.
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// Floor division, so times before the epoch still split into a day and a time of day.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  // Plain division would put -1 second in day 0. This gives day -1, and secondOfDay then gives
  // 86399.
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

std::int64_t dayNumber(const DateTime& t) {
  return floorDiv(t.seconds, kSecondsPerDay);
}
std::int64_t secondOfDay(const DateTime& t) {
  return t.seconds - dayNumber(t) * kSecondsPerDay;
}
Civil civil(const DateTime& t) {
  return civilFromDays(dayNumber(t) + kEpochDays);
}

// Reads a fixed-width run of digits; false on anything that is not a digit.
bool readDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    // There is no bounds check here: the caller must know that pos + count fits in the text.
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

}  // namespace

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second) {
  const std::int64_t days = daysFromCivil(year, month, day) - kEpochDays;
  return DateTime{days * kSecondsPerDay + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 +
                  second};
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
  if (text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!readDigits(text, 0, 4, y) || !readDigits(text, 5, 2, mo) || !readDigits(text, 8, 2, d) ||
      !readDigits(text, 11, 2, h) || !readDigits(text, 14, 2, mi) || !readDigits(text, 17, 2, s)) {
    return std::nullopt;
  }
  // The month is tested before daysInMonth uses it, and the order of the || operands matters for
  // that.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo)) return std::nullopt;
  if (h > 23 || mi > 59 || s > 59) return std::nullopt;
  return fromCivil(y, mo, d, h, mi, s);
}

std::string DateTime::toString() const {
  const DateTime t = clamped();
  const Civil c = civil(t);
  const std::int64_t sod = secondOfDay(t);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(c.year),
                c.month, c.day, static_cast<int>(sod / 3600), static_cast<int>(sod / 60 % 60),
                static_cast<int>(sod % 60));
  return buf;
}

int DateTime::year() const {
  return static_cast<int>(civil(*this).year);
}
int DateTime::month() const {
  return civil(*this).month;
}
int DateTime::day() const {
  return civil(*this).day;
}
int DateTime::hour() const {
  return static_cast<int>(secondOfDay(*this) / 3600);
}
int DateTime::minute() const {
  return static_cast<int>(secondOfDay(*this) / 60 % 60);
}
int DateTime::second() const {
  return static_cast<int>(secondOfDay(*this) % 60);
}

}  // namespace bingo::platform
