#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/sdl/PngFile.h"

namespace fark::sdl {

namespace {

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.f)); }

// Edges are snapped to whole pixels the same way on every driver, so the software and the
// window paths cover the same pixels and a rectangle never grows a column from rounding x and w
// apart (SDL's software driver truncates each).
SDL_Rect snap(Rect r, Vec2 offset) {
  int x0 = static_cast<int>(std::lround(r.x + offset.x)), y0 = static_cast<int>(std::lround(r.y + offset.y));
  int x1 = static_cast<int>(std::lround(r.x + r.w + offset.x)), y1 = static_cast<int>(std::lround(r.y + r.h + offset.y));
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

bool savePixels(const std::vector<std::uint8_t>& rgba, int w, int h, const std::string& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), w, h, 32, w * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    log::error("screenshot " + path + " failed: " + SDL_GetError());
    return false;
  }
  std::string err;
  bool ok = writePngFile(s, path, err);
  if (!ok) log::error("screenshot " + path + " failed: " + err);
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Fonts* fonts)
    : renderer_(renderer),
      ownFonts_(fonts ? nullptr : std::make_unique<Fonts>()),
      fonts_(fonts ? fonts : ownFonts_.get()),
      images_(renderer),
      labels_(renderer, *fonts_) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::drawDirectlyInto(SDL_Surface* surface) {
  painter_ = surface && surface->format->format == SDL_PIXELFORMAT_RGBA32 ? std::make_unique<SurfacePainter>(surface) : nullptr;
  labels_.keepPixels(painter_ != nullptr);
}

void SdlRenderer::flushSdl() {
  if (!sdlPending_) return;
  SDL_RenderFlush(renderer_);
  sdlPending_ = false;
}

SdlRenderer::Stats SdlRenderer::stats() const {
  return {images_.made(), labels_.rendered(), labels_.size(), scaled_.made(), scaled_.size()};
}

void SdlRenderer::draw(const DrawList& list) {
  images_.collect();
  drawCommands(list, labelScale_);
  last_ = list;
}

namespace {
// The parts of r outside cut (at most four).
void subtract(const SDL_Rect& r, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
  SDL_Rect i;
  if (!SDL_IntersectRect(&r, &cut, &i)) {
    out.push_back(r);
    return;
  }
  if (i.y > r.y) out.push_back({r.x, r.y, r.w, i.y - r.y});
  if (i.y + i.h < r.y + r.h) out.push_back({r.x, i.y + i.h, r.w, r.y + r.h - (i.y + i.h)});
  if (i.x > r.x) out.push_back({r.x, i.y, i.x - r.x, i.h});
  if (i.x + i.w < r.x + r.w) out.push_back({i.x + i.w, i.y, r.x + r.w - (i.x + i.w), i.h});
}
}  // namespace

std::vector<SDL_Rect> SdlRenderer::uncovered(const DrawList& list) {
  // Clearing is a full-screen write; pixels some opaque quad will overwrite anyway, whenever
  // in the frame it comes, need none.
  std::vector<SDL_Rect> open{{0, 0, list.width, list.height}}, next;
  SDL_Rect clip{0, 0, list.width, list.height};
  for (const DrawCmd& cmd : list.cmds) {
    if (cmd.kind == DrawCmd::Kind::Clip) {
      SDL_Rect r = snap(cmd.dst, offset_), all{0, 0, list.width, list.height};
      if (!SDL_IntersectRect(&r, &all, &clip)) clip = {0, 0, 0, 0};
      continue;
    }
    if (cmd.kind == DrawCmd::Kind::NoClip) clip = {0, 0, list.width, list.height};
    if (cmd.kind != DrawCmd::Kind::Quad || byte(cmd.color.a) != 255 || cmd.flipX) continue;
    if (cmd.image) {
      const ImageTexture* t = images_.get(*cmd.image, !painter_);
      if (!t || !t->opaque) continue;
    }
    SDL_Rect dst = snap(cmd.dst, offset_), covered;
    if (!SDL_IntersectRect(&dst, &clip, &covered)) continue;
    next.clear();
    for (const SDL_Rect& r : open) subtract(r, covered, next);
    open.swap(next);
    if (open.empty()) break;
  }
  return open;
}

void SdlRenderer::drawCommands(const DrawList& list, float labelScale) {
  ++frame_;
  // The letterbox bars stay black whatever the game clears to.
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Color& c = list.clear;
  if (painter_) {
    painter_->setClip(nullptr);
    for (const SDL_Rect& r : uncovered(list)) painter_->fill(r, {byte(c.r), byte(c.g), byte(c.b), 255});
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  if (!painter_ && (c.r > 0 || c.g > 0 || c.b > 0)) {
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), 255);
    SDL_Rect all{0, 0, list.width, list.height};
    SDL_RenderFillRect(renderer_, &all);
  }
  clippedAway_ = false;
  for (const DrawCmd& cmd : list.cmds) {
    switch (cmd.kind) {
      case DrawCmd::Kind::Quad:
        if (!clippedAway_) quad(cmd);
        break;
      case DrawCmd::Kind::Label:
        if (!clippedAway_) label(cmd, labelScale);
        break;
      case DrawCmd::Kind::Clip: clip(cmd); break;
      case DrawCmd::Kind::NoClip:
        clippedAway_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (painter_) painter_->setClip(nullptr);
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (painter_) painter_->setClip(nullptr);
  flushSdl();
  labels_.evict(frame_);
  // Only frames the painter drew say which stretched copies are still wanted.
  if (painter_) scaled_.evict(frame_);
}

void SdlRenderer::clip(const DrawCmd& cmd) {
  SDL_Rect r = snap(cmd.dst, offset_);
  // SDL reads an empty clip rectangle as "no clipping"; here it means nothing shows.
  clippedAway_ = r.w <= 0 || r.h <= 0;
  if (clippedAway_) return;
  SDL_RenderSetClipRect(renderer_, &r);
  if (painter_) painter_->setClip(&r);
}

void SdlRenderer::quad(const DrawCmd& cmd) {
  SDL_Rect dst = snap(cmd.dst, offset_);
  if (dst.w <= 0 || dst.h <= 0) return;
  Uint8 a = byte(cmd.color.a);
  if (a == 0) return;
  if (!cmd.image && painter_) {
    flushSdl();
    painter_->fill(dst, {byte(cmd.color.r), byte(cmd.color.g), byte(cmd.color.b), a});
    return;
  }
  if (!cmd.image) {
    sdlPending_ = true;
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(cmd.color.r), byte(cmd.color.g), byte(cmd.color.b), a);
    SDL_RenderFillRect(renderer_, &dst);
    return;
  }
  const ImageTexture* t = images_.get(*cmd.image, !painter_);
  if (!t) return;
  SDL_Rect src = snap(cmd.src, {});
  SDL_Rect whole{0, 0, t->width, t->height};
  if (!SDL_IntersectRect(&src, &whole, &src)) return;
  if (painter_) {
    paintPicture(cmd, *t, src, dst, a);
    return;
  }
  sdlPending_ = true;
  SDL_SetTextureColorMod(t->texture, byte(cmd.color.r), byte(cmd.color.g), byte(cmd.color.b));
  SDL_SetTextureAlphaMod(t->texture, a);
  SDL_SetTextureBlendMode(t->texture, t->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (cmd.flipX) SDL_RenderCopyEx(renderer_, t->texture, &src, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
  else SDL_RenderCopy(renderer_, t->texture, &src, &dst);
}

void SdlRenderer::paintPicture(const DrawCmd& cmd, const ImageTexture& t, SDL_Rect src, SDL_Rect dst, std::uint8_t a) {
  flushSdl();
  const Rgba8 tint{byte(cmd.color.r), byte(cmd.color.g), byte(cmd.color.b), a};
  if (t.uniform) {
    // Any stretch of one colour is that colour: no need to stretch a 16-pixel square to the
    // size of the screen.
    auto mul = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
    painter_->fill(dst, {mul(t.rgba[0], tint.r), mul(t.rgba[1], tint.g), mul(t.rgba[2], tint.b), mul(t.rgba[3], a)});
    return;
  }
  if (!cmd.flipX && src.w == dst.w && src.h == dst.h) {
    painter_->copy(cmd.image->pixels.data(), cmd.image->width * 4, src, dst.x, dst.y, tint, t.opaque);
    return;
  }
  const SDL_Rect& clip = painter_->clip();
  const bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= painter_->width() && dst.y + dst.h <= painter_->height();
  SDL_Rect kept;
  // A stretch that leaves the surface is made whole and cut afterwards (SDL does the same);
  // one inside it that crosses the clip is cut first, as SDL does.
  if (inside && !cmd.flipX && !(SDL_IntersectRect(&dst, &clip, &kept) && SDL_RectEquals(&kept, &dst)) &&
      !ScaledCopies::cutLikeSdl(src, dst, clip))
    return;
  const ScaledCopy* c = scaled_.get(cmd.image, src, dst.w, dst.h, cmd.flipX, frame_);
  if (c) painter_->copy(c->pixels.data(), c->width * 4, {0, 0, c->width, c->height}, dst.x, dst.y, tint, t.opaque);
}

void SdlRenderer::label(const DrawCmd& cmd, float labelScale) {
  if (cmd.text.empty() || cmd.fontSize <= 0) return;
  Uint8 a = byte(cmd.color.a);
  if (a == 0) return;
  const LabelTexture& t = labels_.get(cmd, labelScale, frame_);
  if (!t.texture) return;
  float w = static_cast<float>(t.width) / labelScale, h = static_cast<float>(t.height) / labelScale;
  float inset = static_cast<float>(t.inset) / labelScale;
  float innerW = w - 2 * inset, innerH = h - 2 * inset;
  const Rect& box = cmd.dst;
  float x = cmd.align == Align::Left    ? box.x
            : cmd.align == Align::Right ? box.x + box.w - innerW
                                        : box.x + (box.w - innerW) / 2;
  float y = box.y + (box.h - innerH) / 2;
  // Whole pixels for the corner, the texture's own size for the extent: glyphs are never resampled
  // when the output is the game's size.
  float x0 = std::round(x - inset + offset_.x), y0 = std::round(y - inset + offset_.y);
  SDL_Rect dst{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::lround(w)),
               static_cast<int>(std::lround(h))};
  if (painter_ && t.pixels && dst.w == t.width && dst.h == t.height) {
    flushSdl();
    Rgba8 tint{255, 255, 255, a};
    if (t.tinted) tint = {byte(cmd.color.r), byte(cmd.color.g), byte(cmd.color.b), a};
    painter_->copy(static_cast<const std::uint8_t*>(t.pixels->pixels), t.pixels->pitch, {0, 0, t.width, t.height}, dst.x,
                   dst.y, tint, false);
    return;
  }
  sdlPending_ = true;
  if (t.tinted) SDL_SetTextureColorMod(t.texture, byte(cmd.color.r), byte(cmd.color.g), byte(cmd.color.b));
  else SDL_SetTextureColorMod(t.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(t.texture, a);
  SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
}

bool SdlRenderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  // SDL reads the viewport in output pixels: the letterboxed picture, not the bars.
  SDL_Rect vp;
  float sx = 1, sy = 1;
  SDL_RenderGetViewport(renderer_, &vp);
  SDL_RenderGetScale(renderer_, &sx, &sy);
  int w = static_cast<int>(std::floor(static_cast<float>(vp.w) * sx));
  int h = static_cast<int>(std::floor(static_cast<float>(vp.h) * sy));
  if (w <= 0 || h <= 0) return false;
  rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) return false;
  width = w;
  height = h;
  return true;
}

bool SdlRenderer::renderToPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  if (last_.width <= 0 || last_.height <= 0) return false;
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, last_.width,
                                          last_.height);
  if (!target) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
  if (ok) {
    Vec2 keep = offset_;
    offset_ = {};
    // The painter writes the surface, not this texture.
    std::unique_ptr<SurfacePainter> painter = std::move(painter_);
    DrawList frame = last_;
    drawCommands(frame, 1);
    painter_ = std::move(painter);
    offset_ = keep;
    rgba.resize(static_cast<std::size_t>(last_.width) * static_cast<std::size_t>(last_.height) * 4);
    ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), last_.width * 4) == 0;
    width = last_.width;
    height = last_.height;
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_DestroyTexture(target);
  return ok;
}

bool SdlRenderer::savePng(const std::string& path) {
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  if (!renderToPixels(rgba, w, h) && !readPixels(rgba, w, h)) {
    log::error("screenshot " + path + " failed: nothing drawn yet or " + SDL_GetError());
    return false;
  }
  return savePixels(rgba, w, h, path);
}

}  // namespace fark::sdl
