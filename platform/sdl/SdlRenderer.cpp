#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/sdl/Occlusion.h"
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

// The pixels of `dst` that may read a texel of the picture's core when `src` of it is drawn
// there (mirrored when `flip`): the core and the neighbours filtering reads, rounded outward to
// whole pixels. Every other pixel of the quad shows the margin's colour. False when no pixel
// does (the part drawn is all margin).
bool coreOnScreen(const ImageTexture& t, const SDL_Rect& src, const SDL_Rect& dst, bool flip, SDL_Rect& out) {
  // One texel for the filter's reach and one for the rounding of SDL's own mapping.
  constexpr int kReach = 2;
  SDL_Rect core{t.coreX - kReach, t.coreY - kReach, t.coreW + 2 * kReach, t.coreH + 2 * kReach}, in;
  if (src.w <= 0 || src.h <= 0 || !SDL_IntersectRect(&core, &src, &in)) return false;
  double f0 = static_cast<double>(in.x - src.x) / src.w, f1 = static_cast<double>(in.x + in.w - src.x) / src.w;
  if (flip) {
    const double mirrored = 1 - f1;
    f1 = 1 - f0;
    f0 = mirrored;
  }
  const double g0 = static_cast<double>(in.y - src.y) / src.h, g1 = static_cast<double>(in.y + in.h - src.y) / src.h;
  const int x0 = static_cast<int>(std::floor(dst.x + f0 * dst.w)), x1 = static_cast<int>(std::ceil(dst.x + f1 * dst.w));
  const int y0 = static_cast<int>(std::floor(dst.y + g0 * dst.h)), y1 = static_cast<int>(std::ceil(dst.y + g1 * dst.h));
  const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  return SDL_IntersectRect(&r, &dst, &out);
}

// Whether drawing a picture's margin as a fill saves enough to be worth the extra call: the
// core must leave a good part of the quad to the margin.
bool marginPays(const ImageTexture& t, const SDL_Rect& src, const SDL_Rect& dst, bool flip, SDL_Rect& core) {
  if (!t.margin || t.uniform) return false;
  if (!coreOnScreen(t, src, dst, flip, core)) {
    core = {dst.x, dst.y, 0, 0};
    return true;
  }
  return static_cast<long>(core.w) * core.h * 4 <= static_cast<long>(dst.w) * dst.h * 3;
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
      labels_(renderer, *fonts_),
      rests_(renderer) {}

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
  return {images_.made(), labels_.rendered(), labels_.size(), scaled_.made(), scaled_.size(), rests_.made(), rests_.kept()};
}

#if FARK_WEB
void SdlRenderer::uploadAhead(double budgetMs) { images_.uploadAhead(budgetMs); }
#endif

void SdlRenderer::draw(const DrawList& list) {
  images_.collect();
#if FARK_WEB
  // Pictures decoded off the page's thread get their textures a few stripes a frame, before
  // they are first shown (ImageTextures::uploadAhead).
  images_.uploadAhead(12.0);
#endif
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  unscaledOutput_ = sx == 1.f && sy == 1.f;
  drawCommands(list, labelScale_);
  last_ = list;
}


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
    for (const SDL_Rect& r : open) subtractRect(r, covered, next);
    open.swap(next);
    if (open.empty()) break;
  }
  return open;
}

void SdlRenderer::drawCommands(const DrawList& list, float labelScale) {
  ++frame_;
  planVisibility(list);
  prepareRestCopies(list);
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
    // Only where no opaque layer will land: a full-screen fill is a frame's worth of pixels.
    std::vector<SDL_Rect> open = uncovered(list);
    if (!open.empty()) {
      SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), 255);
      SDL_RenderFillRects(renderer_, open.data(), static_cast<int>(open.size()));
    }
  }
  clippedAway_ = false;
  for (std::size_t i = 0; i < list.cmds.size(); ++i) {
    const DrawCmd& cmd = list.cmds[i];
    switch (cmd.kind) {
      case DrawCmd::Kind::Quad:
        if (clippedAway_) break;
        if (i < visible_.size() && visible_[i].hidden) break;
        currentBand_ = i < visible_.size() && visible_[i].band.h > 0 ? &visible_[i].band : nullptr;
        quad(cmd, i < visible_.size() && visible_[i].cut ? &visible_[i].pieces : nullptr,
             i < visible_.size() ? &visible_[i].shown : nullptr);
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
  else rests_.evict(frame_);
}

void SdlRenderer::clip(const DrawCmd& cmd) {
  SDL_Rect r = snap(cmd.dst, offset_);
  // SDL reads an empty clip rectangle as "no clipping"; here it means nothing shows.
  clippedAway_ = r.w <= 0 || r.h <= 0;
  if (clippedAway_) return;
  SDL_RenderSetClipRect(renderer_, &r);
  if (painter_) painter_->setClip(&r);
}

void SdlRenderer::planVisibility(const DrawList& list) {
  // Forward: the clip each command is drawn under. Backward: what of it the opaque layers
  // drawn after it leave to see.
  const std::size_t n = list.cmds.size();
  visible_.assign(n, {});
  std::vector<SDL_Rect> clips(n);
  const SDL_Rect all{0, 0, list.width, list.height};
  SDL_Rect clip = all;
  for (std::size_t i = 0; i < n; ++i) {
    const DrawCmd& cmd = list.cmds[i];
    if (cmd.kind == DrawCmd::Kind::Clip) {
      SDL_Rect r = snap(cmd.dst, offset_);
      if (!SDL_IntersectRect(&r, &all, &clip)) clip = {0, 0, 0, 0};
    } else if (cmd.kind == DrawCmd::Kind::NoClip) {
      clip = all;
    }
    clips[i] = clip;
  }
  occlusion_.clear();
  for (std::size_t k = n; k-- > 0;) {
    const DrawCmd& cmd = list.cmds[k];
    if (cmd.kind != DrawCmd::Kind::Quad) continue;
    Visible& v = visible_[k];
    SDL_Rect dst = snap(cmd.dst, offset_), shown;
    if (byte(cmd.color.a) == 0 || !SDL_IntersectRect(&dst, &clips[k], &shown)) {
      v.hidden = true;
      continue;
    }
    v.shown = shown;
    occlusion_.visibleParts(shown, v.pieces);
    if (v.pieces.empty()) {
      v.hidden = true;
      continue;
    }
    v.cut = !(v.pieces.size() == 1 && SDL_RectEquals(&v.pieces[0], &shown));
    bool opaque = byte(cmd.color.a) == 255;
    if (opaque && cmd.image) {
      const ImageTexture* t = images_.get(*cmd.image, !painter_);
      SDL_Rect src = snap(cmd.src, {});
      const SDL_Rect whole{0, 0, t ? t->width : 0, t ? t->height : 0};
      opaque = t && SDL_IntersectRect(&src, &whole, &src) && t->opaqueIn(src.x, src.y, src.w, src.h);
      // The painter cuts a stretch crossing the clip the way SDL does, which may leave a pixel
      // of its edge unwritten: only a stretch it draws whole hides what is under it.
      if (painter_ && opaque && !t->uniform && !(src.w == dst.w && src.h == dst.h && !cmd.flipX))
        opaque = SDL_RectEquals(&shown, &dst);
    }
    if (opaque) {
      occlusion_.cover(shown);
    } else if (!painter_ && cmd.image && byte(cmd.color.a) == 255) {
      // A framed or rounded picture still hides what is under its opaque rows.
      const ImageTexture* t = images_.get(*cmd.image, true);
      SDL_Rect src = snap(cmd.src, {});
      int top = 0, bottom = 0;
      if (t && src.h > 0 && t->opaqueRows(src.x, src.y, src.w, src.h, top, bottom)) {
        const double scale = static_cast<double>(dst.h) / src.h;
        const int y0 = static_cast<int>(std::ceil(dst.y + (top - src.y) * scale));
        const int y1 = static_cast<int>(std::floor(dst.y + (bottom - src.y) * scale));
        SDL_Rect band{dst.x, y0, dst.w, y1 - y0}, kept;
        if (band.h > 0 && SDL_IntersectRect(&band, &shown, &kept)) {
          occlusion_.cover(kept);
          v.band = kept;
          v.cut = true;  // drawn in pieces: the band without blending, the rest blended
        }
      }
    }
  }
}

void SdlRenderer::prepareRestCopies(const DrawList& list) {
  // All made before anything of the frame is queued: a change of target mid-frame would have
  // the rasteriser finish what is queued so far in a pass of its own.
  if (painter_ || !unscaledOutput_) return;
  for (std::size_t i = 0; i < list.cmds.size() && i < visible_.size(); ++i) {
    const DrawCmd& cmd = list.cmds[i];
    if (cmd.kind != DrawCmd::Kind::Quad || !cmd.image || visible_[i].hidden || byte(cmd.color.a) == 0) continue;
    const ImageTexture* t = images_.get(*cmd.image, true);
    if (!t || t->uniform) continue;
    SDL_Rect src = snap(cmd.src, {});
    const SDL_Rect whole{0, 0, t->width, t->height};
    if (!SDL_IntersectRect(&src, &whole, &src)) continue;
    // A picture drawn around its core is mostly a fill: no copy of it is wanted.
    SDL_Rect core;
    if (visible_[i].band.h == 0 && marginPays(*t, src, snap(cmd.dst, offset_), cmd.flipX, core)) continue;
    rests_.get(cmd.image, *t, src, snap(cmd.dst, offset_), visible_[i].shown, cmd.flipX, frame_, true);
  }
}

void SdlRenderer::quad(const DrawCmd& cmd, const std::vector<SDL_Rect>* pieces, const SDL_Rect* shown) {
  SDL_Rect dst = snap(cmd.dst, offset_);
  if (dst.w <= 0 || dst.h <= 0) return;
  Uint8 a = byte(cmd.color.a);
  if (a == 0) return;
  if (!cmd.image && painter_) {
    flushSdl();
    paintFill(dst, {byte(cmd.color.r), byte(cmd.color.g), byte(cmd.color.b), a}, pieces);
    return;
  }
  if (!cmd.image) {
    fillPieces(dst, {byte(cmd.color.r), byte(cmd.color.g), byte(cmd.color.b), a}, pieces);
    return;
  }
  const ImageTexture* t = images_.get(*cmd.image, !painter_);
  if (!t) return;
  SDL_Rect src = snap(cmd.src, {});
  SDL_Rect whole{0, 0, t->width, t->height};
  if (!SDL_IntersectRect(&src, &whole, &src)) return;
  if (painter_) {
    paintPicture(cmd, *t, src, dst, a, pieces);
    return;
  }
  if (t->uniform) {
    // One colour stretched is a filled rectangle, and a fill costs the rasteriser no texture reads.
    auto mul = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
    fillPieces(dst, {mul(t->rgba[0], byte(cmd.color.r)), mul(t->rgba[1], byte(cmd.color.g)), mul(t->rgba[2], byte(cmd.color.b)), mul(t->rgba[3], a)},
               pieces);
    return;
  }
  sdlPending_ = true;
  const bool opaque = t->opaqueIn(src.x, src.y, src.w, src.h);
  SDL_Rect core;
  if (!currentBand_ && marginPays(*t, src, dst, cmd.flipX, core)) {
    aroundCore(cmd, *t, src, dst, a, pieces, core, opaque);
    return;
  }
  bool flip = cmd.flipX;
  // A picture at rest drawn smaller than itself comes from its copy at the size it shows at.
  if (unscaledOutput_ && shown && shown->w > 0) {
    if (const ImageTexture* rest = rests_.get(cmd.image, *t, src, dst, *shown, flip, frame_, false)) {
      t = rest;
      src = {0, 0, rest->width, rest->height};
      dst = *shown;
      flip = false;
    }
  }
  if (pieces) {
    const SDL_Rect* band = currentBand_;
    if (!band) {
      copyPieces(cmd, *t, src, dst, a, *pieces, opaque, flip);
      return;
    }
    // The opaque rows need no blending, which costs a software rasteriser a read of every pixel.
    std::vector<SDL_Rect> solid, rest;
    for (const SDL_Rect& p : *pieces) {
      SDL_Rect in;
      if (SDL_IntersectRect(&p, band, &in)) solid.push_back(in);
      subtractRect(p, *band, rest);
    }
    if (!solid.empty()) copyPieces(cmd, *t, src, dst, a, solid, true, flip);
    if (!rest.empty()) copyPieces(cmd, *t, src, dst, a, rest, false, flip);
    return;
  }
  SDL_SetTextureColorMod(t->texture, byte(cmd.color.r), byte(cmd.color.g), byte(cmd.color.b));
  SDL_SetTextureAlphaMod(t->texture, a);
  SDL_SetTextureBlendMode(t->texture, a == 255 && opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  sampleFor(*t, src, dst);
  if (flip) SDL_RenderCopyEx(renderer_, t->texture, &src, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
  else SDL_RenderCopy(renderer_, t->texture, &src, &dst);
}

void SdlRenderer::aroundCore(const DrawCmd& cmd, const ImageTexture& t, SDL_Rect src, SDL_Rect dst, std::uint8_t a,
                             const std::vector<SDL_Rect>* pieces, const SDL_Rect& core, bool opaque) {
  // The margin as a fill of its colour under the same tint; nothing at all where that colour
  // is fully transparent. The core as pieces of the quad, each sampled where the whole quad
  // would have been.
  auto mul = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
  const SDL_Color c{mul(t.rgba[0], byte(cmd.color.r)), mul(t.rgba[1], byte(cmd.color.g)), mul(t.rgba[2], byte(cmd.color.b)),
                    mul(t.rgba[3], a)};
  std::vector<SDL_Rect> whole;
  if (!pieces) whole.push_back(dst);
  const std::vector<SDL_Rect>& parts = pieces ? *pieces : whole;
  std::vector<SDL_Rect> margin, inside;
  for (const SDL_Rect& p : parts) {
    SDL_Rect in;
    if (core.w > 0 && core.h > 0 && SDL_IntersectRect(&p, &core, &in)) {
      inside.push_back(in);
      subtractRect(p, core, margin);
    } else {
      margin.push_back(p);
    }
  }
  if (c.a > 0 && !margin.empty()) fillPieces(dst, c, &margin);
  if (!inside.empty()) copyPieces(cmd, t, src, dst, a, inside, opaque, cmd.flipX);
}

void SdlRenderer::sampleFor(const ImageTexture& t, const SDL_Rect& src, const SDL_Rect& dst) {
  // A picture drawn at its own size onto whole output pixels needs no filtering, and nearest
  // sampling costs a software rasteriser a quarter of the texture reads.
  const bool exact = unscaledOutput_ && src.w == dst.w && src.h == dst.h;
  const SDL_ScaleMode want = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode now = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(t.texture, &now);
  if (now == want) return;
  // SDL applies a scale mode at once, to draws still queued too.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(t.texture, want);
}

void SdlRenderer::fillPieces(const SDL_Rect& dst, SDL_Color c, const std::vector<SDL_Rect>* pieces) {
  sdlPending_ = true;
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  if (pieces) SDL_RenderFillRects(renderer_, pieces->data(), static_cast<int>(pieces->size()));
  else SDL_RenderFillRect(renderer_, &dst);
}

void SdlRenderer::copyPieces(const DrawCmd& cmd, const ImageTexture& t, SDL_Rect src, SDL_Rect dst, Uint8 a,
                             const std::vector<SDL_Rect>& pieces, bool opaque, bool flip) {
  // Each piece samples the picture exactly where the whole quad would have: its corners'
  // texture coordinates come from the same mapping of screen to picture.
  const float tw = static_cast<float>(t.width), th = static_cast<float>(t.height);
  auto u = [&](float x) {
    float f = (x - static_cast<float>(dst.x)) / static_cast<float>(dst.w);
    if (flip) f = 1 - f;
    return (static_cast<float>(src.x) + f * static_cast<float>(src.w)) / tw;
  };
  auto v = [&](float y) {
    return (static_cast<float>(src.y) + (y - static_cast<float>(dst.y)) / static_cast<float>(dst.h) * static_cast<float>(src.h)) / th;
  };
  const SDL_Color c{byte(cmd.color.r), byte(cmd.color.g), byte(cmd.color.b), a};
  geometry_.clear();
  indices_.clear();
  for (const SDL_Rect& p : pieces) {
    const float x0 = static_cast<float>(p.x), y0 = static_cast<float>(p.y);
    const float x1 = static_cast<float>(p.x + p.w), y1 = static_cast<float>(p.y + p.h);
    const int base = static_cast<int>(geometry_.size());
    geometry_.push_back({{x0, y0}, c, {u(x0), v(y0)}});
    geometry_.push_back({{x1, y0}, c, {u(x1), v(y0)}});
    geometry_.push_back({{x1, y1}, c, {u(x1), v(y1)}});
    geometry_.push_back({{x0, y1}, c, {u(x0), v(y1)}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
  }
  SDL_SetTextureColorMod(t.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(t.texture, 255);
  SDL_SetTextureBlendMode(t.texture, a == 255 && opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  sampleFor(t, src, dst);
  SDL_RenderGeometry(renderer_, t.texture, geometry_.data(), static_cast<int>(geometry_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void SdlRenderer::paintFill(const SDL_Rect& dst, Rgba8 c, const std::vector<SDL_Rect>* pieces) {
  if (!pieces) {
    painter_->fill(dst, c);
    return;
  }
  for (const SDL_Rect& p : *pieces) painter_->fill(p, c);
}

void SdlRenderer::paintPicture(const DrawCmd& cmd, const ImageTexture& t, SDL_Rect src, SDL_Rect dst, std::uint8_t a,
                               const std::vector<SDL_Rect>* pieces) {
  flushSdl();
  const Rgba8 tint{byte(cmd.color.r), byte(cmd.color.g), byte(cmd.color.b), a};
  if (t.uniform) {
    // Any stretch of one colour is that colour: no need to stretch a 16-pixel square to the
    // size of the screen.
    auto mul = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
    paintFill(dst, {mul(t.rgba[0], tint.r), mul(t.rgba[1], tint.g), mul(t.rgba[2], tint.b), mul(t.rgba[3], a)}, pieces);
    return;
  }
  if (!cmd.flipX && src.w == dst.w && src.h == dst.h) {
    if (!pieces) {
      painter_->copy(cmd.image->pixels.data(), cmd.image->width * 4, src, dst.x, dst.y, tint, t.opaque);
      return;
    }
    // Each pixel comes from the same place of the picture as when it is copied whole.
    for (const SDL_Rect& p : *pieces)
      painter_->copy(cmd.image->pixels.data(), cmd.image->width * 4, {src.x + p.x - dst.x, src.y + p.y - dst.y, p.w, p.h}, p.x,
                     p.y, tint, t.opaque);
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
