#include "platform/sdl/LabelRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/TextScript.h"

namespace fark::sdl {

namespace {

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.f)); }

// One line of glyphs in `color` as RGBA32, or nullptr for an empty line.
SDL_Surface* renderLine(TTF_Font* f, const std::string& line, Color color) {
  if (line.empty()) return nullptr;
  SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), c);
  if (!s) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return rgba;
}

// Porter-Duff "over" on straight alpha: SDL's own surface blending darkens the colour of
// half-covered pixels on a transparent target, which shows as grey fringes once drawn.
void over(SDL_Surface* dst, const SDL_Surface* src, int x0, int y0) {
  for (int y = 0; y < src->h; ++y) {
    int dy = y0 + y;
    if (dy < 0 || dy >= dst->h) continue;
    const auto* s = static_cast<const std::uint8_t*>(src->pixels) + static_cast<std::ptrdiff_t>(y) * src->pitch;
    auto* d = static_cast<std::uint8_t*>(dst->pixels) + static_cast<std::ptrdiff_t>(dy) * dst->pitch;
    for (int x = 0; x < src->w; ++x) {
      int dx = x0 + x;
      if (dx < 0 || dx >= dst->w) continue;
      const std::uint8_t* sp = s + x * 4;
      std::uint8_t* dp = d + dx * 4;
      int sa = sp[3];
      if (sa == 0) continue;
      int da = dp[3];
      if (sa == 255 || da == 0) {
        dp[0] = sp[0], dp[1] = sp[1], dp[2] = sp[2], dp[3] = static_cast<std::uint8_t>(sa);
        continue;
      }
      // out = s·sa + d·da·(1−sa), in units of 255².
      int keep = da * (255 - sa);
      int outA = sa * 255 + keep;
      for (int k = 0; k < 3; ++k) dp[k] = static_cast<std::uint8_t>((sp[k] * sa * 255 + dp[k] * keep + outA / 2) / outA);
      dp[3] = static_cast<std::uint8_t>((outA + 127) / 255);
    }
  }
}

// A line's runs drawn side by side from the left, the run at k starting `xs[k]` pixels in; each
// is drawn on its own, so each keeps the direction it was shaped in. nullptr for an empty line.
SDL_Surface* sideBySide(const std::vector<SDL_Surface*>& parts, const std::vector<int>& xs, int width) {
  int height = 0;
  for (SDL_Surface* p : parts)
    if (p) height = std::max(height, p->h);
  SDL_Surface* out = nullptr;
  if (width > 0 && height > 0) out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (out) {
    SDL_FillRect(out, nullptr, 0);
    for (std::size_t k = 0; k < parts.size(); ++k)
      if (parts[k]) over(out, parts[k], xs[k], 0);
  }
  for (SDL_Surface* p : parts)
    if (p) SDL_FreeSurface(p);
  return out;
}

}  // namespace

LabelRasterizer::~LabelRasterizer() {
  for (auto& [k, f] : outlined_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* LabelRasterizer::outlined(const std::string& path, int size, int outline, const char* script) {
  auto key = std::make_tuple(path, size, outline, std::string(script ? script : ""));
  if (auto it = outlined_.find(key); it != outlined_.end()) return it->second;
  // An outline is a property of the open font; a font of its own keeps the plain one's glyph
  // cache intact.
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
  if (f) {
    TTF_SetFontOutline(f, outline);
    if (script) {
      TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
      TTF_SetFontScriptName(f, script);
    }
  }
  outlined_[key] = f;
  return f;
}

SDL_Surface* LabelRasterizer::render(const LabelLook& look) {
  if (look.text.empty() || look.rasterSize <= 0) return nullptr;
  TTF_Font* f = fonts_.font(look.font, look.rasterSize, look.text);
  if (!f) return nullptr;
  TTF_Font* of = nullptr;
  if (look.outline > 0)
    of = outlined(fonts_.pathFor(look.font, look.text), look.rasterSize, look.outline, text::rtlScript(look.text));
  int o = of ? look.outline : 0;

  std::vector<std::string> lines = fonts_.wrapLines(look.font, look.layoutSize, look.text, look.wrapWidth);
  struct Line {
    SDL_Surface* glyphs = nullptr;
    SDL_Surface* rim = nullptr;
    int width = 0;
  };
  std::vector<Line> drawn;
  int widest = 0;
  for (auto& l : lines) {
    Line d;
    std::vector<Fonts::Run> runs = fonts_.lineRuns(look.font, look.rasterSize, look.text, l);
    if (runs.empty() || (runs.size() == 1 && runs[0].font == f)) {
      // Written one way: shaped whole, as the text's own font does it.
      d.glyphs = renderLine(f, l, look.fill);
      if (of && d.glyphs) d.rim = renderLine(of, l, look.outlineColor);
    } else {
      std::vector<SDL_Surface*> glyphs, rims;
      std::vector<int> xs;
      int x = 0;
      for (const Fonts::Run& run : runs) {
        SDL_Surface* g = renderLine(run.font, run.text, look.fill);
        xs.push_back(x);
        x += g ? g->w : 0;
        glyphs.push_back(g);
        if (of) {
          const char* script = run.rightToLeft ? text::rtlScript(run.text) : nullptr;
          if (run.rightToLeft && !script) script = text::rtlScript(l) ? text::rtlScript(l) : "Arab";
          TTF_Font* rimFont = outlined(fonts_.pathFor(look.font, look.text), look.rasterSize, look.outline, script);
          rims.push_back(rimFont && g ? renderLine(rimFont, run.text, look.outlineColor) : nullptr);
        }
      }
      d.glyphs = sideBySide(glyphs, xs, x);
      if (of && d.glyphs) d.rim = sideBySide(rims, xs, x + 2 * o);
      else
        for (SDL_Surface* r : rims)
          if (r) SDL_FreeSurface(r);
    }
    d.width = d.glyphs ? d.glyphs->w : 0;
    widest = std::max(widest, d.width);
    drawn.push_back(d);
  }
  int n = static_cast<int>(drawn.size());
  int height = TTF_FontHeight(f) + (n - 1) * TTF_FontLineSkip(f);
  SDL_Surface* out = nullptr;
  if (widest > 0 && height > 0)
    out = SDL_CreateRGBSurfaceWithFormat(0, widest + 2 * o, height + 2 * o, 32, SDL_PIXELFORMAT_RGBA32);
  if (out) {
    SDL_FillRect(out, nullptr, 0);
    for (int i = 0; i < n; ++i) {
      Line& d = drawn[static_cast<std::size_t>(i)];
      if (!d.glyphs) continue;
      int x = look.align == Align::Left ? 0 : look.align == Align::Right ? widest - d.width : (widest - d.width) / 2;
      int y = i * TTF_FontLineSkip(f);
      // The outlined glyphs are `o` larger on every side, so they sit at the line's corner.
      if (d.rim) over(out, d.rim, x, y);
      over(out, d.glyphs, x + o, y + o);
    }
  }
  for (auto& d : drawn) {
    if (d.glyphs) SDL_FreeSurface(d.glyphs);
    if (d.rim) SDL_FreeSurface(d.rim);
  }
  return out;
}

}  // namespace fark::sdl
