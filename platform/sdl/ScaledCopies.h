// Pictures drawn at a size other than their own, stretched once and kept while frames keep
// drawing them at that size. SDL 2.26's software driver stretches on every draw (and through
// temporary surfaces when the picture is tinted, faded or partly off screen); a kept copy turns
// each later frame into a plain copy at its own size.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "platform/Resources.h"

namespace fark::sdl {

struct ScaledCopy {
  std::vector<std::uint8_t> pixels;  // RGBA, width * 4 bytes a row
  int width = 0, height = 0;
};

class ScaledCopies {
 public:
  // The part `src` of the picture stretched to w x h (mirrored left to right when `flip`), with
  // the linear filter SDL's software driver uses, so a copy shows what SDL would have drawn.
  // nullptr when the picture cannot be stretched.
  const ScaledCopy* get(const std::shared_ptr<const ImageData>& image, SDL_Rect src, int w, int h, bool flip,
                        std::int64_t frame);
  // Drops the copies no frame drew since `frame` began: a picture changing size or going away
  // must not keep its old copies.
  void evict(std::int64_t frame);
  std::size_t size() const { return entries_.size(); }
  int made() const { return made_; }

  // SDL's software driver cuts a stretched picture lying inside its surface but crossing the
  // clip rectangle by shrinking source and destination in proportion and rounding both to whole
  // pixels; this does the same cut, so the kept copy of the cut part draws SDL's very pixels.
  // False when nothing is left to draw.
  static bool cutLikeSdl(SDL_Rect& src, SDL_Rect& dst, const SDL_Rect& clip);

  // Copies larger than this many pixels are made for the draw and not kept.
  static constexpr long kMaxKeptPixels = 4L * 1080 * 1920;

 private:
  using Key = std::tuple<const ImageData*, int, int, int, int, int, int, bool>;
  struct Entry {
    std::weak_ptr<const ImageData> image;  // the address alone could be a later picture's
    ScaledCopy copy;
    std::int64_t lastUsed = 0;
  };
  static bool stretch(const ImageData& image, SDL_Rect src, bool flip, ScaledCopy& out);

  std::map<Key, Entry> entries_;
  ScaledCopy transient_;
  int made_ = 0;
};

}  // namespace fark::sdl
