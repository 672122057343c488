/*
 * Keeps rendered label textures in a map keyed by everything that changes their pixels. get()
 * builds the look and its key, then returns the stored entry or renders one, stamping it with the
 * frame number; evict() frees entries by that stamp. The entries hold raw SDL pointers, so each
 * removal has to release them first.
 */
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
  LabelLook look;
  look.text = cmd.text;
  look.font = cmd.font;
  look.layoutSize = cmd.fontSize;
  // Size 20 at scale 1.5 is drawn at 30; tiny scales still give 1.
  look.rasterSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(cmd.fontSize) * scale)));
  look.wrapWidth = cmd.wrapWidth;
  look.align = cmd.align;
  look.outline = cmd.outline > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(cmd.outline) * scale))) : 0;
  bool tinted = look.outline == 0;
  if (!tinted) {
    // The texture carries both colours at the label's full opacity; its alpha is modulated.
    look.fill = {cmd.color.r, cmd.color.g, cmd.color.b, 1};
    look.outlineColor = cmd.outlineColor;
    // Divided by the label's alpha because that is applied again when drawing: outline 0.4 on a
    // label at 0.5 is stored as 0.8.
    look.outlineColor.a = cmd.color.a > 0 ? clamp01(cmd.outlineColor.a / cmd.color.a) : 0;
  }

  std::string key;
  key.reserve(look.text.size() + look.font.size() + 40);
  key += look.text;
  key += '\x1f';
  key += look.font;
  key += '\x1f' + std::to_string(look.layoutSize) + ',' + std::to_string(look.rasterSize) + ',' +
         std::to_string(look.wrapWidth) + ',' + std::to_string(static_cast<int>(look.align)) + ',' +
         std::to_string(look.outline);
  // A plain label's colour stays out of the key, so all its tints share one entry.
  if (!tinted) {
    appendColor(key, look.fill);
    appendColor(key, look.outlineColor);
  }

  auto [it, fresh] = entries_.try_emplace(std::move(key));
  LabelTexture& e = it->second;
  e.lastUsed = frame;
  // A look that failed to render is found here too, and is not tried again until evicted.
  if (!fresh) return e;
  e.tinted = tinted;
  e.inset = look.outline;
  ++rendered_;
  if (SDL_Surface* s = raster_.render(look)) {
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
    // An entry last drawn in frame 10 survives evict(14) and goes at evict(15).
    if (frame - it->second.lastUsed <= kKeepFrames) {
      ++it;
      continue;
    }
    release(it->second);
    it = entries_.erase(it);
  }
}

}  // namespace fark::sdl
