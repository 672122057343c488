// The three-minute clock: its label, wrong-tap penalties, the tick-tock, time-up and the
// extra-time reward.
#include <gtest/gtest.h>

#include "game/audio/GameSounds.h"
#include "game/level/LevelClock.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using game::LevelClock;
using test::GameHarness;
using test::Side;

// The minutes get a fixed leading zero and are not padded to a width, which is why 600 seconds
// give "010:00". Negative seconds show as zero, so a penalty larger than the time left puts no
// minus sign on the label.
TEST(ClockLabel, MinutesSecondsAndTheZeroFloor) {
  struct Case {
    int seconds;
    const char* label;
  } cases[] = {{180, "03:00"}, {179, "02:59"}, {60, "01:00"}, {9, "00:09"}, {10, "00:10"},
               {600, "010:00"}, {1, "00:01"}, {0, "00:00"}, {-31, "00:00"}};
  for (auto c : cases) EXPECT_EQ(LevelClock::format(c.seconds), c.label) << c.seconds;
}

TEST(Clock, OpensAtThreeMinutesAndTicksOnceASecond) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(3, 0);
  EXPECT_EQ(g.text("Timer"), "03:00");
  // Stops just short of the first full second, then crosses it, so a clock that ticked on opening
  // or came a tick late would fail here.
  g.te.stepSeconds(0.95);
  EXPECT_EQ(g.text("Timer"), "03:00");
  g.te.stepSeconds(0.1);
  EXPECT_EQ(g.text("Timer"), "02:59");
  g.te.stepSeconds(10);
  EXPECT_EQ(g.text("Timer"), "02:49");
}

TEST(Clock, AWrongTapCostsThirtySecondsAtOnceWithACrossAndTheMarker) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(3);
  g.setClock(120);
  Vec2 spot = g.emptySpot();
  g.tapPicture(Side::Upper, spot);
  // 120 less the thirty-second penalty is 90, and the label drops one second more with the tap:
  // 89, shown as 01:29.
  EXPECT_EQ(g.text("Timer"), "01:29");
  EXPECT_EQ(test::eventsWith(g.trace, "sound", "clip", "wrongTap").size(), 1u);
  GameObject* cross = g.obj("TimerPanel").findChild("Cross(Clone)");
  ASSERT_NE(cross, nullptr) << "the cross sits under the time label's parent";
  // The cross's position is in screen pixels, so it can be compared directly with the tapped
  // point, to within one pixel.
  Vec2 at = g.picturePoint(Side::Upper, spot);
  EXPECT_NEAR(cross->position().x, at.x, 1);
  EXPECT_NEAR(cross->position().y, at.y, 1);
  EXPECT_TRUE(g.obj("minus30").activeSelf());
  EXPECT_TRUE(g.trace.of("vibrate").empty()) << "vibration is off until switched on";
  g.te.stepSeconds(1.05);
  EXPECT_EQ(g.obj("TimerPanel").findChild("Cross(Clone)"), nullptr) << "the cross goes after a second";
  EXPECT_FALSE(g.obj("minus30").activeSelf());
  EXPECT_EQ(g.obj("minus30").position(), g.obj("Timer").position() + g.clock().penaltyOffset)
      << "back where it starts, under the clock";
}

TEST(Clock, VibratesOnAWrongTapOnlyWhenSwitchedOnExactly) {
  REQUIRE_REAL_ASSETS();
  // The stored 2 rules out a plain non-zero check: just the value 1 turns vibration on. Each value
  // gets its own harness, so no vibrate event carries over in the trace.
  for (int stored : {0, 1, 2}) {
    GameHarness g;
    g.te->prefs().setInt("vibration", stored);
    g.openLevel(3);
    g.tapPicture(Side::Upper, g.emptySpot());
    EXPECT_EQ(g.trace.of("vibrate").size(), stored == 1 ? 1u : 0u) << "vibration " << stored;
  }
}

TEST(Clock, AWrongTapWithTwentySecondsLeftEndsTheLevelAtOnce) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(3);
  // 20 - 30 is below zero. The clock must stop at exactly 0, not at a negative count, and end the
  // level with the tap instead of waiting for a later tick.
  g.setClock(20);
  g.tapPicture(Side::Upper, g.emptySpot());
  EXPECT_EQ(g.text("Timer"), "00:00");
  EXPECT_EQ(g.clock().secondsLeft, 0);
  EXPECT_FALSE(g.clock().running);
  EXPECT_EQ(test::eventsWith(g.trace, "menu", "object", "GameOverMenu").size(), 1u);
  EXPECT_EQ(test::eventsWith(g.trace, "sound", "clip", "timeUp").size(), 1u);
  EXPECT_FALSE(g.obj("PauseButton").activeSelf());
  EXPECT_FALSE(g.obj("HintButton").activeSelf());
  EXPECT_TRUE(g.obj("Timer").activeInHierarchy()) << "the clock is never part of the hidden UI";
  g.te.stepSeconds(3);
  EXPECT_EQ(g.text("Timer"), "00:00");
}

TEST(Clock, WrongTapsAfterTheFifthFindCostNothing) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(4);
  Vec2 spot = g.emptySpot();
  g.findAll();
  // Read after the five finds, so seconds that passed during those taps are not mistaken for a
  // penalty.
  std::string before = g.text("Timer");
  g.tapPicture(Side::Upper, spot);
  EXPECT_EQ(g.text("Timer"), before);
  EXPECT_TRUE(test::eventsWith(g.trace, "sound", "clip", "wrongTap").empty());
}

TEST(Clock, TheTickTockStartsAtFifteenSecondsAndSoundsUntilTimeUp) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(6);
  // The label passes 16 and 15 on its way to 13. The start of the sound is looked for on both
  // sides of 15, and the count at 13 shows that the later ticks did not start it again.
  g.setClock(17);
  g.te.stepSeconds(1.05);
  EXPECT_TRUE(test::eventsWith(g.trace, "sound", "clip", "ticking").empty()) << "00:16: not yet";
  g.te.stepSeconds(1);
  EXPECT_EQ(g.text("Timer"), "00:15");
  g.te.stepSeconds(2);
  EXPECT_EQ(g.text("Timer"), "00:13");
  EXPECT_EQ(test::eventsWith(g.trace, "sound", "clip", "ticking").size(), 1u) << "started once, not every second";
  EXPECT_TRUE(game::GameSounds::instance->isTicking()) << "still sounding two seconds on";
  g.tapPicture(Side::Upper, g.emptySpot());  // down to zero: time-up stops the ticking
  EXPECT_EQ(test::eventsWith(g.trace, "sound", "clip", "ticking").size(), 1u);
  bool stopped = false;
  for (auto& e : test::eventsWith(g.trace, "sound", "source", "alarm")) stopped = stopped || e.value("action", "") == "stop";
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(game::GameSounds::instance->isTicking());
}

TEST(Clock, AnExtraTimeRewardAddsThirtySecondsAtTheNextTick) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(6);
  g.setClock(70);
  g.te->prefs().setInt("sureekle", 1);
  // 70 + 30 - 1 = 99 seconds, shown as 01:39. The preference returns to 0 when the reward is used,
  // so one reward is paid once.
  g.te.stepSeconds(1.02);
  EXPECT_EQ(g.text("Timer"), "01:39");
  EXPECT_EQ(g.te->prefs().getInt("sureekle"), 0);
}

TEST(Clock, ARewardStillPendingWhenTheLevelOpensIsUsedUpForNothing) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.te->prefs().setInt("sureekle", 1);
  g.openLevel(6, 0);
  EXPECT_EQ(g.text("Timer"), "03:00");
  EXPECT_EQ(g.te->prefs().getInt("sureekle"), 0);
  // A reward that was merely delayed would show here as 03:29, which is why the label is checked
  // again after the first tick.
  g.te.stepSeconds(1.05);
  EXPECT_EQ(g.text("Timer"), "02:59");
}

}  // namespace
}  // namespace fark
