// A day of the calendar, as the daily puzzle names it: "YYYY-MM-DD" in the player's local time.
// The puzzle of a day depends on nothing else, so every player sees the same one that day.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace fark::game {

struct CalendarDate {
  int year = 1970, month = 1, day = 1;

  // Strictly "YYYY-MM-DD" naming a real day (2024-02-29 yes, 2023-02-29 no), years 1970 to 9999.
  static std::optional<CalendarDate> parse(std::string_view text);
  // Today on the local clock.
  static CalendarDate today();
  static CalendarDate fromDayNumber(long days);

  std::string text() const;  // "2026-12-25"
  // Days since 1970-01-01.
  long dayNumber() const;
  CalendarDate next() const { return fromDayNumber(dayNumber() + 1); }
  CalendarDate previous() const { return fromDayNumber(dayNumber() - 1); }
  // 0 for Monday to 6 for Sunday.
  int weekday() const;

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

}  // namespace fark::game
