// Cameras: viewports kept as set past the screen edges, pixel sizes, screen and world points.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// Checks how a camera at world (-605.5, -1040.5, -10) turns its fractional viewport into pixels
// and converts between screen and world points. Loading the scene runs the lambda that fills cam,
// so each test starts with a fresh camera and sets only the view it needs. Screen y grows upwards
// here.
struct CamerasTest : ::testing::Test {
  CamerasTest() : te(test::TestEngine::screen(1080, 1920)) {
    te->registerScene(0, SceneDef{"t", [this](Scene& s) {
                                    auto& o = s.create("cam");
                                    o.setPosition({-605.5f, -1040.5f, -10});
                                    cam = &o.add<Camera>();
                                  }, {}});
    te->loadScene(0);
  }
  Camera* cam = nullptr;
  test::TestEngine te;
};

TEST_F(CamerasTest, ViewportHangingPastAnEdgeIsKeptAndClippedOnlyInPixels) {
  cam->viewport = {-1, 0.19f, 0.96f, 0.355f};
  EXPECT_EQ(cam->viewport, (Rect{-1, 0.19f, 0.96f, 0.355f}));
  EXPECT_EQ(cam->pixelHeight(), 682);  // 0.355 × 1920 = 681.6
  // x runs from -1 to -0.04, wholly left of the screen, so no width remains although the height is
  // whole.
  EXPECT_EQ(cam->pixelWidth(), 0);
  // Upwards only 0.9 to 1.0 is on screen, 0.1 × 1920 = 192 pixels; x starts at 540, which rules
  // out the point at 100.
  cam->viewport = {0.5f, 0.9f, 1, 0.2f};
  EXPECT_EQ(cam->pixelHeight(), 192) << "only the on-screen part counts";
  EXPECT_TRUE(cam->viewportContains({1079, 1910}));
  EXPECT_FALSE(cam->viewportContains({100, 1800}));
}

TEST_F(CamerasTest, ScreenAndWorldPointsRoundTrip) {
  cam->viewport = {0.02f, 0.19f, 0.96f, 0.355f};
  cam->orthographicSize = 5;
  Rect px = cam->pixelRect();
  // z is the distance in front of the camera: -10 + 10 gives world z 0.
  Vec3 centre = cam->screenToWorldPoint({px.x + px.w / 2, px.y + px.h / 2, 10});
  EXPECT_NEAR(centre.x, -605.5f, 1e-3);
  EXPECT_NEAR(centre.y, -1040.5f, 1e-3);
  EXPECT_NEAR(centre.z, 0, 1e-4);
  // orthographicSize is half the view height, so the top edge lies 5 above the centre.
  Vec3 top = cam->screenToWorldPoint({px.x, px.y + px.h, 0});
  EXPECT_NEAR(top.y, -1040.5f + 5, 1e-3);
  Vec3 s = cam->worldToScreenPoint({-600, -1038, 0});
  Vec3 back = cam->screenToWorldPoint({s.x, s.y, 0});
  EXPECT_NEAR(back.x, -600, 1e-3);
  EXPECT_NEAR(back.y, -1038, 1e-3);
}

TEST_F(CamerasTest, RayThroughAPointMeetsTheGroundPlaneUnderThatPoint) {
  Ray r = cam->screenPointToRay({540, 960});
  Plane ground{{0, 0, 1}, {0, 0, 0}};
  float d = 0;
  ASSERT_TRUE(ground.raycast(r, d));
  EXPECT_NEAR(r.at(d).z, 0, 1e-4);
  EXPECT_NEAR(r.at(d).x, -605.5f, 1e-3);
}

}  // namespace
}  // namespace fark
