// No loopholes: what the player is shown or bought cannot be turned into a win it did not earn.
#include <gtest/gtest.h>

#include "game/audio/GameSounds.h"
#include "game/events/RewardEvents.h"
#include "game/flow/LevelStarter.h"
#include "game/menu/ClockAlarmLook.h"
#include "game/menu/WinSummary.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using test::GameHarness;
using test::Side;

bool down(GameHarness& g, const char* menu) { return game::MenuAnimations::instance->isDown(g.obj(menu)); }

// Level 2 with two differences found, the clock run out, the lose menu down.
void loseLevelTwoWithTwoFound(GameHarness& g) {
  g.openLevel(2);
  g.findAll(1, 2);
  g.te.stepSeconds(1.2);
  g.clock().secondsLeft = 1;
  g.te.stepSeconds(2);
  ASSERT_TRUE(down(g, "GameOverMenu"));
}

TEST(ShowMeEndsTheAttempt, TheMinuteMoreIsRefusedAndTheRungDifferencesWinNothing) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  loseLevelTwoWithTwoFound(g);
  const int completedBefore = g.te->prefs().getInt("tamamlanlanlevel");
  g.tapObject("ShowMissedButton");
  g.te.stepSeconds(1);
  g.te.tapEngine({540, 960});
  g.te.stepSeconds(0.6);
  ASSERT_TRUE(down(g, "GameOverMenu"));
  EXPECT_FALSE(g.obj("LoseResumeButton").activeInHierarchy()) << "the minute more is no longer offered";
  EXPECT_TRUE(g.obj("AnswersSeenNote").activeInHierarchy()) << "the panel says why";
  EXPECT_EQ(g.text("AnswersSeenNote"), "You saw the answers. Restart to play again.");

  // A video already paid for (or any other way to the payout) does not bring the attempt back.
  g.te->events().publish(game::RewardGranted{"resumeAD"});
  g.te.stepSeconds(1.2);
  EXPECT_EQ(g.text("Timer"), "00:00");
  EXPECT_FALSE(g.clock().running);
  EXPECT_TRUE(down(g, "GameOverMenu"));
  g.findAll(3, 5);
  g.te.stepSeconds(2);
  EXPECT_FALSE(g.obj("Winmenu").activeSelf() && down(g, "Winmenu"));
  EXPECT_EQ(g.te->prefs().getString("2passed"), "");
  EXPECT_EQ(g.te->prefs().getInt("2"), 0) << "no stars stored";
  EXPECT_EQ(g.te->prefs().getInt("tamamlanlanlevel"), completedBefore);

  // A fresh start is a fair attempt again, with its minute more on offer when lost.
  g.tapObject("LoseRestartButton");
  g.te.stepSeconds(0.6);
  EXPECT_EQ(g.text("Timer"), "03:00");
  EXPECT_TRUE(g.obj("LoseResumeButton").activeSelf());
  EXPECT_FALSE(g.obj("AnswersSeenNote").activeSelf());
  g.findAll();
  g.te.stepSeconds(2);
  EXPECT_EQ(g.te->prefs().getString("2passed"), "1");
}

TEST(ShowMeEndsTheAttempt, AMinuteMoreWithoutShowMeStillGoesOn) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  loseLevelTwoWithTwoFound(g);
  g.te->events().publish(game::RewardGranted{"resumeAD"});
  g.te.stepSeconds(1.2);
  EXPECT_TRUE(g.clock().running);
  EXPECT_EQ(g.text("SpotText"), "2/5");
}

game::ClockAlarmLook& alarm(GameHarness& g) { return g.obj("Timer").require<game::ClockAlarmLook>(); }

TEST(ClockWarning, TheClockTurnsRedAndBeatsFromFifteenSecondsUntilTheAttemptEnds) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(3);
  const Color own = g.obj("Timer").require<Text>().color;
  g.setClock(16);
  g.te.step();
  EXPECT_FALSE(alarm(g).red()) << "00:16 is not the last fifteen seconds yet";
  g.setClock(15);
  g.te.step();
  EXPECT_TRUE(alarm(g).red());
  EXPECT_NE(g.obj("Timer").require<Text>().color, own);
  float smallest = 1e9f, largest = 0;
  for (int i = 0; i < 60; ++i) {
    g.te.step();
    float x = g.obj("Timer").localScale().x;
    smallest = std::min(smallest, x);
    largest = std::max(largest, x);
  }
  EXPECT_GT(largest, smallest * 1.05f) << "it beats";
  // Run out: it stays red at 00:00 but is still, and a new attempt brings its own look back.
  g.clock().secondsLeft = 1;
  g.te.stepSeconds(2.5);
  EXPECT_EQ(g.text("Timer"), "00:00");
  EXPECT_TRUE(alarm(g).red());
  EXPECT_FALSE(alarm(g).beating());
  g.tapObject("LoseRestartButton");
  g.te.step();
  EXPECT_FALSE(alarm(g).red());
  EXPECT_EQ(g.obj("Timer").require<Text>().color, own);
}

TEST(ClockWarning, TheClockStopsAtTheFifthFindAndTheStarsCountFromThen) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(4);
  // 02:00 is the three-star line: a clock running on under the last star lost the third one.
  g.setClock(120);
  g.findAll();
  g.te.stepSeconds(2.5);
  ASSERT_TRUE(down(g, "Winmenu"));
  EXPECT_EQ(g.text("Timer"), "02:00");
  EXPECT_EQ(g.counter().starsEarned, 3);
  EXPECT_EQ(g.te->prefs().getInt("4"), 3);

  // In the last seconds the tick-tock and the beat stop with the fifth find too.
  g.tapObject("WinRestartButton");
  g.te.stepSeconds(0.6);
  g.setClock(10);
  g.te.step();
  ASSERT_TRUE(game::GameSounds::instance->isTicking());
  g.findAll();
  g.te.step();
  EXPECT_FALSE(game::GameSounds::instance->isTicking());
  EXPECT_FALSE(alarm(g).beating());
  const std::string atTheFind = g.text("Timer");
  g.tapObject("PauseButton");  // nothing to pause while the win is on its way
  g.te.stepSeconds(2);
  EXPECT_EQ(g.text("Timer"), atTheFind);
  EXPECT_FALSE(g.obj("PausePopup").activeInHierarchy() && down(g, "PausePopup"));
  EXPECT_TRUE(down(g, "Winmenu"));
}

TEST(WinSummary, TellsTheTimeTakenTheWrongTapsAndTheBestStarsSoFar) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  const double start = g.te.now();  // the clock starts with the scene
  g.openLevel(5);
  for (int i = 0; i < 2; ++i) {
    g.tapPicture(Side::Upper, g.emptySpot());
    g.te.stepSeconds(1);
  }
  g.te.stepSeconds(4);
  g.findAll();
  const double taken = g.te.now() - start;
  g.te.stepSeconds(3);
  ASSERT_TRUE(down(g, "Winmenu"));
  EXPECT_EQ(g.text("WinTitle"), "Level complete");
  // Two wrong taps cost a minute: below the two-star line's 60 s margin the third star goes.
  EXPECT_EQ(g.counter().starsEarned, 2);
  EXPECT_NEAR(g.clock().secondsRun, taken, 1.0);
  EXPECT_EQ(g.text("WinSummary"), game::WinSummary::text("English", g.clock().secondsRun, 2, 2));
  EXPECT_NE(g.text("WinSummary").find("Wrong taps 2"), std::string::npos) << g.text("WinSummary");

  // A better replay raises the best; a worse one leaves it shown as it is.
  g.tapObject("WinRestartButton");
  g.te.stepSeconds(0.6);
  g.findAll();
  g.te.stepSeconds(3);
  EXPECT_EQ(g.counter().starsEarned, 3);
  EXPECT_EQ(g.text("WinSummary"), game::WinSummary::text("English", g.clock().secondsRun, 0, 3));
  g.tapObject("WinRestartButton");
  g.te.stepSeconds(0.6);
  g.setClock(30);
  g.findAll();
  g.te.stepSeconds(3);
  EXPECT_EQ(g.counter().starsEarned, 1);
  EXPECT_NE(g.text("WinSummary").find("\u2605\u2605\u2605"), std::string::npos) << g.text("WinSummary");
}

TEST(WinSummary, TheEndMenusAndTheRevealSayWhatHappenedInWords) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(6);
  g.clock().secondsLeft = 1;
  g.te.stepSeconds(2.5);
  ASSERT_TRUE(down(g, "GameOverMenu"));
  EXPECT_EQ(g.text("TimeUp"), "Time's Up!");
  g.tapObject("ShowMissedButton");
  g.te.step();
  EXPECT_TRUE(g.obj("RevealBackNote").activeInHierarchy());
  EXPECT_EQ(g.text("RevealBackNote"), "Tap anywhere to go back");
  g.te.tapEngine({540, 960});
  g.te.step();
  EXPECT_FALSE(g.obj("RevealBackNote").activeInHierarchy());
  g.te.stepSeconds(0.6);  // the lose menu comes back down
  g.tapObject("LoseRestartButton");
  g.te.stepSeconds(0.6);
  g.tapObject("PauseButton");
  g.te.stepSeconds(0.6);
  ASSERT_TRUE(down(g, "PausePopup"));
  g.tapObject("PauseLeaveButton");
  g.te.step();
  ASSERT_TRUE(g.obj("BackMenu").activeInHierarchy());
  for (auto [label, words] : {std::pair{"PauseRestartButtonCaption", "Restart"}, {"PauseLeaveButtonCaption", "Leave"},
                              {"LeaveQuestion", "Leave this level?"}, {"LeaveYesButtonCaption", "Yes"}})
    EXPECT_EQ(g.text(label), words) << label;
}

TEST(RelaxedMode, NeverTicksChargesNothingAndAWinPassesTheLevelWithOneStar) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.te->prefs().setInt("relaxedMode", 1);
  g.openLevel(7);
  const int left = g.clock().secondsLeft;
  EXPECT_EQ(g.text("Timer"), "\u221e");
  g.tapPicture(Side::Upper, g.emptySpot());
  g.te.stepSeconds(200);  // far past three minutes
  EXPECT_EQ(g.clock().secondsLeft, left) << "no second and no wrong tap is taken";
  EXPECT_EQ(g.text("Timer"), "\u221e");
  EXPECT_FALSE(game::GameSounds::instance->isTicking());
  EXPECT_TRUE(test::eventsWith(g.trace, "sound", "clip", "ticking").empty());
  EXPECT_TRUE(test::eventsWith(g.trace, "menu", "object", "GameOverMenu").empty()) << "never lost";
  g.findAll();
  g.te.stepSeconds(3);
  ASSERT_TRUE(down(g, "Winmenu"));
  EXPECT_EQ(g.counter().starsEarned, 1);
  EXPECT_EQ(g.te->prefs().getString("7passed"), "1");
  EXPECT_EQ(g.te->prefs().getInt("7"), 1);
  EXPECT_NE(g.text("WinSummary").find("Wrong taps 1"), std::string::npos) << g.text("WinSummary");
}

TEST(RelaxedMode, TheTimedGameStaysTheDefaultAndARelaxedWinNeverLowersTheBest) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(8);
  EXPECT_NE(g.text("Timer"), "\u221e") << "timed unless chosen";
  g.findAll();
  g.te.stepSeconds(3);
  ASSERT_EQ(g.te->prefs().getInt("8"), 3);
  g.te->prefs().setInt("relaxedMode", 1);
  g.tapObject("WinRestartButton");
  g.te.stepSeconds(1.2);
  EXPECT_EQ(g.text("Timer"), "\u221e");
  g.findAll();
  g.te.stepSeconds(3);
  EXPECT_EQ(g.counter().starsEarned, 1);
  EXPECT_EQ(g.te->prefs().getInt("8"), 3);
}

// The relaxed game has no clock, so nothing adds time to it: the "+30" video is not offered,
// through restarts and the pause, and the hint stands alone in the middle of the bar. Switched
// off in the settings, the next level offers it again.
TEST(RelaxedMode, OffersNoThirtySecondsVideoAndOffersItAgainOnceSwitchedOff) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  auto menuToLevel = [&](int level) {
    for (int i = 0; i < 600 && !g.te->sceneByIndex(1); ++i) g.te.step();
    ASSERT_NE(g.te->sceneByIndex(1), nullptr) << "the menu opened";
    g.te.stepSeconds(3.5);
    g.tapObject("SettingsButton");
    g.te.stepSeconds(1);
    g.tapObject("RelaxedSwitch");
    g.te.step();
    g.tapObject("SettingsCloseButton");
    g.te.stepSeconds(1);
    game::LevelStarter* starter = nullptr;
    g.te->sceneByIndex(1)->forEach([&](GameObject& o) {
      if (!starter) starter = o.get<game::LevelStarter>();
    });
    ASSERT_NE(starter, nullptr);
    starter->startLevel(level);
    for (int i = 0; i < 600 && !(g.te->sceneByIndex(2) && !g.te->sceneByIndex(1)); ++i) g.te.step();
    ASSERT_NE(g.te->sceneByIndex(2), nullptr) << "the level opened";
    g.te.stepSeconds(2.5);
  };
  auto offered = [&] { return g.obj("TimeButton").activeInHierarchy(); };
  const float W = static_cast<float>(g.te->screenWidth());

  g.te->prefs().setInt("activeLevel", 3);
  g.te->loadScene(3);
  g.te->loadScene(1);
  menuToLevel(3);
  ASSERT_EQ(g.te->prefs().getInt("relaxedMode"), 1) << "the switch turned the relaxed game on";
  EXPECT_EQ(g.text("Timer"), "\u221e");
  EXPECT_FALSE(offered()) << "no time to buy without a clock";
  EXPECT_TRUE(g.obj("HintButton").activeInHierarchy());
  EXPECT_NEAR(g.obj("HintButton").position().x, W / 2, 1) << "the hint alone stands in the middle";
  g.tapObject("PauseButton");
  g.te.stepSeconds(1);
  g.tapObject("PauseContinueButton");
  g.te.stepSeconds(1);
  EXPECT_FALSE(offered()) << "after the pause";
  g.findAll();
  g.te.stepSeconds(3);
  ASSERT_TRUE(down(g, "Winmenu"));
  g.tapObject("WinRestartButton");
  g.te.stepSeconds(1.5);
  EXPECT_TRUE(g.obj("HintButton").activeInHierarchy()) << "the play controls are back";
  EXPECT_FALSE(offered()) << "after a restart";
  EXPECT_TRUE(test::eventsWith(g.trace, "reward", "name", "time").empty());

  g.tapObject("PauseButton");
  g.te.stepSeconds(1);
  g.tapObject("PauseLeaveButton");
  g.tapObject("LeaveYesButton");
  menuToLevel(3);
  ASSERT_EQ(g.te->prefs().getInt("relaxedMode"), 0) << "the switch turned the timed game back on";
  EXPECT_EQ(g.text("Timer").size(), 5u) << "the clock is back: " << g.text("Timer");
  EXPECT_TRUE(offered()) << "the \"+30\" is back with the clock";
  EXPECT_LT(g.obj("HintButton").position().x, W / 2 - 1);
  const std::size_t shownBefore = test::eventsWith(g.trace, "ad", "result", "shown").size();
  g.tapObject("TimeButton");
  g.te.step(2);
  EXPECT_EQ(test::eventsWith(g.trace, "ad", "result", "shown").size(), shownBefore + 1) << "its video plays";
}

}  // namespace
}  // namespace fark
