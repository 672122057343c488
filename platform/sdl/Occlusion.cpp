/*
 * Finds which parts of a rectangle stay visible under opaque rectangles drawn later. cover()
 * collects those and visibleParts() subtracts them in turn, so a layer's covers must be added
 * before it is asked about.
 */
#include "platform/sdl/Occlusion.h"

#include <algorithm>

namespace fark::sdl {

// The top and bottom strips take r's full width, the side ones only the overlap's height, so no
// pieces overlap: 10x10 at 0,0 less 4x5 at 2,3 leaves 10x3, 10x2, 2x5 and 4x5.
void subtractRect(const SDL_Rect& r, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
  SDL_Rect i;
  if (!SDL_IntersectRect(&r, &cut, &i)) {
    out.push_back(r);
    return;
  }
  if (i.y > r.y) out.push_back({r.x, r.y, r.w, i.y - r.y});
  if (i.y + i.h < r.y + r.h) out.push_back({r.x, i.y + i.h, r.w, r.y + r.h - (i.y + i.h)});
  if (i.x > r.x) out.push_back({r.x, i.y, i.x - r.x, i.h});
  if (i.x + i.w < r.x + r.w) out.push_back({i.x + i.w, i.y, r.x + r.w - (i.x + i.w), i.h});
}

void Occlusion::visibleParts(const SDL_Rect& r, std::vector<SDL_Rect>& out) const {
  out.clear();
  if (r.w <= 0 || r.h <= 0) return;
  out.push_back(r);
  std::vector<SDL_Rect> next;
  for (const SDL_Rect& c : covers_) {
    next.clear();
    for (const SDL_Rect& p : out) subtractRect(p, c, next);
    out.swap(next);
    if (out.empty()) return;
    // Stopping early is sound: this many pieces always ends in the whole r below.
    if (out.size() > 4 * kMaxPieces) break;
  }
  if (out.size() > kMaxPieces) out.assign(1, r);
}

void Occlusion::cover(const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0 || r.w * r.h < kLeastCover) return;
  for (const SDL_Rect& c : covers_) {
    SDL_Rect i;
    if (SDL_IntersectRect(&r, &c, &i) && SDL_RectEquals(&i, &r)) return;  // already covered
  }
  if (covers_.size() >= kMaxCovers) return;
  auto area = [](const SDL_Rect& a) { return static_cast<long>(a.w) * a.h; };
  covers_.insert(std::upper_bound(covers_.begin(), covers_.end(), r, [&](const SDL_Rect& a, const SDL_Rect& b) { return area(a) > area(b); }), r);
}

}  // namespace fark::sdl
