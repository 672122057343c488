#include "platform/sdl/LabelCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace fark::sdl {

namespace {
// Long enough to ride over a label that blinks off for a frame or two.
constexpr std::int64_t kKeepFrames = 4;

void appendColor(std::string& key, Color c) {
  for (float v : {c.r, c.g, c.b, c.a}) key += static_cast<char>(std::lround(clamp01(v) * 255.f));
}
}  // namespace

namespace {
void release(LabelTexture& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.pixels) SDL_FreeSurface(e.pixels);
}
}  // namespace

LabelCache::~LabelCache() {
  for (auto& [k, e] : entries_) release(e);
}

const LabelTexture& LabelCache::get(const DrawCmd& cmd, float scale, std::int64_t frame) {
  LabelSpec spec;
  spec.text = cmd.text;
  spec.font = cmd.font;
  spec.layoutSize = cmd.fontSize;
  spec.rasterSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(cmd.fontSize) * scale)));
  spec.wrapWidth = cmd.wrapWidth;
  spec.align = cmd.align;
  spec.outline = cmd.outline > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(cmd.outline) * scale))) : 0;
  bool tinted = spec.outline == 0;
  if (!tinted) {
    // The texture carries both colours at the label's full opacity; its alpha is modulated.
    spec.fill = {cmd.color.r, cmd.color.g, cmd.color.b, 1};
    spec.outlineColor = cmd.outlineColor;
    spec.outlineColor.a = cmd.color.a > 0 ? clamp01(cmd.outlineColor.a / cmd.color.a) : 0;
  }

  std::string key;
  key.reserve(spec.text.size() + spec.font.size() + 40);
  key += spec.text;
  key += '\x1f';
  key += spec.font;
  key += '\x1f' + std::to_string(spec.layoutSize) + ',' + std::to_string(spec.rasterSize) + ',' +
         std::to_string(spec.wrapWidth) + ',' + std::to_string(static_cast<int>(spec.align)) + ',' +
         std::to_string(spec.outline);
  if (!tinted) {
    appendColor(key, spec.fill);
    appendColor(key, spec.outlineColor);
  }

  auto [it, fresh] = entries_.try_emplace(std::move(key));
  LabelTexture& e = it->second;
  e.lastUsed = frame;
  if (!fresh) return e;
  e.tinted = tinted;
  e.inset = spec.outline;
  ++rendered_;
  if (SDL_Surface* s = raster_.render(spec)) {
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (e.texture) {
      SDL_UpdateTexture(e.texture, nullptr, s->pixels, s->pitch);
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
      e.width = s->w;
      e.height = s->h;
    }
    if (keepPixels_) e.pixels = s;
    else SDL_FreeSurface(s);
  }
  return e;
}

void LabelCache::evict(std::int64_t frame) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame - it->second.lastUsed <= kKeepFrames) {
      ++it;
      continue;
    }
    release(it->second);
    it = entries_.erase(it);
  }
}

}  // namespace fark::sdl
