// Labels as drawn: placed in their box by alignment and centred vertically, as wide as the
// fonts measured, wrapped into the lines best fit counted, outlined when asked, and drawn with
// SDL_ttf only when their look changes.
#include <gtest/gtest.h>

#include "platform/Fonts.h"
#include "tests/sdl/SdlTestSupport.h"

namespace fark::sdltest {
namespace {

constexpr int W = 200, H = 80;
const Rect kBox{20, 10, 160, 60};

struct AlignCase {
  Align align;
  const char* name;
};

class LabelPlacement : public ::testing::TestWithParam<AlignCase> {};

TEST_P(LabelPlacement, SitsInItsBoxByAlignment) {
  sdl::SoftwareRenderer r(W, H);
  DrawList list;
  list.reset(W, H);
  list.cmds.push_back(labelCmd("Fark 12", kBox, 28, GetParam().align));
  r.draw(list);
  InkBox ink = inkBox(r, {0, 0, 0, 255});
  ASSERT_FALSE(ink.empty());
  Fonts fonts;
  Vec2 size = fonts.measure("DejaVuSans-Bold", 28, "Fark 12");
  // Glyph ink sits a pixel or two inside the advance the fonts measure.
  EXPECT_NEAR(ink.width(), size.x, 4);
  EXPECT_GE(ink.x0, kBox.x);
  EXPECT_LE(ink.x1, kBox.x + kBox.w);
  switch (GetParam().align) {
    case Align::Left: EXPECT_LE(ink.x0 - kBox.x, 4); break;
    case Align::Right: EXPECT_LE(kBox.x + kBox.w - 1 - ink.x1, 4); break;
    case Align::Center: EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, kBox.x + kBox.w / 2, 3); break;
  }
  EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, kBox.y + kBox.h / 2, 4);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelPlacement,
                         ::testing::Values(AlignCase{Align::Left, "left"}, AlignCase{Align::Center, "center"},
                                           AlignCase{Align::Right, "right"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows of the surface holding ink, grouped into runs: one run per line of text.
int inkLines(const sdl::SoftwareRenderer& r) {
  int runs = 0;
  bool in = false;
  for (int y = 0; y < r.height(); ++y) {
    bool any = false;
    for (int x = 0; x < r.width() && !any; ++x) any = pixelOf(r, x, y)[0] > 60;
    if (any && !in) ++runs;
    in = any;
  }
  return runs;
}

TEST(LabelWrapping, DrawsTheLinesTheFontsBreakInto) {
  sdl::SoftwareRenderer r(240, 240);
  Fonts fonts;
  const std::string text = "Tap the differences you find";
  for (int width : {90, 150, 230}) {
    DrawList list;
    list.reset(240, 240);
    auto cmd = labelCmd(text, {5, 5, static_cast<float>(width), 230}, 22, Align::Left);
    cmd.wrapWidth = width;
    list.cmds.push_back(cmd);
    r.draw(list);
    auto lines = fonts.wrapLines("DejaVuSans-Bold", 22, text, width);
    EXPECT_EQ(inkLines(r), static_cast<int>(lines.size())) << "at width " << width;
    InkBox ink = inkBox(r, {0, 0, 0, 255});
    EXPECT_LE(ink.x1, 5 + width) << "at width " << width;
  }
}

TEST(LabelOutline, SurroundsTheGlyphsInItsColour) {
  sdl::SoftwareRenderer plain(W, H), outlined(W, H);
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  auto frame = [&](int outline) {
    DrawList list;
    list.reset(W, H);
    list.clear = grey;
    auto cmd = labelCmd("Hint", kBox, 30);
    cmd.outline = outline;
    cmd.outlineColor = {0, 0, 0.2f, 1};
    list.cmds.push_back(cmd);
    return list;
  };
  plain.draw(frame(0));
  outlined.draw(frame(3));
  InkBox a = inkBox(plain, {128, 128, 128, 255}, 20), b = inkBox(outlined, {128, 128, 128, 255}, 20);
  EXPECT_NEAR(b.width(), a.width() + 6, 2);
  EXPECT_NEAR(b.height(), a.height() + 6, 2);
  // The box centre stays put: the outline grows the label evenly.
  EXPECT_NEAR((b.x0 + b.x1) / 2.0, (a.x0 + a.x1) / 2.0, 1);
  int rim = 0, white = 0;
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x) {
      Rgba p = pixelOf(outlined, x, y);
      if (near(p, {0, 0, 51, 255}, 12)) ++rim;
      if (near(p, {255, 255, 255, 255}, 12)) ++white;
    }
  EXPECT_GT(rim, 100);
  EXPECT_GT(white, 100);
}

TEST(LabelCache, AnUnchangedLabelIsDrawnOnce) {
  sdl::SoftwareRenderer r(W, H);
  auto frame = [&](const std::string& text, Color c, int outline = 0) {
    DrawList list;
    list.reset(W, H);
    auto cmd = labelCmd(text, kBox, 24, Align::Center, c);
    cmd.outline = outline;
    list.cmds.push_back(cmd);
    r.draw(list);
  };
  for (int i = 0; i < 10; ++i) frame("Score 10", Color::white());
  EXPECT_EQ(r.inner().stats().labelsRendered, 1);
  // Colour and fade tweens tint the same texture.
  frame("Score 10", {1, 0.5f, 0, 1});
  frame("Score 10", {1, 0.5f, 0, 0.3f});
  EXPECT_EQ(r.inner().stats().labelsRendered, 1);
  EXPECT_TRUE(near(pixelOf(r, 0, 0), {0, 0, 0, 255}, 0));
  frame("Score 11", Color::white());
  EXPECT_EQ(r.inner().stats().labelsRendered, 2);
  // An outlined label carries its colours, so a new colour is a new look.
  frame("Score 11", Color::white(), 2);
  frame("Score 11", {1, 0, 0, 1}, 2);
  EXPECT_EQ(r.inner().stats().labelsRendered, 4);
  // Labels no longer drawn are let go after a few frames.
  for (int i = 0; i < 10; ++i) {
    DrawList empty;
    empty.reset(W, H);
    r.draw(empty);
  }
  EXPECT_EQ(r.inner().stats().labelsCached, 0u);
}

TEST(LabelColour, TintAndFadeReachThePixels) {
  sdl::SoftwareRenderer r(W, H);
  DrawList list;
  list.reset(W, H);
  list.cmds.push_back(labelCmd("IIIII", kBox, 60, Align::Center, {1, 0.5f, 0, 0.5f}));
  r.draw(list);
  // The brightest pixel is a fully covered stem: the colour at half strength over black.
  Rgba best{0, 0, 0, 0};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (pixelOf(r, x, y)[0] > best[0]) best = pixelOf(r, x, y);
  EXPECT_TRUE(near(best, {128, 64, 0, 255}, 3)) << str(best);
}

}  // namespace
}  // namespace fark::sdltest
