// Font metrics from SDL2_ttf, shared by every backend so that best fit and wrapping are the same
// with and without a window. A font is found by name in Debian's font folders first (so every
// machine with the usual packages draws alike), else through fontconfig, so that any installed
// font serves; with no font at all the log says so once and labels stay empty.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace fark {

// Where fonts are looked for. Tests point both at their own folders.
struct FontSearch {
  std::vector<std::string> folders = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/truetype/wqy/",
                                      "/usr/share/fonts/truetype/"};
  // A folder fontconfig reads instead of the system's configuration; empty: the system's.
  std::string fontconfigFolder;
  bool useFontconfig = true;

  // The usual search with a folder of fonts shipped beside an installed game's assets in front,
  // so the game draws with its own fonts wherever it is installed.
  static FontSearch withBundledFolder(const std::string& folder) {
    FontSearch search;
    if (!folder.empty()) search.folders.insert(search.folders.begin(), folder);
    return search;
  }
};

class Fonts {
 public:
  explicit Fonts(FontSearch search = {});
  ~Fonts();
  // The TTF font for a name ("DejaVuSans", "DejaVuSans-Bold", ...) at a pixel size; falls back to
  // a font that covers the text's script (CJK) when the named one lacks its glyphs.
  TTF_Font* font(const std::string& name, int size, const std::string& forText = "");
  // Size of the text laid out at `size`, wrapped at wrapWidth when it is above 0.
  Vec2 measure(const std::string& name, int size, const std::string& text, int wrapWidth = 0);
  // Largest size in [minSize, maxSize] at which the text fits `box` (wrapping when asked).
  int bestFit(const std::string& name, const std::string& text, Vec2 box, int minSize, int maxSize, bool wrap);
  // The same search one size at a time, for a caller that spreads it over frames: each call
  // tries the next size bestFit would, and true means the answer is in, for bestFit to give.
  bool bestFitStep(const std::string& name, const std::string& text, Vec2 box, int minSize, int maxSize, bool wrap);
  // Lines of a wrapped text at a size (the drawing uses the same breaks).
  std::vector<std::string> wrapLines(const std::string& name, int size, const std::string& text, int wrapWidth);
  // One of a text's lines cut where its direction changes, the pieces from left to right, each
  // with the font that shapes it in its own direction (Bidi.h); one piece for a line written
  // one way. The measures above add the pieces up the same way.
  struct Run {
    TTF_Font* font = nullptr;
    std::string text;
    bool rightToLeft = false;
  };
  std::vector<Run> lineRuns(const std::string& name, int size, const std::string& text, const std::string& line);
  std::string pathFor(const std::string& name, const std::string& forText) const;
  // True when not a single font could be found (the log has said so).
  bool noneFound() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fark
