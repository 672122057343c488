// Draws a label's text into pixels: lines broken where the Fonts service breaks them (so the
// drawing matches what best fit measured), aligned within the widest line, with an optional
// outline behind the glyphs.
#pragma once
#include <map>
#include <string>
#include <tuple>

#include "platform/Fonts.h"
#include "platform/Math.h"
#include "platform/ui/Text.h"

struct SDL_Surface;

namespace fark::sdl {

struct LabelLook {
  std::string text, font;
  int layoutSize = 0;  // the size lines are broken at: the game's own pixels
  int rasterSize = 0;  // the size the glyphs are drawn at (the layout size × the output scale)
  int wrapWidth = 0;   // in layout pixels; 0 keeps one line per paragraph
  Align align = Align::Center;
  int outline = 0;     // in raster pixels
  Color fill = Color::white();
  Color outlineColor = Color::black();
};

class LabelRasterizer {
 public:
  explicit LabelRasterizer(Fonts& fonts) : fonts_(fonts) {}
  ~LabelRasterizer();
  LabelRasterizer(const LabelRasterizer&) = delete;
  LabelRasterizer& operator=(const LabelRasterizer&) = delete;

  // An RGBA32 surface (straight alpha) the caller frees, or nullptr when nothing shows. The
  // glyphs start `outline` pixels in from the top-left corner.
  SDL_Surface* render(const LabelLook& look);

 private:
  TTF_Font* outlined(const std::string& path, int size, int outline, const char* script);
  Fonts& fonts_;
  std::map<std::tuple<std::string, int, int, std::string>, TTF_Font*> outlined_;
};

}  // namespace fark::sdl
