// The window's drawing cuts each layer down to what later opaque layers leave to see. What
// shows must not change: no holes where a cover was only partly opaque, no layer blended twice,
// pieces of a picture sampled where the whole picture would have been.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>

#include "platform/sdl/ImageTextures.h"
#include "platform/sdl/Occlusion.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/sdl/WindowPath.h"

namespace fark::sdltest {
namespace {

long area(const std::vector<SDL_Rect>& v) {
  long a = 0;
  for (auto& r : v) a += static_cast<long>(r.w) * r.h;
  return a;
}

struct CutCase {
  const char* name;
  std::vector<SDL_Rect> covers;
  SDL_Rect layer;
  long visibleArea;
};

class OcclusionCuts : public ::testing::TestWithParam<CutCase> {};

TEST_P(OcclusionCuts, LeaveExactlyWhatNoCoverOverlaps) {
  const CutCase& c = GetParam();
  sdl::Occlusion o;
  for (auto& r : c.covers) o.cover(r);
  std::vector<SDL_Rect> parts;
  o.visibleParts(c.layer, parts);
  EXPECT_EQ(area(parts), c.visibleArea);
  // The parts never overlap one another nor any cover kept.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SDL_Rect in;
    for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(SDL_IntersectRect(&parts[i], &parts[j], &in));
    for (auto& r : c.covers) {
      if (r.w * r.h >= sdl::Occlusion::kLeastCover) {
        EXPECT_FALSE(SDL_IntersectRect(&parts[i], &r, &in));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layers, OcclusionCuts,
    ::testing::Values(CutCase{"nothing_over_it", {}, {0, 0, 200, 100}, 20000},
                      CutCase{"hidden_whole", {{0, 0, 400, 400}}, {10, 10, 200, 100}, 0},
                      CutCase{"hole_in_the_middle", {{50, 25, 100, 50}}, {0, 0, 200, 100}, 20000 - 5000},
                      CutCase{"two_covers_side_by_side", {{0, 0, 100, 100}, {100, 0, 100, 100}}, {0, 0, 200, 100}, 0},
                      CutCase{"overlapping_covers", {{0, 0, 120, 100}, {80, 0, 120, 80}}, {0, 0, 200, 100}, 80 * 20},
                      CutCase{"too_small_to_count", {{0, 0, 10, 10}}, {0, 0, 200, 100}, 20000},
                      // The least cover that counts is 64 x 64 pixels: a row less is not kept.
                      CutCase{"just_big_enough_to_count", {{0, 0, 64, 64}}, {0, 0, 200, 100}, 20000 - 64 * 64},
                      CutCase{"a_row_too_small_to_count", {{0, 0, 64, 63}}, {0, 0, 200, 100}, 20000}),
    [](const auto& info) { return std::string(info.param.name); });

// Left half red, right half blue: a piece sampled from the wrong place shows the wrong colour.
std::shared_ptr<ImageData> halves() {
  return makeImage(40, 20, [](int x, int) { return x < 20 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255}; });
}

// Layers over one another in a 120x80 window, and what must show at a few points of it.
struct Probe {
  int x, y;
  Rgba want;
  int tolerance;
  const char* where;
};
struct LayeredCase {
  const char* name;
  std::function<std::vector<DrawCmd>()> layers;
  std::vector<Probe> probes;
};

TEST(WindowDrawing, WhatShowsThroughCutLayersIsWhatTheWholeLayersWouldShow) {
  const LayeredCase cases[] = {
      {"a picture cut around an opaque panel shows its own pixels around it",
       // The picture stretched over the whole frame, a green panel over its middle.
       [] { return std::vector<DrawCmd>{quadCmd({0, 0, 120, 80}, Color::white(), halves()), quadCmd({30, 20, 60, 40}, {0, 1, 0, 1})}; },
       {{10, 10, {255, 0, 0, 255}, 2, "left"},
        {110, 70, {0, 0, 255, 255}, 2, "right"},
        {40, 70, {255, 0, 0, 255}, 2, "below the panel, left"},
        {80, 10, {0, 0, 255, 255}, 2, "above the panel, right"},
        {60, 40, {0, 255, 0, 255}, 2, "the panel"}}},
      {"a fade under an opaque picture is blended once where it shows",
       // White ground, half-black fade over all of it, an opaque picture over the right half.
       [] {
         return std::vector<DrawCmd>{quadCmd({0, 0, 120, 80}, {1, 1, 1, 1}), quadCmd({0, 0, 120, 80}, {0, 0, 0, 0.5f}),
                                     quadCmd({60, 0, 60, 80}, Color::white(), halves())};
       },
       {{20, 40, {128, 128, 128, 255}, 3, "the fade over the ground"},
        {70, 40, {255, 0, 0, 255}, 2, "the picture's left"},
        {110, 40, {0, 0, 255, 255}, 2, "the picture's right"}}},
      {"a partly see-through layer hides only its opaque part",
       // Top half see-through, bottom half opaque grey, over a red ground.
       [] {
         auto framed = makeImage(32, 32, [](int, int y) { return y < 16 ? Rgba{0, 0, 0, 0} : Rgba{90, 90, 90, 255}; });
         return std::vector<DrawCmd>{quadCmd({0, 0, 120, 80}, {1, 0, 0, 1}), quadCmd({0, 0, 120, 80}, Color::white(), framed)};
       },
       {{60, 10, {255, 0, 0, 255}, 2, "the ground shows through"}, {60, 70, {90, 90, 90, 255}, 2, "the opaque part"}}},
      {"what is under a bar's opaque rows is cut, but its rounded edge shows the ground",
       [] {
         auto bar = makeImage(60, 40, [](int, int y) { return y < 16 ? Rgba{0, 0, 0, 0} : Rgba{0, 200, 0, 255}; });
         return std::vector<DrawCmd>{quadCmd({0, 0, 120, 80}, Color::white(), halves()), quadCmd({0, 0, 120, 80}, Color::white(), bar)};
       },
       {{10, 10, {255, 0, 0, 255}, 2, "above the bar, left"},
        {110, 10, {0, 0, 255, 255}, 2, "above the bar, right"},
        {60, 60, {0, 200, 0, 255}, 2, "the bar"}}},
  };
  for (const LayeredCase& c : cases) {
    WindowPath w(120, 80);
    w.draw(c.layers());
    for (const Probe& p : c.probes)
      EXPECT_TRUE(near(w.at(p.x, p.y), p.want, p.tolerance)) << c.name << ": " << p.where << " at " << p.x << "," << p.y << " is "
                                                             << str(w.at(p.x, p.y));
  }
}

TEST(WindowPictures, OpacityIsKnownForEachPartOfAPicture) {
  WindowPath w(120, 80);
  sdl::ImageTextures textures(w.sdl);
  auto framed = makeImage(64, 64, [](int x, int y) { return y < 8 || x >= 56 ? Rgba{0, 0, 0, 100} : Rgba{9, 9, 9, 255}; });
  const sdl::ImageTexture* t = textures.get(*framed);
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->opaque);
  EXPECT_TRUE(t->opaqueIn(8, 16, 32, 32));
  EXPECT_FALSE(t->opaqueIn(8, 0, 32, 32)) << "reaches into the see-through top rows";
  EXPECT_FALSE(t->opaqueIn(40, 16, 20, 20)) << "reaches into the see-through right edge";
  EXPECT_TRUE(t->opaqueIn(8, 16, 47, 32)) << "ends a pixel short of the see-through edge";
  EXPECT_FALSE(t->opaqueIn(8, 16, 48, 32)) << "its neighbour, which filtering reads, is see-through";
  // The same on the other sides: see-through columns on the left, rows at the bottom.
  auto edged = makeImage(64, 64, [](int x, int y) { return x < 8 || y >= 56 ? Rgba{0, 0, 0, 100} : Rgba{9, 9, 9, 255}; });
  const sdl::ImageTexture* e = textures.get(*edged);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->opaqueIn(9, 8, 32, 32)) << "a pixel in from the see-through left edge";
  EXPECT_FALSE(e->opaqueIn(8, 8, 32, 32)) << "its left neighbour, which filtering reads, is see-through";
  EXPECT_TRUE(e->opaqueIn(16, 8, 32, 47)) << "ends a pixel short of the see-through bottom";
  EXPECT_FALSE(e->opaqueIn(16, 8, 32, 48)) << "the row under it, which filtering reads, is see-through";
}

TEST(WindowPictures, TheOpaqueRowsOfARoundedBarAreKnown) {
  WindowPath w(120, 80);
  sdl::ImageTextures textures(w.sdl);
  // See-through above row 20, opaque from there down: a bar with a rounded top edge.
  auto bar = makeImage(64, 64, [](int, int y) { return y < 20 ? Rgba{0, 0, 0, 0} : Rgba{5, 5, 5, 255}; });
  const sdl::ImageTexture* t = textures.get(*bar);
  ASSERT_NE(t, nullptr);
  int top = 0, bottom = 0;
  ASSERT_TRUE(t->opaqueRows(0, 0, 64, 64, top, bottom));
  EXPECT_GE(top, 21) << "a row in from the see-through edge";
  EXPECT_LE(top, 25) << "no more than a block further";
  EXPECT_EQ(bottom, 64);
  EXPECT_FALSE(t->opaqueRows(0, 0, 64, 16, top, bottom)) << "the see-through part has no opaque row";
}

TEST(WindowPictures, PixelsGoOnceUploadedAndThePictureStillDraws) {
  WindowPath w(120, 80);
  w.renderer->releasePixelsOnUpload(true);
  auto pic = makeImage(40, 20, [](int x, int) { return x < 20 ? Rgba{10, 20, 30, 255} : Rgba{0, 0, 255, 255}; });
  w.draw({quadCmd({0, 0, 120, 80}, Color::white(), pic)});
  EXPECT_FALSE(pic->hasPixels());
  EXPECT_EQ(pic->width, 40);
  EXPECT_EQ((pic->corner()), (std::array<std::uint8_t, 4>{10, 20, 30, 255})) << "the corner stays for extended edges";
  w.draw({quadCmd({0, 0, 60, 80}, {0, 1, 0, 1}), quadCmd({60, 0, 60, 80}, Color::white(), pic)});
  EXPECT_TRUE(near(w.at(110, 40), {0, 0, 255, 255}, 2)) << str(w.at(110, 40));
}

}  // namespace
}  // namespace fark::sdltest
