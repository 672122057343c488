/*
 * Turns decoded pictures into SDL textures and records which parts of them are opaque or of one
 * colour. The result hangs on the picture itself, tagged with the number of the ImageTextures that
 * made it, so get() finds it again at once. When a picture dies, its texture goes to a locked
 * list, and collect() destroys it later on the render thread. On the web, uploadAhead() builds
 * textures in stripes beforehand, and get() finishes a half-built one that is needed sooner.
 */
#include "platform/sdl/ImageTextures.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/Log.h"
#if FARK_WEB
#include <emscripten.h>

#include "platform/Trace.h"
#include "platform/web/PictureUploads.h"
#endif

namespace fark::sdl {

namespace {
// Gives each ImageTextures its own number, starting at 1. A picture's texture is cast to Held only
// when the numbers match.
std::atomic<std::uint64_t> g_nextOwner{1};
}  // namespace

// Owned through ImageData::texture; hands the texture back to its renderer's graveyard.
struct ImageTextures::Held : ImageTexture {
  // Runs on whichever thread drops the last reference, so it may only queue the texture, not
  // destroy it.
  std::function<void(SDL_Texture*)> bury;
#if FARK_WEB
  // A texture being uploaded a stripe at a time: `texture` stays empty until it is whole.
  SDL_Texture* partial = nullptr;
  // Rows uploaded so far. Above 0 with neither `partial` nor `texture` set, it marks an upload
  // that failed midway, which uploadRows() does not restart.
  int rowsDone = 0;
  bool runOpaque = true, runUniform = true;
  int stripes = 0, frames = 0, lastFrame = -1;
  double longestMs = 0;
#endif
  ~Held() {
    if (texture && bury) bury(texture);
#if FARK_WEB
    if (partial && bury) bury(partial);
#endif
  }
};

bool ImageTexture::opaqueIn(int x, int y, int w, int h) const {
  if (opaque) return true;
  if (seeThrough.empty() || w <= 0 || h <= 0) return false;
  // The area grows by one pixel on each side, then out to whole blocks; x1 and y1 are exclusive.
  // For x = 8, w = 8 in a wide picture, x0 = 7 / 8 = 0 and x1 = 16 / 8 + 1 = 3, so blocks 0 to 2
  // are tested. The answer may be false for an opaque area that shares a block with a see-through
  // pixel, but not true for one that holds such a pixel.
  const int x0 = std::max(0, x - 1) / kBlock, y0 = std::max(0, y - 1) / kBlock;
  const int x1 = std::min(width - 1, x + w) / kBlock + 1, y1 = std::min(height - 1, y + h) / kBlock + 1;
  if (x1 <= x0 || y1 <= y0) return false;
  auto at = [&](int bx, int by) { return seeThrough[static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksWide + 1) + static_cast<std::size_t>(bx)]; };
  // Four corners of the prefix sums give the number of see-through blocks in the area, whatever
  // its size.
  return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0;
}

bool ImageTexture::opaqueRows(int x, int y, int w, int h, int& top, int& bottom) const {
  if (opaque) {
    top = y;
    bottom = y + h;
    return h > 0;
  }
  if (seeThrough.empty() || w <= 0 || h <= 0) return false;
  const int x0 = std::max(0, x - 1) / kBlock, x1 = std::min(width - 1, x + w) / kBlock + 1;
  // Unlike the columns, the rows are not widened by a neighbour here; the trimming of top and
  // bottom below does that.
  const int y0 = std::max(0, y) / kBlock, y1 = std::min(height - 1, y + h - 1) / kBlock + 1;
  auto at = [&](int bx, int by) { return seeThrough[static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksWide + 1) + static_cast<std::size_t>(bx)]; };
  int best0 = 0, best1 = 0, run0 = y0;
  for (int by = y0; by < y1; ++by) {
    const bool clear = at(x1, by + 1) - at(x0, by + 1) - at(x1, by) + at(x0, by) == 0;
    if (!clear) {
      run0 = by + 1;
      continue;
    }
    // Strictly longer, so the upper of two equal runs wins.
    if (by + 1 - run0 > best1 - best0) best0 = run0, best1 = by + 1;
  }
  // One row in from a see-through neighbour, which filtering reads.
  top = std::max(y, best0 * kBlock + (best0 * kBlock > 0 ? 1 : 0));
  // With a height of 64 and only block row 0 see-through, a query for all rows finds block rows 1
  // to 7 and returns [9, 64). With no clear row, best1 stays 0, bottom falls below top and the
  // result is false.
  bottom = std::min(y + h, best1 * kBlock - (best1 * kBlock < height ? 1 : 0));
  return bottom > top;
}

namespace {
// Which blocks of the picture hold a pixel below full alpha, as prefix sums.
void mapSeeThrough(const ImageData& image, ImageTexture& t) {
  // Rounded up, so a partial block at the edge counts: width 20 gives 3 blocks.
  const int bw = (image.width + ImageTexture::kBlock - 1) / ImageTexture::kBlock;
  const int bh = (image.height + ImageTexture::kBlock - 1) / ImageTexture::kBlock;
  // Despite its name, 1 marks a block that holds a pixel below full alpha.
  std::vector<std::uint8_t> clear(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh), 0);
  const std::uint8_t* p = image.pixels.data();
  std::uint32_t first = 0;
  std::memcpy(&first, p, 4);
  // The bounds of the pixels unlike the first, found in the same pass.
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* row = clear.data() + static_cast<std::size_t>(y / ImageTexture::kBlock) * static_cast<std::size_t>(bw);
    int rowLeft = -1, rowRight = -1;
    for (int x = 0; x < image.width; ++x, p += 4) {
      if (p[3] != 255) row[x / ImageTexture::kBlock] = 1;
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      if (v != first) {
        if (rowLeft < 0) rowLeft = x;
        rowRight = x;
      }
    }
    if (rowLeft < 0) continue;
    left = std::min(left, rowLeft);
    right = std::max(right, rowRight);
    top = std::min(top, y);
    bottom = y;
  }
  // If the pixels unlike the first span columns 10 to 19, coreX is 10 and coreW is 10. Both ends
  // are included, hence the + 1.
  t.coreX = right < 0 ? 0 : left;
  t.coreY = right < 0 ? 0 : top;
  t.coreW = right < 0 ? 0 : right - left + 1;
  t.coreH = right < 0 ? 0 : bottom - top + 1;
  t.margin = t.coreW < image.width || t.coreH < image.height;
  t.blocksWide = bw;
  t.blocksHigh = bh;
  // The extra row and column of zeros let the sums and the lookups use index 0 without a special
  // case.
  t.seeThrough.assign(static_cast<std::size_t>(bw + 1) * static_cast<std::size_t>(bh + 1), 0);
  for (int by = 0; by < bh; ++by)
    for (int bx = 0; bx < bw; ++bx)
      t.seeThrough[static_cast<std::size_t>(by + 1) * static_cast<std::size_t>(bw + 1) + static_cast<std::size_t>(bx + 1)] =
          clear[static_cast<std::size_t>(by) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(bx)] +
          t.seeThrough[static_cast<std::size_t>(by) * static_cast<std::size_t>(bw + 1) + static_cast<std::size_t>(bx + 1)] +
          t.seeThrough[static_cast<std::size_t>(by + 1) * static_cast<std::size_t>(bw + 1) + static_cast<std::size_t>(bx)] -
          t.seeThrough[static_cast<std::size_t>(by) * static_cast<std::size_t>(bw + 1) + static_cast<std::size_t>(bx)];
}
}  // namespace

ImageTextures::ImageTextures(SDL_Renderer* renderer) : renderer_(renderer), owner_(g_nextOwner++) {
#if FARK_WEB
  web::takeUploads(true);
#endif
}

ImageTextures::~ImageTextures() {
#if FARK_WEB
  web::takeUploads(false);
#endif
  // Destroys what is already queued, so the SDL renderer must still exist when this destructor
  // runs.
  collect();
  // Textures still held by pictures die with the SDL renderer; their holders see the graveyard
  // gone and leave them alone.
}

// Both callers check the size of image.pixels first, as the first pixel is copied here. Replacing
// image.texture drops the picture's reference to any entry left by another owner.
ImageTextures::Held* ImageTextures::adopt(const ImageData& image) {
  auto made = std::make_shared<Held>();
  made->width = image.width;
  made->height = image.height;
  std::memcpy(made->rgba, image.pixels.data(), 4);
  // Held weakly, so a picture that outlives this object finds the list gone and leaves the dead
  // renderer's texture pointer alone.
  std::weak_ptr<Graveyard> weak = graveyard_;
  made->bury = [weak](SDL_Texture* tex) {
    if (auto g = weak.lock()) {
      std::lock_guard lock(g->mu);
      g->textures.push_back(tex);
    }
  };
  image.texture = made;
  image.textureOwner = owner_;
  ++made_;
  return made.get();
}

const ImageTexture* ImageTextures::get(const ImageData& image, bool makeTexture) {
  Held* held = image.textureOwner == owner_ ? static_cast<Held*>(image.texture.get()) : nullptr;
  // Returns before the pixel checks below, which matters once the pixels have been released after
  // an upload.
  if (held && (held->texture || !makeTexture)) return held;
#if FARK_WEB
  // Wanted before its stripes are all up: the rest goes up now.
  if (held && held->partial) {
    uploadRows(image, image.height);
    return held->texture ? held : nullptr;
  }
#endif
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return nullptr;
  if (!held) {
    held = adopt(image);
    const std::size_t n = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    std::uint32_t first = 0;
    std::memcpy(&first, image.pixels.data(), 4);
    // Word at a time: a level picture has a million pixels and arrives in the frame it shows.
    bool opaque = true, uniform = true;
    const std::uint8_t* p = image.pixels.data();
    // Stops once both answers are no; a yes needs the whole picture read.
    for (std::size_t i = 0; i < n && (opaque || uniform); ++i, p += 4) {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      opaque = opaque && p[3] == 255;
      uniform = uniform && v == first;
    }
    held->opaque = opaque;
    held->uniform = uniform;
  }
  if (!makeTexture) return held;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t || SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4) != 0) {
    // Only the first failure is logged, while each later call tries again.
    if (!warned_) log::error("texture for " + image.path + " cannot be made: " + SDL_GetError());
    warned_ = true;
    if (t) SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  held->texture = t;
  // Opaque and uniform pictures need no map: opaqueIn() answers from `opaque`, and a uniform one
  // that is not opaque has no opaque part. This has to come before releasePixels(), since it reads
  // the pixels.
  if (!held->opaque && !held->uniform) mapSeeThrough(image, *held);
  if (releasePixels_) image.releasePixels();
  return held;
}

void ImageTextures::collect() {
  std::vector<SDL_Texture*> dead;
  {
    std::lock_guard lock(graveyard_->mu);
    // Swapped out under the lock and destroyed outside it, so threads dropping pictures wait only
    // for the swap.
    dead.swap(graveyard_->textures);
  }
  for (SDL_Texture* t : dead) SDL_DestroyTexture(t);
}

#if FARK_WEB
// The web's striped upload: the same texture, made a stripe at a time over several frames.

bool ImageTextures::uploadRows(const ImageData& image, int rows) {
  Held* held = image.textureOwner == owner_ ? static_cast<Held*>(image.texture.get()) : nullptr;
  if (held && held->texture) return true;
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return true;
  if (!held) held = adopt(image);
  if (!held->partial && held->rowsDone == 0) {
    held->partial = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!held->partial) return true;  // drawing tries it whole, and says why it cannot
  }
  if (!held->partial) return true;
  const double started = emscripten_get_now();
  // Clamped to the picture's end, which is why get() can pass the full height to finish whatever
  // remains.
  const int y0 = held->rowsDone, y1 = std::min(image.height, y0 + std::max(1, rows));
  const std::size_t pitch = static_cast<std::size_t>(image.width) * 4;
  const std::uint8_t* from = image.pixels.data() + pitch * static_cast<std::size_t>(y0);
  SDL_Rect stripe{0, y0, image.width, y1 - y0};
  if (SDL_UpdateTexture(held->partial, &stripe, from, static_cast<int>(pitch)) != 0) {
    SDL_DestroyTexture(held->partial);
    held->partial = nullptr;
    return true;
  }
  // What get() learns from a whole pass over the pixels, learnt a stripe at a time.
  std::uint32_t first = 0;
  // Compared with the picture's first pixel, not the stripe's; otherwise stripes of different
  // plain colours would pass as uniform.
  std::memcpy(&first, image.pixels.data(), 4);
  const std::uint8_t* p = from;
  const std::size_t n = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(y1 - y0);
  for (std::size_t i = 0; i < n && (held->runOpaque || held->runUniform); ++i, p += 4) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    held->runOpaque = held->runOpaque && p[3] == 255;
    held->runUniform = held->runUniform && v == first;
  }
  held->rowsDone = y1;
  ++held->stripes;
  // Several stripes in one frame count as one frame; lastFrame starts at -1, so the first stripe
  // counts too.
  if (held->lastFrame != frame_) ++held->frames;
  held->lastFrame = frame_;
  held->longestMs = std::max(held->longestMs, emscripten_get_now() - started);
  if (y1 < image.height) return false;
  SDL_SetTextureScaleMode(held->partial, SDL_ScaleModeLinear);
  // Published only when whole, so get() cannot hand out a half-filled texture. Clearing `partial`
  // keeps ~Held() from burying the same texture twice.
  held->texture = held->partial;
  held->partial = nullptr;
  held->opaque = held->runOpaque;
  held->uniform = held->runUniform;
  if (!held->opaque && !held->uniform) mapSeeThrough(image, *held);
  if (Trace::get().enabled())
    Trace::get().event("picture", {{"action", "uploaded"}, {"path", image.path}, {"stripes", held->stripes},
                                   {"frames", held->frames}, {"longest_ms", std::lround(held->longestMs)}});
  if (releasePixels_) image.releasePixels();
  return true;
}

void ImageTextures::uploadAhead(double budgetMs) {
  ++frame_;
  auto& line = web::pendingUploads();
  const double started = emscripten_get_now();
  while (!line.empty()) {
    // About a megabyte a stripe: a level picture in eighteen, a few milliseconds each.
    const ImageData& image = *line.front().image;
    // At 1024 pixels wide a row is 4096 bytes, giving 256 rows. The outer max keeps at least one
    // row for very wide pictures, without which the upload would not advance.
    const int rows = std::max(1, (1 << 20) / std::max(1, image.width * 4));
    if (uploadRows(image, rows)) {
      web::PendingUpload whole = std::move(line.front());
      line.pop_front();
      try {
        // Also called when the upload failed, since uploadRows() returns true then as well; `done`
        // does not mean that a texture exists.
        if (whole.done) whole.done();
      } catch (const std::exception& e) {
        log::error("picture " + image.path + " could not be handed over: " + e.what());
      }
    }
    // Checked after the stripe, so each call uploads at least one even with a budget of 0, and can
    // overrun by one stripe.
    if (emscripten_get_now() - started >= budgetMs) break;
  }
}
#endif

}  // namespace fark::sdl
