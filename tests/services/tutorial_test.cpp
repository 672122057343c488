// The first level's Tutorial in the real level scene: the guided steps with their masks and
// dimming, the enlarged clock, the pages, its end by time-up or win, and its absence beyond
// level 1.
#include <gtest/gtest.h>

#include "game/level/DifferenceCounter.h"
#include "game/level/LevelClock.h"
#include "game/level/Tutorial.h"
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/services/LevelRun.h"

namespace fark {
namespace {

using test::LevelRun;

game::Tutorial& tut() { return game::Tutorial::instance.get(); }

// Which differences can be tapped, as bits of the areas that are active in both pictures.
std::vector<bool> open(LevelRun& run) {
  std::vector<bool> v;
  for (int k = 0; k < 5; ++k) v.push_back(run.area(0, k).activeSelf() && run.area(1, k).activeSelf());
  return v;
}

GameObject* maskUnder(LevelRun& run, int side, int k) { return run.area(side, k).findChild("TutorialMask(Clone)"); }

bool dimmed(LevelRun& run) {
  const Color dark{0.53f, 0.53f, 0.53f, 1};
  return run.obj("TopBar").require<Image>().color == dark && run.obj("HintButton").require<Image>().color == dark &&
         run.obj("TimerPanel").require<Image>().color == dark;
}

float clockScale(LevelRun& run) { return run.obj("TimerPanel").localScale().x; }

void find(LevelRun& run, int k) {
  run.tapDifference(k);
  run.te.stepSeconds(1.1);
}

TEST(Tutorial, GuidesTheFirstThreeFindsThenEnlargesTheClockForTheLastTwo) {
  FARK_NEED_ASSETS();
  LevelRun run(1);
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

  for (int s = 1; s <= 2; ++s) {
    find(run, s - 1);
    EXPECT_EQ(tut().spotIndex, s + 1);
    std::vector<bool> expect(5, false);
    for (int k = 0; k <= s; ++k) expect[static_cast<std::size_t>(k)] = true;
    EXPECT_EQ(open(run), expect) << "guiding difference " << s;
    EXPECT_EQ(upperMask->parent(), &run.area(0, s));
    EXPECT_EQ(lowerMask->parent(), &run.area(1, s));
    EXPECT_EQ(lowerMask->localPosition(), (Vec3{0, 0, 0})) << "the mask has glided onto the difference";
    EXPECT_TRUE(dimmed(run));
  }
  run.tapDifference(0);  // found before: no step
  run.te.step();
  EXPECT_EQ(tut().spotIndex, 3);

  float first = clockScale(run);
  find(run, 2);
  EXPECT_EQ(tut().spotIndex, 4);
  EXPECT_EQ(open(run), std::vector<bool>(5, true));
  EXPECT_FALSE(dimmed(run));
  EXPECT_EQ(run.obj("TopBar").require<Image>().color, Color::white());
  EXPECT_EQ(run.obj("TutorialDarkness").require<Image>().alpha(), 0);
  EXPECT_EQ(lowerMask->require<SpriteRenderer>().color.a, 0);
  EXPECT_FLOAT_EQ(clockScale(run), first + 1);
  EXPECT_FALSE(run.obj("TutorialText").activeSelf());
  EXPECT_TRUE(run.obj("TimeTutorialText").activeInHierarchy());

  find(run, 4);
  EXPECT_EQ(tut().spotIndex, 5);
  EXPECT_FLOAT_EQ(clockScale(run), first);
  EXPECT_FALSE(run.obj("TimeTutorialText").activeSelf());
  find(run, 3);
  run.te.stepSeconds(0.5);
  EXPECT_TRUE(run.obj("Winmenu").activeSelf()) << "the fifth find wins without the tutorial";
  EXPECT_EQ(tut().spotIndex, 5);
}

TEST(Tutorial, ThePagesShowOneByOneAndTheLastPutsThemAway) {
  FARK_NEED_ASSETS();
  LevelRun run(1);
  run.boot();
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
  EXPECT_EQ(run.te->prefs().getInt("tutorial"), 0);
  run.tapObject("TutorialNextButton");
  EXPECT_FALSE(run.obj("TutorialPages").activeSelf());
  EXPECT_EQ(run.te->prefs().getInt("tutorial"), 1);
  EXPECT_EQ(tut().index, 0);
  EXPECT_EQ(tut().spotIndex, 1) << "the pages run beside the guided finds";
}

TEST(Tutorial, TimeUpEndsItWhereverItStands) {
  FARK_NEED_ASSETS();
  struct Case {
    int finds;
    bool clockEnlarged;
  };
  for (Case c : {Case{2, false}, Case{3, true}}) {
    LevelRun run(1);
    run.boot();
    float first = clockScale(run);
    for (int k = 0; k < c.finds; ++k) find(run, k);
    run.obj("Timer").require<game::LevelClock>().secondsLeft = 2;
    run.te.stepSeconds(3);
    EXPECT_EQ(tut().spotIndex, 5);
    EXPECT_EQ(open(run), std::vector<bool>(5, true)) << "every difference becomes available";
    EXPECT_FALSE(dimmed(run));
    EXPECT_FALSE(run.obj("TutorialText").activeSelf());
    EXPECT_FALSE(run.obj("TimeTutorialText").activeSelf());
    EXPECT_FLOAT_EQ(clockScale(run), c.clockEnlarged ? first + 1 : first) << "the clock keeps its scale";
    tut().clearTutorial();  // again: nothing more changes
    EXPECT_EQ(open(run), std::vector<bool>(5, true));
  }
}

TEST(Tutorial, OnlyLevelOneHasIt) {
  FARK_NEED_ASSETS();
  LevelRun run(2);
  run.boot();
  ASSERT_NE(game::Tutorial::instance.tryGet(), nullptr);
  EXPECT_FALSE(run.obj("Tutorial").activeSelf());
  EXPECT_FALSE(run.obj("TutorialDarkness").activeSelf());
  EXPECT_EQ(open(run), std::vector<bool>(5, true));
  EXPECT_FALSE(dimmed(run));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(maskUnder(run, 1, k), nullptr);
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
    EXPECT_NEAR(run.obj("TutorialTextHolder").position().y, (vp.y + vp.h) * static_cast<float>(c.H), 0.5f)
        << c.W << "x" << c.H;
  }
}

}  // namespace
}  // namespace fark
