// The daily puzzle's state on the menu's Daily button: new or done with its stars, the run of
// days, and once done the wait for the next one.
#include <gtest/gtest.h>

#include "game/daily/DailyPuzzle.h"
#include "game/menu/DailyButtonState.h"
#include "platform/ui/Text.h"
#include "tests/menu/MenuFixture.h"

namespace fark::game {
namespace {

using menutest::Menu;
using menutest::Stored;

struct DailyHabit : ::testing::Test {
  void SetUp() override { DailyPuzzle::setToday(CalendarDate::parse("2027-01-02")); }
  void TearDown() override { DailyPuzzle::setToday(std::nullopt); }
  static std::string status(Menu& m) { return m.object("DailyStatus").require<Text>().text(); }
};

TEST_F(DailyHabit, TheButtonSaysNewOrDoneWithTheRunAndTheWait) {
  FARK_NEED_ASSETS();
  struct Case {
    const char* what;
    Stored stored;
    std::string says;
  } cases[] = {
      {"never played", {}, "New today!"},
      {"won yesterday: the run stands, today is new", {{"dailyLast", std::string("2027-01-01")}, {"dailyStreak", 4}},
       "New today!  \u00b7  4 days in a row"},
      {"a gap broke the run", {{"dailyLast", std::string("2026-12-30")}, {"dailyStreak", 7}}, "New today!"},
      {"a last day in the future is no run", {{"dailyLast", std::string("2030-06-01")}, {"dailyStreak", 3}},
       "New today!"},
  };
  for (const Case& c : cases) {
    Menu m(c.stored);
    m.te.step();
    EXPECT_EQ(status(m), c.says) << c.what;
  }
  // Done today: its stars, the run, and the hours and minutes until the next puzzle.
  Menu done({{"dailyLast", std::string("2027-01-02")}, {"dailyStreak", 5}, {"daily-2027-01-02", 2}});
  done.te.step();
  const std::string s = status(done);
  EXPECT_EQ(s.rfind("\u2605\u2605\u2606  \u00b7  5 days in a row  \u00b7  next in ", 0), 0u) << s;
  EXPECT_EQ(s.size(), std::string("\u2605\u2605\u2606  \u00b7  5 days in a row  \u00b7  next in 00:00").size()) << s;
}

TEST(DailyButtonStateText, WritesTheWaitInHoursAndMinutesInTheLanguageAsked) {
  EXPECT_EQ(DailyButtonState::text("English", 3, 0, 3 * 3600 + 7 * 60 + 59), "\u2605\u2605\u2605  \u00b7  next in 03:07");
  EXPECT_EQ(DailyButtonState::text("German", 0, 2, 100), "Heute neu!  \u00b7  2 Tage in Folge");
  long s = DailyButtonState::secondsToMidnight();
  EXPECT_GT(s, 0);
  EXPECT_LE(s, 24 * 3600);
}

}  // namespace
}  // namespace fark::game
