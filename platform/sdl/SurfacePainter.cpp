#include "platform/sdl/SurfacePainter.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cstring>

namespace fark::sdl {

namespace {

// a·b/255, rounded, for bytes.
inline std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
  std::uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

inline std::uint32_t pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

}  // namespace

SurfacePainter::SurfacePainter(SDL_Surface* surface) : surface_(surface) { setClip(nullptr); }

int SurfacePainter::width() const { return surface_->w; }
int SurfacePainter::height() const { return surface_->h; }

void SurfacePainter::setClip(const SDL_Rect* clip) {
  SDL_Rect all{0, 0, surface_->w, surface_->h};
  if (!clip) clip_ = all;
  else if (!SDL_IntersectRect(clip, &all, &clip_)) clip_ = {0, 0, 0, 0};
}

void SurfacePainter::fill(SDL_Rect dst, Rgba8 c) {
  SDL_Rect r;
  if (c.a == 0 || !SDL_IntersectRect(&dst, &clip_, &r)) return;
  auto* base = static_cast<std::uint8_t*>(surface_->pixels);
  if (c.a == 255) {
    // One row by hand, the rest copied from it: memcpy's wide stores beat a loop of pixels.
    const std::uint32_t v = pack(c.r, c.g, c.b, 255);
    auto* first = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(r.y) * surface_->pitch) + r.x;
    std::fill(first, first + r.w, v);
    for (int y = r.y + 1; y < r.y + r.h; ++y)
      std::memcpy(base + static_cast<std::ptrdiff_t>(y) * surface_->pitch + static_cast<std::ptrdiff_t>(r.x) * 4, first,
                  static_cast<std::size_t>(r.w) * 4);
    return;
  }
  // dst = src·a + dst·(1 − a), two channels at a time in one 32-bit lane.
  const std::uint32_t a = c.a, ia = 255 - c.a;
  const std::uint32_t srcRB = (static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.b) << 16) * a;
  const std::uint32_t srcGA = (static_cast<std::uint32_t>(c.g) | 255u << 16) * a;
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface_->pitch) + r.x;
    for (int x = 0; x < r.w; ++x) {
      std::uint32_t d = row[x];
      std::uint32_t rb = (d & 0x00ff00ffu) * ia + srcRB + 0x00800080u;
      std::uint32_t ga = ((d >> 8) & 0x00ff00ffu) * ia + srcGA + 0x00800080u;
      rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
      ga = ((ga + ((ga >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
      row[x] = rb | (ga << 8);
    }
  }
}

void SurfacePainter::copy(const std::uint8_t* src, int srcPitch, SDL_Rect s, int dstX, int dstY, Rgba8 c, bool opaque) {
  SDL_Rect dst{dstX, dstY, s.w, s.h}, r;
  if (c.a == 0 || !SDL_IntersectRect(&dst, &clip_, &r)) return;
  const int sx = s.x + (r.x - dstX), sy = s.y + (r.y - dstY);
  auto* base = static_cast<std::uint8_t*>(surface_->pixels);
  const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  for (int y = 0; y < r.h; ++y) {
    const std::uint8_t* sp = src + static_cast<std::ptrdiff_t>(sy + y) * srcPitch + static_cast<std::ptrdiff_t>(sx) * 4;
    auto* dp = base + static_cast<std::ptrdiff_t>(r.y + y) * surface_->pitch + static_cast<std::ptrdiff_t>(r.x) * 4;
    if (plain && opaque) {
      std::memcpy(dp, sp, static_cast<std::size_t>(r.w) * 4);
      continue;
    }
    auto* d32 = reinterpret_cast<std::uint32_t*>(dp);
    for (int x = 0; x < r.w; ++x, sp += 4) {
      std::uint32_t sa = plain ? sp[3] : mul255(sp[3], c.a);
      if (sa == 0) continue;
      std::uint32_t sr = sp[0], sg = sp[1], sb = sp[2];
      if (!plain) sr = mul255(sr, c.r), sg = mul255(sg, c.g), sb = mul255(sb, c.b);
      if (sa == 255) {
        d32[x] = pack(sr, sg, sb, 255);
        continue;
      }
      std::uint32_t d = d32[x], ia = 255 - sa;
      std::uint32_t dr = d & 0xff, dg = (d >> 8) & 0xff, db = (d >> 16) & 0xff, da = d >> 24;
      d32[x] = pack(mul255(sr, sa) + mul255(dr, ia), mul255(sg, sa) + mul255(dg, ia), mul255(sb, sa) + mul255(db, ia),
                    sa + mul255(da, ia));
    }
  }
}

}  // namespace fark::sdl
