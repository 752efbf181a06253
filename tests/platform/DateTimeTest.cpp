/*
 * Checks DateTime, a count of seconds from 0001-01-01 00:00:00, and LocalClock, which is built on
 * it. Text goes through parse into a DateTime and comes back through toString, while fromCivil and
 * the field getters give a second route to the same instant, so the two conversions check each
 * other. One test walks the whole calendar a day at a time. The last two cover what happens beyond
 * the years 1 to 9999: a DateTime may hold such a moment but writes it as the nearest end, while
 * the clock itself never leaves the range.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/LocalClock.h"

namespace bingo::platform {
namespace {

// One instant given twice, as stored text and as separate numbers, so that a fault shared by parse
// and toString still shows against the numbers.
struct Fields {
  const char* text;
  int year, month, day, hour, minute, second;
};

TEST(DateTime, RoundTripsThroughTextAndFields) {
  // The rows take in both ends of the range, the epoch, leap days in a 400-year century and an
  // ordinary leap year, and single-digit fields that need zero padding.
  const Fields cases[] = {
      {"0001-01-01 00:00:00", 1, 1, 1, 0, 0, 0},
      {"1900-03-01 06:07:08", 1900, 3, 1, 6, 7, 8},
      {"1970-01-01 00:00:00", 1970, 1, 1, 0, 0, 0},
      {"1999-12-31 23:59:59", 1999, 12, 31, 23, 59, 59},
      {"2000-02-29 12:00:00", 2000, 2, 29, 12, 0, 0},
      {"2024-02-29 13:45:30", 2024, 2, 29, 13, 45, 30},
      {"2026-01-05 09:03:07", 2026, 1, 5, 9, 3, 7},
      {"9999-12-31 23:59:59", 9999, 12, 31, 23, 59, 59},
  };
  for (const Fields& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<DateTime> t = DateTime::parse(c.text);
    // Stops here on a failed parse, because the lines below dereference the optional.
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->toString(), c.text);
    EXPECT_EQ(*t, DateTime::fromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second));
    EXPECT_EQ(t->year(), c.year);
    EXPECT_EQ(t->month(), c.month);
    EXPECT_EQ(t->day(), c.day);
    EXPECT_EQ(t->hour(), c.hour);
    EXPECT_EQ(t->minute(), c.minute);
    EXPECT_EQ(t->second(), c.second);
  }
}

TEST(DateTime, CountsSecondsFromYearOne) {
  EXPECT_EQ(DateTime::minValue().toString(), "0001-01-01 00:00:00");
  // The time of day is left to its defaults, so a result of 0 also shows that those defaults mean
  // midnight.
  EXPECT_EQ(DateTime::fromCivil(1, 1, 1).seconds, 0);
  // 719162 days lie between 0001-01-01 and the Unix epoch.
  EXPECT_EQ(DateTime::fromCivil(1970, 1, 1).seconds, 719162LL * 86400);
}

// Walks every day of the supported range against a calendar counted by hand, so any
// slip in the era arithmetic (leap centuries, month lengths) shows up.
TEST(DateTime, EveryDayFollowsTheCalendar) {
  // The walk starts at noon, so the date must come out right for a time that is not itself a day
  // boundary.
  DateTime t = DateTime::fromCivil(1, 1, 1, 12, 0, 0);
  for (int y = 1; y <= 9999; ++y) {
    // 1900 divides by 100 but not by 400 and gets 28 days in February; 2000 divides by 400 and
    // gets 29.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const std::array<int, 12> lengths = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30,
                                         31};
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= lengths[static_cast<std::size_t>(m - 1)]; ++d) {
        // The fields are compared as integers and text is built only on a mismatch, as the loop
        // runs 3,652,059 times. FAIL returns from the test, so one slip is reported once and not
        // again for each later day.
        if (t.year() != y || t.month() != m || t.day() != d) {
          FAIL() << "expected " << y << "-" << m << "-" << d << ", got " << t.toString();
        }
        t = t.addDays(1);
      }
    }
  }
  // The last step went from 9999-12-31 to the day after. addDays does not clamp, and the getters
  // report year 10000; toString would hide this by writing the last storable second.
  EXPECT_EQ(t.year(), 10000);
  EXPECT_EQ(t.month(), 1);
  EXPECT_EQ(t.day(), 1);
}

TEST(DateTime, RejectsAnythingButTheStoredForm) {
  // Each entry departs from "YYYY-MM-DD HH:MM:SS" or names a date or time that does not exist. The
  // signed entries, "+026" and "-1", have the right width, so a length check or a plain integer
  // conversion would let them through.
  const char* bad[] = {
      "2023-02-29 00:00:00",  // not a leap year
      "1900-02-29 00:00:00",  // century, not a leap year
      "2026-02-30 00:00:00",
      "2026-04-31 00:00:00",
      "2026-13-01 00:00:00",
      "2026-00-10 00:00:00",
      "2026-01-00 00:00:00",
      "0000-01-01 00:00:00",
      "2026-01-05 24:00:00",
      "2026-01-05 10:60:00",
      "2026-01-05 10:00:60",
      "2026-1-05 10:00:00",    // unpadded month
      "2026-01-05 10:00:00 ",  // trailing space
      "2026-01-05T10:00:00",
      "2026/01/05 10:00:00",
      "2026-01-05 10:00",
      "+026-01-05 10:00:00",
      "2026-01-05 1a:00:00",
      "2026-01-05 -1:00:00",
      "",
  };
  for (const char* text : bad) {
    // The quotes in the message make the empty text and the trailing space visible.
    EXPECT_FALSE(DateTime::parse(text).has_value()) << '"' << text << '"';
  }
}

TEST(DateTime, AddingADayCrossesMonthAndYearEnds) {
  // Each pair is a start and the same time of day one calendar day later.
  const std::pair<const char*, const char*> cases[] = {
      {"2025-12-31 18:00:00", "2026-01-01 18:00:00"},
      {"2024-02-28 23:59:59", "2024-02-29 23:59:59"},
      {"2024-02-29 00:00:00", "2024-03-01 00:00:00"},
      {"2023-02-28 10:00:00", "2023-03-01 10:00:00"},
      {"2026-04-30 07:30:00", "2026-05-01 07:30:00"},
  };
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(from);
    const DateTime start = *DateTime::parse(from);
    EXPECT_EQ(start.addHours(24).toString(), to);
    // Days, hours, minutes and seconds must agree on the length of a day: 24 hours, 1440 minutes
    // and 86400 seconds.
    EXPECT_EQ(start.addDays(1), start.addHours(24));
    EXPECT_EQ(start.addMinutes(24 * 60), start.addSeconds(86400));
  }
}

TEST(DateTime, ComparesToTheSecond) {
  const DateTime a = *DateTime::parse("2026-01-05 23:59:59");
  const DateTime b = *DateTime::parse("2026-01-06 00:00:00");
  EXPECT_LT(a, b);
  EXPECT_GT(b, a);
  EXPECT_EQ(a.addSeconds(1), b);
  // A negative step has to borrow through midnight: one second before 00:00:00 on the 6th is
  // 23:59:59 on the 5th.
  EXPECT_EQ(b.addSeconds(-1), a);
  EXPECT_LE(a, *DateTime::parse("2026-01-05 23:59:59"));
  EXPECT_FALSE(a < a);
}

// A clock run off either end of the calendar (year 0, year 10000) must still write a
// text the reader takes back.
TEST(DateTime, TimesPastEitherEndAreWrittenAtThatEnd) {
  // 25 hours back from the first midnight is 23:00 on December 30 of year 0. The count is then
  // negative and not a whole number of days, so the date arithmetic must round down rather than
  // towards zero.
  const DateTime yearZero = DateTime::minValue().addHours(-25);
  const DateTime year10000 = DateTime::maxValue().addSeconds(1);
  EXPECT_EQ(yearZero.year(), 0);
  EXPECT_EQ(year10000.year(), 10000);
  EXPECT_EQ(yearZero.toString(), "0001-01-01 00:00:00");
  EXPECT_EQ(year10000.toString(), "9999-12-31 23:59:59");
  // The two INT64 extremes check that writing the text does not overflow; the 2026 date checks
  // that clamping leaves a time inside the range alone.
  for (const DateTime t : {yearZero, year10000, DateTime{INT64_MIN}, DateTime{INT64_MAX},
                           DateTime::fromCivil(2026, 3, 1, 12)}) {
    const auto back = DateTime::parse(t.toString());
    ASSERT_TRUE(back.has_value()) << t.seconds;
    // The text of an out-of-range time reads back as its clamped value, so toString and clamped()
    // must agree on both ends.
    EXPECT_EQ(*back, t.clamped()) << t.seconds;
  }
  EXPECT_FALSE(DateTime::parse("10000-01-01 00:00:00").has_value());
}

// The device clock stops at the ends however far it is moved, and comes back from there.
TEST(LocalClock, StaysWithinTheStorableDates) {
  LocalClock clock(DateTime::fromCivil(9999, 12, 31, 23, 59, 50));
  // 20 seconds after 23:59:50 would be ten seconds into year 10000, so the clock shows the last
  // second instead.
  clock.setElapsed(20);
  EXPECT_EQ(clock.now(), DateTime::maxValue());
  // Adding this to a time already at the end would overflow a plain 64-bit sum.
  clock.moveBy(INT64_MAX);
  EXPECT_EQ(clock.now(), DateTime::maxValue());
  // The minute comes off the end that was shown: 23:59:59 becomes 23:58:59. Had the clock kept the
  // earlier overshoot, it would still read the maximum here.
  clock.moveBy(-60);
  EXPECT_EQ(clock.now().toString(), "9999-12-31 23:58:59");
  clock.moveBy(INT64_MIN);
  EXPECT_EQ(clock.now(), DateTime::minValue());
  clock.moveBy(-1);
  EXPECT_EQ(clock.now(), DateTime::minValue());
  // One day forward lands exactly on January 2, so neither the huge step back nor the extra second
  // before it was remembered.
  clock.moveBy(86400);
  EXPECT_EQ(clock.now().toString(), "0001-01-02 00:00:00");
}

}  // namespace
}  // namespace bingo::platform
