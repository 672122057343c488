// Drawing straight into the software renderer's own RGBA surface where SDL's software driver
// is slow: blended rectangles, and tinted or faded copies at their own size (SDL 2.26 runs
// those through its generic per-pixel blitters, ten to thirty times slower than this). Blends
// take eight pixels at a time where the processor has AVX2, else four; opaque rows are the C
// library's copy.
#pragma once
#include <cstdint>

#include <SDL2/SDL_rect.h>

struct SDL_Surface;

namespace fark::sdl {

struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

class SurfacePainter {
 public:
  // The widest instructions a blend may use; every level gives the very same pixels.
  enum class Simd { None, Sse2, Avx2 };
  // The widest this processor runs.
  static Simd widest();
  static const char* nameOf(Simd simd);

  // `surface` must be SDL_PIXELFORMAT_RGBA32 and stay alive while the painter is used. A
  // narrower `simd` than the processor's widest is for checking that each level agrees.
  explicit SurfacePainter(SDL_Surface* surface, Simd simd = widest());
  // Later drawing is cut to this rectangle (in the surface's pixels); nullptr: the whole surface.
  void setClip(const SDL_Rect* clip);
  const SDL_Rect& clip() const { return clip_; }
  int width() const;
  int height() const;
  Simd simd() const { return simd_; }
  // A rectangle of one colour, blended by its alpha.
  void fill(SDL_Rect dst, Rgba8 c);
  // Straight-alpha RGBA pixels at their own size, tinted by c.rgb and faded by c.a.
  void copy(const std::uint8_t* src, int srcPitch, SDL_Rect srcRect, int dstX, int dstY, Rgba8 c, bool opaque);

 private:
  SDL_Surface* surface_;
  Simd simd_;
  SDL_Rect clip_;
};

}  // namespace fark::sdl
