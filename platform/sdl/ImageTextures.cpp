#include "platform/sdl/ImageTextures.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>

#include "platform/Log.h"

namespace fark::sdl {

namespace {
std::atomic<std::uint64_t> g_nextOwner{1};

// Owned through ImageData::texture; hands the texture back to its renderer's graveyard.
struct Held : ImageTexture {
  std::function<void(SDL_Texture*)> bury;
  ~Held() {
    if (texture && bury) bury(texture);
  }
};
}  // namespace

bool ImageTexture::opaqueIn(int x, int y, int w, int h) const {
  if (opaque) return true;
  if (seeThrough.empty() || w <= 0 || h <= 0) return false;
  const int x0 = std::max(0, x - 1) / kBlock, y0 = std::max(0, y - 1) / kBlock;
  const int x1 = std::min(width - 1, x + w) / kBlock + 1, y1 = std::min(height - 1, y + h) / kBlock + 1;
  if (x1 <= x0 || y1 <= y0) return false;
  auto at = [&](int bx, int by) { return seeThrough[static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksWide + 1) + static_cast<std::size_t>(bx)]; };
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
  const int y0 = std::max(0, y) / kBlock, y1 = std::min(height - 1, y + h - 1) / kBlock + 1;
  auto at = [&](int bx, int by) { return seeThrough[static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksWide + 1) + static_cast<std::size_t>(bx)]; };
  int best0 = 0, best1 = 0, run0 = y0;
  for (int by = y0; by < y1; ++by) {
    const bool clear = at(x1, by + 1) - at(x0, by + 1) - at(x1, by) + at(x0, by) == 0;
    if (!clear) {
      run0 = by + 1;
      continue;
    }
    if (by + 1 - run0 > best1 - best0) best0 = run0, best1 = by + 1;
  }
  // One row in from a see-through neighbour, which filtering reads.
  top = std::max(y, best0 * kBlock + (best0 * kBlock > 0 ? 1 : 0));
  bottom = std::min(y + h, best1 * kBlock - (best1 * kBlock < height ? 1 : 0));
  return bottom > top;
}

namespace {
// Which blocks of the picture hold a pixel below full alpha, as prefix sums.
void mapSeeThrough(const ImageData& image, ImageTexture& t) {
  const int bw = (image.width + ImageTexture::kBlock - 1) / ImageTexture::kBlock;
  const int bh = (image.height + ImageTexture::kBlock - 1) / ImageTexture::kBlock;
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
  t.coreX = right < 0 ? 0 : left;
  t.coreY = right < 0 ? 0 : top;
  t.coreW = right < 0 ? 0 : right - left + 1;
  t.coreH = right < 0 ? 0 : bottom - top + 1;
  t.margin = t.coreW < image.width || t.coreH < image.height;
  t.blocksWide = bw;
  t.blocksHigh = bh;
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

ImageTextures::ImageTextures(SDL_Renderer* renderer) : renderer_(renderer), owner_(g_nextOwner++) {}

ImageTextures::~ImageTextures() {
  collect();
  // Textures still held by pictures die with the SDL renderer; their holders see the graveyard
  // gone and leave them alone.
}

const ImageTexture* ImageTextures::get(const ImageData& image, bool makeTexture) {
  Held* held = image.textureOwner == owner_ ? static_cast<Held*>(image.texture.get()) : nullptr;
  if (held && (held->texture || !makeTexture)) return held;
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return nullptr;
  if (!held) {
    auto made = std::make_shared<Held>();
    made->width = image.width;
    made->height = image.height;
    const std::size_t n = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    std::uint32_t first = 0;
    std::memcpy(&first, image.pixels.data(), 4);
    std::memcpy(made->rgba, image.pixels.data(), 4);
    // Word at a time: a level picture has a million pixels and arrives in the frame it shows.
    bool opaque = true, uniform = true;
    const std::uint8_t* p = image.pixels.data();
    for (std::size_t i = 0; i < n && (opaque || uniform); ++i, p += 4) {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      opaque = opaque && p[3] == 255;
      uniform = uniform && v == first;
    }
    made->opaque = opaque;
    made->uniform = uniform;
    std::weak_ptr<Graveyard> weak = graveyard_;
    made->bury = [weak](SDL_Texture* tex) {
      if (auto g = weak.lock()) {
        std::lock_guard lock(g->mu);
        g->textures.push_back(tex);
      }
    };
    image.texture = made;
    image.textureOwner = owner_;
    held = made.get();
    ++made_;
  }
  if (!makeTexture) return held;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t || SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4) != 0) {
    if (!warned_) log::error("texture for " + image.path + " cannot be made: " + SDL_GetError());
    warned_ = true;
    if (t) SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  held->texture = t;
  if (!held->opaque && !held->uniform) mapSeeThrough(image, *held);
  if (releasePixels_) image.releasePixels();
  return held;
}

void ImageTextures::collect() {
  std::vector<SDL_Texture*> dead;
  {
    std::lock_guard lock(graveyard_->mu);
    dead.swap(graveyard_->textures);
  }
  for (SDL_Texture* t : dead) SDL_DestroyTexture(t);
}

}  // namespace fark::sdl
