// One texture per distinct label look (text, font, sizes, wrap, alignment, outline and, for
// outlined labels, colours), kept while frames keep drawing it: an unchanged label costs one
// map lookup a frame. Plain labels are drawn white and tinted, so colour and alpha tweens never
// draw text again.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/sdl/LabelRasterizer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace fark::sdl {

struct LabelTexture {
  SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (empty or unrenderable text)
  int width = 0, height = 0;       // raster pixels, outline included
  int inset = 0;                   // the outline's width in raster pixels
  bool tinted = false;             // drawn white: the caller modulates by the label's colour
  SDL_Surface* pixels = nullptr;   // kept for renderers that draw labels themselves
  std::int64_t lastUsed = 0;
};

class LabelCache {
 public:
  LabelCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), raster_(fonts) {}
  // Keep each label's pixels beside its texture (the software path copies them itself).
  void keepPixels(bool on) { keepPixels_ = on; }
  ~LabelCache();
  LabelCache(const LabelCache&) = delete;
  LabelCache& operator=(const LabelCache&) = delete;

  // The texture for a label command drawn at `scale` output pixels per game pixel.
  const LabelTexture& get(const DrawCmd& cmd, float scale, std::int64_t frame);
  // Drops labels no frame has drawn for a while.
  void evict(std::int64_t frame);
  int rendered() const { return rendered_; }
  std::size_t size() const { return entries_.size(); }

 private:
  SDL_Renderer* renderer_;
  LabelRasterizer raster_;
  std::unordered_map<std::string, LabelTexture> entries_;
  int rendered_ = 0;
  bool keepPixels_ = false;
};

}  // namespace fark::sdl
