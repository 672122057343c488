#include "platform/sdl/ImageTextures.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <cstring>
#include <functional>

#include "platform/Log.h"

namespace fark::sdl {

namespace {
std::atomic<std::uint64_t> g_nextOwner{1};

// Owned through ImageData::texture; hands the texture back to its renderer's graveyard.
struct Held : ImageTexture {
  std::function<void(SDL_Texture*)> bury;
  ~Held() {
    if (texture && bury) bury(texture);
  }
};
}  // namespace

ImageTextures::ImageTextures(SDL_Renderer* renderer) : renderer_(renderer), owner_(g_nextOwner++) {}

ImageTextures::~ImageTextures() {
  collect();
  // Textures still held by pictures die with the SDL renderer; their holders see the graveyard
  // gone and leave them alone.
}

const ImageTexture* ImageTextures::get(const ImageData& image, bool makeTexture) {
  Held* held = image.textureOwner == owner_ ? static_cast<Held*>(image.texture.get()) : nullptr;
  if (held && (held->texture || !makeTexture)) return held;
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return nullptr;
  if (!held) {
    auto made = std::make_shared<Held>();
    made->width = image.width;
    made->height = image.height;
    const std::size_t n = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    std::uint32_t first = 0;
    std::memcpy(&first, image.pixels.data(), 4);
    std::memcpy(made->rgba, image.pixels.data(), 4);
    // Word at a time: a level picture has a million pixels and arrives in the frame it shows.
    bool opaque = true, uniform = true;
    const std::uint8_t* p = image.pixels.data();
    for (std::size_t i = 0; i < n && (opaque || uniform); ++i, p += 4) {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      opaque = opaque && p[3] == 255;
      uniform = uniform && v == first;
    }
    made->opaque = opaque;
    made->uniform = uniform;
    std::weak_ptr<Graveyard> weak = graveyard_;
    made->bury = [weak](SDL_Texture* tex) {
      if (auto g = weak.lock()) {
        std::lock_guard lock(g->mu);
        g->textures.push_back(tex);
      }
    };
    image.texture = made;
    image.textureOwner = owner_;
    held = made.get();
    ++made_;
  }
  if (!makeTexture) return held;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t || SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4) != 0) {
    if (!warned_) log::error("texture for " + image.path + " cannot be made: " + SDL_GetError());
    warned_ = true;
    if (t) SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  held->texture = t;
  if (releasePixels_) image.releasePixels();
  return held;
}

void ImageTextures::collect() {
  std::vector<SDL_Texture*> dead;
  {
    std::lock_guard lock(graveyard_->mu);
    dead.swap(graveyard_->textures);
  }
  for (SDL_Texture* t : dead) SDL_DestroyTexture(t);
}

}  // namespace fark::sdl
