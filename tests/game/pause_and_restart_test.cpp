// Between and around attempts: pausing by the back key and the buttons, a fresh restart, a
// resume after time-up, and the next level inside the same scene.
#include <gtest/gtest.h>

#include "game/level/LevelBuilder.h"
#include "game/level/LevelRecord.h"
#include "game/level/PauseControl.h"
#include "platform/SpriteRenderer.h"
#include "platform/render/Passes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using test::GameHarness;
using test::Side;

// A stopped clock is all this looks at, so it is also true after time-up, when no pause popup is
// shown.
bool paused(GameHarness& g) { return !g.clock().running; }
bool coversOn(GameHarness& g) { return g.obj("UpperCover").require<SpriteRenderer>().isOn(); }
// Screen y grows upward and the rectangle's y is its lower edge, so the popup counts as down as
// soon as any of it is below the top of the screen. Tests therefore let the slide finish before
// they ask.
bool popupDown(GameHarness& g) { return uiScreenRect(g.obj("PausePopup")).y < g.te->screenHeight(); }

// Needs a running clock. The extra 0.05 s makes sure the last second's tick has come. A failed
// assertion here leaves only this helper, and the calling test goes on.
void timeUp(GameHarness& g) {
  g.clock().secondsLeft = 1;
  g.te.stepSeconds(1.05);
  ASSERT_TRUE(g.obj("GameOverMenu").activeSelf());
}

// At 0.55 s the second press is ignored and the game stays paused, while at 0.65 s it counts and
// play goes on. Each case has a harness of its own, so no press of an earlier case can hold back
// the next.
TEST(Pause, BackKeyPressesWithinSixTenthsOfASecondToggleOnce) {
  struct Case {
    double apart;
    bool pausedAfter;
  } cases[] = {{0.3, true}, {0.55, true}, {0.65, false}, {0.7, false}};
  for (auto c : cases) {
    GameHarness g;
    g.openLevel(2);
    g.te.back();
    g.te.step();
    EXPECT_TRUE(paused(g));
    g.te.stepSeconds(c.apart);
    g.te.back();
    g.te.step();
    // Gives the popup and the covers time to come to rest, so that the checks see the final state
    // and not a move under way.
    g.te.stepSeconds(0.7);
    EXPECT_EQ(paused(g), c.pausedAfter) << c.apart << " s apart";
    EXPECT_EQ(coversOn(g), c.pausedAfter) << c.apart << " s apart";
    EXPECT_EQ(popupDown(g), c.pausedAfter) << c.apart << " s apart";
  }
}

// The loop stops on the frame the label turns to 02:59, the start of a second. From there 0.4 s,
// the two frames of the tap and 0.6 s add up to just over one second, so the label reaches 02:58
// although the pause has begun, and then holds.
TEST(Pause, TheSecondUnderWayStillCountsThenTheLabelHolds) {
  GameHarness g;
  g.openLevel(2, 0);
  g.te.stepSeconds(1.0);
  while (g.text("Timer") != "02:59") g.te.step();
  g.te.stepSeconds(0.4);
  g.tapObject("PauseButton");  // taps take two frames
  EXPECT_TRUE(paused(g));
  g.te.stepSeconds(0.6);
  EXPECT_EQ(g.text("Timer"), "02:58");
  g.te.stepSeconds(5);
  EXPECT_EQ(g.text("Timer"), "02:58");
  EXPECT_FLOAT_EQ(g.obj("LowerCover").require<SpriteRenderer>().color.a, 1);
  g.tapObject("PauseContinueButton");
  EXPECT_FALSE(paused(g));
  g.te.stepSeconds(1.05);
  EXPECT_EQ(g.text("Timer"), "02:57");
  g.te.stepSeconds(0.6);
  EXPECT_FALSE(coversOn(g));
  EXPECT_FALSE(popupDown(g));
}

TEST(Pause, WhileTheDarkBackgroundIsUpThePicturesTakeNoTaps) {
  GameHarness g;
  g.openLevel(2);
  std::string before = g.text("Timer");
  g.tapObject("PauseButton");
  g.te.stepSeconds(0.6);
  g.tapPicture(Side::Upper, {0, 0});
  g.tapDiff(Side::Upper, 1);
  // The count would show that the tap on difference 1 went through, and the label that a tap had
  // changed the clock.
  EXPECT_EQ(game::DifferenceCounter::count, 0);
  EXPECT_EQ(g.text("Timer"), before);
}

// Time-up has already stopped the clock, so a back key that merely toggled would start it again
// under the lose menu.
TEST(Pause, TheBackKeyLeavesAnEndMenuAlone) {
  GameHarness g;
  g.openLevel(2);
  timeUp(g);
  g.te.stepSeconds(0.6);
  g.te.back();
  g.te.step();
  g.te.stepSeconds(2);
  EXPECT_FALSE(g.clock().running) << "the clock stays stopped";
  EXPECT_FALSE(popupDown(g)) << "no pause popup over the lose menu";
  EXPECT_FALSE(coversOn(g));
  EXPECT_EQ(g.text("Timer"), "00:00");
  // Once the lose menu is up again the back key pauses as before.
  g.tapObject("LoseRestartButton");
  g.te.stepSeconds(0.7);
  g.te.back();
  g.te.step();
  EXPECT_TRUE(paused(g));
}

TEST(Pause, LeavingTheLevelAsksFirstThenOpensTheMenu) {
  GameHarness g;
  g.openLevel(2);
  g.tapObject("PauseButton");
  g.te.stepSeconds(0.6);
  g.tapObject("PauseLeaveButton");
  EXPECT_TRUE(g.obj("BackMenu").activeSelf());
  g.tapObject("LeaveNoButton");
  EXPECT_FALSE(g.obj("BackMenu").activeSelf());
  // Answering no closes only the question. The pause popup is still there, so its leave button can
  // be tapped again without a new pause.
  g.tapObject("PauseLeaveButton");
  g.tapObject("LeaveYesButton");
  // Waits up to 300 frames for the level scene to go. Running out of frames is not reported here
  // but by the checks below.
  for (int i = 0; i < 300 && g.te->sceneByIndex(2); ++i) g.te.step();
  EXPECT_NE(g.te->sceneByIndex(1), nullptr);
  EXPECT_EQ(g.te->sceneByIndex(2), nullptr);
}

TEST(Pause, ClosingThePauseAlsoClosesTheLeaveQuestion) {
  struct Case {
    const char* how;
    bool backKey;
  };
  for (Case c : {Case{"the back key", true}, Case{"the pause button", false}}) {
    GameHarness g;
    g.openLevel(2);
    g.tapObject("PauseButton");
    // Longer than the six tenths of a second in which a second back key press is ignored, so the
    // next one closes the pause.
    g.te.stepSeconds(0.7);
    g.tapObject("PauseLeaveButton");
    ASSERT_TRUE(g.obj("BackMenu").activeSelf());
    if (c.backKey) {
      g.te.back();
      g.te.step();
    } else {
      // Calls the button directly, whereas a tap would go to whatever lies on top at that point.
      g.obj("PauseButton").require<Button>().click();
    }
    g.te.stepSeconds(0.7);
    EXPECT_FALSE(paused(g)) << c.how;
    EXPECT_FALSE(g.obj("BackMenu").activeSelf()) << c.how << ": the question went with the pause";
    g.tapObject("PauseButton");
    g.te.stepSeconds(0.7);
    EXPECT_TRUE(popupDown(g));
    EXPECT_FALSE(g.obj("BackMenu").activeSelf()) << c.how << ": the next pause opens on its own menu";
    EXPECT_TRUE(g.obj("PauseMenu").activeInHierarchy());
  }
}

TEST(Restart, AStarStillFlyingAtAFreshRestartFillsNoSlot) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(3);
  g.tapDiff(Side::Upper, 1);
  g.tapObject("PauseButton");
  g.te.stepSeconds(0.55);
  // The test means something only if the star has not landed yet, so this condition is asserted
  // and not taken for granted.
  ASSERT_FALSE(g.counter().ticks[0]->activeSelf()) << "the star is still in the air";
  g.tapObject("PauseRestartButton");
  ASSERT_EQ(g.text("SpotText"), "0/5");
  g.te.step();
  // A star counts as flying only if it is both active and visible, so one that is inactive or
  // fully transparent does not.
  int flying = 0;
  for (auto& star : g.obj("UiParticles").children())
    flying += star->activeInHierarchy() && star->require<Image>().alpha() > 0;
  EXPECT_EQ(flying, 0) << "no star is left in the air";
  // The same wait is enough for the star further down to land and tick its slot, so a star that
  // had survived the restart would show by now.
  g.te.stepSeconds(1.5);
  for (auto& t : g.counter().ticks) EXPECT_FALSE(t->activeSelf()) << "no slot ticks after the restart";
  EXPECT_EQ(g.text("SpotText"), "0/5");
  // The next find flies to the first slot and ticks it alone.
  g.tapDiff(Side::Upper, 2);
  g.te.stepSeconds(1.5);
  EXPECT_TRUE(g.counter().ticks[0]->activeSelf());
  EXPECT_FALSE(g.counter().ticks[1]->activeSelf());
  EXPECT_EQ(g.text("SpotText"), "1/5");
}

TEST(Restart, AFreshRestartAfterTimeUpStartsTheLevelOverFromNothing) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(18);
  // Three finds first, so that the markers, the slots and the count all have something to lose in
  // the restart.
  g.findAll(1, 3);
  g.te.stepSeconds(1.1);
  timeUp(g);
  g.te.stepSeconds(0.6);
  g.tapObject("LoseRestartButton");
  EXPECT_EQ(g.text("SpotText"), "0/5");
  EXPECT_EQ(g.text("Timer"), "03:00");
  EXPECT_TRUE(g.clock().running);
  EXPECT_EQ(game::DifferenceCounter::count, 0);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_FALSE(g.marker(Side::Upper, k).activeSelf()) << k;
    EXPECT_FALSE(g.marker(Side::Lower, k).activeSelf()) << k;
  }
  for (auto& t : g.counter().ticks) EXPECT_FALSE(t->activeSelf());
  EXPECT_TRUE(g.obj("PauseButton").activeSelf());
  EXPECT_TRUE(g.obj("TimeButton").activeSelf());
  EXPECT_EQ(g.te->prefs().getInt("lastLevel"), 18);
  // The event list is empty after openLevel, as NothingComesAfterTheLastLevel relies on, so this
  // single event belongs to the restart. The size is asserted because the next line reads the
  // first entry.
  ASSERT_EQ(g.analytics->named("level_start").size(), 1u);
  EXPECT_EQ(g.analytics->named("level_start")[0].level, 18);
  g.te.stepSeconds(0.6);
  EXPECT_GE(uiScreenRect(g.obj("GameOverMenu")).y, g.te->screenHeight()) << "the lose menu went up";
  // With the 0.6 s above this makes 1.1 s since the restart, enough for exactly one tick from
  // 03:00.
  g.te.stepSeconds(0.5);
  EXPECT_EQ(g.text("Timer"), "02:59");
  // The differences count again from the first.
  g.tapDiff(Side::Upper, 1);
  EXPECT_EQ(g.text("SpotText"), "1/5");
}

TEST(Restart, APendingExtraTimeRewardMakesAFreshRestartStartAtThreeAndAHalfMinutes) {
  GameHarness g;
  g.openLevel(2);
  timeUp(g);
  g.te.stepSeconds(0.6);
  // Set only after the level has been opened and lost, so the extra 30 seconds can come only from
  // the restart. Without it the same button starts at 03:00.
  g.te->prefs().setInt("sureekle", 1);
  g.tapObject("LoseRestartButton");
  EXPECT_EQ(g.text("Timer"), "03:30");
}

TEST(Restart, AResumeGoesOnWithTheFindsAndOneMinute) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(7);
  g.findAll(1, 3);
  g.te.stepSeconds(1.1);
  timeUp(g);
  // Calls the resume directly, so the test does not have to play a video first.
  g.clock().resumeAfterVideo();
  EXPECT_EQ(g.text("Timer"), "01:00");
  EXPECT_EQ(g.text("SpotText"), "3/5");
  EXPECT_EQ(game::DifferenceCounter::count, 3);
  // Slots count from 0 and differences from 1, so finds 1 to 3 are slots 0 to 2.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.counter().ticks[static_cast<std::size_t>(i)]->activeSelf(), i < 3) << i;
  EXPECT_TRUE(g.marker(Side::Lower, 2).activeSelf());
  EXPECT_TRUE(g.obj("PauseButton").activeSelf());
  ASSERT_EQ(g.analytics->named("level_start").size(), 1u);
  EXPECT_EQ(g.analytics->named("level_start")[0].level, 7);
  g.te.stepSeconds(0.6);  // the lose menu goes up over the pictures first
  // The two missing differences are enough for the win, which shows that the three finds from
  // before the time-up still count.
  g.findAll(4, 5);
  g.te.stepSeconds(1.5);
  EXPECT_TRUE(g.obj("Winmenu").activeSelf());
}

TEST(NextLevel, AfterLevelSevenLevelEightPlaysWithItsPicturesAtOnce) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(7);
  g.findAll();
  g.te.stepSeconds(2);
  g.tapObject("WinNextButton");
  EXPECT_EQ(g.te->prefs().getInt("activeLevel"), 8);
  EXPECT_EQ(g.text("LevelNumber"), "8");
  EXPECT_EQ(g.pictureParent(Side::Upper).child(0).require<SpriteRenderer>().sprite->path, "Levels/new8/1");
  EXPECT_EQ(g.pictureParent(Side::Lower).child(0).require<SpriteRenderer>().sprite->path, "Levels/new8/2");
  EXPECT_EQ(g.text("Timer"), "03:00");
  EXPECT_EQ(g.text("SpotText"), "0/5");
  EXPECT_FALSE(g.te->resources().isCached("Levels/new7/1")) << "the last level's pixels are let go";
  EXPECT_FALSE(g.te->resources().isCached("Levels/new7/2"));
  ASSERT_EQ(g.analytics->named("level_start").size(), 1u);
  EXPECT_EQ(g.analytics->named("level_start")[0].level, 8);
  EXPECT_EQ(g.te->prefs().getInt("lastLevel"), 8);

  // Lines count from 0, so level 8 is at index 7.
  auto v = game::LevelRecord::split(game::LevelRecord::readFile(test::realAssets() + "/levels.txt").at(7));
  g.te.step();
  // An area takes seven numbers and starts with its x, so area 3 starts at 2 * 7 = 14. The frame
  // stepped before this is needed, as the areas are moved only by its end.
  EXPECT_EQ(g.area(Side::Lower, 3).localPosition().x, game::LevelRecord::number(v[14])) << "areas follow by the frame's end";
  g.te.stepSeconds(0.7);
  g.findAll();
  g.te.stepSeconds(1.5);
  EXPECT_EQ(g.te->prefs().getInt("8"), 3);
}

// An impatient thumb: a tap on the button whenever it is on screen, for two seconds, while
// its menu comes down and goes up again.
int keepTapping(GameHarness& g, const char* name) {
  // Returns the number of taps made, so that a caller can prove there were several. A button that
  // is inactive or has its centre above or below the screen gets no tap, and only a frame passes.
  int taps = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Vec3 p = g.obj(name).position();
    if (p.y < 0 || p.y > static_cast<float>(g.te->screenHeight()) || !g.obj(name).activeInHierarchy()) {
      g.te.step();
      continue;
    }
    g.tapObject(name);
    ++taps;
  }
  return taps;
}

TEST(NextLevel, AThumbKeptOnAMenuButtonActsOnce) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(7);
  g.findAll();
  while (!g.obj("Winmenu").activeSelf()) g.te.step();
  // One step forward proves nothing if only one tap was made, hence the check for more than two.
  // Had each tap acted, the active level would be past 8.
  EXPECT_GT(keepTapping(g, "WinNextButton"), 2);
  g.te.stepSeconds(0.6);
  EXPECT_EQ(g.te->prefs().getInt("activeLevel"), 8);
  EXPECT_EQ(g.analytics->named("level_start").size(), 1u);

  g.tapObject("PauseButton");
  g.te.stepSeconds(0.6);
  EXPECT_GT(keepTapping(g, "PauseContinueButton"), 2);
  g.te.stepSeconds(0.6);
  EXPECT_TRUE(g.clock().running) << "more taps on continue must not pause again";
  EXPECT_FALSE(popupDown(g));
}

// The second case has only 12 records and opens level 12, so the end must come from the number of
// records and not from a fixed 100.
TEST(NextLevel, NothingComesAfterTheLastLevel) {
  struct Case {
    int records, level;
  } cases[] = {{100, 100}, {12, 12}};
  for (auto c : cases) {
    test::TempDir assets;
    std::vector<std::string> records(static_cast<std::size_t>(c.records), "0 0 100 100 1 1 1 200 0 100 100 1 1 1 -200 0 100 100 1 1 1 0 200 100 100 1 1 1 0 -200 100 100 1 1 1");
    // The records are written before the harness is made, since it is given this folder as its
    // assets.
    GameHarness::writeLevels(assets.path(), records);
    GameHarness g(1080, 1920, assets.str());
    g.openLevel(c.level);
    g.te->guard("next level", [&] { g.counter().nextLevel(); });
    EXPECT_EQ(g.te->prefs().getInt("activeLevel"), c.level) << "level " << c.level;
    EXPECT_EQ(g.text("LevelNumber"), std::to_string(c.level));
    EXPECT_TRUE(g.analytics->events.empty());
  }
}

}  // namespace
}  // namespace fark
