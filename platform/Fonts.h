// Font metrics from SDL2_ttf, shared by every backend so that best fit and wrapping are the same
// with and without a window. Fonts are found by name, in the folder a game installed beside its
// assets first, then in Debian's font packages.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace fark {

class Fonts {
 public:
  // bundledDir: a folder of font files looked in before the system's (may be empty or absent).
  explicit Fonts(std::string bundledDir = "");
  ~Fonts();
  // The TTF font for a name ("DejaVuSans", "DejaVuSans-Bold", ...) at a pixel size; falls back to
  // a font that covers the text's script (CJK) when the named one lacks its glyphs.
  TTF_Font* font(const std::string& name, int size, const std::string& forText = "");
  // Size of the text laid out at `size`, wrapped at wrapWidth when it is above 0.
  Vec2 measure(const std::string& name, int size, const std::string& text, int wrapWidth = 0);
  // Largest size in [minSize, maxSize] at which the text fits `box` (wrapping when asked).
  int bestFit(const std::string& name, const std::string& text, Vec2 box, int minSize, int maxSize, bool wrap);
  // Lines of a wrapped text at a size (the drawing uses the same breaks).
  std::vector<std::string> wrapLines(const std::string& name, int size, const std::string& text, int wrapWidth);
  std::string pathFor(const std::string& name, const std::string& forText) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fark
