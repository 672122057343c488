/*
 * Reads and writes the daily results kept in the preferences, comparing dates by day number. The
 * three-argument recordWin handles wins of other days and a stored last day beyond today itself,
 * then hands the rest to the two-argument one. That one writes the streak and its last day
 * together, since streakOn judges the count by that day.
 */
#include "game/daily/DailyProgress.h"

#include <algorithm>

#include "platform/Prefs.h"

namespace fark::game {

std::string DailyProgress::starsKey(const CalendarDate& date) { return kStarsKeyPrefix + date.text(); }

int DailyProgress::bestStars(const CalendarDate& date) const {
  // A stored 7 reads as 3 and a stored -1 as 0.
  return std::clamp(prefs_.getInt(starsKey(date)), 0, 3);
}

std::optional<CalendarDate> DailyProgress::lastWon() const { return CalendarDate::parse(prefs_.getString(kLastKey)); }

int DailyProgress::streakOn(const CalendarDate& today) const {
  std::optional<CalendarDate> last = lastWon();
  if (!last) return 0;
  long gap = today.dayNumber() - last->dayNumber();
  if (gap < 0 || gap > 1) return 0;
  return std::max(prefs_.getInt(kStreakKey), 0);
}

int DailyProgress::recordWin(const CalendarDate& date, int stars) {
  const std::string key = starsKey(date);
  if (prefs_.getInt(key) < stars) prefs_.setInt(key, stars);

  int streak = std::max(prefs_.getInt(kStreakKey), 0);
  std::optional<CalendarDate> last = lastWon();
  // Without a readable last day the gap counts as 2, so the run starts at 1 as after a missed day.
  long gap = last ? date.dayNumber() - last->dayNumber() : 2;
  if (gap < 0) return streak;
  if (gap == 0 && streak > 0) return streak;
  // With day 10 won last and a run of 4, a win on day 11 gives 5 and one on day 12 gives 1. A
  // stored run of 0 also becomes 1, even on the same day.
  streak = gap == 1 && streak > 0 ? Prefs::saturatingAdd(streak, 1) : 1;
  prefs_.setInt(kStreakKey, streak);
  prefs_.setString(kLastKey, date.text());
  return streak;
}

void DailyProgress::notePlayed(const CalendarDate& date) {
  std::optional<CalendarDate> first = CalendarDate::parse(prefs_.getString(kFirstKey));
  if (!first || date.dayNumber() < first->dayNumber()) prefs_.setString(kFirstKey, date.text());
}

std::optional<CalendarDate> DailyProgress::firstPlayedBy(const CalendarDate& today) const {
  std::optional<CalendarDate> first;
  auto consider = [&](std::optional<CalendarDate> d) {
    // A day after today (a clock once set forward) is no day played.
    if (d && d->dayNumber() <= today.dayNumber() && (!first || d->dayNumber() < first->dayNumber())) first = d;
  };
  consider(CalendarDate::parse(prefs_.getString(kFirstKey)));
  consider(lastWon());
  const std::string prefix = kStarsKeyPrefix;
  // The prefix's hyphen keeps dailyStreak, dailyLast and dailyFirst out of this scan.
  for (const auto& [key, value] : prefs_.values())
    if (key.compare(0, prefix.size(), prefix) == 0 && prefs_.getInt(key) > 0)
      consider(CalendarDate::parse(std::string_view(key).substr(prefix.size())));
  return first;
}

std::optional<CalendarDate> DailyProgress::lastWonBy(const CalendarDate& today) const {
  std::optional<CalendarDate> last = lastWon();
  if (last && last->dayNumber() > today.dayNumber()) return std::nullopt;
  return last;
}

int DailyProgress::recordWin(const CalendarDate& date, int stars, const CalendarDate& today) {
  if (date.dayNumber() != today.dayNumber()) {
    const std::string key = starsKey(date);
    if (prefs_.getInt(key) < stars) prefs_.setInt(key, stars);
    return streakOn(today);
  }
  // Tested before handing over, because the two-argument form would see a negative gap and leave
  // the run unchanged.
  if (lastWon() && !lastWonBy(today)) {
    // A last day after today is no day: today's win starts the run again.
    const std::string key = starsKey(date);
    if (prefs_.getInt(key) < stars) prefs_.setInt(key, stars);
    prefs_.setInt(kStreakKey, 1);
    prefs_.setString(kLastKey, date.text());
    return 1;
  }
  return recordWin(date, stars);
}

}  // namespace fark::game
