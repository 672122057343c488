// No loopholes: what the player is shown or bought cannot be turned into a win it did not earn.
#include <gtest/gtest.h>

#include "game/events/RewardEvents.h"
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

}  // namespace
}  // namespace fark
