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
    int streakAfter;
  };
  struct Case {
    const char* name;
    std::vector<Win> wins;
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

TEST(DailyProgress, ARunAtTheThirtyTwoBitTopStaysThereInsteadOfWrapping) {
  Prefs prefs("");
  prefs.setInt(DailyProgress::kStreakKey, 2147483647);
  prefs.setString(DailyProgress::kLastKey, "2026-12-24");
  DailyProgress progress(prefs);
  EXPECT_EQ(progress.recordWin(day("2026-12-25"), 2), 2147483647);
  EXPECT_EQ(prefs.getInt(DailyProgress::kStreakKey), 2147483647);
}

TEST(DailyProgress, RunStandsWhileTheLastWinIsTodayOrYesterday) {
  Prefs prefs("");
  DailyProgress progress(prefs);
  EXPECT_EQ(progress.streakOn(day("2026-12-25")), 0);
  progress.recordWin(day("2026-12-24"), 1);
  progress.recordWin(day("2026-12-25"), 1);
  EXPECT_EQ(progress.streakOn(day("2026-12-25")), 2);
  EXPECT_EQ(progress.streakOn(day("2026-12-26")), 2);
  EXPECT_EQ(progress.streakOn(day("2026-12-27")), 0);
  // The stored run is only replaced by the next win.
  EXPECT_EQ(prefs.getInt(DailyProgress::kStreakKey), 2);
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
  prefs.setInt("daily-2026-12-25", 9);
  EXPECT_EQ(progress.bestStars(day("2026-12-25")), 3);
}

}  // namespace
}  // namespace fark::game
