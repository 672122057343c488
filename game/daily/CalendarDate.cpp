/*
 * Converts dates to and from text and day counts, with 1970-01-01 as day 0. parse() accepts real
 * days only, and weekday() works from the day count.
 */
#include "game/daily/CalendarDate.h"

#include <cstdio>
#include <ctime>

namespace fark::game {

namespace {

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysIn(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Signs and spaces fail. Callers pass at most four characters, so the sum cannot overflow an int.
bool digits(std::string_view s, int& out) {
  out = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return !s.empty();
}

}  // namespace

std::optional<CalendarDate> CalendarDate::parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  CalendarDate d;
  if (!digits(text.substr(0, 4), d.year) || !digits(text.substr(5, 2), d.month) || !digits(text.substr(8, 2), d.day))
    return std::nullopt;
  // The month is checked before daysIn() uses it as a table index; month 13 would read past the
  // end.
  if (d.year < 1970 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysIn(d.year, d.month)) return std::nullopt;
  return d;
}

CalendarDate CalendarDate::today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Howard Hinnant's days-from-civil and its inverse: exact for every Gregorian day.
long CalendarDate::dayNumber() const {
  // January and February belong to the previous year here, which puts the leap day last.
  const long y = year - (month <= 2 ? 1 : 0);
  const long era = y / 400;
  const long yoe = y - era * 400;
  // Days since 1 March: 2024-02-29 gives (153 * 11 + 2) / 5 + 28 = 365.
  const long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CalendarDate CalendarDate::fromDayNumber(long days) {
  days += 719468;
  // Division truncates towards zero, so negative counts are shifted to round down: -1 gives era
  // -1, not 0.
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long doe = days - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0, so 10 and 11 become January and February of the following year.
  const long mp = (5 * doy + 2) / 153;
  CalendarDate d;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
  return d;
}

int CalendarDate::weekday() const {
  // 1970-01-01 was a Thursday.
  long w = (dayNumber() + 3) % 7;
  // The remainder keeps the sign: day -4 gives -1, which becomes 6, a Sunday.
  return static_cast<int>(w < 0 ? w + 7 : w);
}

std::string CalendarDate::text() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  return buf;
}

}  // namespace fark::game
