/*
 * Keeps stretched copies of pictures, keyed by picture address, source part, target size and
 * mirroring. get() returns a kept copy or has stretch() make one, and marks it with the frame;
 * evict() then drops those not marked since the given frame. cutLikeSdl() stands apart: it trims a
 * source and destination pair to a clip rectangle and touches no copies.
 */
#include "platform/sdl/ScaledCopies.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cmath>

namespace fark::sdl {

bool ScaledCopies::stretch(const ImageData& image, SDL_Rect src, bool flip, ScaledCopy& out) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return false;
  // Sized before the surface is made, since the surface points straight into this buffer.
  out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
  // SDL only reads the source; the surfaces borrow the pixels.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.pixels.data(), out.width, out.height, 32, out.width * 4,
                                                       SDL_PIXELFORMAT_RGBA32);
  // The very call SDL's software renderer makes for a linear-filtered stretch.
  bool ok = from && to && SDL_SoftStretchLinear(from, &src, to, nullptr) == 0;
  if (to) SDL_FreeSurface(to);
  if (from) SDL_FreeSurface(from);
  if (ok && flip) {
    // Reversed as whole 32-bit pixels, so the channel order within each pixel survives the
    // mirroring.
    auto* px = reinterpret_cast<std::uint32_t*>(out.pixels.data());
    for (int y = 0; y < out.height; ++y) std::reverse(px + static_cast<std::ptrdiff_t>(y) * out.width, px + static_cast<std::ptrdiff_t>(y + 1) * out.width);
  }
  return ok;
}

const ScaledCopy* ScaledCopies::get(const std::shared_ptr<const ImageData>& image, SDL_Rect src, int w, int h, bool flip,
                                    std::int64_t frame) {
  if (!image || w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0) return nullptr;
  Key key{image.get(), src.x, src.y, src.w, src.h, w, h, flip};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    // A new picture can reuse a freed one's address and so match the key; the weak pointer tells
    // them apart, and a stale entry is replaced.
    if (it->second.image.lock() == image) {
      it->second.lastUsed = frame;
      return &it->second.copy;
    }
    entries_.erase(it);
  }
  ScaledCopy made;
  made.width = w;
  made.height = h;
  if (!stretch(*image, src, flip, made)) return nullptr;
  ++made_;
  // The one transient slot is overwritten by the next oversized copy and emptied by evict(), so
  // its pointer must be used before either.
  if (static_cast<long>(w) * h > kMaxKeptPixels) {
    transient_ = std::move(made);
    return &transient_;
  }
  Entry& e = entries_[key];
  e.image = image;
  e.copy = std::move(made);
  e.lastUsed = frame;
  return &e.copy;
}

// Changes src and dst in place. Cutting 10 pixels off the left of a 100 wide dst showing a 200
// wide src (scale 0.5) moves the source edge by 10 / 0.5 = 20, leaving 180 source pixels over 90.
bool ScaledCopies::cutLikeSdl(SDL_Rect& src, SDL_Rect& dst, const SDL_Rect& clip) {
  // The source already lies inside its picture, so only the destination side cuts.
  const double sw = static_cast<double>(dst.w) / src.w, sh = static_cast<double>(dst.h) / src.h;
  double sx0 = src.x, sy0 = src.y, sx1 = src.x + src.w, sy1 = src.y + src.h;
  double dx0 = dst.x - clip.x, dy0 = dst.y - clip.y, dx1 = dx0 + dst.w, dy1 = dy0 + dst.h;
  if (dx0 < 0) sx0 -= dx0 / sw, dx0 = 0;
  if (dx1 > clip.w) sx1 -= (dx1 - clip.w) / sw, dx1 = clip.w;
  if (dy0 < 0) sy0 -= dy0 / sh, dy0 = 0;
  if (dy1 > clip.h) sy1 -= (dy1 - clip.h) / sh, dy1 = clip.h;
  dx0 += clip.x, dx1 += clip.x, dy0 += clip.y, dy1 += clip.y;
  auto whole = [](double v) { return static_cast<int>(std::round(v)); };
  // Sizes are rounded from the exact difference, not from the rounded edges; rounding can
  // overshoot, so both are intersected with their bounds below.
  SDL_Rect s{whole(sx0), whole(sy0), whole(sx1 - sx0), whole(sy1 - sy0)};
  SDL_Rect d{whole(dx0), whole(dy0), whole(dx1 - dx0), whole(dy1 - dy0)};
  if (!SDL_IntersectRect(&s, &src, &src) || !SDL_IntersectRect(&d, &clip, &dst)) return false;
  return src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0;
}

void ScaledCopies::evict(std::int64_t frame) {
  std::erase_if(entries_, [frame](const auto& kv) { return kv.second.lastUsed < frame || kv.second.image.expired(); });
  // A copy too large to keep is not kept between frames either.
  transient_ = {};
}

}  // namespace fark::sdl
