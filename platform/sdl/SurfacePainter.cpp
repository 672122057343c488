#include "platform/sdl/SurfacePainter.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Rows this long and longer are written past the cache, as SDL's own copy does: a frame's worth
// of picture rows would only push out what the next frame reads.
constexpr std::size_t kStreamBytes = 1024;

#if defined(__SSE2__)
// Asks for the next row while this one is worked on: each row starts a new page, where the
// hardware's own prefetching has to start over.
inline void prefetchRow(const std::uint8_t* p, std::size_t n) {
  for (std::size_t i = 0; i < n; i += 64) _mm_prefetch(reinterpret_cast<const char*>(p + i), _MM_HINT_T0);
}

// a·b/255 rounded, in each 16-bit lane (both below 256).
inline __m128i mul255x8(__m128i a, __m128i b) {
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Copies n bytes to a 4-byte aligned row; the part from the first 16-byte boundary on goes
// through non-temporal stores.
void streamRow(std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
  std::size_t head = (16 - (reinterpret_cast<std::uintptr_t>(dst) & 15)) & 15;
  if (head > n) head = n;
  std::memcpy(dst, src, head);
  std::size_t i = head;
  for (; i + 64 <= n; i += 64) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 16));
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 32));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 48));
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), a);
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 16), b);
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 32), c);
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 48), d);
  }
  std::memcpy(dst + i, src + i, n - i);
}

void streamFill(std::uint8_t* dst, std::uint32_t v, std::size_t pixels) {
  auto* d = reinterpret_cast<std::uint32_t*>(dst);
  std::size_t i = 0;
  for (; i < pixels && (reinterpret_cast<std::uintptr_t>(d + i) & 15) != 0; ++i) d[i] = v;
  const __m128i four = _mm_set1_epi32(static_cast<int>(v));
  for (; i + 4 <= pixels; i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(d + i), four);
  for (; i < pixels; ++i) d[i] = v;
}
#endif

// Straight-alpha source over the row, tinted; `n` pixels. Exactly the arithmetic of the wide
// path below, one pixel at a time.
void blendRowScalar(std::uint32_t* d32, const std::uint8_t* sp, int n, Rgba8 c, bool plain) {
  for (int x = 0; x < n; ++x, sp += 4) {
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

void blendRow(std::uint32_t* d32, const std::uint8_t* sp, int n, Rgba8 c, bool plain) {
  int x = 0;
#if defined(__SSE2__)
  // Four pixels at a time in 16-bit lanes. With no blending to do (alpha 0 or 255) the same
  // sums leave the pixel or give the source, so the scalar path's shortcuts change nothing.
  const __m128i zero = _mm_setzero_si128();
  const __m128i tint = _mm_setr_epi16(c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a);
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i full = _mm_set1_epi16(255);
  auto half = [&](__m128i s, __m128i d) {
    if (!plain) s = mul255x8(s, tint);
    __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    __m128i ia = _mm_sub_epi16(full, sa);
    return _mm_add_epi16(mul255x8(_mm_or_si128(s, alphaLanes), sa), mul255x8(d, ia));
  };
  for (; x + 4 <= n; x += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + static_cast<std::ptrdiff_t>(x) * 4));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d32 + x));
    __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d32 + x), _mm_packus_epi16(lo, hi));
  }
#endif
  blendRowScalar(d32 + x, sp + static_cast<std::ptrdiff_t>(x) * 4, n - x, c, plain);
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
    const std::uint32_t v = pack(c.r, c.g, c.b, 255);
#if defined(__SSE2__)
    if (static_cast<std::size_t>(r.w) * 4 >= kStreamBytes) {
      for (int y = r.y; y < r.y + r.h; ++y)
        streamFill(base + static_cast<std::ptrdiff_t>(y) * surface_->pitch + static_cast<std::ptrdiff_t>(r.x) * 4, v,
                   static_cast<std::size_t>(r.w));
      _mm_sfence();
      return;
    }
#endif
    // One row by hand, the rest copied from it: memcpy's wide stores beat a loop of pixels.
    auto* first = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(r.y) * surface_->pitch) + r.x;
    std::fill(first, first + r.w, v);
    for (int y = r.y + 1; y < r.y + r.h; ++y)
      std::memcpy(base + static_cast<std::ptrdiff_t>(y) * surface_->pitch + static_cast<std::ptrdiff_t>(r.x) * 4, first,
                  static_cast<std::size_t>(r.w) * 4);
    return;
  }
  // dst = src·a + dst·(1 − a) per channel, rounded: (t + t/256 + 128) / 256 of t = d·(255 − a) + s·a.
  const std::uint32_t a = c.a, ia = 255 - c.a;
  const std::uint32_t srcRB = (static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.b) << 16) * a;
  const std::uint32_t srcGA = (static_cast<std::uint32_t>(c.g) | 255u << 16) * a;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), inverse = _mm_set1_epi16(static_cast<short>(ia));
  const auto lane = [&](std::uint32_t v) { return static_cast<short>(v * a + 128); };
  const __m128i source = _mm_setr_epi16(lane(c.r), lane(c.g), lane(c.b), lane(255), lane(c.r), lane(c.g), lane(c.b), lane(255));
  auto half = [&](__m128i d) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, inverse), source);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
#endif
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface_->pitch) + r.x;
    int x = 0;
#if defined(__SSE2__)
    if (y + 1 < r.y + r.h) prefetchRow(reinterpret_cast<const std::uint8_t*>(row) + surface_->pitch, static_cast<std::size_t>(r.w) * 4);
    for (; x + 4 <= r.w; x += 4) {
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                       _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero))));
    }
#endif
    for (; x < r.w; ++x) {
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
  const std::size_t rowBytes = static_cast<std::size_t>(r.w) * 4;
  bool streamed = false;
  for (int y = 0; y < r.h; ++y) {
    const std::uint8_t* sp = src + static_cast<std::ptrdiff_t>(sy + y) * srcPitch + static_cast<std::ptrdiff_t>(sx) * 4;
    auto* dp = base + static_cast<std::ptrdiff_t>(r.y + y) * surface_->pitch + static_cast<std::ptrdiff_t>(r.x) * 4;
#if defined(__SSE2__)
    if (y + 1 < r.h) {
      prefetchRow(sp + srcPitch, rowBytes);
      if (!(plain && opaque)) prefetchRow(dp + surface_->pitch, rowBytes);
    }
#endif
    if (plain && opaque) {
#if defined(__SSE2__)
      if (rowBytes >= kStreamBytes) {
        streamRow(dp, sp, rowBytes);
        streamed = true;
        continue;
      }
#endif
      std::memcpy(dp, sp, rowBytes);
      continue;
    }
    blendRow(reinterpret_cast<std::uint32_t*>(dp), sp, r.w, c, plain);
  }
#if defined(__SSE2__)
  // Later reads of these pixels, on any thread, see the streamed stores.
  if (streamed) _mm_sfence();
#endif
}

}  // namespace fark::sdl
