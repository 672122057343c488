// A picture that is one colour outside a small part of it (the dimming frame around the
// tutorial's spotlight, an icon on a clear ground) is drawn by the window as a fill of that
// colour around the part, which costs a software rasteriser no texture reads there. What shows
// must be what drawing the whole picture shows: the right colour under any tint or fade, the
// part itself sampled where the whole picture would have sampled it, stretched, mirrored,
// clipped or cut by an opaque panel over it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>

#include "platform/sdl/ImageTextures.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/sdl/WindowPath.h"

namespace fark::sdltest {
namespace {

constexpr Rgba kDim{18, 9, 36, 199};

// A dimming frame with a hole at (cx, cy): clear in the middle, soft at its edge.
Rgba holeAt(int x, int y, int cx, int cy, int r) {
  const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
  if (d2 < r * r) return {0, 0, 0, 0};
  if (d2 < (r + 3) * (r + 3)) return {18, 9, 36, 90};
  return kDim;
}

std::shared_ptr<ImageData> spotlight(int w, int h) {
  return makeImage(w, h, [](int x, int y) { return holeAt(x, y, 20, 14, 5); });
}

TEST(PictureMargins, ThePartUnlikeTheMarginIsKnown) {
  WindowPath w(120, 80);
  sdl::ImageTextures textures(w.sdl);
  struct Case {
    const char* name;
    std::shared_ptr<ImageData> picture;
    bool margin;
    SDL_Rect core;
  };
  const Case cases[] = {
      {"a dimming frame around a hole", spotlight(64, 48), true, {13, 7, 15, 15}},
      {"an icon on a clear ground",
       makeImage(32, 32, [](int x, int y) { return x >= 10 && x < 20 && y >= 4 && y < 30 ? Rgba{200, 0, 0, 255} : Rgba{0, 0, 0, 0}; }), true,
       {10, 4, 10, 26}},
      // The margin is the first pixel's colour: one odd pixel there leaves no margin at all.
      {"a frame whose first pixel is odd",
       makeImage(64, 48, [](int x, int y) { return x == 0 && y == 0 ? Rgba{1, 2, 3, 199} : holeAt(x, y, 20, 14, 5); }), false,
       {0, 0, 64, 48}},
      {"a gradient, whose first column alone is alike", makeImage(32, 32, [](int x, int) { return Rgba{x * 8, 0, 0, 128}; }), true,
       {1, 0, 31, 32}},
  };
  for (const Case& c : cases) {
    const sdl::ImageTexture* t = textures.get(*c.picture);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->margin, c.margin) << c.name;
    const SDL_Rect got{t->coreX, t->coreY, t->coreW, t->coreH};
    EXPECT_TRUE(SDL_RectEquals(&got, &c.core)) << c.name << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
  }
}

// Frames drawn with the margin picture and with its twin, whose odd first pixel leaves it no
// margin (so the window draws it whole), over a ground of stripes that shows any blending
// fault. Around the hole the window samples the picture's part as pieces (the way it draws a
// picture cut by the layers over it, tested with them); everywhere else the two must agree:
// the margin's fill has the colour, tint, fade, mirroring and clip of the picture drawn whole.
TEST(PictureMargins, APictureDrawnAroundItsMarginShowsWhatTheWholePictureShows) {
  const int W = 120, H = 80;
  auto frame = spotlight(64, 48);
  auto twin = makeImage(64, 48, [](int x, int y) { return x == 0 && y == 0 ? Rgba{18, 9, 36, 198} : holeAt(x, y, 20, 14, 5); });
  auto stripes = makeImage(W, H, [](int x, int y) { return Rgba{(x * 9) % 256, (y * 13) % 256, ((x + y) * 5) % 256, 255}; });
  struct Case {
    const char* name;
    std::function<std::vector<DrawCmd>(std::shared_ptr<ImageData>)> layers;
    // Left out of the comparison: the hole and its edge (picture pixels 10 to 31 across, 4 to
    // 25 down) where they land, and the twin's odd first pixel.
    std::vector<SDL_Rect> apart;
    SDL_Point hole;    // the middle of the hole on screen, where the ground shows
    SDL_Point dimmed;  // a point of the margin on screen
  };
  auto over = [&](std::vector<DrawCmd> top) {
    std::vector<DrawCmd> all{quadCmd({0, 0, float(W), float(H)}, Color::white(), stripes)};
    for (auto& c : top) all.push_back(std::move(c));
    return all;
  };
  const Case cases[] = {
      {"at its own size", [&](auto p) { return over({quadCmd({10, 10, 64, 48}, Color::white(), p)}); }, {{18, 12, 26, 26}, {8, 8, 6, 6}}, {30, 24}, {70, 50}},
      {"stretched", [&](auto p) { return over({quadCmd({0, 0, 120, 80}, Color::white(), p)}); }, {{17, 5, 43, 40}, {0, 0, 6, 6}}, {38, 23}, {100, 60}},
      {"shrunk", [&](auto p) { return over({quadCmd({30, 20, 40, 30}, Color::white(), p)}); }, {{35, 21, 16, 18}, {28, 18, 5, 5}}, {42, 29}, {66, 46}},
      {"faded and tinted", [&](auto p) { return over({quadCmd({0, 0, 120, 80}, {0.5f, 1, 0.25f, 0.5f}, p)}); }, {{17, 5, 43, 40}, {0, 0, 6, 6}},
       {38, 23}, {100, 60}},
      {"mirrored",
       [&](auto p) {
         DrawCmd c = quadCmd({0, 0, 120, 80}, Color::white(), p);
         c.flipX = true;
         return over({c});
       },
       {{60, 5, 43, 40}, {112, 0, 8, 6}},
       {82, 23}, {10, 60}},
      {"clipped", [&](auto p) { return over({clipCmd({20, 10, 60, 50}), quadCmd({-30, -20, 180, 120}, Color::white(), p), noClipCmd()}); },
       {{-3, -11, 62, 55}}, {26, 15}, {75, 55}},
      {"a part of it with none of the hole", [&](auto p) { return over({quadCmd({0, 0, 120, 80}, Color::white(), p, {40, 30, 20, 16})}); }, {},
       {-1, -1}, {60, 40}},
      {"cut by an opaque panel over the hole",
       [&](auto p) { return over({quadCmd({0, 0, 120, 80}, Color::white(), p), quadCmd({70, 40, 40, 30}, {0, 1, 0, 1})}); },
       {{17, 5, 43, 40}, {0, 0, 6, 6}}, {38, 23}, {10, 70}},
  };
  for (const Case& c : cases) {
    WindowPath a(W, H), b(W, H);
    a.draw(c.layers(frame));
    b.draw(c.layers(twin));
    int differ = 0, compared = 0;
    std::string first;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const SDL_Point p{x, y};
        bool skip = false;
        for (const SDL_Rect& r : c.apart) skip = skip || SDL_PointInRect(&p, &r);
        if (skip) continue;
        ++compared;
        if (near(a.at(x, y), b.at(x, y), 3)) continue;
        if (differ++ == 0) first = std::to_string(x) + "," + std::to_string(y) + ": " + str(a.at(x, y)) + " against " + str(b.at(x, y));
      }
    EXPECT_EQ(differ, 0) << c.name << ": first at " << first;
    EXPECT_GT(compared, W * H / 3) << c.name;
    // The dim shows where the frame is, and the ground through its hole.
    auto groundAt = [](SDL_Point q) { return Rgba{(q.x * 9) % 256, (q.y * 13) % 256, ((q.x + q.y) * 5) % 256, 255}; };
    if (c.hole.x >= 0) {
      EXPECT_TRUE(near(a.at(c.hole.x, c.hole.y), groundAt(c.hole), 3)) << c.name << ": the hole shows " << str(a.at(c.hole.x, c.hole.y));
    }
    EXPECT_FALSE(near(a.at(c.dimmed.x, c.dimmed.y), groundAt(c.dimmed), 12)) << c.name << ": no dim at " << c.dimmed.x << "," << c.dimmed.y;
  }
}

}  // namespace
}  // namespace fark::sdltest
