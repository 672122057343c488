// The painter writes the software renderer's pixels eight or four at a time, skipping or copying
// runs with no or whole alpha. Every pixel must still be the rounded blend of its own source and
// destination, at any start column and width (the wide paths' tails), at every level of
// instructions the processor runs, and nothing outside the clip may be touched.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/SurfacePainter.h"

using fark::sdl::Rgba8;
using fark::sdl::SurfacePainter;

namespace {

// The widest span, 13 + 587, ends exactly at the last column, and six rows leave untouched ones
// above and below the painted ones.
constexpr int W = 600, H = 6;

// a·b/255 to the nearest whole number.
int times(int a, int b) { return static_cast<int>(std::lround(a * b / 255.0)); }

// Pixels no two alike, so a pixel read from the wrong place or column shows.
std::uint8_t background(int x, int y, int k) { return static_cast<std::uint8_t>((x * 7 + y * 31 + k * 67) % 256); }
std::uint8_t source(int x, int y, int k) {
  return static_cast<std::uint8_t>(k == 3 ? (x * 37 + y * 11) % 256 : (x * 13 + y * 5 + k * 101) % 256);
}
// The alpha of a framed picture: runs of no alpha and of whole alpha of every length around the
// wide steps, with single see-through pixels among them.
std::uint8_t framedAlpha(int x, int y) {
  const int run = (x + y) / 11 % 4;
  if (run == 0) return 0;
  if (run == 1) return 255;
  if (run == 2) return x % 5 == 0 ? 128 : 255;
  return x % 7 == 0 ? 255 : 0;
}

// Every level of wide instructions this processor has, the plain one-pixel path included.
std::vector<SurfacePainter::Simd> levelsHere() {
  std::vector<SurfacePainter::Simd> out;
  for (auto s : {SurfacePainter::Simd::None, SurfacePainter::Simd::Sse2, SurfacePainter::Simd::Avx2})
    if (s <= SurfacePainter::widest()) out.push_back(s);
  return out;
}

struct Surface {
  // Filled from a formula, so the tests can work out what an untouched pixel must hold without
  // keeping a copy.
  Surface() : s(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32)) {
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        for (int k = 0; k < 4; ++k) at(x, y)[k] = background(x, y, k);
  }
  ~Surface() { SDL_FreeSurface(s); }
  std::uint8_t* at(int x, int y) { return static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4; }
  SDL_Surface* s;
};

// Only the columns vary between cases; each test picks its own rows.
struct Span {
  int x, w;
};
// Starts on every 16-byte phase, widths around the four-pixel step, and rows long enough to
// be streamed.
const Span kSpans[] = {{0, 1}, {1, 3}, {2, 4}, {3, 5}, {5, 9}, {7, 33}, {0, 256}, {1, 257}, {3, 300}, {13, 587}};

TEST(SurfacePainter, BlendedFillIsTheRoundedBlendOfEveryPixel) {
  // 1 and 254 are the outermost values that still need blending on both sides.
  for (int alpha : {1, 77, 128, 200, 254}) {
    for (const Span& span : kSpans) {
      // A new surface for each span, because the expected value is reckoned from the original
      // background.
      Surface surface;
      SurfacePainter painter(surface.s);
      const Rgba8 c{250, 3, 140, static_cast<std::uint8_t>(alpha)};
      painter.fill({span.x, 1, span.w, 3}, c);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          const bool inside = y >= 1 && y < 4 && x >= span.x && x < span.x + span.w;
          // The fourth target is 255, not the fill's alpha: blending moves the destination's alpha
          // towards opaque.
          const int colour[4] = {c.r, c.g, c.b, 255};
          for (int k = 0; k < 4; ++k) {
            const int d = background(x, y, k);
            // The sum is rounded once. For alpha 128 at (0, 1), red is (31 * 127 + 250 * 128) /
            // 255 = 140.9, so 141.
            const int want = inside ? static_cast<int>(std::lround((d * (255 - alpha) + colour[k] * alpha) / 255.0)) : d;
            // A fatal check stops at the first wrong channel instead of reporting thousands.
            ASSERT_EQ(surface.at(x, y)[k], want) << "alpha " << alpha << " span " << span.x << "+" << span.w << " at " << x
                                                 << "," << y << " channel " << k;
          }
        }
    }
  }
}

TEST(SurfacePainter, OpaqueFillAndCopyWriteExactlyTheirRectangle) {
  for (const Span& span : kSpans) {
    Surface filled, copied;
    SurfacePainter(filled.s).fill({span.x, 2, span.w, 3}, {9, 8, 7, 255});
    std::vector<std::uint8_t> src(static_cast<std::size_t>(W) * H * 4);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        for (int k = 0; k < 4; ++k) src[static_cast<std::size_t>((y * W + x) * 4 + k)] = k == 3 ? 255 : source(x, y, k);
    // From column 2 of the source, so source and destination sit on different 16-byte phases.
    SurfacePainter(copied.s).copy(src.data(), W * 4, {2, 0, span.w, 3}, span.x, 2, {}, true);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const bool inside = y >= 2 && y < 5 && x >= span.x && x < span.x + span.w;
        const int fill[4] = {9, 8, 7, 255};
        for (int k = 0; k < 4; ++k) {
          ASSERT_EQ(filled.at(x, y)[k], inside ? fill[k] : background(x, y, k)) << span.x << "+" << span.w << " at " << x << "," << y;
          // Undoes the copy's offset: with span 3+300, pixel (3, 2) must come from source column
          // 2, row 0. The widest span reads up to column 588, still inside the 600.
          const int from = inside ? src[static_cast<std::size_t>(((y - 2) * W + x - span.x + 2) * 4 + k)] : background(x, y, k);
          ASSERT_EQ(copied.at(x, y)[k], from) << span.x << "+" << span.w << " at " << x << "," << y;
        }
      }
  }
}

TEST(SurfacePainter, BlendedCopyIsTheRoundedBlendOfEveryPixelTintedAndFaded) {
  const Rgba8 tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 40, 255, 255}, {10, 250, 90, 33}};
  for (const SurfacePainter::Simd level : levelsHere())
    for (const bool framed : {false, true})
      for (const Rgba8& tint : tints) {
        for (const Span& span : kSpans) {
          Surface surface;
          SurfacePainter painter(surface.s, level);
          ASSERT_EQ(painter.simd(), level);
          painter.setClip(nullptr);
          std::vector<std::uint8_t> src(static_cast<std::size_t>(W) * H * 4);
          for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
              for (int k = 0; k < 4; ++k)
                src[static_cast<std::size_t>((y * W + x) * 4 + k)] = k == 3 && framed ? framedAlpha(x, y) : source(x, y, k);
          painter.copy(src.data(), W * 4, {1, 0, span.w, 4}, span.x, 1, tint, false);
          for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
              const bool inside = y >= 1 && y < 5 && x >= span.x && x < span.x + span.w;
              const std::uint8_t* s = inside ? src.data() + ((y - 1) * W + x - span.x + 1) * 4 : nullptr;
              const int sa = s ? times(s[3], tint.a) : 0;
              const int tintOf[3] = {tint.r, tint.g, tint.b};
              for (int k = 0; k < 4; ++k) {
                const int d = background(x, y, k);
                int want = d;
                if (inside) want = k == 3 ? sa + times(d, 255 - sa) : times(times(s[k], tintOf[k]), sa) + times(d, 255 - sa);
                ASSERT_EQ(surface.at(x, y)[k], want)
                    << SurfacePainter::nameOf(level) << (framed ? " framed" : "") << " tint " << int{tint.r} << "," << int{tint.a}
                    << " span " << span.x << "+" << span.w << " at " << x << "," << y << " channel " << k;
              }
            }
        }
      }
}

// An opaque and then a blended fill are both given the whole surface, so the clip alone must hold
// them to columns 5 to 404 of rows 1 and 2.
TEST(SurfacePainter, ClipCutsWideRowsToo) {
  Surface surface;
  SurfacePainter painter(surface.s);
  const SDL_Rect clip{5, 1, 400, 2};
  painter.setClip(&clip);
  painter.fill({0, 0, W, H}, {1, 2, 3, 255});
  painter.fill({0, 0, W, H}, {200, 100, 50, 100});
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool inside = y >= 1 && y < 3 && x >= 5 && x < 405;
      const int first[4] = {1, 2, 3, 255}, second[4] = {200, 100, 50, 255};
      for (int k = 0; k < 4; ++k) {
        // The second fill blends over the first, not over the background: red is (1 * 155 + 200 *
        // 100) / 255 = 79, and alpha stays 255.
        const int want = inside ? static_cast<int>(std::lround((first[k] * 155 + second[k] * 100) / 255.0)) : background(x, y, k);
        ASSERT_EQ(surface.at(x, y)[k], want) << x << "," << y;
      }
    }
}

}  // namespace
