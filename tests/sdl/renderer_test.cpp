// The renderer on hand-made draw lists, read back from the software driver's surface: where
// quads land, how they blend and tint, what clipping keeps out, and what a frame costs in
// textures.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include "tests/sdl/SdlTestSupport.h"

namespace fark::sdltest {
namespace {

// Each colour fills a single channel, so a swapped channel order shows up in the probes.
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// 4×4 picture in four 2×2 quadrants: red top-left, green top-right, blue bottom-left, white
// bottom-right.
std::shared_ptr<ImageData> quadrants() {
  // All four quadrants differ, so a flip, a swapped axis or a wrong source offset changes what a
  // probe reads.
  return makeImage(4, 4, [](int x, int y) -> Rgba {
    if (y < 2) return x < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    return x < 2 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255};
  });
}

// A point on the surface and the colour expected there. `tol` is raised to 3 where blending rounds
// and to 16 where filtering mixes two quadrants.
struct Probe {
  int x, y;
  Rgba expect;
  int tol = 2;
};

// `build` appends commands to a list that is already sized and cleared to black; `name` is free
// text, turned into a valid test name when the suite is instantiated.
struct QuadCase {
  const char* name;
  std::function<void(DrawList&)> build;
  std::vector<Probe> probes;
};

class RendererPixels : public ::testing::TestWithParam<QuadCase> {};

TEST_P(RendererPixels, LandsWhereTheListSays) {
  const QuadCase& c = GetParam();
  sdl::SoftwareRenderer r(64, 48);
  ASSERT_TRUE(r.ok());
  DrawList list;
  list.reset(64, 48);
  // Set before `build` runs, so that a case can put its own clear colour in place of black.
  list.clear = Color::black();
  c.build(list);
  r.draw(list);
  for (const Probe& p : c.probes) {
    Rgba got = pixelOf(r, p.x, p.y);
    EXPECT_TRUE(near(got, p.expect, p.tol)) << c.name << " at (" << p.x << "," << p.y << "): got " << str(got)
                                            << ", expected " << str(p.expect);
  }
}

// What a pixel no quad reached reads as, given the default clear.
const Rgba kBlack{0, 0, 0, 255};

INSTANTIATE_TEST_SUITE_P(
    Quads, RendererPixels,
    ::testing::Values(
        // Edges snap to the nearest whole pixel: 10.4 → 10, 29.6 → 30 (exclusive), 10.6 → 11.
        QuadCase{"snapped rectangle",
                 [](DrawList& l) { l.cmds.push_back(quadCmd({10.4f, 10.6f, 19.2f, 10.2f}, kRed)); },
                 {{10, 11, {255, 0, 0, 255}}, {29, 20, {255, 0, 0, 255}}, {30, 15, kBlack}, {9, 15, kBlack},
                  {15, 10, kBlack}, {15, 21, kBlack}}},
        QuadCase{"half-transparent over opaque",
                 [](DrawList& l) {
                   l.cmds.push_back(quadCmd({0, 0, 32, 32}, kRed));
                   // Covers columns 16 to 47, so it overlaps the red only up to column 31. At x =
                   // 20 half green over red gives 128, 128, 0; at x = 40 the same green lies over
                   // black and gives 0, 128, 0.
                   l.cmds.push_back(quadCmd({16, 0, 32, 32}, {0, 1, 0, 0.5f}));
                 },
                 {{8, 8, {255, 0, 0, 255}}, {20, 8, {128, 128, 0, 255}, 3}, {40, 8, {0, 128, 0, 255}, 3}}},
        QuadCase{"scaled picture keeps its quadrants",
                 [](DrawList& l) { l.cmds.push_back(quadCmd({0, 0, 16, 16}, Color::white(), quadrants())); },
                 {{2, 2, {255, 0, 0, 255}}, {13, 2, {0, 255, 0, 255}}, {2, 13, {0, 0, 255, 255}},
                  {13, 13, {255, 255, 255, 255}}, {16, 2, kBlack}}},
        QuadCase{"tinted picture",
                 [](DrawList& l) { l.cmds.push_back(quadCmd({0, 0, 16, 16}, {0.5f, 1, 0.25f, 1}, quadrants())); },
                 {{13, 13, {128, 255, 64, 255}}, {2, 2, {128, 0, 0, 255}}}},
        QuadCase{"faded picture",
                 [](DrawList& l) { l.cmds.push_back(quadCmd({0, 0, 16, 16}, {1, 1, 1, 0.25f}, quadrants())); },
                 {{13, 13, {64, 64, 64, 255}, 3}, {2, 2, {64, 0, 0, 255}, 3}}},
        QuadCase{"source rectangle picks one quadrant",
                 [](DrawList& l) { l.cmds.push_back(quadCmd({0, 0, 8, 8}, Color::white(), quadrants(), {2, 0, 2, 2})); },
                 {{0, 0, {0, 255, 0, 255}}, {7, 7, {0, 255, 0, 255}}, {8, 8, kBlack}}},
        QuadCase{"flipped picture swaps left and right",
                 [](DrawList& l) {
                   auto d = quadCmd({0, 0, 16, 16}, Color::white(), quadrants());
                   // The flip mirrors columns only, so the lower half swaps too and white gives
                   // way to blue at (13, 13).
                   d.flipX = true;
                   l.cmds.push_back(d);
                 },
                 {{2, 2, {0, 255, 0, 255}}, {13, 2, {255, 0, 0, 255}}, {13, 13, {0, 0, 255, 255}}}},
        QuadCase{"straight alpha in the picture blends",
                 [](DrawList& l) {
                   l.cmds.push_back(quadCmd({0, 0, 64, 48}, kBlue));
                   // Alpha 128 over blue takes red and green to about 128 and leaves blue at 255.
                   // Were the picture's colours taken as already multiplied by alpha, all three
                   // would read 255.
                   auto half = makeImage(2, 2, [](int, int) { return Rgba{255, 255, 255, 128}; });
                   l.cmds.push_back(quadCmd({0, 0, 8, 8}, Color::white(), half));
                 },
                 {{4, 4, {128, 128, 255, 255}, 3}, {20, 20, {0, 0, 255, 255}}}},
        QuadCase{"clip keeps drawing inside until NoClip",
                 [](DrawList& l) {
                   // Lets through columns and rows 10 to 19, hence the probes at 19 and 20. The
                   // red quad lies wholly outside it and shows only if the clip is really lifted
                   // first.
                   l.cmds.push_back(clipCmd({10, 10, 10, 10}));
                   l.cmds.push_back(quadCmd({0, 0, 64, 48}, kGreen));
                   l.cmds.push_back(noClipCmd());
                   l.cmds.push_back(quadCmd({40, 30, 4, 4}, kRed));
                 },
                 {{10, 10, {0, 255, 0, 255}}, {19, 19, {0, 255, 0, 255}}, {9, 15, kBlack}, {20, 15, kBlack},
                  {15, 20, kBlack}, {41, 31, {255, 0, 0, 255}}}},
        QuadCase{"an empty clip shows nothing",
                 [](DrawList& l) {
                   // The sides at 10 and 10.2 both round to 10, leaving no columns. Such a clip
                   // must hide the quad, not count as having no clip at all.
                   l.cmds.push_back(clipCmd({10, 10, 0.2f, 10}));
                   l.cmds.push_back(quadCmd({0, 0, 64, 48}, kGreen));
                   l.cmds.push_back(noClipCmd());
                 },
                 {{10, 12, kBlack}, {30, 30, kBlack}}},
        QuadCase{"clear colour behind everything",
                 [](DrawList& l) {
                   l.clear = {0, 0, 1, 1};
                   l.cmds.push_back(quadCmd({0, 0, 8, 8}, kRed));
                 },
                 {{4, 4, {255, 0, 0, 255}}, {30, 30, {0, 0, 255, 255}}}},
        // Cameras hang past the screen: quads that run off an edge are cut, not squeezed.
        QuadCase{"picture past the edges keeps its scale",
                 [](DrawList& l) { l.cmds.push_back(quadCmd({-8, -8, 32, 32}, Color::white(), quadrants())); },
                 // Quadrant centres fall 16 pixels apart, and x = 8 lies just past the red-green
                 // border (slightly more green); a picture squeezed into the visible part would
                 // have neither.
                 {{0, 0, {255, 0, 0, 255}}, {16, 0, {0, 255, 0, 255}}, {0, 16, {0, 0, 255, 255}},
                  {16, 16, {255, 255, 255, 255}}, {8, 0, {112, 143, 0, 255}, 16}, {23, 23, {255, 255, 255, 255}},
                  {24, 24, kBlack}}}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "snapped
      // rectangle" becomes "snapped_rectangle". Two cases must not turn into the same name.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(RendererTextures, APictureBecomesOneTextureAcrossFrames) {
  sdl::SoftwareRenderer r(32, 32);
  auto img = quadrants();
  DrawList list;
  list.reset(32, 32);
  list.cmds.push_back(quadCmd({0, 0, 8, 8}, Color::white(), img));
  // A different place and fade of the same picture: ten draws over five frames must still share
  // the one texture.
  list.cmds.push_back(quadCmd({8, 8, 8, 8}, {1, 1, 1, 0.5f}, img));
  for (int i = 0; i < 5; ++i) r.draw(list);
  EXPECT_EQ(r.inner().stats().texturesMade, 1);
}

TEST(RendererTextures, PicturesOutliveTheRendererThatDrewThem) {
  auto img = quadrants();
  {
    // The block destroys this renderer while the picture lives on.
    sdl::SoftwareRenderer a(16, 16);
    DrawList list;
    list.reset(16, 16);
    list.cmds.push_back(quadCmd({0, 0, 16, 16}, Color::white(), img));
    a.draw(list);
    // Makes sure the picture really carries a texture from the first renderer; otherwise the
    // second one would have nothing stale to meet.
    ASSERT_TRUE(img->texture);
  }
  // A second renderer must make its own texture rather than use the dead one's.
  sdl::SoftwareRenderer b(16, 16);
  DrawList list;
  list.reset(16, 16);
  list.cmds.push_back(quadCmd({0, 0, 16, 16}, Color::white(), img));
  b.draw(list);
  EXPECT_EQ(b.inner().stats().texturesMade, 1);
  EXPECT_TRUE(near(pixelOf(b, 12, 12), {255, 255, 255, 255}, 2));
  img.reset();  // its texture goes back to b's graveyard, freed on b's next frame
  b.draw(list);
}

// The software path clears only what no opaque quad covers; whatever the last frame left
// elsewhere must still be cleared, whatever the order and clipping of the quads.
TEST(RendererFrames, NothingOfTheLastFrameShowsThrough) {
  sdl::SoftwareRenderer r(64, 48);
  DrawList first;
  first.reset(64, 48);
  // Fills the whole surface with red, so that any spot the next frame fails to clear stands out
  // against its grey.
  first.cmds.push_back(quadCmd({0, 0, 64, 48}, kRed));
  r.draw(first);
  DrawList second;
  second.reset(64, 48);
  second.clear = {0.5f, 0.5f, 0.5f, 1};
  // Half green over the grey clear gives 64, 191, 64. Over leftover red it would give about 128,
  // 128, 0.
  second.cmds.push_back(quadCmd({0, 0, 20, 20}, {0, 1, 0, 0.5f}));                 // blended: not cover
  second.cmds.push_back(clipCmd({30, 0, 10, 48}));
  // Spans columns 20 to 59 but the clip admits only 30 to 39. Counting the whole quad as cover
  // would leave red at x = 25 and x = 45, where grey is expected. Column 35 falls in the picture's
  // left half, red above and blue below.
  second.cmds.push_back(quadCmd({20, 0, 40, 48}, Color::white(), quadrants()));     // opaque, clipped
  second.cmds.push_back(noClipCmd());
  second.cmds.push_back(quadCmd({0, 40, 8, 8}, kGreen));                            // opaque, late
  // At 0.99 a hundredth of the grey remains: red is 252.5 + 1.3, about 254, and the other channels
  // about 1.
  auto faded = quadCmd({50, 20, 8, 8}, {1, 1, 1, 0.99f}, quadrants());              // not quite opaque
  second.cmds.push_back(faded);
  r.draw(second);
  struct {
    int x, y;
    Rgba want;
  } probes[] = {{10, 10, {64, 191, 64, 255}}, {25, 10, {128, 128, 128, 255}}, {45, 30, {128, 128, 128, 255}},
                {35, 5, {255, 0, 0, 255}},    {35, 40, {0, 0, 255, 255}},       {4, 44, {0, 255, 0, 255}},
                {60, 5, {128, 128, 128, 255}}, {52, 22, {254, 1, 1, 255}}};
  for (auto& p : probes)
    EXPECT_TRUE(near(pixelOf(r, p.x, p.y), p.want, 3)) << "(" << p.x << "," << p.y << ") " << str(pixelOf(r, p.x, p.y));
}

TEST(RendererScreenshot, WritesTheFrameItDrew) {
  TempDir dir;
  sdl::SoftwareRenderer r(40, 30);
  DrawList list;
  list.reset(40, 30);
  list.cmds.push_back(quadCmd({5, 5, 10, 10}, {0.2f, 0.4f, 0.6f, 1}));
  r.draw(list);
  ASSERT_TRUE(r.savePng(dir.file("shot.png")));
  SDL_Surface* s = IMG_Load(dir.file("shot.png").c_str());
  ASSERT_TRUE(s);
  // A loaded PNG may come in another pixel layout; converting gives four bytes per pixel in red,
  // green, blue, alpha order, as the loop below reads them.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  // The size is settled before the loop, which would otherwise read outside the pixels of a
  // smaller picture.
  ASSERT_EQ(rgba->w, 40);
  ASSERT_EQ(rgba->h, 30);
  int differing = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      // Rows are `pitch` bytes apart, which may be more than four times the width.
      const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      // PNG loses nothing, so the tolerance is zero. Mismatches are counted to give one failure
      // rather than up to 1200.
      if (!near({p[0], p[1], p[2], p[3]}, pixelOf(r, x, y), 0)) ++differing;
    }
  SDL_FreeSurface(rgba);
  EXPECT_EQ(differing, 0);
  // Comparing file and surface alone would also pass if both were blank, so one pixel is held to
  // the colour asked for: 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153.
  EXPECT_TRUE(near(pixelOf(r, 7, 7), {51, 102, 153, 255}, 1));
}

TEST(RendererScreenshot, AnUnwritablePathIsReportedNotThrown) {
  LogCapture log;
  sdl::SoftwareRenderer r(8, 8);
  DrawList list;
  list.reset(8, 8);
  // A frame is drawn first, so the path is the only reason left for the save to fail.
  r.draw(list);
  EXPECT_FALSE(r.savePng("/nonexistent-dir/for/sure/shot.png"));
  EXPECT_EQ(log.linesContaining("shot.png"), 1);
}

}  // namespace
}  // namespace fark::sdltest
