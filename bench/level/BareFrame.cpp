#include "bench/level/BareFrame.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

namespace fark::bench {

namespace {

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// The visible part of a quad: its destination cut to the clip (and the screen), the source cut
// in proportion. SDL's software driver scales the whole destination before it clips, so a bare
// program that cares for speed hands it only what shows. False when nothing shows.
bool visiblePart(SDL_FRect& dst, SDL_FRect& src, const SDL_FRect& clip, bool flipX) {
  float x0 = std::max(dst.x, clip.x), y0 = std::max(dst.y, clip.y);
  float x1 = std::min(dst.x + dst.w, clip.x + clip.w), y1 = std::min(dst.y + dst.h, clip.y + clip.h);
  if (x1 <= x0 || y1 <= y0) return false;
  float sx = src.w / dst.w, sy = src.h / dst.h;
  float left = flipX ? (dst.x + dst.w - x1) : (x0 - dst.x);
  src = {src.x + left * sx, src.y + (y0 - dst.y) * sy, (x1 - x0) * sx, (y1 - y0) * sy};
  dst = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

SDL_Texture* fromPixels(SDL_Renderer* r, const ImageData& img) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
  if (!t) throw std::runtime_error(std::string("texture: ") + SDL_GetError());
  SDL_UpdateTexture(t, nullptr, img.pixels.data(), img.width * 4);
  return t;
}

// A label's drawn ink is roughly its font size high and 0.6 of it a character wide.
SDL_Texture* labelQuad(SDL_Renderer* r, const DrawCmd& c) {
  int w = std::clamp(static_cast<int>(0.6f * static_cast<float>(c.fontSize * static_cast<int>(c.text.size()))), 1,
                     std::max(1, static_cast<int>(c.dst.w)));
  int h = std::clamp(c.fontSize, 1, std::max(1, static_cast<int>(c.dst.h)));
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) throw std::runtime_error(std::string("texture: ") + SDL_GetError());
  std::vector<Uint32> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = (i % 3 == 0) ? 0xffffffffu : 0x00ffffffu;  // half ink
  SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace

BareFrame::~BareFrame() {
  for (auto& [k, t] : pictures_) SDL_DestroyTexture(t);
  for (auto& [k, t] : labels_) SDL_DestroyTexture(t);
}

void BareFrame::prepare(const DrawList& list) {
  for (std::size_t i = 0; i < list.cmds.size(); ++i) texture(list, i);
}

SDL_Texture* BareFrame::texture(const DrawList& list, std::size_t i) {
  const DrawCmd& c = list.cmds[i];
  if (c.kind == DrawCmd::Kind::Label) {
    auto it = labels_.find(i);
    if (it == labels_.end()) it = labels_.emplace(i, labelQuad(canvas_.renderer(), c)).first;
    return it->second;
  }
  if (c.kind != DrawCmd::Kind::Quad || !c.image) return nullptr;
  auto it = pictures_.find(c.image.get());
  if (it == pictures_.end()) {
    it = pictures_.emplace(c.image.get(), fromPixels(canvas_.renderer(), *c.image)).first;
    bool opaque = true;
    for (std::size_t p = 3; p < c.image->pixels.size() && opaque; p += 4) opaque = c.image->pixels[p] == 255;
    opaque_[it->second] = opaque;
  }
  return it->second;
}

void BareFrame::draw(const DrawList& list) {
  SDL_Renderer* r = canvas_.renderer();
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, byte(list.clear.r), byte(list.clear.g), byte(list.clear.b), 255);
  SDL_RenderClear(r);
  quads_ = 0;
  const SDL_FRect screen{0, 0, static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height())};
  SDL_FRect clip = screen;
  for (std::size_t i = 0; i < list.cmds.size(); ++i) {
    const DrawCmd& c = list.cmds[i];
    switch (c.kind) {
      case DrawCmd::Kind::Clip: {
        SDL_Rect rect{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
        SDL_RenderSetClipRect(r, &rect);
        SDL_FRect f{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
        if (!SDL_IntersectFRect(&f, &screen, &clip)) clip = {0, 0, 0, 0};
        break;
      }
      case DrawCmd::Kind::NoClip:
        SDL_RenderSetClipRect(r, nullptr);
        clip = screen;
        break;
      case DrawCmd::Kind::Label: {
        SDL_Texture* t = texture(list, i);
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        SDL_FRect dst{c.dst.x + (c.dst.w - static_cast<float>(w)) / 2, c.dst.y + (c.dst.h - static_cast<float>(h)) / 2,
                      static_cast<float>(w), static_cast<float>(h)};
        SDL_SetTextureColorMod(t, byte(c.color.r), byte(c.color.g), byte(c.color.b));
        SDL_SetTextureAlphaMod(t, byte(c.color.a));
        SDL_RenderCopyF(r, t, nullptr, &dst);
        ++quads_;
        break;
      }
      case DrawCmd::Kind::Quad: {
        SDL_FRect dst{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
        SDL_FRect srcF{c.src.x, c.src.y, c.src.w, c.src.h};
        if (!visiblePart(dst, srcF, clip, c.flipX)) break;
        if (SDL_Texture* t = texture(list, i)) {
          SDL_Rect src{static_cast<int>(srcF.x), static_cast<int>(srcF.y), std::max(1, static_cast<int>(srcF.w + 0.5f)),
                       std::max(1, static_cast<int>(srcF.h + 0.5f))};
          SDL_SetTextureColorMod(t, byte(c.color.r), byte(c.color.g), byte(c.color.b));
          SDL_SetTextureAlphaMod(t, byte(c.color.a));
          // An opaque picture needs no blending, and SDL copies it far faster without.
          SDL_SetTextureBlendMode(t, opaque_.at(t) && byte(c.color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_RenderCopyExF(r, t, &src, &dst, 0, nullptr, c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        } else {
          SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(r, byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a));
          SDL_RenderFillRectF(r, &dst);
        }
        ++quads_;
        break;
      }
    }
  }
  canvas_.finish();
}

}  // namespace fark::bench
