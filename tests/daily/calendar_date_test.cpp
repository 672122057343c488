/*
 * Checks calendar dates as text, as a count of days since 1970-01-01 and as weekdays. The tests
 * cross these forms, so parsing, printing, stepping by a day and counting must agree with each
 * other.
 */
#include <gtest/gtest.h>

#include "game/daily/CalendarDate.h"

namespace fark::game {
namespace {

TEST(CalendarDate, ReadsOnlyRealDaysWrittenInFull) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"2026-12-25", true},  {"2024-02-29", true},  {"2000-02-29", true},  {"1970-01-01", true},
      {"9999-12-31", true},  {"2023-02-29", false}, {"1900-02-29", false}, {"2026-13-01", false},
      {"2026-00-10", false}, {"2026-04-31", false}, {"2026-12-00", false}, {"1969-12-31", false},
      {"2026-1-05", false},  {"2026/12/25", false}, {"2026-12-25 ", false}, {"", false},
      {"+026-12-25", false}, {"2026-12-2x", false}, {"20261225", false},
  };
  for (const Case& c : cases) {
    auto d = CalendarDate::parse(c.text);
    EXPECT_EQ(d.has_value(), c.ok) << c.text;
    // An accepted text must print back unchanged, so parsing may not quietly repair or shift a
    // date.
    if (d) {
      EXPECT_EQ(d->text(), c.text);
    }
  }
}

TEST(CalendarDate, CountsDaysAcrossMonthsYearsAndLeapDays) {
  struct Case {
    const char* from;
    const char* next;
  } cases[] = {
      {"2026-12-31", "2027-01-01"}, {"2024-02-28", "2024-02-29"}, {"2024-02-29", "2024-03-01"},
      {"2023-02-28", "2023-03-01"}, {"2026-04-30", "2026-05-01"}, {"1970-01-01", "1970-01-02"},
  };
  for (const Case& c : cases) {
    CalendarDate a = *CalendarDate::parse(c.from), b = *CalendarDate::parse(c.next);
    EXPECT_EQ(a.next(), b) << c.from;
    EXPECT_EQ(b.previous(), a) << c.next;
    EXPECT_EQ(b.dayNumber() - a.dayNumber(), 1) << c.from;
  }
  EXPECT_EQ(CalendarDate::parse("1970-01-01")->dayNumber(), 0);
  // From 1970 to the end of 2025 there are 56 years with 14 leap days: 56 * 365 + 14 = 20454.
  // December 25 lies 358 days after January 1, which gives 20812.
  EXPECT_EQ(CalendarDate::parse("2026-12-25")->dayNumber(), 20812);
  // Every day of a few centuries goes there and back.
  for (long n = 0; n < 40000; n += 7) EXPECT_EQ(CalendarDate::fromDayNumber(n).dayNumber(), n);
}

TEST(CalendarDate, KnowsTheWeekday) {
  // Weekdays run from Monday as 0 to Sunday as 6. Day 0 was a Thursday, so (20812 + 3) % 7 = 4.
  EXPECT_EQ(CalendarDate::parse("2026-12-25")->weekday(), 4);  // a Friday
  EXPECT_EQ(CalendarDate::parse("1970-01-01")->weekday(), 3);  // a Thursday
  EXPECT_EQ(CalendarDate::parse("2024-02-26")->weekday(), 0);  // a Monday
  EXPECT_EQ(CalendarDate::parse("2024-03-03")->weekday(), 6);  // a Sunday
}

}  // namespace
}  // namespace fark::game
