// Drawing straight into the software renderer's own RGBA surface where SDL's software driver
// is slow: blended rectangles, and tinted or faded copies at their own size (SDL 2.26 runs
// those through its generic per-pixel blitters, ten to thirty times slower than this).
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
  // `surface` must be SDL_PIXELFORMAT_RGBA32 and stay alive while the painter is used.
  explicit SurfacePainter(SDL_Surface* surface);
  // Later drawing is cut to this rectangle (in the surface's pixels); nullptr: the whole surface.
  void setClip(const SDL_Rect* clip);
  const SDL_Rect& clip() const { return clip_; }
  int width() const;
  int height() const;
  // A rectangle of one colour, blended by its alpha.
  void fill(SDL_Rect dst, Rgba8 c);
  // Straight-alpha RGBA pixels at their own size, tinted by c.rgb and faded by c.a.
  void copy(const std::uint8_t* src, int srcPitch, SDL_Rect srcRect, int dstX, int dstY, Rgba8 c, bool opaque);

 private:
  SDL_Surface* surface_;
  SDL_Rect clip_;
};

}  // namespace fark::sdl
