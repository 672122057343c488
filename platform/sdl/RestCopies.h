// Pictures drawn smaller than their own size, filtered once into a texture of the size they
// show at and kept while frames keep drawing them the same way. A software GL rasteriser pays
// four texture reads a pixel, scattered across a large texture, for a filtered minification;
// the kept copy is drawn one to one, one read a pixel, and shows the same pixels (on GL within
// a rounding step of the direct draw, at a pixel in a thousand).
// A picture that moves or changes size (a zoom, a slide) is drawn directly until it rests.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "platform/Resources.h"
#include "platform/sdl/ImageTextures.h"

struct SDL_Renderer;

namespace fark::sdl {

class RestCopies {
 public:
  explicit RestCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RestCopies();
  RestCopies(const RestCopies&) = delete;
  RestCopies& operator=(const RestCopies&) = delete;

  // The part `src` of the picture, drawn over `dst` (mirrored when `flip`) and seen through
  // `shown`, as a texture of shown's size to be drawn at `shown` unfiltered. Made (when `make`)
  // the second frame in a row it is asked for, and only while drawing to the window itself;
  // nullptr until then, or when the picture is not drawn smaller than itself.
  const ImageTexture* get(const std::shared_ptr<const ImageData>& image, const ImageTexture& texture, SDL_Rect src,
                          SDL_Rect dst, SDL_Rect shown, bool flip, std::int64_t frame, bool make = true);
  // Lets go of the copies no frame asked for since `frame` began.
  void evict(std::int64_t frame);
  std::size_t made() const { return made_; }
  std::size_t kept() const;

  // Pictures showing fewer pixels than this are cheap enough drawn directly.
  static constexpr long kLeastPixels = 200L * 200;

 private:
  struct Entry {
    std::weak_ptr<const ImageData> image;  // the address alone could be a later picture's
    const ImageData* address = nullptr;
    SDL_Rect src{}, dst{}, shown{};
    bool flip = false;
    std::int64_t lastUsed = 0;
    ImageTexture copy;  // copy.texture is null until the second frame
  };
  bool filter(const ImageTexture& texture, Entry& e);

  SDL_Renderer* renderer_;
  std::vector<Entry> entries_;
  std::size_t made_ = 0;
};

}  // namespace fark::sdl
