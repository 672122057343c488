// Fonts through SDL2_ttf, from the game's own folder or Debian's packages. Every size is its own TTF_Font: changing the
// size of an open font throws away its glyph cache, and best fit would do that on every probe.
#include "platform/Fonts.h"
#include "platform/Bidi.h"
#include "platform/LineBreaks.h"

#include <SDL2/SDL_ttf.h>
// The web build has no fontconfig: it ships its fonts in the folders searched first.
#if __has_include(<fontconfig/fontconfig.h>)
#define FARK_HAVE_FONTCONFIG 1
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/TextScript.h"

namespace fark {

using text::isAscii;
using text::nextCodepoint;
using text::rtlScript;

namespace {

const char* const kFallbackName = "DejaVuSans";
const char* const kCjkName = "wqy-microhei";

std::vector<std::string> splitParagraphs(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = text.find('\n', start);
    out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

}  // namespace

struct Fonts::Impl {
  std::recursive_mutex mu;
  bool ttfReady = false;
  FontSearch search;
#ifdef FARK_HAVE_FONTCONFIG
  FcConfig* fc = nullptr;  // ours when the search names a folder; else the system's (nullptr)
  bool fcTried = false, fcReady = false;
#endif
  bool noneFound = false;
  // (path, size, script) → font; script is empty for left-to-right text.
  std::map<std::tuple<std::string, int, std::string>, TTF_Font*> fonts;
  struct Opened {
    std::string path;
    int size = 0;
    bool rightToLeft = false, embolden = false;
  };
  std::map<TTF_Font*, Opened> opened;  // how each open font was asked for, to open its twin
  std::unordered_map<std::string, bool> fallbackCache;  // pathFor's key: the path is a fallback
  std::unordered_map<std::string, std::string> pathCache;  // name + '\x1f' + text → path
  std::unordered_map<std::string, int> fitCache;
  // Best fit searches under way, one size tried a step (bestFitStep): the sizes still open and
  // the largest that fitted so far.
  struct Search {
    int lo = 0, hi = 0, best = 0;
  };
  std::unordered_map<std::string, Search> searches;
  // Where each paragraph may break: the same at every size, and best fit wraps a text at many.
  std::unordered_map<std::string, std::vector<std::size_t>> breakCache;
  // Each font file's bytes, read once, on the web: every size is a face of its own, and every
  // read of the file is a call out to the page's file system there. A desktop reads only the
  // parts of the file it needs.
  std::map<std::string, std::shared_ptr<std::vector<char>>> files;
  std::set<std::string> warned;

  const std::vector<std::size_t>& breaksOf(const std::string& para) {
    if (auto it = breakCache.find(para); it != breakCache.end()) return it->second;
    if (breakCache.size() > 1024) breakCache.clear();
    return breakCache[para] = lineBreakOffsets(para);
  }

  // The font file in memory; nullptr when it cannot be read (the open then says why).
  const std::vector<char>* fileBytes(const std::string& path) {
    if (auto it = files.find(path); it != files.end()) return it->second.get();
    std::shared_ptr<std::vector<char>> bytes;
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
      Sint64 size = SDL_RWsize(rw);
      if (size > 0) {
        auto b = std::make_shared<std::vector<char>>(static_cast<std::size_t>(size));
        if (SDL_RWread(rw, b->data(), 1, b->size()) == b->size()) bytes = std::move(b);
      }
      SDL_RWclose(rw);
    }
    files[path] = bytes;
    return bytes.get();
  }

  TTF_Font* openFile(const std::string& path, int size) {
#if FARK_WEB
    if (const std::vector<char>* bytes = fileBytes(path)) {
      SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
      return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    }
#endif
    return TTF_OpenFont(path.c_str(), size);
  }

  TTF_Font* open(const std::string& path, int size, const char* script, bool embolden = false) {
    if (!ttfReady || path.empty()) return nullptr;
    size = std::clamp(size, 1, 2000);
    auto key = std::make_tuple(path, size, std::string(script ? script : "") + (embolden ? "+bold" : ""));
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = openFile(path, size);
    if (!f) {
      if (warned.insert(path).second) log::warn("font " + path + " cannot be opened: " + TTF_GetError());
    } else {
      if (script) {
        TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(f, script);
      }
      if (embolden) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
      opened[f] = {path, size, script != nullptr, embolden};
    }
    fonts[key] = f;
    return f;
  }

  // Fontconfig's best font for a name like "DejaVuSans-Bold" (family, then an optional style)
  // that has every code point in `needs`; it answers with some installed font whatever the
  // name, which is the point. "" when it knows no font at all.
  std::string fontconfigFile(const std::string& name, const std::vector<std::uint32_t>& needs = {}) {
#ifndef FARK_HAVE_FONTCONFIG
    (void)name;
    (void)needs;
    return {};
#else
    if (!search.useFontconfig) return {};
    // Started only when a font is not where Debian puts it: fontconfig's start reads every
    // font folder, which a machine with the usual fonts never needs to pay for.
    if (!fcTried) {
      fcTried = true;
      if (search.fontconfigFolder.empty()) {
        fcReady = FcInit() == FcTrue;
      } else {
        fc = FcConfigCreate();
        fcReady = fc && FcConfigAppFontAddDir(fc, reinterpret_cast<const FcChar8*>(search.fontconfigFolder.c_str()));
      }
    }
    if (!fcReady) return {};
    std::string family = name, style;
    if (auto dash = name.rfind('-'); dash != std::string::npos && dash > 0) {
      family = name.substr(0, dash);
      style = name.substr(dash + 1);
    }
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    if (style == "Bold") FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcCharSet* chars = nullptr;
    if (!needs.empty()) {
      chars = FcCharSetCreate();
      for (std::uint32_t cp : needs) FcCharSetAddChar(chars, cp);
      FcPatternAddCharSet(pat, FC_CHARSET, chars);
    }
    FcConfigSubstitute(fc, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(fc, pat, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
      file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    if (chars) FcCharSetDestroy(chars);
    FcPatternDestroy(pat);
    if (!file.empty() && !std::filesystem::exists(file)) file.clear();
    return file;
#endif
  }

  std::string fileFor(const std::string& name) {
    namespace fs = std::filesystem;
    if (name.find('/') != std::string::npos) return fs::exists(name) ? name : std::string();
    for (const std::string& dir : search.folders)
      for (const char* ext : {".ttf", ".ttc", ".otf"})
        if (std::string p = (fs::path(dir) / (name + ext)).string(); fs::exists(p)) return p;
    return {};
  }

  std::string namedPath(const std::string& name) {
    std::string p = fileFor(name);
    if (!p.empty()) return p;
    p = fontconfigFile(name);
    if (!p.empty()) {
      if (warned.insert(name).second) log::info("font \"" + name + "\" not among the usual fonts; using " + p);
      return p;
    }
    p = fileFor(kFallbackName);
    if (!p.empty()) {
      if (warned.insert(name).second) log::warn("no font named \"" + name + "\"; using " + p);
      return p;
    }
    if (!noneFound) {
      noneFound = true;
      std::string where;
      for (auto& d : search.folders) where += (where.empty() ? "" : ", ") + d;
      log::error("no font found for \"" + name + "\" (looked in " + (where.empty() ? "no folder" : where) +
                 (search.useFontconfig ? " and through fontconfig" : "") +
                 "): text cannot be drawn. Install a font, for example the package fonts-dejavu-core");
    }
    return {};
  }

  // A font that has more of the text's glyphs than the named one: the usual CJK font when it
  // is there, else whatever fontconfig finds for the missing code points.
  std::string fallbackFor(const std::string& text, TTF_Font* named) {
    std::vector<std::uint32_t> missing;
    for (std::size_t i = 0; i < text.size();) {
      std::uint32_t cp = nextCodepoint(text, i);
      if (cp >= 0x20 && !TTF_GlyphIsProvided32(named, cp)) missing.push_back(cp);
    }
    if (missing.empty()) return {};
    std::string p = fileFor(kCjkName);
    if (p.empty()) p = fontconfigFile(kFallbackName, missing);
    TTF_Font* other = p.empty() ? nullptr : open(p, 16, nullptr);
    if (!other) return {};
    std::size_t otherMissing = 0;
    for (std::size_t i = 0; i < text.size();) {
      std::uint32_t cp = nextCodepoint(text, i);
      if (cp >= 0x20) otherMissing += !TTF_GlyphIsProvided32(other, cp);
    }
    // Taken only where it has more of the text's glyphs (the CJK font has no Thai, say).
    return otherMissing < missing.size() ? p : std::string();
  }

  std::string pathFor(const std::string& name, const std::string& text, bool* isFallback = nullptr) {
    std::string key = name + '\x1f' + text;
    if (auto it = pathCache.find(key); it != pathCache.end()) {
      if (isFallback) *isFallback = fallbackCache[key];
      return it->second;
    }
    std::string p = namedPath(name);
    bool fallback = false;
    if (!isAscii(text) && !p.empty()) {
      // Glyph coverage does not depend on the size, so any size answers the question.
      if (TTF_Font* named = open(p, 16, nullptr))
        if (std::string other = fallbackFor(text, named); !other.empty()) {
          p = other;
          fallback = true;
        }
    }
    if (pathCache.size() > 4096) {
      pathCache.clear();
      fallbackCache.clear();
    }
    pathCache[key] = p;
    fallbackCache[key] = fallback;
    if (isFallback) *isFallback = fallback;
    return p;
  }

  TTF_Font* font(const std::string& name, int size, const std::string& text) {
    bool fallback = false;
    std::string path = pathFor(name, text, &fallback);
    // A bold label whose script comes from a fallback font with no bold face (the CJK font
    // has one weight) is emboldened, so it stands beside the bold Latin at the same weight.
    bool wantsBold = name.size() > 5 && name.compare(name.size() - 5, 5, "-Bold") == 0;
    return open(path, size, rtlScript(text), wantsBold && fallback && path.find("Bold") == std::string::npos);
  }

  // The level of the paragraph of `text` that holds `line` (the first that does; a line wrap()
  // made from it is part of one).
  static int paragraphOf(const std::string& text, const std::string& line) {
    if (text.find('\n') == std::string::npos) return text::paragraphLevel(text);
    for (const std::string& para : splitParagraphs(text))
      if (para.find(line) != std::string::npos) return text::paragraphLevel(para);
    return text::paragraphLevel(line);
  }

  // A line's runs from left to right, each with the font that shapes it in its direction: the
  // same face as `f`, right to left or left to right. A line of one direction is one run in `f`.
  // `paragraph` is the level of the paragraph the line is part of (Bidi.h).
  std::vector<Fonts::Run> runs(TTF_Font* f, const std::string& line, int paragraph) {
    std::vector<text::DirectionRun> pieces = text::visualRuns(line, paragraph);
    auto it = opened.find(f);
    std::vector<Fonts::Run> out;
    for (auto& piece : pieces) {
      TTF_Font* shaper = f;
      if (it != opened.end() && piece.rightToLeft != it->second.rightToLeft) {
        const char* script = nullptr;
        if (piece.rightToLeft) {
          script = rtlScript(piece.text);
          if (!script) script = rtlScript(line);
          if (!script) script = "Arab";
        }
        if (TTF_Font* twin = open(it->second.path, it->second.size, script, it->second.embolden)) shaper = twin;
      }
      out.push_back({shaper, std::move(piece.text), piece.rightToLeft});
    }
    return out;
  }

  int width(TTF_Font* f, const std::string& s, int paragraph) {
    int total = 0;
    if (s.empty()) return 0;
    for (const Fonts::Run& run : runs(f, s, paragraph)) {
      int w = 0, h = 0;
      if (!run.text.empty() && TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
  }

  // Greedy breaking where the script allows a break (LineBreaks); a piece wider than the line
  // alone is broken between code points.
  std::vector<std::string> wrap(TTF_Font* f, const std::string& text, int wrapWidth) {
    std::vector<std::string> lines;
    auto trimmed = [](std::string s) {
      while (!s.empty() && s.back() == ' ') s.pop_back();
      return s;
    };
    for (const std::string& para : splitParagraphs(text)) {
      const int level = text::paragraphLevel(para);
      if (wrapWidth <= 0) {
        lines.push_back(para);
        continue;
      }
      std::vector<std::size_t> cuts = breaksOf(para);
      cuts.push_back(para.size());
      std::string line;
      bool any = false;
      std::size_t from = 0;
      for (std::size_t cut : cuts) {
        std::string piece = para.substr(from, cut - from);
        from = cut;
        if (width(f, trimmed(line + piece), level) <= wrapWidth) {
          line += piece;
          continue;
        }
        if (!trimmed(line).empty()) {
          lines.push_back(trimmed(line));
          any = true;
          line.clear();
        }
        // The piece alone: break it where it overflows.
        std::string part;
        for (std::size_t k = 0; k < piece.size();) {
          std::size_t at = k;
          nextCodepoint(piece, k);
          std::string more = part + piece.substr(at, k - at);
          if (!trimmed(part).empty() && width(f, trimmed(more), level) > wrapWidth) {
            lines.push_back(trimmed(part));
            any = true;
            part = piece.substr(at, k - at);
          } else {
            part = std::move(more);
          }
        }
        line = std::move(part);
      }
      if (!trimmed(line).empty() || !any) lines.push_back(trimmed(line));
    }
    return lines;
  }

  // The lines of `text`, as wrap() made them.
  Vec2 measure(TTF_Font* f, const std::vector<std::string>& lines, const std::string& text) {
    int w = 0;
    for (auto& l : lines) w = std::max(w, width(f, l, paragraphOf(text, l)));
    int n = static_cast<int>(lines.size());
    int h = n == 0 ? 0 : TTF_FontHeight(f) + (n - 1) * TTF_FontLineSkip(f);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
};

Fonts::Fonts(FontSearch search) : impl_(std::make_unique<Impl>()) {
  impl_->search = std::move(search);
  // TTF_Init counts its callers, so every Fonts can own one reference; it needs no video.
  if (TTF_Init() == 0) impl_->ttfReady = true;
  else log::error(std::string("fonts unavailable: ") + TTF_GetError());
}

bool Fonts::noneFound() const {
  std::lock_guard lock(impl_->mu);
  return impl_->noneFound;
}

Fonts::~Fonts() {
  for (auto& [key, f] : impl_->fonts)
    if (f) TTF_CloseFont(f);
  impl_->fonts.clear();
  if (impl_->ttfReady) TTF_Quit();
#ifdef FARK_HAVE_FONTCONFIG
  if (impl_->fc) FcConfigDestroy(impl_->fc);
#endif
}

TTF_Font* Fonts::font(const std::string& name, int size, const std::string& forText) {
  std::lock_guard lock(impl_->mu);
  return impl_->font(name, size, forText);
}

std::string Fonts::pathFor(const std::string& name, const std::string& forText) const {
  std::lock_guard lock(impl_->mu);
  return impl_->pathFor(name, forText);
}

std::vector<std::string> Fonts::wrapLines(const std::string& name, int size, const std::string& text, int wrapWidth) {
  std::lock_guard lock(impl_->mu);
  TTF_Font* f = impl_->font(name, size, text);
  if (!f) return splitParagraphs(text);
  return impl_->wrap(f, text, wrapWidth);
}

std::vector<Fonts::Run> Fonts::lineRuns(const std::string& name, int size, const std::string& text,
                                        const std::string& line) {
  std::lock_guard lock(impl_->mu);
  TTF_Font* f = impl_->font(name, size, text);
  if (!f) return {};
  return impl_->runs(f, line, impl_->paragraphOf(text, line));
}

Vec2 Fonts::measure(const std::string& name, int size, const std::string& text, int wrapWidth) {
  std::lock_guard lock(impl_->mu);
  TTF_Font* f = impl_->font(name, size, text);
  if (!f) return {};
  return impl_->measure(f, impl_->wrap(f, text, wrapWidth), text);
}

namespace {

std::string fitKey(const std::string& name, const std::string& text, Vec2 box, int minSize, int maxSize, bool wrap) {
  return name + '\x1f' + text + '\x1f' + std::to_string(box.x) + 'x' + std::to_string(box.y) + '\x1f' +
         std::to_string(minSize) + '-' + std::to_string(maxSize) + (wrap ? "w" : "");
}

}  // namespace

bool Fonts::bestFitStep(const std::string& name, const std::string& text, Vec2 box, int minSize, int maxSize, bool wrap) {
  std::lock_guard lock(impl_->mu);
  if (maxSize < minSize) std::swap(minSize, maxSize);
  std::string key = fitKey(name, text, box, minSize, maxSize, wrap);
  if (impl_->fitCache.count(key)) return true;
  Impl::Search& search = impl_->searches.try_emplace(key, Impl::Search{minSize, maxSize, minSize}).first->second;
  if (search.lo <= search.hi) {
    // The same width the drawing wraps at (whole pixels), so a fitted label never wraps once more.
    int wrapWidth = wrap ? std::max(1, static_cast<int>(box.x)) : 0;
    const int paragraphs = static_cast<int>(splitParagraphs(text).size());
    auto fits = [&](int size) {
      TTF_Font* f = impl_->font(name, size, text);
      if (!f) return true;
      // The height needs no shaping: a size too tall for its lines fails before a glyph is
      // measured (a wrapped text has at least one line a paragraph, an unwrapped one exactly that).
      const int lineSkip = TTF_FontLineSkip(f);
      if (static_cast<float>(TTF_FontHeight(f) + (paragraphs - 1) * lineSkip) > box.y) return false;
      Vec2 m = impl_->measure(f, impl_->wrap(f, text, wrapWidth), text);
      return m.x <= box.x && m.y <= box.y;
    };
    int mid = search.lo + (search.hi - search.lo) / 2;
    if (fits(mid)) {
      search.best = mid;
      search.lo = mid + 1;
    } else {
      search.hi = mid - 1;
    }
  }
  if (search.lo <= search.hi) return false;
  if (impl_->fitCache.size() > 4096) impl_->fitCache.clear();
  impl_->fitCache[key] = search.best;
  impl_->searches.erase(key);
  return true;
}

int Fonts::bestFit(const std::string& name, const std::string& text, Vec2 box, int minSize, int maxSize, bool wrap) {
  std::lock_guard lock(impl_->mu);
  if (maxSize < minSize) std::swap(minSize, maxSize);
  std::string key = fitKey(name, text, box, minSize, maxSize, wrap);
  for (;;) {
    if (auto it = impl_->fitCache.find(key); it != impl_->fitCache.end()) return it->second;
    bestFitStep(name, text, box, minSize, maxSize, wrap);
  }
}

}  // namespace fark
