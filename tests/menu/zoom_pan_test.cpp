// Zoom and pan of the two picture cameras: pinches, the wheel and drags move both together,
// within the Zoom limits and the pan bounds; and the same on the real level scene.
#include <gtest/gtest.h>

#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelZoomKit.h"
#include "game/view/DragPan.h"
#include "game/view/Zoom.h"
#include "platform/Camera.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/TestEngine.h"

namespace fark::game {
namespace {

// Feeds touches and wheel steps to the zoom and pan kit and compares how the two picture cameras
// change. The fixture builds both cameras, hands them to the kit and runs one frame; its pinch and
// drag helpers put the press, the movement and the release into separate frames, because the kit
// works from one frame to the next. The lower camera stands 100 units below the upper, so movement
// is measured from each camera's own start. The last test repeats a pinch and a drag on the real
// level scene, where a drag must also not count as a tap.
constexpr Vec3 kUpperStart{-605.5f, -1040.5f, -10};
constexpr Vec3 kLowerStart{-605.5f, -1140.5f, -10};

// Without an argument the fixture uses the kit's own limits, which the tests show to be 2 and 5.
struct ZoomPanTest : ::testing::Test {
  explicit ZoomPanTest(LevelZoomDef def = {}) : te(test::TestEngine::screen(1080, 1920)) {
    te->registerScene(2, SceneDef{"level", [this, def](Scene& s) { build(s, def); }, {}});
    te->loadScene(2);
    te.step();  // first frames: the pan bounds are set
  }
  void build(Scene& s, const LevelZoomDef& def) {
    auto& u = s.create("üstkamera");
    u.setPosition(kUpperStart);
    upper = &u.add<Camera>();
    // Viewports are fractions of the screen measured from the bottom. The upper one reaches from
    // 0.555 to 0.91 of 1920, which in top-left pixels is about 173 to 854, so the drags at y = 600
    // start inside the upper picture.
    upper->viewport = {0.02f, 0.555f, 0.96f, 0.355f};
    auto& l = s.create("altkamera");
    l.setPosition(kLowerStart);
    lower = &l.add<Camera>();
    lower->viewport = {0.02f, 0.19f, 0.96f, 0.355f};
    addLevelZoom(s, *upper, *lower, def);
  }
  Vec3 upperPos() const { return upper->gameObject().position(); }
  Vec3 lowerPos() const { return lower->gameObject().position(); }
  void placeUpper(Vec3 p) { upper->gameObject().setPosition(p); }
  // A two-finger gesture about the screen centre: fingers `from` apart, then `to` apart.
  void pinch(float from, float to) {
    te.down(540 - from / 2, 960, 0);
    te.down(540 + from / 2, 960, 1);
    te.step();
    te.move(540 - to / 2, 960, 0);
    te.move(540 + to / 2, 960, 1);
    te.step();
    te.up(540 - to / 2, 960, 0);
    te.up(540 + to / 2, 960, 1);
    te.step();
  }
  // A one-finger drag in top-left screen pixels, one frame per step.
  void drag(Vec2 from, Vec2 to, int steps = 1) {
    te.down(from.x, from.y);
    te.step();
    for (int k = 1; k <= steps; ++k) {
      // Runs from 1/steps to exactly 1, so the last move ends on the release point. Three steps
      // from 100 to 1000 pass 400, 700 and 1000.
      float f = static_cast<float>(k) / static_cast<float>(steps);
      te.move(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
      te.step();
    }
    te.up(to.x, to.y);
    te.step();
  }
  test::TestEngine te;
  Camera* upper = nullptr;
  Camera* lower = nullptr;
};

// Limits of 5 and 10 put the reset size of 5 at the lower end, so spreading the fingers can do
// nothing until the size has grown.
struct DefaultLimits : ZoomPanTest {
  DefaultLimits() : ZoomPanTest(LevelZoomDef{5, 10}) {}
};

TEST_F(DefaultLimits, WheelStepZoomsBothCamerasAndRescalesTheirObjects) {
  upper->orthographicSize = lower->orthographicSize = 7;
  te.wheel(0.1f);
  te.step();
  EXPECT_NEAR(upper->orthographicSize, 6.9f, 1e-5);
  EXPECT_NEAR(lower->orthographicSize, 6.9f, 1e-5);
  // The scales tested in this file fit (10 - size) / 5: 0.62 at size 6.9, 1.4 at size 3 and 0 at
  // size 10.
  EXPECT_NEAR(upper->gameObject().localScale().x, 0.62f, 1e-5);
  EXPECT_NEAR(lower->gameObject().localScale().y, 0.62f, 1e-5);
  EXPECT_EQ(upper->gameObject().localScale().z, 0);
}

TEST_F(DefaultLimits, PinchingInGrowsTheSizeUpToTheUpperLimitAndSpreadingAtTheLowerDoesNothing) {
  pinch(400, 800);  // spreading at size 5: already at the lower limit
  EXPECT_FLOAT_EQ(upper->orthographicSize, 5);
  pinch(600, 400);  // 200 px closer: 2 units out
  EXPECT_NEAR(upper->orthographicSize, 7, 1e-4);
  EXPECT_NEAR(lower->orthographicSize, 7, 1e-4);
  // 800 pixels closer would add 8 units to the 7, so the limit of 10 cuts it short.
  pinch(900, 100);
  EXPECT_FLOAT_EQ(upper->orthographicSize, 10);
  EXPECT_NEAR(upper->gameObject().localScale().x, 0, 1e-6);
}

TEST_F(ZoomPanTest, TheKitsLimitsLetAPinchMagnifyFromTheWholePictureToTwoAndAHalfTimes) {
  EXPECT_FLOAT_EQ(upper->orthographicSize, 5) << "the reset size shows the whole picture";
  pinch(200, 400);
  EXPECT_NEAR(upper->orthographicSize, 3, 1e-4);
  EXPECT_NEAR(upper->gameObject().localScale().x, 1.4f, 1e-5);
  // 900 pixels of spreading would take 9 units from 3; the size stops at 2, and 5 / 2 is the two
  // and a half times of the test's name.
  pinch(100, 1000);
  EXPECT_FLOAT_EQ(upper->orthographicSize, 2);
  EXPECT_FLOAT_EQ(lower->orthographicSize, 2);
  te.wheel(-10);
  te.step();
  EXPECT_FLOAT_EQ(upper->orthographicSize, 5);
}

TEST_F(ZoomPanTest, OneOrThreeTouchesDoNotZoom) {
  // Size 4 lies between the limits, so a zoom in either direction would show.
  upper->orthographicSize = lower->orthographicSize = 4;
  te.down(300, 900, 0);
  te.down(700, 900, 1);
  te.down(500, 1200, 2);
  te.step();
  te.move(100, 900, 0);
  te.move(900, 900, 1);
  te.step();
  EXPECT_FLOAT_EQ(upper->orthographicSize, 4) << "three touches";
  te.up(100, 900, 0);
  te.up(900, 900, 1);
  te.up(500, 1200, 2);
  te.step();
  drag({500, 900}, {300, 900});
  EXPECT_FLOAT_EQ(upper->orthographicSize, 4) << "one touch drags instead";
}

TEST_F(ZoomPanTest, ResetSetsBothSizesAtOnceAndTheNextFrameClampsThemIntoTheLimits) {
  auto& z = Zoom::instance.get();
  upper->orthographicSize = lower->orthographicSize = 3;
  // Both limits are placed above the reset size of 5, so the reset leaves the sizes out of range
  // until the next frame lifts them to 6.
  z.minSize = 6;
  z.maxSize = 8;
  z.resetZoom();
  EXPECT_FLOAT_EQ(upper->orthographicSize, 5);
  EXPECT_FLOAT_EQ(lower->orthographicSize, 5);
  te.step();
  EXPECT_FLOAT_EQ(upper->orthographicSize, 6);
  EXPECT_FLOAT_EQ(lower->orthographicSize, 6);
}

TEST_F(ZoomPanTest, ADragMovesBothCamerasSoThePointUnderTheFingerStaysUnderIt) {
  upper->orthographicSize = lower->orthographicSize = 3;
  Vec2 from{540, 600}, to{500, 640};  // inside the upper picture
  // Touches count y from the top, the camera from the bottom, hence 1920 - y. The depth of 10
  // leads from the camera at z = -10 to the plane z = 0.
  Vec3 grabbed = upper->screenToWorldPoint({from.x, 1920 - from.y, 10});
  te.down(from.x, from.y);
  te.step();
  te.move(to.x, to.y);
  te.step();
  Vec3 under = upper->screenToWorldPoint({to.x, 1920 - to.y, 10});
  EXPECT_NEAR(under.x, grabbed.x, 1e-3);
  EXPECT_NEAR(under.y, grabbed.y, 1e-3);
  Vec3 moved = upperPos() - kUpperStart;
  EXPECT_GT(moved.x, 0) << "dragging left shows more of the right";
  EXPECT_GT(moved.y, 0) << "dragging down (screen) shows more of the top";
  EXPECT_NEAR((lowerPos() - kLowerStart).x, moved.x, 1e-4);
  EXPECT_NEAR((lowerPos() - kLowerStart).y, moved.y, 1e-4);
  EXPECT_EQ(upperPos().z, kUpperStart.z);
  te.up(to.x, to.y);
  te.step();
}

TEST_F(ZoomPanTest, ACameraStandingOnABoundIsNotDragged) {
  // The bounds lie 15 units to either side of the upper camera's start and 10 above and below it;
  // each entry stands on one of them.
  const Vec3 onBounds[] = {{-620.5f, -1040.5f, -10},
                           {-590.5f, -1040.5f, -10},
                           {-605.5f, -1050.5f, -10},
                           {-605.5f, -1030.5f, -10}};
  for (Vec3 start : onBounds) {
    placeUpper(start);
    Vec3 lowerBefore = lowerPos();
    // This drag would move the camera right and up, so on the left and the bottom bound it points
    // back inside and is refused all the same. The lower camera stays too, as the upper one
    // decides for both.
    drag({540, 600}, {400, 700});
    EXPECT_EQ(upperPos(), start) << start.x << ", " << start.y;
    EXPECT_EQ(lowerPos(), lowerBefore);
  }
}

TEST_F(ZoomPanTest, ADragPastABoundStopsInsideItAndLaterDragsStillWork) {
  // Each drag carries the camera about 13 units left; the bound is 15 units away, so the
  // second drag's steps would end past it.
  drag({100, 600}, {1000, 600}, 3);
  // About 2 units are left after the first drag, while one step is worth more than 4.
  drag({100, 600}, {1000, 600}, 3);
  Vec3 stopped = upperPos();
  // Strictly inside matters: a camera standing exactly on a bound can no longer be dragged, so
  // stopping there would lock the pan for good.
  EXPECT_GT(stopped.x, DragPan::min.x);
  EXPECT_NEAR(stopped.x, DragPan::min.x, 0.02f);
  EXPECT_EQ(stopped.y, kUpperStart.y);
  EXPECT_NEAR(lowerPos().x - kLowerStart.x, stopped.x - kUpperStart.x, 1e-4) << "the pictures stay aligned";

  drag({1000, 600}, {100, 900}, 3);
  EXPECT_GT(upperPos().x, stopped.x + 1) << "the camera came back from the bound";
  EXPECT_LT(upperPos().y, DragPan::max.y);
  EXPECT_GT(upperPos().y, DragPan::min.y);
}

TEST_F(ZoomPanTest, APressWithoutMovementLeavesTheCamerasWhereTheyAre) {
  te.tap(540, 600);
  EXPECT_EQ(upperPos(), kUpperStart);
  EXPECT_EQ(lowerPos(), kLowerStart);
}

}  // namespace
}  // namespace fark::game

namespace fark::game {
namespace {

// The real level scene carries the kit: its upper camera starts inside the pan bounds, so a
// drag over a magnified picture pans both pictures and is not taken for a (wrong) tap.
TEST(LevelZoom, OnTheLevelSceneAPinchMagnifiesBothPicturesAndADragThenPansBoth) {
  FARK_NEED_ASSETS();
  EngineConfig c = fark::test::TestEngine::screen(1080, 1920);
  c.assetDir = FARK_TEST_ASSETS;
  fark::test::TestEngine te(c);
  registerScenes(*te);
  te->prefs().setInt("activeLevel", 5);
  te->loadScene(2);
  Camera& upper = te->find("üstkamera")->require<Camera>();
  Camera& lower = te->find("altkamera")->require<Camera>();
  te.stepSeconds(1.5);  // the layout has placed the pictures

  // Read after the layout has run, since the touch points are derived from where the picture
  // really stands.
  Rect vp = upper.pixelRect();
  const float x = vp.x + vp.w / 2, y = 1920 - (vp.y + vp.h / 2);  // the upper picture's middle, top-left pixels
  te.down(x - 100, y, 0);
  te.down(x + 100, y, 1);
  te.step();
  te.move(x - 200, y, 0);
  te.move(x + 200, y, 1);
  te.step();
  te.up(x - 200, y, 0);
  te.up(x + 200, y, 1);
  te.step();
  EXPECT_NEAR(upper.orthographicSize, 3, 1e-3);
  EXPECT_NEAR(lower.orthographicSize, 3, 1e-3);

  // Taken after the pinch, so the differences below measure the drag alone; the log starts here
  // for the same reason.
  const Vec3 u0 = upper.gameObject().position(), l0 = lower.gameObject().position();
  fark::test::TraceLog log;
  te.down(x, y);
  te.step();
  // Four steps of 40 pixels left and 20 down end at the release point, 160 and 80 away.
  for (int k = 1; k <= 4; ++k) {
    te.move(x - 40.f * static_cast<float>(k), y + 20.f * static_cast<float>(k));
    te.step();
  }
  te.up(x - 160, y + 80);
  te.step();
  const Vec3 du = upper.gameObject().position() - u0, dl = lower.gameObject().position() - l0;
  EXPECT_GT(du.x, 1) << "the upper picture moved";
  EXPECT_NEAR(dl.x, du.x, 1e-4);
  EXPECT_NEAR(dl.y, du.y, 1e-4);
  EXPECT_TRUE(log.of("tap").empty()) << "a drag is no tap on the picture";
}

}  // namespace
}  // namespace fark::game
