#include "tests/quality/ScreenImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <bit>
#include <cstring>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fark::quality {

namespace {

std::uint32_t big32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  return static_cast<std::uint8_t>(((pixel & mask) >> std::countr_zero(mask)) * 255 / (mask >> std::countr_zero(mask)));
}

}  // namespace

RgbImage readXwd(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)), {});
  auto bad = [&](const std::string& why) { return std::runtime_error(path + ": " + why); };
  if (d.size() < 100) throw bad("too short for an xwd header");
  auto field = [&](int i) { return big32(&d[static_cast<std::size_t>(i) * 4]); };
  const std::uint32_t headerSize = field(0), format = field(2), width = field(4), height = field(5);
  const std::uint32_t byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12);
  const std::uint32_t red = field(14), green = field(15), blue = field(16), colors = field(19);
  if (field(1) != 7 || format != 2) throw bad("not an xwd ZPixmap of version 7");
  if (bitsPerPixel != 32 && bitsPerPixel != 24) throw bad("pixels of " + std::to_string(bitsPerPixel) + " bits");
  const std::size_t start = headerSize + static_cast<std::size_t>(colors) * 12;
  if (d.size() < start + static_cast<std::size_t>(bytesPerLine) * height) throw bad("pixels cut short");
  RgbImage img{static_cast<int>(width), static_cast<int>(height), {}};
  img.rgb.resize(static_cast<std::size_t>(width) * height * 3);
  const std::uint32_t bytes = bitsPerPixel / 8;
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint8_t* p = &d[start + static_cast<std::size_t>(y) * bytesPerLine + x * bytes];
      std::uint32_t v = 0;
      for (std::uint32_t b = 0; b < bytes; ++b) v |= std::uint32_t{p[byteOrder == 0 ? b : bytes - 1 - b]} << (8 * b);
      std::uint8_t* o = &img.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      o[0] = channel(v, red);
      o[1] = channel(v, green);
      o[2] = channel(v, blue);
    }
  return img;
}

RgbImage readPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw std::runtime_error(path + ": " + IMG_GetError());
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!s) throw std::runtime_error(path + ": " + SDL_GetError());
  RgbImage img{s->w, s->h, {}};
  img.rgb.resize(static_cast<std::size_t>(s->w) * s->h * 3);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&img.rgb[static_cast<std::size_t>(y) * s->w * 3], static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                static_cast<std::size_t>(s->w) * 3);
  SDL_FreeSurface(s);
  return img;
}

double meanDifference(const RgbImage& a, int ax, int ay, int w, int h, const RgbImage& b, int bx, int by, double bScale) {
  double sum = 0;
  long n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = static_cast<int>(bx + x * bScale), sy = static_cast<int>(by + y * bScale);
      if (ax + x < 0 || ay + y < 0 || ax + x >= a.width || ay + y >= a.height || sx < 0 || sy < 0 || sx >= b.width ||
          sy >= b.height)
        continue;
      const std::uint8_t *p = a.at(ax + x, ay + y), *q = b.at(sx, sy);
      for (int c = 0; c < 3; ++c) sum += std::abs(int{p[c]} - int{q[c]});
      n += 3;
    }
  return n ? sum / static_cast<double>(n) : 255;
}

}  // namespace fark::quality
