// A headless frame of the engine's own objects — two cameras hanging past opposite edges,
// half-transparent sprites that straddle their border, a panel and a best-fit label — drawn by
// the software renderer and checked against what the geometry says each pixel must be.
#include <gtest/gtest.h>

#include "platform/Fonts.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/sdl/TwoCameraScene.h"

namespace fark::sdltest {
namespace {

struct Frame {
  int W, H;
};

class SceneScreenshot : public ::testing::TestWithParam<Frame> {};

TEST_P(SceneScreenshot, MatchesTheGeometry) {
  const int W = GetParam().W, H = GetParam().H;
  log::setQuiet(true);
  EngineConfig cfg;
  cfg.screenWidth = W;
  cfg.screenHeight = H;
  Engine engine(cfg);
  TwoCameraScene scene(W, H);
  scene.registerInto(engine);
  engine.loadScene(0);
  sdl::SoftwareRenderer r(W, H, &engine.fonts());
  engine.setRenderer(&r);
  engine.iterate(16667);
  engine.iterate(16667);

  Rect box = scene.labelBox();
  auto inLabel = [&](int x, int y) {
    return x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
  };
  int wrong = 0, checked = 0;
  std::string firstWrong;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (inLabel(x, y)) continue;
      ++checked;
      Rgba want = scene.expected(x, y), got = pixelOf(r, x, y);
      if (!near(got, want, 3)) {
        if (wrong++ == 0) firstWrong = "(" + std::to_string(x) + "," + std::to_string(y) + ") got " + str(got) + " want " + str(want);
      }
    }
  if (wrong) {
    r.savePng("/tmp/fark-scene-screenshot-failure.png");
  }
  EXPECT_EQ(wrong, 0) << "of " << checked << " pixels; first " << firstWrong
                      << " (frame kept in /tmp/fark-scene-screenshot-failure.png)";

  // The label: glyph ink centred in its box at the size best fit chose, and nothing but the
  // panel elsewhere in the box.
  Fonts& fonts = engine.fonts();
  int size = fonts.bestFit(TwoCameraScene::kFont, TwoCameraScene::kLabel, {box.w, box.h}, 8, 400, false);
  Vec2 text = fonts.measure(TwoCameraScene::kFont, size, TwoCameraScene::kLabel);
  EXPECT_LE(text.x, box.w);
  EXPECT_GT(text.x, box.w * 0.7f) << "best fit should nearly fill a wide box";
  InkBox ink;
  for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y)
    for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x) {
      if (near(pixelOf(r, x, y), scene.expected(x, y), 3)) continue;
      ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
      ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
    }
  ASSERT_FALSE(ink.empty()) << "the label is not drawn";
  // Ink is the advance less the outer glyphs' side bearings, which grow with the size.
  EXPECT_LE(ink.width(), text.x + 2);
  EXPECT_GE(ink.width(), text.x * 0.95f);
  EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, box.x + box.w / 2, 3);
  EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, box.y + box.h / 2, 0.15 * box.h);
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneScreenshot, ::testing::Values(Frame{320, 640}, Frame{1080, 1920}),
                         [](const auto& info) {
                           return std::to_string(info.param.W) + "x" + std::to_string(info.param.H);
                         });

}  // namespace
}  // namespace fark::sdltest
