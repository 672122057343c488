// The daily level as the game makes it, judged by the level generator's own checker.
#include <gtest/gtest.h>

#include <cstring>

#include "Record.h"
#include "Verify.h"
#include "game/daily/DailyLevel.h"

namespace fark::game {
namespace {

CalendarDate day(const char* text) { return *CalendarDate::parse(text); }

// A picture drawn denser than its units says so to the checker, where the generator's pictures
// carry their density; where they do not, every picture is one pixel a unit.
template <class Picture>
auto setDensity(Picture& p, double pixelsPerUnit, int) -> decltype(p.setPixelsPerUnit(pixelsPerUnit), void()) {
  p.setPixelsPerUnit(pixelsPerUnit);
}
template <class Picture>
void setDensity(Picture&, double pixelsPerUnit, long) {
  EXPECT_EQ(pixelsPerUnit, 1.0) << "a dense picture for a checker that knows only one pixel a unit";
}

// The game's RGBA pixels back in the generator's own picture type.
forge::Image toForge(const ImageData& img) {
  forge::Image out(img.width, img.height, false);
  setDensity(out, static_cast<double>(img.width) / kRecordWidth, 0);
  for (int y = 0; y < img.height; ++y) {
    std::uint32_t* row = out.row(y);
    for (int x = 0; x < img.width; ++x) {
      const std::uint8_t* p = &img.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                                           static_cast<std::size_t>(x)) * 4];
      row[x] = 0xFF000000u | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]);
    }
  }
  out.markDirty();
  return out;
}

TEST(DailyLevel, OneDateGivesTheSameBytesEveryTime) {
  const CalendarDate d = day("2026-12-25");
  DailyLevel a = makeDailyLevel(d), b = makeDailyLevel(d);
  ASSERT_TRUE(a.ok()) << a.problems.front();
  ASSERT_TRUE(b.ok());
  EXPECT_EQ(a.record, b.record);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(a.pictures[i]->width, b.pictures[i]->width);
    EXPECT_TRUE(a.pictures[i]->pixels == b.pictures[i]->pixels) << "picture " << i + 1;
  }
  EXPECT_FALSE(a.pictures[0]->pixels == a.pictures[1]->pixels);
}

TEST(DailyLevel, PassesTheCheckerOnEveryWeekdayAndGetsHarderFromMondayToSunday) {
  // One week, Monday 2026-12-21 to Sunday 2026-12-27: each weekday has its own difficulty, each
  // above the day before.
  ASSERT_EQ(day("2026-12-21").weekday(), day("2026-12-28").weekday());
  int dayBefore = 0;
  for (long n = day("2026-12-21").dayNumber(); n < day("2026-12-28").dayNumber(); ++n) {
    const CalendarDate d = CalendarDate::fromDayNumber(n);
    DailyLevel level = makeDailyLevel(d);
    ASSERT_TRUE(level.ok()) << d.text() << ": " << level.problems.front();
    EXPECT_GT(level.difficultyLevel, dayBefore) << d.text() << " is no harder than the day before";
    EXPECT_GE(level.difficultyLevel, 1) << d.text() << ": on the hundred levels' curve";
    EXPECT_LE(level.difficultyLevel, 100) << d.text() << ": on the hundred levels' curve";
    dayBefore = level.difficultyLevel;
    std::array<double, forge::kRecordNumbers> numbers{};
    std::string err;
    ASSERT_TRUE(forge::parseRecord(level.record, numbers, &err)) << d.text() << ": " << err;
    const int w = level.pictures[0]->width, h = level.pictures[0]->height;
    EXPECT_EQ(w * kRecordHeight, h * kRecordWidth) << d.text();
    std::array<forge::Area, forge::kDiffs> areas = forge::areasOf(numbers, kRecordWidth, kRecordHeight);
    for (const forge::Area& a : areas) {
      EXPECT_GE(a.w, 100) << d.text() << ": big enough to tap";
      EXPECT_GE(a.h, 100) << d.text() << ": big enough to tap";
    }
    const forge::Image a = toForge(*level.pictures[0]), b = toForge(*level.pictures[1]);
    auto problems = forge::verifyLevelPictures(a, b, areas);
    EXPECT_TRUE(problems.empty()) << d.text() << ": " << problems.front();
    // Fair on a phone: every difference plain at the size the screen shows it, and no hole of
    // pure black in the drawing (the edits' own facts are the generator's, judged in its tests).
    problems = forge::verifyLevelFairness(a, b, areas, {});
    for (const std::string& p : forge::blackPatchProblems(a, b)) problems.push_back(p);
    EXPECT_TRUE(problems.empty()) << d.text() << ": " << problems.front();
  }
}

TEST(DailyLevel, TheWeekStartsOverOnMonday) {
  // After the hardest puzzle of a week, the easiest of the next.
  const DailyLevel sunday = makeDailyLevel(day("2027-01-03")), monday = makeDailyLevel(day("2027-01-04"));
  ASSERT_TRUE(sunday.ok());
  ASSERT_TRUE(monday.ok());
  EXPECT_LT(monday.difficultyLevel, sunday.difficultyLevel);
}

TEST(DailyLevel, TwoDatesDiffer) {
  DailyLevel a = makeDailyLevel(day("2026-12-25")), b = makeDailyLevel(day("2026-12-26"));
  ASSERT_TRUE(a.ok());
  ASSERT_TRUE(b.ok());
  EXPECT_NE(a.record, b.record);
  EXPECT_FALSE(a.pictures[0]->pixels == b.pictures[0]->pixels);
  EXPECT_NE(dailySeed(day("2026-12-25")), dailySeed(day("2027-12-25")));
}

}  // namespace
}  // namespace fark::game
