/*
 * Draws a display list into a plain RGBA buffer in two stages that share state. The first turns
 * pictures and labels into pixels at their drawn size, stored by command index, and allocates the
 * target. The second works out which rectangles of each layer stay visible, clears what no opaque
 * layer covers, then paints in list order. It looks pixels up by index, so it must get the same
 * unchanged list the first stage got.
 */
#include "bench/level/BareFrame.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/sdl/Occlusion.h"

namespace fark::bench {

namespace {

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

namespace {

// Bytes lie in memory as r, g, b, a, so on a little-endian machine alpha is the top byte, where
// the blending and run code reads it: 1, 2, 3, 255 packs to 0xff030201.
std::uint32_t pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  std::uint32_t v;
  const std::uint8_t bytes[4] = {r, g, b, a};
  std::memcpy(&v, bytes, 4);
  return v;
}

// Straight-alpha source over an opaque target, one pixel; whole alpha and none skip the sums.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
  const unsigned a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  const unsigned na = 255 - a;
  auto mix = [&](int shift) {
    // Divides by 255 with rounding, using only shifts. Source 200 at alpha 128 over 100 gives
    // 38300 + 128 = 38428, and (38428 + 150) >> 8 = 150. The result never exceeds 255, so no
    // channel spills into the next.
    unsigned v = ((src >> shift) & 255) * a + ((dst >> shift) & 255) * na + 128;
    return ((v + (v >> 8)) >> 8) << shift;
  };
  return mix(0) | mix(8) | mix(16) | 0xff000000u;
}

}  // namespace

void BareFrame::prepareLeast(const DrawList& list) {
  stretched_.clear();
  for (std::size_t i = 0; i < list.cmds.size(); ++i) {
    const DrawCmd& c = list.cmds[i];
    Stretched st;
    // A mirrored layer may have a negative size. The minimum of 1 keeps the divisions by st.w and
    // st.h defined and gives every row a first run.
    st.w = std::max(1, static_cast<int>(std::lround(std::fabs(c.dst.w))));
    st.h = std::max(1, static_cast<int>(std::lround(std::fabs(c.dst.h))));
    if (c.kind == DrawCmd::Kind::Label) {
      // As the SDL floor: ink of about the label's size, one pixel in three.
      st.w = std::clamp(static_cast<int>(0.6f * static_cast<float>(c.fontSize * static_cast<int>(c.text.size()))), 1, st.w);
      st.h = std::clamp(c.fontSize, 1, st.h);
      st.px.resize(static_cast<std::size_t>(st.w) * static_cast<std::size_t>(st.h));
      for (std::size_t p = 0; p < st.px.size(); ++p) st.px[p] = p % 3 == 0 ? pack(byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a)) : 0;
    } else if (c.kind == DrawCmd::Kind::Quad && c.image && c.image->hasPixels()) {
      // Nearest sampling at the drawn size, tint and fade already applied.
      const ImageData& img = *c.image;
      st.px.resize(static_cast<std::size_t>(st.w) * static_cast<std::size_t>(st.h));
      st.opaque = byte(c.color.a) == 255;
      for (int y = 0; y < st.h; ++y)
        for (int x = 0; x < st.w; ++x) {
          // Samples at pixel centres: 100 source columns drawn 50 wide map x = 0 to column 1, or
          // to column 99 when flipped.
          int sx = static_cast<int>(c.src.x + (static_cast<float>(c.flipX ? st.w - 1 - x : x) + 0.5f) * c.src.w / static_cast<float>(st.w));
          int sy = static_cast<int>(c.src.y + (static_cast<float>(y) + 0.5f) * c.src.h / static_cast<float>(st.h));
          sx = std::clamp(sx, 0, img.width - 1);
          sy = std::clamp(sy, 0, img.height - 1);
          const std::uint8_t* p = img.pixels.data() + (static_cast<std::size_t>(sy) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(sx)) * 4;
          // Whole times whole stays 255 here, so an untinted opaque picture keeps its opaque flag.
          const std::uint8_t a = static_cast<std::uint8_t>(p[3] * byte(c.color.a) / 255);
          st.opaque = st.opaque && a == 255;
          st.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(st.w) + static_cast<std::size_t>(x)] =
              pack(static_cast<std::uint8_t>(p[0] * byte(c.color.r) / 255), static_cast<std::uint8_t>(p[1] * byte(c.color.g) / 255),
                   static_cast<std::uint8_t>(p[2] * byte(c.color.b) / 255), a);
        }
    } else {
      // Leaves no entry for clips, plain quads and images without pixels; drawing tells these
      // apart by the missing entry and c.image.
      continue;
    }
    if (!st.opaque) {
      st.runs.resize(static_cast<std::size_t>(st.h));
      st.kinds.resize(static_cast<std::size_t>(st.h));
      for (int y = 0; y < st.h; ++y) {
        const std::uint32_t* row = st.px.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(st.w);
        // Alphas 0, 0, 255, 255, 90 give starts 0, 2, 4 with kinds Clear, Whole, Partial.
        for (int x = 0; x < st.w; ++x) {
          const unsigned a = row[x] >> 24;
          const Stretched::Run kind = a == 0 ? Stretched::Run::Clear : a == 255 ? Stretched::Run::Whole : Stretched::Run::Partial;
          auto& kinds = st.kinds[static_cast<std::size_t>(y)];
          if (kinds.empty() || kinds.back() != kind) {
            st.runs[static_cast<std::size_t>(y)].push_back(x);
            kinds.push_back(kind);
          }
        }
      }
    }
    stretched_[i] = std::move(st);
  }
  // Sized here so that drawing never allocates the target; drawing indexes it without checks.
  target_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

void BareFrame::drawLeast(const DrawList& list) {
  const int W = width_, H = height_;
  const SDL_Rect screen{0, 0, W, H};
  // Where each layer lands and what of it shows: cut to its clip, then (last layer first) cut
  // away wherever an opaque layer drawn after it lands. Only what is left is ever written.
  const std::size_t n = list.cmds.size();
  std::vector<SDL_Rect> at(n, SDL_Rect{0, 0, 0, 0});
  std::vector<std::vector<SDL_Rect>> shows(n);
  SDL_Rect clip = screen;
  for (std::size_t i = 0; i < n; ++i) {
    const DrawCmd& c = list.cmds[i];
    if (c.kind == DrawCmd::Kind::Clip) {
      SDL_Rect r{static_cast<int>(std::lround(c.dst.x)), static_cast<int>(std::lround(c.dst.y)), static_cast<int>(std::lround(c.dst.w)),
                 static_cast<int>(std::lround(c.dst.h))};
      // A new clip replaces the last one rather than nesting in it. Keeping it inside the screen
      // is what bounds every later write to the buffer.
      if (!SDL_IntersectRect(&r, &screen, &clip)) clip = {0, 0, 0, 0};
      continue;
    }
    if (c.kind == DrawCmd::Kind::NoClip) {
      clip = screen;
      continue;
    }
    auto it = stretched_.find(i);
    const Stretched* st = it == stretched_.end() ? nullptr : &it->second;
    // A negative size extends left or up: x = 100 with width -40 starts at 60.
    float x = std::min(c.dst.x, c.dst.x + c.dst.w), y = std::min(c.dst.y, c.dst.y + c.dst.h);
    if (c.kind == DrawCmd::Kind::Label && st) {
      x = c.dst.x + (c.dst.w - static_cast<float>(st->w)) / 2;
      y = c.dst.y + (c.dst.h - static_cast<float>(st->h)) / 2;
    }
    const int w = st ? st->w : static_cast<int>(std::lround(std::fabs(c.dst.w)));
    const int h = st ? st->h : static_cast<int>(std::lround(std::fabs(c.dst.h)));
    // Keeps the uncut position, which painting needs to turn screen coordinates back into picture
    // ones.
    at[i] = {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), w, h};
    SDL_Rect vis;
    if (SDL_IntersectRect(&at[i], &clip, &vis)) shows[i].push_back(vis);
  }
  std::vector<SDL_Rect> covers, next;
  // Going backwards, covers holds only layers drawn later. Each layer is cut before its own
  // rectangles join, so it never hides itself.
  for (std::size_t i = n; i-- > 0;) {
    for (const SDL_Rect& cover : covers) {
      next.clear();
      for (const SDL_Rect& r : shows[i]) sdl::subtractRect(r, cover, next);
      shows[i].swap(next);
    }
    const DrawCmd& c = list.cmds[i];
    auto it = stretched_.find(i);
    // An image without pixels must not count as a cover, since it is never painted and would leave
    // stale pixels beneath it.
    bool opaque = c.kind == DrawCmd::Kind::Quad && (it == stretched_.end() ? byte(c.color.a) == 255 && !c.image : it->second.opaque);
    if (opaque) covers.insert(covers.end(), shows[i].begin(), shows[i].end());
  }
  // Cleared only where no opaque layer lands: the rest is written anyway.
  std::vector<SDL_Rect> open{screen};
  for (const SDL_Rect& cover : covers) {
    next.clear();
    for (const SDL_Rect& r : open) sdl::subtractRect(r, cover, next);
    open.swap(next);
  }
  const std::uint32_t clearColour = pack(byte(list.clear.r), byte(list.clear.g), byte(list.clear.b), 255);
  for (const SDL_Rect& r : open)
    for (int row = r.y; row < r.y + r.h; ++row) {
      std::uint32_t* out = target_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(W) + static_cast<std::size_t>(r.x);
      std::fill(out, out + r.w, clearColour);
    }
  // List order matters here, because blending reads what earlier layers wrote.
  for (std::size_t i = 0; i < n; ++i) {
    const DrawCmd& c = list.cmds[i];
    if (c.kind != DrawCmd::Kind::Quad && c.kind != DrawCmd::Kind::Label) continue;
    auto it = stretched_.find(i);
    const Stretched* st = it == stretched_.end() ? nullptr : &it->second;
    if (!st && c.image) continue;
    const std::uint32_t colour = pack(byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a));
    for (const SDL_Rect& vis : shows[i])
      for (int row = vis.y; row < vis.y + vis.h; ++row) {
        std::uint32_t* out = target_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(W) + static_cast<std::size_t>(vis.x);
        if (!st) {
          if (byte(c.color.a) == 255) std::fill(out, out + vis.w, colour);
          else
            for (int k = 0; k < vis.w; ++k) out[k] = over(out[k], colour);
          continue;
        }
        // For a picture placed at x = -20 and visible from 0, reading starts at its column 20.
        const std::uint32_t* in = st->px.data() + static_cast<std::size_t>(row - at[i].y) * static_cast<std::size_t>(st->w) +
                                  static_cast<std::size_t>(vis.x - at[i].x);
        if (st->opaque) {
          std::memcpy(out, in, static_cast<std::size_t>(vis.w) * 4);
          continue;
        }
        const auto& starts = st->runs[static_cast<std::size_t>(row - at[i].y)];
        const auto& kinds = st->kinds[static_cast<std::size_t>(row - at[i].y)];
        const int from = vis.x - at[i].x, to = from + vis.w;
        // Finds the run containing from. With starts 0, 2, 4 and from = 3, upper_bound gives index
        // 2, so r = 1. The first start is 0, so the subtraction cannot underflow.
        std::size_t r = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), from) - starts.begin()) - 1;
        for (; r < starts.size() && starts[r] < to; ++r) {
          // Trims the run to the visible span; the last one ends at the picture's width. For from
          // = 3 and to = 5, the runs above yield 3 to 4, then 4 to 5.
          const int a = std::max(starts[r], from), b = std::min(r + 1 < starts.size() ? starts[r + 1] : st->w, to);
          if (kinds[r] == Stretched::Run::Whole) std::memcpy(out + (a - from), in + (a - from), static_cast<std::size_t>(b - a) * 4);
          else if (kinds[r] == Stretched::Run::Partial)
            for (int k = a - from; k < b - from; ++k) out[k] = over(out[k], in[k]);
        }
      }
  }
}

}  // namespace fark::bench
