// The daily puzzle played in the real scenes: chosen on the menu, made under the loading bar,
// won or lost with the level scene's own menus, and kept apart from the hundred levels.
#include <gtest/gtest.h>

#include <map>

#include "game/daily/DailyPuzzle.h"
#include "game/level/LevelRecord.h"
#include "game/menu/DailyCalendar.h"
#include "platform/LocalForms.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Notice.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using game::CalendarDate;
using game::DailyPuzzle;
using test::GameHarness;
using test::Side;

const CalendarDate kDay = *CalendarDate::parse("2026-12-25");

class DailyPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_REAL_ASSETS();
    DailyPuzzle::setToday(kDay);
  }
  void TearDown() override {
    DailyPuzzle::setToday(std::nullopt);
    DailyPuzzle::clearChoice();
  }

  // The menu as a player meets it, then today's puzzle from its button.
  void openDaily(GameHarness& g) {
    g.te->loadScene(3);
    g.te->loadScene(1);
    g.te.stepSeconds(3.5);  // the main buttons slide in
    g.tapObject("DailyButton");
    // The level is made before its scene opens, which takes a varying number of steps. The loop
    // stops as soon as scene 2 exists and gives up after 600 steps, so a level that never opens
    // fails the test instead of hanging it.
    for (int i = 0; i < 600 && !g.te->sceneByIndex(2); ++i) g.te.step();
    ASSERT_NE(g.te->sceneByIndex(2), nullptr) << "the level scene opened";
    g.te.stepSeconds(2);
  }

  // The menu as a player meets it, then the calendar beside the Daily button.
  void openCalendar(GameHarness& g) {
    g.te->loadScene(3);
    g.te->loadScene(1);
    g.te.stepSeconds(3.5);  // the main buttons slide in
    g.tapObject("CalendarButton");
    g.te.step();
  }

  // Copies the saved values a daily game must leave alone: everything but the keys that begin with
  // "daily" and the two named here. Comparing a copy from before with one from after catches a
  // changed, added or removed key.
  static std::map<std::string, Prefs::Value> levelKeys(Prefs& prefs) {
    std::map<std::string, Prefs::Value> out;
    for (auto& [k, v] : prefs.values())
      if (k.rfind("daily", 0) != 0 && k != "aciksahne" && k != "0passed") out[k] = v;
    return out;
  }
};

TEST_F(DailyPlay, PlaysTheDaysLevelUnderItsDateWithoutTheTutorial) {
  GameHarness g;
  g.te->prefs().setInt("activeLevel", 1);  // the tutorial's level, last played
  openDaily(g);
  EXPECT_EQ(g.text("LevelNumber"), "Dec 25");
  auto& upper = g.pictureParent(Side::Upper).child(0).require<SpriteRenderer>();
  ASSERT_TRUE(upper.sprite);
  EXPECT_EQ(upper.sprite->path, "Daily/2026-12-25/1");
  EXPECT_FALSE(g.obj("Tutorial").activeInHierarchy());
  auto days = test::eventsWith(g.trace, "daily", "action", "start");
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0]["date"], "2026-12-25");
  // The areas stand where the day's record puts them.
  auto level = DailyPuzzle::level(kDay);
  ASSERT_TRUE(level && level->ok());
  auto first = game::LevelRecord::split(level->record);
  EXPECT_FLOAT_EQ(g.area(Side::Lower, 1).localPosition().x, std::stof(first[0]));
  EXPECT_FLOAT_EQ(g.area(Side::Lower, 1).size().y, std::stof(first[3]));
}

TEST_F(DailyPlay, AWinIsKeptUnderTheDayAndLeavesTheHundredLevelsAlone) {
  GameHarness g;
  g.te->prefs().setInt("activeLevel", 7);
  g.te->prefs().setInt("lastLevel", 18);
  g.te->prefs().setInt("7", 1);
  g.te->prefs().setInt("oynanan_Bolum", 4);
  openDaily(g);
  auto before = levelKeys(g.te->prefs());
  g.findAll();
  g.te.stepSeconds(3);
  ASSERT_TRUE(game::MenuAnimations::instance->isDown(g.obj("Winmenu")));
  Prefs& prefs = g.te->prefs();
  EXPECT_EQ(prefs.getInt("daily-2026-12-25"), 3);
  EXPECT_EQ(prefs.getInt("dailyStreak"), 1);
  EXPECT_EQ(prefs.getString("dailyLast"), "2026-12-25");
  EXPECT_EQ(levelKeys(prefs), before) << "no level key, counter or menu place changed";
  EXPECT_TRUE(g.analytics->named("level_complete").empty());
  EXPECT_TRUE(g.analytics->named("level_start").empty());
  EXPECT_EQ(g.review->requests, 0);
  auto won = test::eventsWith(g.trace, "daily", "action", "won");
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(won[0]["stars"], 3);
  EXPECT_EQ(won[0]["streak"], 1);

  // Restarting plays the same day again; the next level is the menu.
  g.tapObject("WinRestartButton");
  g.te.stepSeconds(1);
  EXPECT_EQ(g.text("SpotText"), "0/5");
  EXPECT_EQ(g.text("LevelNumber"), "Dec 25");
  EXPECT_EQ(levelKeys(prefs), before);
  g.findAll();
  g.te.stepSeconds(3);
  EXPECT_EQ(prefs.getInt("dailyStreak"), 1) << "one day counts once";
  g.tapObject("WinNextButton");
  g.te.stepSeconds(2);
  EXPECT_NE(g.te->sceneByIndex(1), nullptr);
  EXPECT_EQ(g.te->sceneByIndex(2), nullptr);
  EXPECT_FALSE(DailyPuzzle::chosen()) << "the level scene plays the hundred levels again";
  EXPECT_EQ(prefs.getInt("activeLevel"), 7);
}

// The month calendar beside the Daily button shows the stars won on each day, and a past day
// tapped there is played and its stars kept, while the run of days stays as it was: only
// today's win moves it.
TEST_F(DailyPlay, TheCalendarShowsTheStarsWonAndPlaysAPastDayWithoutMovingTheRun) {
  GameHarness g;
  Prefs& prefs = g.te->prefs();
  prefs.setString("dailyLast", "2026-12-24");
  prefs.setInt("dailyStreak", 4);
  prefs.setInt("daily-2026-12-24", 2);
  prefs.setInt("daily-2026-12-03", 1);
  openCalendar(g);
  ASSERT_TRUE(g.obj("CalendarPanel").activeInHierarchy());
  EXPECT_EQ(g.text("CalendarTitle"), "December 2026");
  // December 2026 begins on a Tuesday and an English week on Sunday: the 1st stands in the
  // third cell of the first week.
  auto cell = [](int day) { return "CalendarDay" + std::to_string(day + 2); };
  struct Shown {
    int day;
    const char* stars;
  } shown[] = {{24, "\u2605\u2605\u2606"}, {3, "\u2605\u2606\u2606"}, {23, " "}, {25, " "}};
  for (auto c : shown) {
    GameObject& o = g.obj(cell(c.day));
    EXPECT_EQ(o.findChild("Number")->require<Text>().text(), std::to_string(c.day)) << c.day;
    EXPECT_EQ(o.findChild("Stars")->require<Text>().text(), c.stars) << c.day;
    EXPECT_EQ(o.findChild("TodayMark")->activeSelf(), c.day == 25) << c.day;
  }
  EXPECT_FALSE(g.obj(cell(26)).require<Button>().interactable) << "tomorrow cannot be played yet";
  EXPECT_FALSE(g.obj("CalendarNextButton").require<Button>().interactable) << "no month after this one";
  EXPECT_FALSE(g.obj("CalendarPrevButton").require<Button>().interactable) << "nothing played before December";

  g.tapObject(cell(20));
  for (int i = 0; i < 600 && !g.te->sceneByIndex(2); ++i) g.te.step();
  ASSERT_NE(g.te->sceneByIndex(2), nullptr) << "the level scene opened";
  g.te.stepSeconds(2);
  EXPECT_EQ(g.text("LevelNumber"), "Dec 20");
  g.findAll();
  g.te.stepSeconds(3);
  ASSERT_TRUE(game::MenuAnimations::instance->isDown(g.obj("Winmenu")));
  EXPECT_EQ(prefs.getInt("daily-2026-12-20"), 3);
  EXPECT_EQ(prefs.getInt("dailyStreak"), 4) << "a past day's win leaves the run alone";
  EXPECT_EQ(prefs.getString("dailyLast"), "2026-12-24");
  EXPECT_EQ(prefs.getString("dailyFirst"), "2026-12-20") << "the earliest day played is kept";
}

// The calendar goes back to the first month played and no further, and never past this month.
TEST_F(DailyPlay, TheCalendarsArrowsStopAtTheFirstMonthPlayedAndAtThisMonth) {
  GameHarness g;
  g.te->prefs().setInt("daily-2026-10-30", 3);
  openCalendar(g);
  const char* months[] = {"December 2026", "November 2026", "October 2026", "October 2026"};
  for (const char* m : months) {
    EXPECT_EQ(g.text("CalendarTitle"), m);
    g.obj("CalendarPrevButton").require<Button>().click();
  }
  EXPECT_EQ(g.obj("CalendarDay34").findChild("Stars")->require<Text>().text(), "\u2605\u2605\u2605")
      << "October 2026 begins on a Thursday, the fifth day of an English week: the 30th is the 34th cell";
  for (int i = 0; i < 4; ++i) g.obj("CalendarNextButton").require<Button>().click();
  EXPECT_EQ(g.text("CalendarTitle"), "December 2026");
  g.tapObject("CalendarCloseButton");
  g.te.step();
  EXPECT_FALSE(g.obj("CalendarPanel").activeInHierarchy());
}

// A week starts where the language's region starts it: Sunday in English as the US has it,
// Monday in German, Saturday in Arabic as Egypt has it. The browser build falls back to the
// same days where it has no week data. 1 January 2027 is a Friday.
struct WeekStart {
  const char* language;
  int first;         // 0 Monday to 6 Sunday
  int januaryFirst;  // the column (0 to 6) the 1st of January 2027 stands in
};
const WeekStart kWeekStarts[] = {
    {"English", 6, 5},  {"Turkish", 0, 4},  {"German", 0, 4},   {"French", 0, 4},
    {"Spanish", 0, 4},  {"Portuguese", 6, 5}, {"Italian", 0, 4}, {"Russian", 0, 4},
    {"Japanese", 6, 5}, {"Korean", 6, 5},   {"ChineseSimplified", 0, 4}, {"ChineseTraditional", 6, 5},
    {"Arabic", 5, 6}};

TEST(CalendarWeek, StartsOnTheDayEachLanguagesRegionStartsIt) {
  for (const WeekStart& c : kWeekStarts) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(firstDayOfWeek(c.language), c.first);
    const int first = firstDayOfWeek(c.language);
    using game::DailyCalendar;
    EXPECT_EQ(DailyCalendar::dayOfCell(2027, 1, c.januaryFirst, first), (CalendarDate{2027, 1, 1}));
    for (int i = 0; i < c.januaryFirst; ++i) EXPECT_FALSE(DailyCalendar::dayOfCell(2027, 1, i, first)) << i;
    // Every day in the column of its own weekday, the last one included.
    for (int day = 1; day <= 31; ++day) {
      const CalendarDate date{2027, 1, day};
      const int index = c.januaryFirst + day - 1;
      EXPECT_EQ(DailyCalendar::dayOfCell(2027, 1, index, first), date) << day;
      EXPECT_EQ((first + index % 7) % 7, date.weekday()) << day;
    }
    EXPECT_FALSE(DailyCalendar::dayOfCell(2027, 1, c.januaryFirst + 31, first));
  }
  EXPECT_EQ(firstDayOfWeek("Klingon"), firstDayOfWeek("English")) << "a language the game does not know is English";
}

// On the calendar itself the column heads turn with the days: each day stands under its own
// weekday's name, today's ring and the stars on their days; Arabic reads its week from the right.
TEST_F(DailyPlay, TheCalendarsWeekStartsWhereTheLanguageStartsIt) {
  const CalendarDate today{2027, 1, 2};
  for (const char* language : {"English", "German", "Arabic", "Japanese"}) {
    SCOPED_TRACE(language);
    DailyPuzzle::setToday(today);
    const WeekStart* c = nullptr;
    for (const WeekStart& w : kWeekStarts)
      if (std::string(w.language) == language) c = &w;
    ASSERT_NE(c, nullptr);
    GameHarness g(1080, 1920, test::realAssets(), "", language);
    g.te->prefs().setInt("daily-2027-01-01", 2);
    openCalendar(g);
    ASSERT_TRUE(g.obj("CalendarPanel").activeInHierarchy());
    const std::vector<std::string> mondayFirst = weekdayInitials(language);
    for (int col = 0; col < 7; ++col)
      EXPECT_EQ(g.text("Weekday" + std::to_string(col + 1)), mondayFirst[static_cast<std::size_t>((c->first + col) % 7)])
          << "column " << col;
    auto cell = [&](int index) -> GameObject& { return g.obj("CalendarDay" + std::to_string(index + 1)); };
    for (int i = 0; i < c->januaryFirst; ++i) EXPECT_FALSE(cell(i).activeSelf()) << "no day in cell " << i;
    GameObject& first = cell(c->januaryFirst);
    GameObject& second = cell(c->januaryFirst + 1);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_EQ(first.findChild("Number")->require<Text>().text(), localNumber(1, language)) << "in the language's own digits";
    EXPECT_EQ(first.findChild("Stars")->require<Text>().text(), "\u2605\u2605\u2606");
    EXPECT_FALSE(first.findChild("TodayMark")->activeSelf());
    EXPECT_EQ(second.findChild("Number")->require<Text>().text(), localNumber(2, language));
    EXPECT_TRUE(second.findChild("TodayMark")->activeSelf()) << "today is the 2nd";
    EXPECT_FALSE(cell(c->januaryFirst + 2).require<Button>().interactable) << "the 3rd is tomorrow";
    const float firstColumn = g.obj("Weekday1").position().x, lastColumn = g.obj("Weekday7").position().x;
    if (std::string(language) == "Arabic") {
      EXPECT_GT(firstColumn, lastColumn) << "the week reads from the right";
    } else {
      EXPECT_LT(firstColumn, lastColumn);
    }
    EXPECT_NEAR(first.position().x, g.obj("Weekday" + std::to_string(c->januaryFirst + 1)).position().x, 1)
        << "the 1st under its weekday's head";
  }
}

// The badge names the day in the language's own short form, at a size that reads on a small
// phone (the month-day digits once shrank to about 5 px at 480x800).
TEST_F(DailyPlay, TheBadgeNamesTheDayInTheLanguagesFormAtAReadableSize) {
  struct Case {
    const char* language;
    const char* badge;
  } cases[] = {{"English", "Dec 25"}, {"German", "25. Dez."}, {"Japanese", "12月25日"}};
  for (auto c : cases) {
    GameHarness g(480, 800, test::realAssets(), "", c.language);
    openDaily(g);
    EXPECT_EQ(g.text("LevelNumber"), c.badge) << c.language;
    const int px = g.obj("LevelNumber").require<Text>().resolvedFontSize();
    EXPECT_GE(px, 11) << c.language << ": the badge's date is drawn " << px << " px high";
  }
}

TEST_F(DailyPlay, TheNextDaysWinLengthensTheRun) {
  GameHarness g;
  // The last win lies one day before kDay, so today's win carries the run on from 4 to 5.
  g.te->prefs().setString("dailyLast", "2026-12-24");
  g.te->prefs().setInt("dailyStreak", 4);
  openDaily(g);
  g.findAll();
  g.te.stepSeconds(3);
  EXPECT_EQ(g.te->prefs().getInt("dailyStreak"), 5);
  EXPECT_EQ(g.te->prefs().getString("dailyLast"), "2026-12-25");
}

// A last day won in the future (2030) used to freeze the run at 1 for every win until then.
TEST_F(DailyPlay, AStoredLastDayInTheFutureCountsAsNone) {
  GameHarness g;
  g.te->prefs().setString("dailyLast", "2030-06-01");
  g.te->prefs().setInt("dailyStreak", 1);
  openDaily(g);
  g.findAll();
  g.te.stepSeconds(3);
  EXPECT_EQ(g.te->prefs().getInt("dailyStreak"), 1);
  EXPECT_EQ(g.te->prefs().getString("dailyLast"), "2026-12-25") << "today's win is the last one now";
  EXPECT_EQ(g.te->prefs().getInt("daily-2026-12-25"), 3);
}

TEST_F(DailyPlay, ALossShowsTheLoseMenuAndItsButtonsWork) {
  GameHarness g;
  openDaily(g);
  // One difference is found on purpose, so the reveal must list the other four: 1, 3, 4 and 5.
  g.tapDiff(Side::Upper, 2);
  g.te.stepSeconds(1.2);
  // Leaves one second on the clock and then runs two, so the time runs out without playing three
  // minutes.
  g.clock().secondsLeft = 1;
  g.te.stepSeconds(2);
  ASSERT_TRUE(game::MenuAnimations::instance->isDown(g.obj("GameOverMenu")));
  g.tapObject("ShowMissedButton");
  g.te.stepSeconds(0.5);
  auto reveal = g.trace.of("reveal");
  ASSERT_EQ(reveal.size(), 1u);
  EXPECT_EQ(reveal[0]["missed"], nlohmann::json({1, 3, 4, 5}));
  g.te.tapEngine({540, 960});
  g.te.stepSeconds(0.6);
  g.tapObject("LoseRestartButton");
  g.te.stepSeconds(0.6);
  EXPECT_EQ(g.text("Timer"), "03:00");
  // A loss writes no result for the day, and a restart begins again with the full time.
  EXPECT_FALSE(g.te->prefs().has("daily-2026-12-25"));
  EXPECT_FALSE(g.te->prefs().has("lastLevel"));
}

TEST_F(DailyPlay, ADayWhoseLevelWasNeverMadeSaysSoAndGoesBackToTheMenu) {
  GameHarness g;
  g.te->prefs().setInt("activeLevel", 7);
  DailyPuzzle::choose(*CalendarDate::parse("2031-01-01"));  // chosen, but never prepared
  g.te->loadScene(3);
  g.te->loadScene(2);
  g.te.step();
  auto told = test::eventsWith(g.trace, "text", "object", Notice::kTextObject);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0]["text"].get<std::string>().find("January 1, 2031"), std::string::npos);
  g.te.stepSeconds(3);
  EXPECT_EQ(g.te->sceneByIndex(2), nullptr);
  EXPECT_NE(g.te->sceneByIndex(1), nullptr) << "back on the menu";
  for (auto& t : test::eventsWith(g.trace, "text", "object", "Timer"))
    EXPECT_TRUE(t["text"] == "03:00" || t["text"] == "03:01") << "the clock ran: " << t.dump();
  EXPECT_FALSE(g.te->prefs().has("dailyLast"));
  EXPECT_EQ(g.te->prefs().getInt("activeLevel"), 7);
}

}  // namespace
}  // namespace fark
