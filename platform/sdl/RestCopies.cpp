#include "platform/sdl/RestCopies.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace fark::sdl {

RestCopies::~RestCopies() {
  for (Entry& e : entries_)
    if (e.copy.texture) SDL_DestroyTexture(e.copy.texture);
}

std::size_t RestCopies::kept() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.copy.texture != nullptr; }));
}

const ImageTexture* RestCopies::get(const std::shared_ptr<const ImageData>& image, const ImageTexture& texture, SDL_Rect src,
                                    SDL_Rect dst, SDL_Rect shown, bool flip, std::int64_t frame, bool make) {
  if (!image || !texture.texture || dst.w <= 0 || dst.h <= 0) return nullptr;
  // Only a picture drawn smaller: at its own size it is read one to one already, and a larger
  // copy would cost more memory than the filtering it saves.
  if (dst.w > src.w || dst.h > src.h || (dst.w == src.w && dst.h == src.h)) return nullptr;
  if (static_cast<long>(shown.w) * shown.h < kLeastPixels) return nullptr;
  auto same = [&](const Entry& e) {
    return e.address == image.get() && SDL_RectEquals(&e.src, &src) && SDL_RectEquals(&e.dst, &dst) &&
           SDL_RectEquals(&e.shown, &shown) && e.flip == flip;
  };
  auto it = std::find_if(entries_.begin(), entries_.end(), same);
  if (it != entries_.end() && it->image.lock() != image) {
    if (it->copy.texture) SDL_DestroyTexture(it->copy.texture);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    // First seen: drawn directly this frame; a picture on the move never gets a copy.
    Entry e;
    e.image = image;
    e.address = image.get();
    e.src = src;
    e.dst = dst;
    e.shown = shown;
    e.flip = flip;
    e.lastUsed = frame;
    entries_.push_back(std::move(e));
    return nullptr;
  }
  const bool resting = it->lastUsed < frame;
  it->lastUsed = frame;
  if (it->copy.texture) return &it->copy;
  // Into the window only: a screenshot draws into a texture of its own, whose clip and viewport
  // a change of target would lose.
  if (!make || !resting || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
  return filter(texture, *it) ? &it->copy : nullptr;
}

bool RestCopies::filter(const ImageTexture& texture, Entry& e) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, e.shown.w, e.shown.h);
  if (!target) return false;
  // The window's viewport, scale and clip come back with the window as target.
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(target);
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // The whole quad where it lies relative to what shows, so every pixel is filtered from the
  // very place of the picture the direct draw reads; colour and fading stay for the draw.
  SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.texture, 255);
  SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture.texture, SDL_ScaleModeLinear);
  const SDL_Rect at{e.dst.x - e.shown.x, e.dst.y - e.shown.y, e.dst.w, e.dst.h};
  bool ok = SDL_RenderCopyEx(renderer_, texture.texture, &e.src, &at, 0, nullptr, e.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) == 0;
  ok = SDL_SetRenderTarget(renderer_, nullptr) == 0 && ok;
  if (!ok) {
    SDL_DestroyTexture(target);
    return false;
  }
  SDL_SetTextureScaleMode(target, SDL_ScaleModeNearest);
  e.copy.texture = target;
  e.copy.width = e.shown.w;
  e.copy.height = e.shown.h;
  e.copy.opaque = texture.opaqueIn(e.src.x, e.src.y, e.src.w, e.src.h);
  ++made_;
  return true;
}

void RestCopies::evict(std::int64_t frame) {
  std::erase_if(entries_, [&](Entry& e) {
    if (e.lastUsed >= frame && !e.image.expired()) return false;
    if (e.copy.texture) SDL_DestroyTexture(e.copy.texture);
    return true;
  });
}

}  // namespace fark::sdl
