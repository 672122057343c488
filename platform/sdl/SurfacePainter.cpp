#include "platform/sdl/SurfacePainter.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cstring>

// SSE2 wherever the compiler targets it (a browser's SIMD translates it too); AVX2 only on x86,
// chosen at run time, since the program is built for processors that may lack it.
#if defined(__SSE2__)
#include <emmintrin.h>
#define FARK_PAINTER_SSE2 1
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define FARK_PAINTER_AVX2 1
#endif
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

#if defined(FARK_PAINTER_SSE2)
// a·b/255 rounded, in each 16-bit lane (both below 256).
inline __m128i mul255x8(__m128i a, __m128i b) {
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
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

#if defined(FARK_PAINTER_SSE2)
// Four pixels at a time in 16-bit lanes. With no blending to do (alpha 0 or 255) the same sums
// leave the pixel or give the source, so a run of four such pixels is skipped or copied whole:
// most pixels of a framed picture are one or the other.
int blendRowSse2(std::uint32_t* d32, const std::uint8_t* sp, int n, Rgba8 c, bool plain) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i tint = _mm_setr_epi16(c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a);
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xff000000u));
  auto half = [&](__m128i s, __m128i d) {
    if (!plain) s = mul255x8(s, tint);
    __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    __m128i ia = _mm_sub_epi16(full, sa);
    return _mm_add_epi16(mul255x8(_mm_or_si128(s, alphaLanes), sa), mul255x8(d, ia));
  };
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + static_cast<std::ptrdiff_t>(x) * 4));
    const __m128i alpha = _mm_and_si128(s, alphaBytes);
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero));
    if (clear == 0xffff) continue;
    if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBytes)) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d32 + x), s);
      continue;
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d32 + x));
    __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d32 + x), _mm_packus_epi16(lo, hi));
  }
  return x;
}

#endif  // FARK_PAINTER_SSE2

#if defined(FARK_PAINTER_AVX2)
// Helpers of the AVX2 path only, always inlined into it: their 256-bit arguments never cross
// a call, so the calling convention the warning is about never applies.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
__attribute__((target("avx2"), always_inline)) inline __m256i mul255x16(__m256i a, __m256i b) {
  __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Source (tinted unless plain) over destination, both as 16-bit lanes.
__attribute__((target("avx2"), always_inline)) inline __m256i blendLanes(__m256i s, __m256i d, __m256i tint, bool plain) {
  const __m256i alphaLanes = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
  if (!plain) s = mul255x16(s, tint);
  __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), sa);
  return _mm256_add_epi16(mul255x16(_mm256_or_si256(s, alphaLanes), sa), mul255x16(d, ia));
}
#pragma GCC diagnostic pop

// The same sums eight pixels at a time (unpacking and packing work within each 128-bit half,
// so the pixels come back in their order).
__attribute__((target("avx2"))) int blendRowAvx2(std::uint32_t* d32, const std::uint8_t* sp, int n, Rgba8 c, bool plain) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i tint = _mm256_setr_epi16(c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a);
  const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sp + static_cast<std::ptrdiff_t>(x) * 4));
    if (_mm256_testz_si256(s, alphaBytes)) continue;
    if (plain && _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaBytes), alphaBytes)) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d32 + x), s);
      continue;
    }
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d32 + x));
    __m256i lo = blendLanes(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), tint, plain);
    __m256i hi = blendLanes(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), tint, plain);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d32 + x), _mm256_packus_epi16(lo, hi));
  }
  return x;
}
#endif

// Pixels the wide path leaves (fewer than its step, or all of them without one) go one at a time.
void blendRow(SurfacePainter::Simd simd, std::uint32_t* d32, const std::uint8_t* sp, int n, Rgba8 c, bool plain) {
  int x = 0;
#if defined(FARK_PAINTER_SSE2)
#if defined(FARK_PAINTER_AVX2)
  if (simd == SurfacePainter::Simd::Avx2) x = blendRowAvx2(d32, sp, n, c, plain);
#endif
  if (simd != SurfacePainter::Simd::None) x += blendRowSse2(d32 + x, sp + static_cast<std::ptrdiff_t>(x) * 4, n - x, c, plain);
#else
  (void)simd;
#endif
  blendRowScalar(d32 + x, sp + static_cast<std::ptrdiff_t>(x) * 4, n - x, c, plain);
}

}  // namespace

SurfacePainter::Simd SurfacePainter::widest() {
#if defined(FARK_PAINTER_AVX2)
  static const Simd found = __builtin_cpu_supports("avx2") ? Simd::Avx2 : Simd::Sse2;
  return found;
#elif defined(FARK_PAINTER_SSE2)
  return Simd::Sse2;
#else
  return Simd::None;
#endif
}

const char* SurfacePainter::nameOf(Simd simd) {
  switch (simd) {
    case Simd::Avx2: return "avx2";
    case Simd::Sse2: return "sse2";
    case Simd::None: break;
  }
  return "none";
}

SurfacePainter::SurfacePainter(SDL_Surface* surface, Simd simd) : surface_(surface), simd_(std::min(simd, widest())) {
  setClip(nullptr);
}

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
#if defined(FARK_PAINTER_SSE2)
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
#if defined(FARK_PAINTER_SSE2)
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
  for (int y = 0; y < r.h; ++y) {
    const std::uint8_t* sp = src + static_cast<std::ptrdiff_t>(sy + y) * srcPitch + static_cast<std::ptrdiff_t>(sx) * 4;
    auto* dp = base + static_cast<std::ptrdiff_t>(r.y + y) * surface_->pitch + static_cast<std::ptrdiff_t>(r.x) * 4;
    // The C library's copy uses the widest stores the processor has, and ordinary ones: the
    // frame stays in the cache for what is blended over it next.
    if (plain && opaque) std::memcpy(dp, sp, rowBytes);
    else blendRow(simd_, reinterpret_cast<std::uint32_t*>(dp), sp, r.w, c, plain);
  }
}

}  // namespace fark::sdl
