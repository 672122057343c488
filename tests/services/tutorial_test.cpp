// The first level's Tutorial in the real level scene: the guided steps with their masks and
// dimming, the enlarged clock, the pages, its end by time-up or win, and its absence beyond
// level 1.
#include <gtest/gtest.h>

#include "game/level/DifferenceCounter.h"
#include "game/level/LevelClock.h"
#include "game/level/Tutorial.h"
#include "game/words/Translations.h"
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/render/Passes.h"
#include "platform/services/ReviewDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/services/LevelRun.h"

namespace fark {
namespace {

using test::LevelRun;

// The instance is looked up on each call, so a test that builds a new LevelRun in a loop never
// keeps a reference to the Tutorial of the run before.
game::Tutorial& tut() { return game::Tutorial::instance.get(); }

// Which differences can be tapped, as bits of the areas that are active in both pictures.
std::vector<bool> open(LevelRun& run) {
  // Entry k is true when the area is active on both sides, so a difference open in one picture
  // alone reads as closed.
  std::vector<bool> v;
  for (int k = 0; k < 5; ++k) v.push_back(run.area(0, k).activeSelf() && run.area(1, k).activeSelf());
  return v;
}

// The mask travels from area to area, so this finds it only under the difference that currently
// holds it. The first test keeps the two pointers instead and follows their parent().
GameObject* maskUnder(LevelRun& run, int side, int k) { return run.area(side, k).findChild("TutorialMask(Clone)"); }

// True only when all three bars have exactly the dark colour. A bar halfway through a fade makes
// it false, so false alone does not prove that the colours are back to normal; the first test
// compares TopBar with white for that.
bool dimmed(LevelRun& run) {
  const Color dark{0.53f, 0.53f, 0.53f, 1};
  return run.obj("TopBar").require<Image>().color == dark && run.obj("HintButton").require<Image>().color == dark &&
         run.obj("TimerPanel").require<Image>().color == dark;
}

// Reads x alone. The restart test compares y with x separately to see that the panel is not left
// stretched.
float clockScale(LevelRun& run) { return run.obj("TimerPanel").localScale().x; }

// A find in the upper picture: the lower one's foot lies under the pages' card while it is up.
void find(LevelRun& run, int k) {
  // Side 0 is the upper picture. The 1.1 seconds let the mask finish its glide and the clock its
  // change of size, so callers can check end values right after the call.
  run.tapDifference(k, 0);
  run.te.stepSeconds(1.1);
}

// Follows spotIndex through the whole lesson: 1 at the start, 2 and 3 after the first two finds, 4
// while the clock is enlarged, 5 once the fourth find ends it. The fifth find leaves it at 5.
TEST(Tutorial, GuidesTheFirstThreeFindsThenEnlargesTheClockForTheLastTwo) {
  FARK_NEED_ASSETS();
  LevelRun run(1);
  // The boot is kept short so that the mask is still closing in when its scale is first read; 0.6
  // seconds later it must rest at exactly 3.8.
  run.boot(0.1);
  ASSERT_NE(game::Tutorial::instance.tryGet(), nullptr);
  EXPECT_EQ(tut().spotIndex, 1);
  EXPECT_EQ(open(run), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_TRUE(dimmed(run));
  EXPECT_TRUE(run.obj("TutorialDarkness").activeSelf());
  GameObject* upperMask = maskUnder(run, 0, 0);
  GameObject* lowerMask = maskUnder(run, 1, 0);
  ASSERT_TRUE(upperMask && lowerMask);
  EXPECT_EQ(upperMask->layer(), 9);
  EXPECT_EQ(lowerMask->layer(), 8);
  EXPECT_GT(lowerMask->localScale().x, 3.8f) << "the mask closes in from far out";
  run.te.stepSeconds(0.6);
  EXPECT_EQ(lowerMask->localScale(), (Vec3{3.8f, 3.8f, 0}));
  EXPECT_TRUE(run.obj("TutorialText").activeInHierarchy());

  run.tapDifference(1);  // a closed difference cannot be found
  run.te.step();
  EXPECT_EQ(game::DifferenceCounter::count, 0);

  // With s = 1 the find is difference 0, spotIndex becomes 2 and areas 0 and 1 are open; with s =
  // 2 it is difference 1, spotIndex 3 and areas 0 to 2. Areas already found stay open.
  for (int s = 1; s <= 2; ++s) {
    find(run, s - 1);
    EXPECT_EQ(tut().spotIndex, s + 1);
    std::vector<bool> expect(5, false);
    for (int k = 0; k <= s; ++k) expect[static_cast<std::size_t>(k)] = true;
    EXPECT_EQ(open(run), expect) << "guiding difference " << s;
    // The same two mask objects are moved under the next area rather than replaced, so the
    // pointers taken at the start remain valid here.
    EXPECT_EQ(upperMask->parent(), &run.area(0, s));
    EXPECT_EQ(lowerMask->parent(), &run.area(1, s));
    EXPECT_EQ(lowerMask->localPosition(), (Vec3{0, 0, 0})) << "the mask has glided onto the difference";
    EXPECT_TRUE(dimmed(run));
  }
  run.tapDifference(0);  // found before: no step
  run.te.step();
  EXPECT_EQ(tut().spotIndex, 3);

  // Taken before the third find, while the clock still has its normal size; the later checks
  // measure against it.
  float first = clockScale(run);
  find(run, 2);
  EXPECT_EQ(tut().spotIndex, 4);
  EXPECT_EQ(open(run), std::vector<bool>(5, true));
  EXPECT_FALSE(dimmed(run));
  EXPECT_EQ(run.obj("TopBar").require<Image>().color, Color::white());
  // The darkness and the mask are checked by their alpha, not by being inactive: after the third
  // find they may still exist but must be invisible.
  EXPECT_EQ(run.obj("TutorialDarkness").require<Image>().alpha(), 0);
  EXPECT_EQ(lowerMask->require<SpriteRenderer>().color.a, 0);
  EXPECT_FLOAT_EQ(clockScale(run), first + 1);
  EXPECT_FALSE(run.obj("TutorialText").activeSelf());
  EXPECT_TRUE(run.obj("TimeTutorialText").activeInHierarchy());

  // Index 4 is found before index 3, since the last two differences are open together and may be
  // found in either order. Whichever comes first ends the clock lesson.
  find(run, 4);
  EXPECT_EQ(tut().spotIndex, 5);
  EXPECT_FLOAT_EQ(clockScale(run), first);
  EXPECT_FALSE(run.obj("TimeTutorialText").activeSelf());
  find(run, 3);
  run.te.stepSeconds(0.5);
  EXPECT_TRUE(run.obj("Winmenu").activeSelf()) << "the fifth find wins without the tutorial";
  EXPECT_EQ(tut().spotIndex, 5);
}

// The relaxed game has no clock and no cost for a wrong tap: after the three guided finds the
// lesson ends, without the enlarged clock and its line about lost seconds.
TEST(Tutorial, TheRelaxedGameSkipsTheLessonAboutTheClock) {
  FARK_NEED_ASSETS();
  LevelRun run(1);
  // The preference is stored before boot, so the level and its Tutorial start in the relaxed game.
  run.te->prefs().setInt("relaxedMode", 1);
  run.boot(0.1);
  ASSERT_NE(game::Tutorial::instance.tryGet(), nullptr);
  run.te.stepSeconds(0.6);  // the mask closes in on the first difference
  EXPECT_EQ(run.obj("TutorialPage1").require<Text>().text(), game::Translations::text("tutorial.page1.relaxed", "English"))
      << "the first page does not tell the player to beat a clock there is none of";
  const float first = clockScale(run);
  for (int k = 0; k < 3; ++k) find(run, k);
  // The third find takes spotIndex from 3 straight to 5. Step 4, during which the clock is
  // enlarged, is left out.
  EXPECT_EQ(tut().spotIndex, 5);
  EXPECT_EQ(open(run), std::vector<bool>(5, true));
  EXPECT_FALSE(dimmed(run));
  EXPECT_FALSE(run.obj("TutorialText").activeSelf());
  EXPECT_FALSE(run.obj("TimeTutorialText").activeSelf());
  EXPECT_FLOAT_EQ(clockScale(run), first) << "the clock keeps its size";
  find(run, 4);
  find(run, 3);
  run.te.stepSeconds(0.5);
  EXPECT_TRUE(run.obj("Winmenu").activeSelf());
}

TEST(Tutorial, ThePagesShowOneByOneAndTheLastPutsThemAway) {
  FARK_NEED_ASSETS();
  LevelRun run(1);
  run.boot();
  // Entry 0 stands for TutorialPage1, so after i presses entry i is expected to be the one true
  // value.
  auto shown = [&] {
    std::vector<bool> v;
    for (int i = 1; i <= 4; ++i) v.push_back(run.obj("TutorialPage" + std::to_string(i)).activeSelf());
    return v;
  };
  ASSERT_TRUE(run.obj("TutorialPages").activeInHierarchy());
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
  for (int i = 1; i <= 3; ++i) {
    run.tapObject("TutorialNextButton");
    std::vector<bool> expect(4, false);
    expect[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(shown(), expect);
  }
  // Three presses reach page four without storing anything. The preference turns to 1 with the
  // fourth press, the one that closes the pages.
  EXPECT_EQ(run.te->prefs().getInt("tutorial"), 0);
  run.tapObject("TutorialNextButton");
  EXPECT_FALSE(run.obj("TutorialPages").activeSelf());
  EXPECT_EQ(run.te->prefs().getInt("tutorial"), 1);
  EXPECT_EQ(tut().index, 0);
  EXPECT_EQ(tut().spotIndex, 1) << "the pages run beside the guided finds";
}

TEST(Tutorial, TimeUpEndsItWhereverItStands) {
  FARK_NEED_ASSETS();
  // Two finds leave the Tutorial in its guided steps with a normal clock; three finds put it in
  // the clock lesson. Time-up has to end it from either state.
  struct Case {
    int finds;
    bool clockEnlarged;
  };
  for (Case c : {Case{2, false}, Case{3, true}}) {
    LevelRun run(1);
    run.boot();
    float first = clockScale(run);
    for (int k = 0; k < c.finds; ++k) find(run, k);
    // Two seconds left and three seconds stepped take the clock past its end without playing
    // through the whole level time.
    run.obj("Timer").require<game::LevelClock>().secondsLeft = 2;
    run.te.stepSeconds(3);
    EXPECT_EQ(tut().spotIndex, 5);
    EXPECT_EQ(open(run), std::vector<bool>(5, true)) << "every difference becomes available";
    EXPECT_FALSE(dimmed(run));
    EXPECT_FALSE(run.obj("TutorialText").activeSelf());
    EXPECT_FALSE(run.obj("TimeTutorialText").activeSelf());
    EXPECT_FLOAT_EQ(clockScale(run), c.clockEnlarged ? first + 1 : first) << "the clock keeps its scale";
    // Ending a Tutorial that has already ended must leave the areas open.
    tut().clearTutorial();  // again: nothing more changes
    EXPECT_EQ(open(run), std::vector<bool>(5, true));
  }
}

// A screen point of the upper picture well away from the one difference the Tutorial opens
// first: a wrong tap.
void tapAwayFromTheGuidedDifference(LevelRun& run) {
  // Takes the corner opposite the open difference by flipping both signs: an area at (100, -50)
  // gives the local point (-420, 260). The point is therefore at least 420 units away in x and 260
  // in y. It is then scaled by the parent's world scale, shifted by its position and projected
  // through the upper picture's camera.
  GameObject& parent = run.obj("templateLevel").child(0).child(0);
  Vec3 a = run.area(0, 0).localPosition(), sc = parent.lossyScale();
  Vec3 local{a.x > 0 ? -420.f : 420.f, a.y > 0 ? -260.f : 260.f, 0};
  Vec3 p = run.camera(0).worldToScreenPoint(parent.position() + Vec3{local.x * sc.x, local.y * sc.y, 0});
  run.te.tapEngine({p.x, p.y});
}

int secondsLeft(LevelRun& run) { return run.obj("Timer").require<game::LevelClock>().secondsLeft; }

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one that
// ends at x = 10 and one that starts there give 10 < 10, which is false.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Checks the layout twice on each screen shape: by rectangles, to show that no button lies under
// the card, and by a real tap on the hint button, to show that nothing else takes the touch.
TEST(Tutorial, ItsCardLeavesTheBottomBarsButtonsUncoveredAndInReach) {
  FARK_NEED_ASSETS();
  struct Case {
    int W, H;
  };
  for (Case c : {Case{1080, 1920}, Case{720, 1280}, Case{1080, 2400}, Case{1536, 2048}}) {
    LevelRun run(1, test::adSettings(), c.W, c.H);
    run.boot(2);
    ASSERT_TRUE(run.obj("TutorialPages").activeInHierarchy());
    Rect card = uiScreenRect(run.obj("TutorialPages"));
    EXPECT_GE(card.x, 0) << c.W << "x" << c.H;
    EXPECT_LE(card.x + card.w, static_cast<float>(c.W)) << c.W << "x" << c.H;
    for (std::string name : {"HintButton", "TimeButton", "Slot1", "Slot2", "Slot3", "Slot4", "Slot5"})
      EXPECT_FALSE(overlaps(card, uiScreenRect(run.obj(name)))) << name << " under the card on " << c.W << "x" << c.H;
    run.tapObject("HintButton");
    EXPECT_TRUE(run.videoUp()) << "the hint button takes its tap on " << c.W << "x" << c.H;
  }
}

TEST(Tutorial, AWrongTapWhileAPageAsksThePlayerToReadCostsNothing) {
  FARK_NEED_ASSETS();
  LevelRun run(1);
  run.boot();
  ASSERT_TRUE(run.obj("TutorialPages").activeInHierarchy());
  int before = secondsLeft(run);
  tapAwayFromTheGuidedDifference(run);
  run.te.step();
  // One second of slack lets the clock tick during the tap. From 100, a value of 99 passes, while
  // a penalty of 30 would give 70 and fail.
  EXPECT_GE(secondsLeft(run), before - 1) << "no 30 seconds taken while the page is up";
  EXPECT_FALSE(run.obj("minus30").activeSelf());

  // Three presses turn to page four and the fourth puts the pages away.
  for (int i = 0; i < 4; ++i) run.tapObject("TutorialNextButton");
  ASSERT_FALSE(run.obj("TutorialPages").activeInHierarchy());
  before = secondsLeft(run);
  tapAwayFromTheGuidedDifference(run);
  run.te.step();
  // At most, not exactly, 30 less, because the clock may also tick during the step.
  EXPECT_LE(secondsLeft(run), before - 30) << "once the pages are put away a wrong tap costs as ever";
}

// Leaves the first attempt in two ways, by winning and by losing. The second one plays level one
// again, and even there the pages, darkness and dimming must not return.
TEST(Tutorial, ItEndsWithLevelOne) {
  FARK_NEED_ASSETS();
  for (const char* how : {"next level", "restart after time-up"}) {
    LevelRun run(1);
    run.boot();
    if (std::string(how) == "next level") {
      for (int k = 0; k < 5; ++k) find(run, k);
      run.te.stepSeconds(4);  // the win panel's stars, then the rating sheet
      // The rating sheet has to be put away before the win menu's next button is tapped.
      ASSERT_TRUE(run.ads.tapObject(ReviewDialog::kLaterButton)) << "the first win asks for a rating";
      run.te.step(2);
      run.tapObject("WinNextButton");
      ASSERT_EQ(run.te->prefs().getInt("activeLevel"), 2);
    } else {
      run.obj("Timer").require<game::LevelClock>().secondsLeft = 2;
      run.te.stepSeconds(3);
      ASSERT_TRUE(run.obj("GameOverMenu").activeSelf());
      run.tapObject("LoseRestartButton");
    }
    run.te.stepSeconds(1.5);
    EXPECT_FALSE(run.obj("TutorialPages").activeInHierarchy()) << how;
    EXPECT_FALSE(run.obj("TutorialDarkness").activeInHierarchy()) << how;
    EXPECT_FALSE(dimmed(run)) << how;
    run.tapObject("HintButton");
    EXPECT_TRUE(run.videoUp()) << how << ": the hint button shows a video";
  }
}

TEST(Tutorial, EveryRestartGivesTheClockItsSizeAgain) {
  FARK_NEED_ASSETS();
  for (const char* how : {"restart", "resume"}) {
    LevelRun run(1);
    run.boot();
    float first = clockScale(run);
    for (int k = 0; k < 3; ++k) find(run, k);
    // The find has already stepped 1.1 seconds, so the clock has left its normal size by the time
    // it runs out. The ASSERT_GT below confirms this; without it the final comparison would prove
    // nothing.
    run.te.stepSeconds(0.1);  // the clock is growing when the time runs out
    run.obj("Timer").require<game::LevelClock>().secondsLeft = 1;
    run.te.stepSeconds(2);
    ASSERT_TRUE(run.obj("GameOverMenu").activeSelf());
    ASSERT_GT(clockScale(run), first);
    // Both ways back into the level are tried: a plain restart, and a resume that is paid for by
    // watching a video to its end.
    if (std::string(how) == "restart") {
      run.tapObject("LoseRestartButton");
    } else {
      run.tapObject("LoseResumeButton");
      ASSERT_TRUE(run.videoUp());
      run.watchToTheEnd();
    }
    run.te.stepSeconds(1.5);
    EXPECT_FLOAT_EQ(clockScale(run), first) << how;
    EXPECT_EQ(run.obj("TimerPanel").localScale().y, run.obj("TimerPanel").localScale().x) << how;
  }
}

TEST(Tutorial, OnlyLevelOneHasIt) {
  FARK_NEED_ASSETS();
  LevelRun run(2);
  run.boot();
  // The instance exists on level 2 as well; what differs is that its object is inactive. Code that
  // asks for the Tutorial must not take a present instance for a running lesson.
  ASSERT_NE(game::Tutorial::instance.tryGet(), nullptr);
  EXPECT_FALSE(run.obj("Tutorial").activeSelf());
  EXPECT_FALSE(run.obj("TutorialDarkness").activeSelf());
  EXPECT_EQ(open(run), std::vector<bool>(5, true));
  EXPECT_FALSE(dimmed(run));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(maskUnder(run, 1, k), nullptr);
  // Both calls must do nothing on a Tutorial that never started: spotIndex stays 0 and the top bar
  // stays white.
  tut().clearTutorial();
  tut().markNextDifference();
  EXPECT_EQ(tut().spotIndex, 0);
  EXPECT_EQ(run.obj("TopBar").require<Image>().color, Color::white());
}

TEST(Tutorial, ItsTextsFitTheScreenAndStandOnTheLowerPicturesTopEdge) {
  FARK_NEED_ASSETS();
  // The line keeps 3 % from each side; on wide screens it spans seven tenths of the width.
  struct Case {
    int W, H;
    float width;
  };
  // The widths are worked out by hand: 1080 × 0.94 = 1015.2 and 720 × 0.94 = 676.8 on narrow
  // screens, 1536 × 0.7 = 1075.2 and 768 × 0.7 = 537.6 on wide ones.
  for (Case c : {Case{1080, 1920, 1015.2f}, Case{1080, 2400, 1015.2f}, Case{720, 1280, 676.8f},
                 Case{1536, 2048, 1075.2f}, Case{768, 1024, 537.6f}}) {
    LevelRun run(1, test::adSettings(), c.W, c.H);
    run.boot(0.5);
    for (const char* name : {"TutorialText", "TimeTutorialText"}) {
      EXPECT_NEAR(run.obj(name).size().x, c.width, 1e-3) << c.W << "x" << c.H;
      EXPECT_NEAR(run.obj(name).size().y, c.width / 7.8f, 1e-3) << c.W << "x" << c.H;
    }
    // The Tutorial wakes before the counter lays the pictures out; the text must still land
    // on the laid-out edge.
    const Rect vp = run.camera(1).viewport;
    // The viewport is in fractions of the screen, so its top edge in pixels is (y + h) times the
    // height: y = 0.1 and h = 0.4 on 1920 would give 960. Half a pixel of difference is accepted.
    EXPECT_NEAR(run.obj("TutorialTextHolder").position().y, (vp.y + vp.h) * static_cast<float>(c.H), 0.5f)
        << c.W << "x" << c.H;
  }
}

}  // namespace
}  // namespace fark
