#include "platform/sdl/ImageTextures.h"

#include <SDL2/SDL.h>

#include <atomic>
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

const ImageTexture* ImageTextures::get(const ImageData& image) {
  if (image.textureOwner == owner_ && image.texture) return static_cast<const ImageTexture*>(image.texture.get());
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t || SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4) != 0) {
    if (!warned_) log::error("texture for " + image.path + " cannot be made: " + SDL_GetError());
    warned_ = true;
    if (t) SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  auto held = std::make_shared<Held>();
  held->texture = t;
  held->width = image.width;
  held->height = image.height;
  held->opaque = true;
  for (std::size_t i = 3; i < image.pixels.size(); i += 4)
    if (image.pixels[i] != 255) {
      held->opaque = false;
      break;
    }
  std::weak_ptr<Graveyard> weak = graveyard_;
  held->bury = [weak](SDL_Texture* tex) {
    if (auto g = weak.lock()) {
      std::lock_guard lock(g->mu);
      g->textures.push_back(tex);
    }
  };
  image.texture = held;
  image.textureOwner = owner_;
  ++made_;
  return held.get();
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
