/*
 * Feeds wins to DailyProgress in chosen orders and checks the run of days and the best stars, both
 * as its methods report them and as they land in the preferences. A win goes in through recordWin,
 * which returns the run; streakOn and bestStars read back for a given day. Every test, and every
 * case of a table, has its own Prefs, so a run grows only from the wins and stored values given
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/daily/DailyProgress.h"
#include "platform/Prefs.h"

namespace fark::game {
namespace {

CalendarDate day(const char* text) { return *CalendarDate::parse(text); }

TEST(DailyProgress, StreakCountsConsecutiveWonDaysAndRestartsAfterAGap) {
  struct Win {
    const char* date;
    // What recordWin returns straight after this win, so each step of the run is checked and not
    // just its end.
    int streakAfter;
  };
  struct Case {
    const char* name;
    std::vector<Win> wins;
    // The latest day won, not the last one entered: after 24, 25 and then 10 December it is still
    // the 25th.
    const char* lastAfter;
  } cases[] = {
      {"three days in a row", {{"2026-12-23", 1}, {"2026-12-24", 2}, {"2026-12-25", 3}}, "2026-12-25"},
      {"across a year end", {{"2026-12-31", 1}, {"2027-01-01", 2}}, "2027-01-01"},
      {"a missed day starts again", {{"2026-12-20", 1}, {"2026-12-21", 2}, {"2026-12-23", 1}, {"2026-12-24", 2}},
       "2026-12-24"},
      {"the same day twice counts once", {{"2026-12-24", 1}, {"2026-12-25", 2}, {"2026-12-25", 2}}, "2026-12-25"},
      {"an earlier day won later leaves the run", {{"2026-12-24", 1}, {"2026-12-25", 2}, {"2026-12-10", 2}},
       "2026-12-25"},
      {"across a leap day", {{"2024-02-28", 1}, {"2024-02-29", 2}, {"2024-03-01", 3}}, "2024-03-01"},
  };
  for (const Case& c : cases) {
    Prefs prefs("");
    DailyProgress progress(prefs);
    for (const Win& w : c.wins) EXPECT_EQ(progress.recordWin(day(w.date), 2), w.streakAfter) << c.name << " " << w.date;
    EXPECT_EQ(prefs.getInt(DailyProgress::kStreakKey), c.wins.back().streakAfter) << c.name;
    EXPECT_EQ(prefs.getString(DailyProgress::kLastKey), c.lastAfter) << c.name;
  }
}

TEST(DailyProgress, RunStandsWhileTheLastWinIsTodayOrYesterday) {
  Prefs prefs("");
  DailyProgress progress(prefs);
  EXPECT_EQ(progress.streakOn(day("2026-12-25")), 0);
  progress.recordWin(day("2026-12-24"), 1);
  progress.recordWin(day("2026-12-25"), 1);
  EXPECT_EQ(progress.streakOn(day("2026-12-25")), 2);
  // A win on the 25th keeps the run through the 26th, when it can still be extended; by the 27th a
  // day has been missed.
  EXPECT_EQ(progress.streakOn(day("2026-12-26")), 2);
  EXPECT_EQ(progress.streakOn(day("2026-12-27")), 0);
  // The stored run is only replaced by the next win.
  EXPECT_EQ(prefs.getInt(DailyProgress::kStreakKey), 2);
  // The 28th does not follow the stored 25th, so the run goes from 2 to 1 and not to 3.
  EXPECT_EQ(progress.recordWin(day("2026-12-28"), 1), 1);
}

TEST(DailyProgress, BestStarsOnlyRiseAndTouchNoOtherKey) {
  Prefs prefs("");
  DailyProgress progress(prefs);
  const CalendarDate d = day("2026-12-25");
  progress.recordWin(d, 2);
  progress.recordWin(d, 1);
  EXPECT_EQ(prefs.getInt("daily-2026-12-25"), 2);
  progress.recordWin(d, 3);
  EXPECT_EQ(progress.bestStars(d), 3);
  EXPECT_EQ(progress.bestStars(day("2026-12-24")), 0);
  std::vector<std::string> keys;
  for (auto& [k, v] : prefs.values()) keys.push_back(k);
  // Three wins on one day share a single key, and asking for the 24th's stars has added none.
  EXPECT_EQ(keys, (std::vector<std::string>{"daily-2026-12-25", "dailyLast", "dailyStreak"}));
}

TEST(DailyProgress, DamagedValuesStartTheRunAfresh) {
  Prefs prefs("");
  prefs.setString(DailyProgress::kLastKey, "yesterday");
  prefs.setInt(DailyProgress::kStreakKey, -4);
  DailyProgress progress(prefs);
  EXPECT_EQ(progress.streakOn(day("2026-12-25")), 0);
  EXPECT_EQ(progress.recordWin(day("2026-12-25"), 3), 1);
  EXPECT_EQ(prefs.getString(DailyProgress::kLastKey), "2026-12-25");
  // Stars stored above 3 read back as 3.
  prefs.setInt("daily-2026-12-25", 9);
  EXPECT_EQ(progress.bestStars(day("2026-12-25")), 3);
}

// Wins as the game records them, knowing today: only today's win moves the run, and a last
// day won in the future is no day at all.
TEST(DailyProgress, OnlyTodaysWinMovesTheRunAndAFutureLastDayCountsAsNone) {
  struct Win {
    const char* date;
    const char* today;
    int streakAfter;
  };
  struct Case {
    const char* name;
    const char* storedLast;  // "" for none
    int storedStreak;
    // Entered in order. With 4 stored for 28 December, a win for the 30th entered on 2 January
    // returns 0: the run has lapsed, and the older day neither revives it nor becomes the last
    // day.
    std::vector<Win> wins;
    const char* lastAfter;
  } cases[] = {
      {"two days in a row", "", 0, {{"2027-01-01", "2027-01-01", 1}, {"2027-01-02", "2027-01-02", 2}}, "2027-01-02"},
      {"a gap breaks it", "", 0, {{"2027-01-01", "2027-01-01", 1}, {"2027-01-03", "2027-01-03", 1}}, "2027-01-03"},
      {"a past day's win leaves it", "", 0,
       {{"2027-01-01", "2027-01-01", 1}, {"2027-01-02", "2027-01-02", 2}, {"2026-12-20", "2027-01-02", 2}},
       "2027-01-02"},
      {"a past day after a gap does not mend it", "2026-12-28", 4, {{"2026-12-30", "2027-01-02", 0}}, "2026-12-28"},
      {"a future last day is none", "2030-06-01", 1,
       {{"2027-01-02", "2027-01-02", 1}, {"2027-01-03", "2027-01-03", 2}, {"2027-01-04", "2027-01-04", 3}},
       "2027-01-04"},
  };
  for (const Case& c : cases) {
    Prefs prefs("");
    // An empty storedLast writes nothing, which leaves the key absent rather than set to an empty
    // text.
    if (*c.storedLast) prefs.setString(DailyProgress::kLastKey, c.storedLast);
    prefs.setInt(DailyProgress::kStreakKey, c.storedStreak);
    DailyProgress progress(prefs);
    for (const Win& w : c.wins)
      EXPECT_EQ(progress.recordWin(day(w.date), 2, day(w.today)), w.streakAfter) << c.name << " " << w.date;
    EXPECT_EQ(prefs.getString(DailyProgress::kLastKey), c.lastAfter) << c.name;
    // Stars are kept for each day won, whether or not that win moved the run.
    for (const Win& w : c.wins) EXPECT_EQ(progress.bestStars(day(w.date)), 2) << c.name << " " << w.date;
  }
}

}  // namespace
}  // namespace fark::game
