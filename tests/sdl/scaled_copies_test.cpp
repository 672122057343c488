// The software renderer keeps stretched copies of pictures drawn at another size. A kept copy
// must draw what SDL's own software driver draws, and must never outlive the size it was made for.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>

#include "tests/sdl/SdlTestSupport.h"

using namespace fark;
using namespace fark::sdltest;

namespace {

// The pixel helpers below loop over this size, so each renderer and draw list here must use it
// too.
constexpr int W = 96, H = 64;

// The factors keep red and green within a byte (22 * 11 = 242, 16 * 15 = 240); x * y can reach 352
// and has to wrap.
std::shared_ptr<ImageData> gradient(int alpha = 255) {
  return makeImage(23, 17, [alpha](int x, int y) { return Rgba{x * 11, y * 15, (x * y) % 256, alpha}; });
}

// The same list drawn by SDL's software renderer alone: every quad a linear-filtered copy.
std::vector<std::uint8_t> drawnBySdl(const DrawList& list) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  for (const DrawCmd& c : list.cmds) {
    if (c.kind == DrawCmd::Kind::Clip) {
      // Casting cuts fractions off, so the lists compared here use whole-number rectangles.
      SDL_Rect clip{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
      SDL_RenderSetClipRect(r, &clip);
      continue;
    }
    if (c.kind == DrawCmd::Kind::NoClip) {
      SDL_RenderSetClipRect(r, nullptr);
      continue;
    }
    const ImageData& img = *c.image;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    SDL_UpdateTexture(t, nullptr, img.pixels.data(), img.width * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    bool opaque = true;
    // Looks at each fourth byte from index 3, the alpha of each pixel; one value below 255 makes
    // the picture count as see-through.
    for (std::size_t i = 3; i < img.pixels.size(); i += 4) opaque = opaque && img.pixels[i] == 255;
    // Colour factors become bytes by rounding, so 0.6 gives 153.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
    SDL_SetTextureColorMod(t, b(c.color.r), b(c.color.g), b(c.color.b));
    SDL_SetTextureAlphaMod(t, b(c.color.a));
    // Plain overwriting is right only when picture and tint are both fully opaque; otherwise the
    // ground must show through.
    SDL_SetTextureBlendMode(t, opaque && c.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect src{static_cast<int>(c.src.x), static_cast<int>(c.src.y), static_cast<int>(c.src.w), static_cast<int>(c.src.h)};
    SDL_Rect dst{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
    SDL_RenderCopy(r, t, &src, &dst);
    // SDL may queue draw calls; flushing runs the copy while its texture still exists.
    SDL_RenderFlush(r);
    SDL_DestroyTexture(t);
  }
  std::vector<std::uint8_t> out(static_cast<std::size_t>(list.width * list.height * 4));
  // Copied row by row because the surface may pad its rows, while the result is packed at four
  // bytes a pixel.
  for (int y = 0; y < list.height; ++y)
    std::memcpy(out.data() + static_cast<std::size_t>(y * list.width * 4),
                static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                static_cast<std::size_t>(list.width * 4));
  // The renderer draws into the surface, so it has to go first.
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  return out;
}

// Pixels differing from SDL's by more than `tol` on some channel.
int differing(const sdl::SoftwareRenderer& r, const std::vector<std::uint8_t>& want, int tol, std::string& first) {
  int off = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (!near(pixelOf(r, x, y), pixelOf(want, W, x, y), tol)) {
        // The increment comes after the test, so only the first mismatch in row order is
        // described; `first` stays as it was when all pixels match.
        if (off++ == 0)
          first = "(" + std::to_string(x) + "," + std::to_string(y) + ") " + str(pixelOf(r, x, y)) + " vs " +
                  str(pixelOf(want, W, x, y));
      }
  return off;
}

// Flattens the frame so that two frames can be compared with ==, exactly and without a tolerance.
std::vector<std::uint8_t> pixelsOf(const sdl::SoftwareRenderer& r) {
  std::vector<std::uint8_t> out;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      Rgba p = pixelOf(r, x, y);
      out.insert(out.end(), p.begin(), p.end());
    }
  return out;
}

DrawList oneQuad(const std::shared_ptr<const ImageData>& img, Rect dst) {
  DrawList l;
  l.reset(W, H);
  l.cmds.push_back(quadCmd(dst, Color::white(), img));
  return l;
}

}  // namespace

// Compares a whole frame with SDL's own, once while the copies are being made and once when they
// are reused. A fault in either path shows in its own frame number.
TEST(ScaledCopies, StretchedPicturesDrawWhatSdlDraws) {
  auto opaque = gradient(), seeThrough = gradient(160);
  auto flat = makeImage(4, 4, [](int, int) { return Rgba{30, 200, 90, 255}; });
  DrawList l;
  l.reset(W, H);
  l.cmds.push_back(quadCmd({2, 3, 41, 29}, Color::white(), opaque));                          // larger
  l.cmds.push_back(quadCmd({50, 2, 15, 11}, Color::white(), opaque));                         // smaller
  l.cmds.push_back(quadCmd({66, 4, 27, 21}, {1, 0.6f, 0.3f, 0.7f}, opaque));                  // tinted, faded
  l.cmds.push_back(quadCmd({40, 30, 33, 25}, Color::white(), seeThrough, {3, 2, 12, 9}));     // part, blended
  // Nine columns fall left of the surface. The stretch must still be reckoned over all 30, or the
  // visible part would shift.
  l.cmds.push_back(quadCmd({-9, 40, 30, 30}, Color::white(), opaque));                        // off the surface
  l.cmds.push_back(quadCmd({75, 35, 19, 27}, {0.5f, 1, 1, 1}, flat));                         // one colour
  // The clip covers columns 10 to 29 and rows 36 to 55, inside the next quad on all four sides.
  l.cmds.push_back(clipCmd({10, 36, 20, 20}));
  l.cmds.push_back(quadCmd({4, 33, 37, 29}, Color::white(), opaque));                         // cut by the clip
  l.cmds.push_back(noClipCmd());
  sdl::SoftwareRenderer r(W, H);
  for (int frame = 0; frame < 2; ++frame) {  // made, then kept
    r.draw(l);
    std::string first;
    // A difference of up to 2 per channel is accepted as rounding.
    int off = differing(r, drawnBySdl(l), 2, first);
    EXPECT_EQ(off, 0) << "frame " << frame << ", first at " << first;
  }
  // Still six after two frames, so the second made none. Five come from the one opaque gradient
  // drawn at five sizes, so a copy belongs to a picture and a size together.
  EXPECT_EQ(r.inner().stats().scaledMade, 6) << "the one-colour picture needs no copy; the others one each";
}

TEST(ScaledCopies, APictureDrawnAtANewSizeIsStretchedAgain) {
  auto img = gradient();
  sdl::SoftwareRenderer r(W, H);
  r.draw(oneQuad(img, {5, 5, 30, 20}));
  r.draw(oneQuad(img, {5, 5, 60, 50}));
  // A renderer with no earlier frames has nothing to reuse, so its picture is the reference.
  sdl::SoftwareRenderer fresh(W, H);
  fresh.draw(oneQuad(img, {5, 5, 60, 50}));
  EXPECT_EQ(pixelsOf(r), pixelsOf(fresh)) << "the larger frame must not reuse the smaller copy";
  EXPECT_EQ(r.inner().stats().scaledMade, 2);
  // The 30 by 20 copy was not drawn in the second frame, so only the 60 by 50 one remains.
  EXPECT_EQ(r.inner().stats().scaledKept, 1u) << "the copy of the old size is let go";
  for (int i = 0; i < 5; ++i) r.draw(oneQuad(img, {5, 5, 60, 50}));
  EXPECT_EQ(r.inner().stats().scaledMade, 2) << "an unchanged size is stretched once";
}

TEST(ScaledCopies, ACopyLetGoIsMadeAgainWhenThePictureReturns) {
  auto img = gradient();
  sdl::SoftwareRenderer r(W, H);
  r.draw(oneQuad(img, {7, 3, 50, 40}));
  auto before = pixelsOf(r);
  DrawList empty;
  empty.reset(W, H);
  // A frame that does not draw the picture is enough to drop its copy.
  r.draw(empty);
  EXPECT_EQ(r.inner().stats().scaledKept, 0u);
  r.draw(oneQuad(img, {7, 3, 50, 40}));
  // The count runs on over the renderer's life: one for the first frame and one for the return.
  EXPECT_EQ(r.inner().stats().scaledMade, 2);
  EXPECT_EQ(pixelsOf(r), before);
}

TEST(ScaledCopies, ANewPictureAtAFreedPicturesAddressIsNotTheOldOne) {
  sdl::SoftwareRenderer r(W, H);
  auto red = makeImage(8, 8, [](int, int) { return Rgba{255, 0, 0, 255}; });
  red->pixels[0] = 0;  // not one colour, so it is stretched
  r.draw(oneQuad(red, {0, 0, 40, 40}));
  // The temporary draw list is already gone, so this gives up the last reference the test holds.
  red.reset();
  // Whether or not the allocator hands back the same address, the new picture must show.
  auto blue = makeImage(8, 8, [](int, int) { return Rgba{0, 0, 255, 255}; });
  // As with the red picture, one odd pixel keeps it from being drawn as a flat colour, which would
  // bypass the copies under test.
  blue->pixels[2] = 0;
  r.draw(oneQuad(blue, {0, 0, 40, 40}));
  // At five screen pixels to one source pixel, (30, 30) samples near source pixel (6, 6), far from
  // the altered corner, so filtering must give pure blue with no tolerance.
  EXPECT_TRUE(near(pixelOf(r, 30, 30), {0, 0, 255, 255}, 0)) << str(pixelOf(r, 30, 30));
}
