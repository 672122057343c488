// Finding the five differences: a star and a tick for each, the win 1.3 s after the fifth
// tap, the rating by the time left and what the win stores.
#include <gtest/gtest.h>

#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using test::GameHarness;
using test::Side;

// Returns the time "t" of the first logged event of this kind whose `key` equals `value`, in log
// order. An event without the key reads as "" and so does not match a non-empty value. With no
// match the result is -1, so a caller checks for a positive time before calculating with it.
double firstTime(const test::TraceLog& log, const char* kind, const char* key, const char* value) {
  for (auto& e : log.of(kind))
    if (e.value(key, "") == value) return e["t"].get<double>();
  return -1;
}

TEST(FindAndWin, FiveFindsWinOneAndAThirdSecondsAfterTheFifthTap) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(7);
  g.findAll(1, 4);
  EXPECT_EQ(g.text("SpotText"), "4/5");
  g.tapDiff(Side::Lower, 5);
  double tapped = g.te.now();
  EXPECT_EQ(g.text("SpotText"), "5/5");
  // The two steps straddle the expected 1.3 s: at 1.25 s the menu must still be hidden, at 1.35 s
  // it must be there. The trace then gives the exact moment.
  g.te.stepSeconds(1.25);
  EXPECT_FALSE(g.obj("Winmenu").activeSelf()) << "not before the last star has landed and 0.3 s passed";
  g.te.stepSeconds(0.1);
  double down = firstTime(g.trace, "menu", "object", "Winmenu");
  ASSERT_GT(down, 0);
  // The tolerance is 0.025 s, a frame and a half at 60 frames a second, because an event can only
  // fall on a frame.
  EXPECT_NEAR(down - tapped, 1.3, 1.5 / 60);
  EXPECT_TRUE(g.obj("Winmenu").activeSelf());

  // One tick per find, one click clip per find in the order found.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(g.counter().ticks[static_cast<std::size_t>(i)]->activeSelf()) << i;
  // Comparing the whole list checks count and order together: a repeated, missing or swapped clip
  // fails.
  std::vector<std::string> clicks;
  for (auto& e : test::eventsWith(g.trace, "sound", "source", "finds")) clicks.push_back(e["clip"]);
  EXPECT_EQ(clicks, (std::vector<std::string>{"find[0]", "find[1]", "find[2]", "find[3]",
                                              "find[4]"}));
  auto win = test::eventsWith(g.trace, "sound", "clip", "win");
  ASSERT_EQ(win.size(), 1u);
  EXPECT_EQ(win[0]["source"], "effects");
  auto music = test::eventsWith(g.trace, "sound", "clip", "levelMusic");
  ASSERT_EQ(music.size(), 1u) << "the music starts with the scene";
  EXPECT_EQ(music[0]["source"], "music");

  // A new harness starts without a stored result for level 7, so this first win brings both
  // counters from 0 to 1. The stars are stored under the bare level number, the pass under the
  // number plus "passed".
  Prefs& p = g.te->prefs();
  EXPECT_EQ(p.getInt("7"), 3);
  EXPECT_EQ(p.getString("7passed"), "1");
  EXPECT_EQ(p.getInt("oynanan_Bolum"), 1);
  EXPECT_EQ(p.getInt("tamamlanlanlevel"), 1);
  ASSERT_EQ(g.analytics->named("level_complete").size(), 1u);
  EXPECT_EQ(g.analytics->named("level_complete")[0].level, 7);
  EXPECT_TRUE(g.analytics->named("level_start").empty()) << "entering a level reports no start";
  EXPECT_FALSE(g.clock().running);
  // The count is static, shared beyond this one counter object, so it has to be back at 0 before
  // another attempt counts its finds.
  EXPECT_EQ(game::DifferenceCounter::count, 0);
  EXPECT_FALSE(g.obj("PauseButton").activeSelf()) << "the in-level UI goes at the end of an attempt";
  EXPECT_TRUE(g.obj("Timer").activeInHierarchy());

  g.te.stepSeconds(2.5);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(g.counter().stars[static_cast<std::size_t>(i)]->activeSelf()) << i;
  EXPECT_EQ(g.review->requests, 0) << "only levels 1 to 4 ask for a review";
}

TEST(FindAndWin, EitherCopyOfADifferenceCountsItOnceAndShowsBothMarkers) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(5);
  // Read before the taps and compared before the 1.1 s step, which would let the clock itself
  // change the text.
  std::string before = g.text("Timer");
  g.tapDiff(Side::Lower, 2);
  EXPECT_TRUE(g.marker(Side::Upper, 2).activeSelf());
  EXPECT_TRUE(g.marker(Side::Lower, 2).activeSelf());
  g.tapDiff(Side::Upper, 2);
  g.tapDiff(Side::Lower, 2);
  EXPECT_EQ(game::DifferenceCounter::count, 1);
  EXPECT_EQ(g.text("SpotText"), "1/5");
  EXPECT_EQ(g.text("Timer"), before) << "a tap on a found difference is no wrong tap";
  g.te.stepSeconds(1.1);
  // Ticks fill in the order of finding, not by difference number: difference 2 was found first and
  // lights ticks[0]. The two repeated taps must leave ticks[1] dark.
  EXPECT_TRUE(g.counter().ticks[0]->activeSelf());
  EXPECT_FALSE(g.counter().ticks[1]->activeSelf());
}

TEST(FindAndWin, StarsFollowTheSecondsLeftAtTheWin) {
  REQUIRE_REAL_ASSETS();
  // The values sit on both sides of each limit: 120 is the least for three stars and 60 the least
  // for two. A win at 0 still earns one.
  struct Case {
    int secondsLeft, stars;
  } cases[] = {{120, 3}, {119, 2}, {60, 2}, {59, 1}, {0, 1}};
  for (auto c : cases) {
    // Each case needs its own harness: stored stars only rise, so the 3 from the first case would
    // hide the lower ratings after it.
    GameHarness g;
    g.openLevel(9);
    // The clock stands still (after the second already under way) so the win reads exactly
    // the seconds set here.
    g.clock().running = false;
    g.te.stepSeconds(1.05);
    g.clock().secondsLeft = c.secondsLeft;
    g.findAll();
    g.te.stepSeconds(1.5);
    EXPECT_EQ(g.counter().starsEarned, c.stars) << c.secondsLeft << " s left";
    EXPECT_EQ(g.te->prefs().getInt("9"), c.stars) << c.secondsLeft << " s left";
  }
}

TEST(FindAndWin, StoredStarsOnlyRiseAndAReplayCountsAsPlayedNotCompleted) {
  REQUIRE_REAL_ASSETS();
  // A one-star win over a stored 2 keeps 2; a three-star win over a stored 1 raises it to 3.
  struct Case {
    int stored, earned, kept;
  } cases[] = {{2, 1, 2}, {1, 3, 3}};
  for (auto c : cases) {
    GameHarness g;
    Prefs& p = g.te->prefs();
    p.setInt("12", c.stored);
    // This entry is what makes the win a replay: the played counter goes from 4 to 5 while the
    // completed one stays at 3.
    p.setString("12passed", "1");
    p.setInt("oynanan_Bolum", 4);
    p.setInt("tamamlanlanlevel", 3);
    g.openLevel(12);
    g.clock().running = false;
    g.te.stepSeconds(1.05);
    // Handles only the two ratings used above: 150 s is over the 120 s limit, 30 s under the 60 s
    // one. A case earning 2 would need its own value.
    g.clock().secondsLeft = c.earned == 3 ? 150 : 30;
    g.findAll();
    g.te.stepSeconds(1.5);
    EXPECT_EQ(p.getInt("12"), c.kept);
    EXPECT_EQ(p.getInt("oynanan_Bolum"), 5);
    EXPECT_EQ(p.getInt("tamamlanlanlevel"), 3);
  }
}

TEST(FindAndWin, TheLastLevelEndsTheGameWithItsOwnMenuShowingTheStarsEarned) {
  REQUIRE_REAL_ASSETS();
  struct Case {
    int secondsLeft, stars;
  } cases[] = {{150, 3}, {90, 2}, {30, 1}};
  for (auto c : cases) {
    GameHarness g;
    g.openLevel(100);
    g.clock().running = false;
    g.te.stepSeconds(1.05);
    g.clock().secondsLeft = c.secondsLeft;
    g.findAll();
    g.te.stepSeconds(4);
    EXPECT_TRUE(g.obj("GameEndMenu").activeSelf());
    EXPECT_FALSE(g.obj("Winmenu").activeSelf());
    for (auto& s : g.counter().stars) EXPECT_FALSE(s->activeSelf()) << "the win menu's stars stay dark";
    // Counts the lit stars among the three slots, so it checks how many show, not which ones.
    int lit = 0;
    for (int i = 1; i <= 3; ++i) lit += g.obj("GameEndMenu").findChild("StarSlot" + std::to_string(i))->child(0).activeSelf();
    EXPECT_EQ(lit, c.stars) << c.secondsLeft << " s left";
    EXPECT_EQ(g.te->prefs().getInt("100"), c.stars);
    EXPECT_EQ(g.te->prefs().getString("100passed"), "1");
    // One, although the level is number 100: the value counts levels completed, not the highest
    // one reached.
    EXPECT_EQ(g.te->prefs().getInt("tamamlanlanlevel"), 1);
  }
}

TEST(FindAndWin, WinsOfTheFirstFourLevelsAskForAReview) {
  REQUIRE_REAL_ASSETS();
  // Level 4 is the last that asks and level 5 the first that does not.
  for (int level : {2, 4, 5}) {
    GameHarness g;
    g.openLevel(level);
    g.findAll();
    // At 1.6 s the win menu is already down, since it comes at 1.3 s, but the request must wait
    // until later.
    g.te.stepSeconds(1.6);
    EXPECT_EQ(g.review->requests, 0) << "level " << level << ": not over the win panel's stars";
    g.te.stepSeconds(3);
    EXPECT_EQ(g.review->requests, level <= 4 ? 1 : 0) << "level " << level;
  }
}

// A player who moves on before the stars have shown is not asked over the next level, nor over
// a restart of this one: the question belongs to the win panel.
TEST(FindAndWin, LeavingTheWinPanelEarlyAsksNoReviewOverTheNextAttempt) {
  REQUIRE_REAL_ASSETS();
  for (const char* button : {"WinNextButton", "WinRestartButton"}) {
    GameHarness g;
    g.openLevel(2);
    g.findAll();
    g.te.stepSeconds(1.6);
    g.tapObject(button);
    // Long enough to pass the moment the request would have come: the test above sees it within
    // 4.6 s of the finds, so one left pending would show here.
    g.te.stepSeconds(6);
    EXPECT_EQ(g.review->requests, 0) << button;
  }
}

TEST(FindAndWin, TheClockRunningOutWhileTheLastStarFliesLosesNothing) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(8);
  g.findAll(1, 4);
  g.clock().secondsLeft = 1;  // the next tick reaches zero while the fifth star is in the air
  g.tapDiff(Side::Upper, 5);
  g.te.stepSeconds(2.5);
  EXPECT_TRUE(g.obj("Winmenu").activeSelf());
  // The trace is searched as well as the final state, because a lose menu that came down and went
  // away again would otherwise go unnoticed.
  EXPECT_TRUE(test::eventsWith(g.trace, "menu", "object", "GameOverMenu").empty()) << "no lose menu over the win";
  EXPECT_TRUE(test::eventsWith(g.trace, "sound", "clip", "timeUp").empty());
  // The clock stopped at the fifth find, one second before zero.
  EXPECT_EQ(g.clock().secondsLeft, 1);
  EXPECT_EQ(g.counter().starsEarned, 1);
  EXPECT_EQ(g.te->prefs().getInt("8"), 1);
  EXPECT_FALSE(g.obj("PauseButton").activeSelf());
}

}  // namespace
}  // namespace fark
