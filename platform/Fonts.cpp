// Fonts through SDL2_ttf, from the game's own folder or Debian's packages. Every size is its own TTF_Font: changing the
// size of an open font throws away its glyph cache, and best fit would do that on every probe.
#include "platform/Fonts.h"

#include <SDL2/SDL_ttf.h>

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

const char* const kFontDirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/truetype/wqy/",
                                 "/usr/share/fonts/truetype/"};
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
  explicit Impl(std::string bundled) : bundledDir(std::move(bundled)) {}
  std::string bundledDir;
  std::string cjkPath;  // found once: every non-ASCII text asks for it
  bool cjkLooked = false;
  std::recursive_mutex mu;
  bool ttfReady = false;
  // (path, size, script) → font; script is empty for left-to-right text.
  std::map<std::tuple<std::string, int, std::string>, TTF_Font*> fonts;
  std::unordered_map<std::string, std::string> pathCache;  // name + '\x1f' + text → path
  std::unordered_map<std::string, int> fitCache;
  std::set<std::string> warned;

  TTF_Font* open(const std::string& path, int size, const char* script) {
    if (!ttfReady || path.empty()) return nullptr;
    size = std::clamp(size, 1, 2000);
    auto key = std::make_tuple(path, size, std::string(script ? script : ""));
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) {
      if (warned.insert(path).second) log::warn("font " + path + " cannot be opened: " + TTF_GetError());
    } else if (script) {
      TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
      TTF_SetFontScriptName(f, script);
    }
    fonts[key] = f;
    return f;
  }

  std::string fileFor(const std::string& name) {
    namespace fs = std::filesystem;
    if (name.find('/') != std::string::npos) return fs::exists(name) ? name : std::string();
    std::error_code ec;
    auto look = [&](const std::string& dir) -> std::string {
      for (const char* ext : {".ttf", ".ttc", ".otf"})
        if (std::string p = dir + name + ext; fs::exists(p, ec)) return p;
      return {};
    };
    if (!bundledDir.empty())
      if (std::string p = look(bundledDir + "/"); !p.empty()) return p;
    for (const char* dir : kFontDirs)
      if (std::string p = look(dir); !p.empty()) return p;
    return {};
  }

  const std::string& cjkFile() {
    if (!cjkLooked) cjkPath = fileFor(kCjkName);
    cjkLooked = true;
    return cjkPath;
  }

  std::string namedPath(const std::string& name) {
    std::string p = fileFor(name);
    if (p.empty()) {
      if (warned.insert(name).second) log::warn("no font named \"" + name + "\"; using " + kFallbackName);
      p = fileFor(kFallbackName);
    }
    return p;
  }

  std::string pathFor(const std::string& name, const std::string& text) {
    std::string key = name + '\x1f' + text;
    if (auto it = pathCache.find(key); it != pathCache.end()) return it->second;
    std::string p = namedPath(name);
    if (!isAscii(text) && !p.empty() && !cjkFile().empty()) {
      // Glyph coverage does not depend on the size, so any size answers the question. The
      // fallback is taken only where it has more of the text's glyphs (it has no Thai, say).
      TTF_Font* named = open(p, 16, nullptr);
      TTF_Font* cjk = open(cjkFile(), 16, nullptr);
      int missingNamed = 0, missingCjk = 0;
      for (std::size_t i = 0; i < text.size() && named && cjk;) {
        std::uint32_t cp = nextCodepoint(text, i);
        if (cp < 0x20) continue;
        missingNamed += !TTF_GlyphIsProvided32(named, cp);
        missingCjk += !TTF_GlyphIsProvided32(cjk, cp);
      }
      if (missingNamed > missingCjk) p = cjkFile();
    }
    if (pathCache.size() > 4096) pathCache.clear();
    pathCache[key] = p;
    return p;
  }

  TTF_Font* font(const std::string& name, int size, const std::string& text) {
    return open(pathFor(name, text), size, rtlScript(text));
  }

  int width(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
  }

  // Greedy breaking at spaces; a word wider than the line is broken between code points, which
  // is also how text without spaces (Chinese, Japanese) wraps.
  std::vector<std::string> wrap(TTF_Font* f, const std::string& text, int wrapWidth) {
    std::vector<std::string> lines;
    for (const std::string& para : splitParagraphs(text)) {
      if (wrapWidth <= 0) {
        lines.push_back(para);
        continue;
      }
      std::string line;
      std::size_t i = 0;
      bool any = false;
      while (i < para.size()) {
        std::size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        i = sp == std::string::npos ? para.size() : sp + 1;
        std::string candidate = line.empty() ? word : line + ' ' + word;
        if (width(f, candidate) <= wrapWidth) {
          line = std::move(candidate);
          continue;
        }
        if (!line.empty()) {
          lines.push_back(line);
          any = true;
          line.clear();
        }
        // The word alone: break it where it overflows.
        std::string piece;
        for (std::size_t k = 0; k < word.size();) {
          std::size_t at = k;
          nextCodepoint(word, k);
          std::string more = piece + word.substr(at, k - at);
          if (!piece.empty() && width(f, more) > wrapWidth) {
            lines.push_back(piece);
            any = true;
            piece = word.substr(at, k - at);
          } else {
            piece = std::move(more);
          }
        }
        line = std::move(piece);
      }
      if (!line.empty() || !any) lines.push_back(line);
    }
    return lines;
  }

  Vec2 measure(TTF_Font* f, const std::vector<std::string>& lines) {
    int w = 0;
    for (auto& l : lines) w = std::max(w, width(f, l));
    int n = static_cast<int>(lines.size());
    int h = n == 0 ? 0 : TTF_FontHeight(f) + (n - 1) * TTF_FontLineSkip(f);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
};

Fonts::Fonts(std::string bundledDir) : impl_(std::make_unique<Impl>(std::move(bundledDir))) {
  // TTF_Init counts its callers, so every Fonts can own one reference; it needs no video.
  if (TTF_Init() == 0) impl_->ttfReady = true;
  else log::error(std::string("fonts unavailable: ") + TTF_GetError());
}

Fonts::~Fonts() {
  for (auto& [key, f] : impl_->fonts)
    if (f) TTF_CloseFont(f);
  impl_->fonts.clear();
  if (impl_->ttfReady) TTF_Quit();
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

Vec2 Fonts::measure(const std::string& name, int size, const std::string& text, int wrapWidth) {
  std::lock_guard lock(impl_->mu);
  TTF_Font* f = impl_->font(name, size, text);
  if (!f) return {};
  return impl_->measure(f, impl_->wrap(f, text, wrapWidth));
}

int Fonts::bestFit(const std::string& name, const std::string& text, Vec2 box, int minSize, int maxSize, bool wrap) {
  std::lock_guard lock(impl_->mu);
  if (maxSize < minSize) std::swap(minSize, maxSize);
  std::string key = name + '\x1f' + text + '\x1f' + std::to_string(box.x) + 'x' + std::to_string(box.y) + '\x1f' +
                    std::to_string(minSize) + '-' + std::to_string(maxSize) + (wrap ? "w" : "");
  if (auto it = impl_->fitCache.find(key); it != impl_->fitCache.end()) return it->second;
  // The same width the drawing wraps at (whole pixels), so a fitted label never wraps once more.
  int wrapWidth = wrap ? std::max(1, static_cast<int>(box.x)) : 0;
  auto fits = [&](int size) {
    TTF_Font* f = impl_->font(name, size, text);
    if (!f) return true;
    Vec2 m = impl_->measure(f, impl_->wrap(f, text, wrapWidth));
    return m.x <= box.x && m.y <= box.y;
  };
  int lo = minSize, hi = maxSize, best = minSize;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (impl_->fitCache.size() > 4096) impl_->fitCache.clear();
  impl_->fitCache[key] = best;
  return best;
}

}  // namespace fark
