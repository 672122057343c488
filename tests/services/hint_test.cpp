// The hint in the real level: it spotlights the lowest-index difference not yet found in both
// pictures over a dark layer and resets the Zoom, and the next find fades it away.
#include <gtest/gtest.h>

#include <set>

#include "game/level/DifferenceCounter.h"
#include "game/level/Hint.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "tests/services/LevelRun.h"

namespace fark {
namespace {

using test::LevelRun;

game::Hint& hint() { return game::Hint::instance.get(); }

// Spotlight copies under each difference area of one picture, by difference.
std::vector<int> spotlights(LevelRun& run, int side) {
  std::vector<int> out;
  // The index goes in once per live copy, so two copies under one area would read {0, 0} and fail
  // a comparison with {0}. Copies already destroyed but still in the child list are skipped.
  for (int k = 0; k < 5; ++k)
    for (auto& c : run.area(side, k).children())
      if (!c->isDestroyed() && c->name() == "Spotlight(Clone)") out.push_back(k);
  return out;
}

GameObject& dark(LevelRun& run) { return run.obj("HintDarkness"); }
// The fade acts on the image of the first child, while activeSelf is read on HintDarkness itself,
// so a layer can be fully faded and still active.
float darkAlpha(LevelRun& run) { return dark(run).child(0).require<Image>().alpha(); }

void zoomTo(LevelRun& run, float size) {
  run.camera(0).orthographicSize = size;
  run.camera(1).orthographicSize = size;
}

TEST(Hint, MarksTheLowestUnfoundDifferenceInBothPicturesAndResetsTheZoom) {
  FARK_NEED_ASSETS();
  struct Case {
    std::set<int> found;
    int marked;  // -1: nothing to mark
  };
  // A set runs in ascending order, so {4, 3, 2, 1} is tapped as 1, 2, 3, 4 and leaves 0 as the
  // lowest one open.
  for (const Case& c : {Case{{}, 0}, Case{{0, 1}, 2}, Case{{0, 2, 4}, 1}, Case{{4, 3, 2, 1}, 0}, Case{{0, 1, 2, 3, 4}, -1}}) {
    LevelRun run(2);
    run.boot();
    for (int k : c.found) run.tapDifference(k, k % 2);  // either picture counts
    // The count is static and each case boots a new level, so this also fails if finds leak from
    // one case into the next.
    ASSERT_EQ(game::DifferenceCounter::count, static_cast<int>(c.found.size()));
    zoomTo(run, 3);
    hint().showHint();
    if (c.marked < 0) {
      EXPECT_TRUE(spotlights(run, 0).empty() && spotlights(run, 1).empty());
      EXPECT_FALSE(dark(run).activeSelf());
      EXPECT_EQ(run.camera(0).orthographicSize, 3) << "all found: the zoom is left alone";
      continue;
    }
    EXPECT_EQ(spotlights(run, 0), std::vector<int>{c.marked});
    EXPECT_EQ(spotlights(run, 1), std::vector<int>{c.marked});
    EXPECT_TRUE(dark(run).activeSelf());
    EXPECT_EQ(run.camera(0).orthographicSize, 5);
    EXPECT_EQ(run.camera(1).orthographicSize, 5);
    GameObject& lower = *run.area(1, c.marked).findChild("Spotlight(Clone)");
    GameObject& upper = *run.area(0, c.marked).findChild("Spotlight(Clone)");
    EXPECT_EQ(lower.child(0).layer(), 8);
    EXPECT_EQ(upper.child(0).layer(), 9);
    // Read before another frame runs, since the shrinking starts from this scale; 0.6 seconds
    // later x must have gone from 10 to 1.
    EXPECT_EQ(lower.localScale().x, 10) << "shown ten times too large";
    run.te.stepSeconds(0.6);
    EXPECT_EQ(lower.localScale(), (Vec3{1, 1, 0})) << "and shrunk onto the difference";
  }
}

TEST(Hint, TheNextFindFadesTheSpotlightsAndTheDarkLayerAway) {
  FARK_NEED_ASSETS();
  LevelRun run(2);
  run.boot();
  hint().showHint();
  run.te.stepSeconds(0.6);
  // The halo belongs to a copy that is destroyed 0.4 seconds after the find, so the pointer is
  // read for the last time at one frame plus 0.33 seconds. The next 0.1 seconds pass that point,
  // and 0.6 more pass the 1 second at which the layer goes.
  GameObject* halo = &run.area(1, 0).findChild("Spotlight(Clone)")->child(0);
  run.tapDifference(3);  // not the hinted one: any find clears the hint
  run.te.step();
  EXPECT_LT(halo->require<SpriteRenderer>().color.a, 1);
  run.te.stepSeconds(0.33);
  EXPECT_EQ(halo->require<SpriteRenderer>().color.a, 0);
  EXPECT_EQ(darkAlpha(run), 0);
  run.te.stepSeconds(0.1);
  EXPECT_TRUE(spotlights(run, 0).empty() && spotlights(run, 1).empty()) << "the copies go at 0.4 seconds";
  EXPECT_TRUE(dark(run).activeSelf());
  run.te.stepSeconds(0.6);
  EXPECT_FALSE(dark(run).activeSelf()) << "the dark layer goes at 1 second";
  hint().clearHint();  // nothing shown: nothing happens
  run.te.stepSeconds(1.1);
  EXPECT_FALSE(dark(run).activeSelf());
}

TEST(Hint, ASecondHintWhileOneIsShownLeavesOnePairOfSpotlights) {
  FARK_NEED_ASSETS();
  LevelRun run(2);
  run.boot();
  hint().showHint();
  run.te.stepSeconds(0.2);
  hint().showHint();
  run.te.step();
  EXPECT_EQ(spotlights(run, 0), std::vector<int>{0});
  EXPECT_EQ(spotlights(run, 1), std::vector<int>{0});
  run.tapDifference(1);
  run.te.stepSeconds(0.5);
  EXPECT_TRUE(spotlights(run, 0).empty() && spotlights(run, 1).empty()) << "one find clears every spotlight";
}

TEST(Hint, ALaterHintDarkensAgainEvenRightAfterAClear) {
  FARK_NEED_ASSETS();
  for (double gap : {1.5, 0.5, 0.2}) {  // after the layer went, while it fades, before the copies go
    LevelRun run(2);
    run.boot();
    // The scene's own alpha is the reference for a fully dark layer. It must be above 0, or a
    // layer left faded out would pass the comparisons below.
    float sceneAlpha = darkAlpha(run);
    ASSERT_GT(sceneAlpha, 0);
    hint().showHint();
    run.tapDifference(0);
    run.te.stepSeconds(gap);
    hint().showHint();
    EXPECT_TRUE(dark(run).activeSelf()) << gap;
    EXPECT_EQ(darkAlpha(run), sceneAlpha) << gap;
    // Long enough for what the first clear left pending: with a gap of 0.2 its layer removal would
    // fall due 0.8 seconds into this wait.
    run.te.stepSeconds(1.5);
    EXPECT_TRUE(dark(run).activeSelf()) << "an earlier clear must not take the new hint's layer away, gap " << gap;
    EXPECT_EQ(darkAlpha(run), sceneAlpha) << gap;
    EXPECT_EQ(spotlights(run, 1), std::vector<int>{1}) << gap;
  }
}

}  // namespace
}  // namespace fark
