// What the player has done with the daily puzzles, in its own stored keys, apart from the
// hundred levels: the best stars of each day's puzzle, the run of consecutive days won and the
// last day won.
#pragma once
#include <optional>
#include <string>

#include "game/daily/CalendarDate.h"

namespace fark {
class Prefs;
}

namespace fark::game {

class DailyProgress {
 public:
  static constexpr const char* kStarsKeyPrefix = "daily-";  // + "YYYY-MM-DD": best stars that day
  static constexpr const char* kStreakKey = "dailyStreak";  // consecutive days won, up to dailyLast
  static constexpr const char* kLastKey = "dailyLast";      // "YYYY-MM-DD" of the last day won
  static constexpr const char* kFirstKey = "dailyFirst";    // "YYYY-MM-DD": earliest day played

  explicit DailyProgress(Prefs& prefs) : prefs_(prefs) {}

  static std::string starsKey(const CalendarDate& date);
  int bestStars(const CalendarDate& date) const;
  // The run as it stands on `today`: the stored one while its last day is today or yesterday,
  // else 0, because a missed day has broken it.
  int streakOn(const CalendarDate& today) const;
  std::optional<CalendarDate> lastWon() const;

  // A win of the puzzle of `date` with `stars`. Best stars only rise. A first win of the day
  // after the last one won lengthens the run; after a gap (or with nothing usable stored) it
  // starts again at 1. A win of a day before the last one won (the clock was set back) keeps
  // its stars but leaves the run alone. Returns the run after the win.
  int recordWin(const CalendarDate& date, int stars);
  // The same, knowing which day it is: only a win of today's puzzle touches the run (a past
  // day's win keeps its stars only), and a last day won after today (a clock that was set
  // forward, a damaged file) counts as no day, so the run starts afresh instead of freezing.
  int recordWin(const CalendarDate& date, int stars, const CalendarDate& today);
  // A daily puzzle of `date` was started: the earliest day played is kept for the calendar.
  void notePlayed(const CalendarDate& date);
  // The earliest day the player played or won a daily, by `today`: the stored first day, or
  // for progress kept before it was stored the earliest day with stars or the last day won;
  // none if there is nothing.
  std::optional<CalendarDate> firstPlayedBy(const CalendarDate& today) const;

  // The last day won, unless it lies after `today`.
  std::optional<CalendarDate> lastWonBy(const CalendarDate& today) const;

 private:
  Prefs& prefs_;
};

}  // namespace fark::game
