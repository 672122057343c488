/*
 * Turns two sources of pixels, a live X screen and a PNG file, into the same packed RGB layout, so
 * that regions of the two can be measured against each other. captureScreen and readPng fill an
 * RgbImage and throw when they cannot, while writePng goes the other way and reports failure by
 * its result. meanDifference then works on the plain bytes and needs neither X nor SDL.
 */
#include "tests/quality/ScreenImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstring>
#include <cmath>
#include <stdexcept>

namespace fark::quality {

namespace {

// Shifts the masked bits down and stretches them to 0..255 by the mask's own maximum, so the depth
// of the screen does not matter. With mask 0xF800 the maximum is 31, and a field of 16 gives 16 *
// 255 / 31 = 131. A zero mask must leave early, or the division would be by zero.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

}  // namespace

RgbImage captureScreen(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) throw std::runtime_error("cannot open the X display " + display);
  Window root = DefaultRootWindow(d);
  XWindowAttributes attr{};
  XGetWindowAttributes(d, root, &attr);
  XImage* shot = XGetImage(d, root, 0, 0, static_cast<unsigned>(attr.width), static_cast<unsigned>(attr.height), AllPlanes, ZPixmap);
  if (!shot) {
    XCloseDisplay(d);
    throw std::runtime_error("cannot read the screen of " + display);
  }
  RgbImage img{attr.width, attr.height, {}};
  img.rgb.resize(static_cast<std::size_t>(attr.width) * static_cast<std::size_t>(attr.height) * 3);
  for (int y = 0; y < attr.height; ++y)
    for (int x = 0; x < attr.width; ++x) {
      const unsigned long v = XGetPixel(shot, x, y);
      std::uint8_t* o = &img.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(attr.width) + static_cast<std::size_t>(x)) * 3];
      o[0] = channel(v, shot->red_mask);
      o[1] = channel(v, shot->green_mask);
      o[2] = channel(v, shot->blue_mask);
    }
  XDestroyImage(shot);
  XCloseDisplay(d);
  return img;
}

RgbImage readPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw std::runtime_error(path + ": " + IMG_GetError());
  // RGB24 fixes the byte order as R, G, B in memory and drops any alpha, which is the layout
  // captureScreen produces.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!s) throw std::runtime_error(path + ": " + SDL_GetError());
  RgbImage img{s->w, s->h, {}};
  img.rgb.resize(static_cast<std::size_t>(s->w) * s->h * 3);
  // Row by row, because a surface's pitch may include padding that RgbImage does not have.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&img.rgb[static_cast<std::size_t>(y) * s->w * 3], static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                static_cast<std::size_t>(s->w) * 3);
  SDL_FreeSurface(s);
  return img;
}

bool writePng(const RgbImage& img, const std::string& path) {
  // The surface borrows the vector's memory, so the pixels must outlive it, and freeing it leaves
  // them alone. The const_cast only satisfies SDL's signature, as saving just reads.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.rgb.data()), img.width, img.height, 24,
                                                      img.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

double meanDifference(const RgbImage& a, int ax, int ay, int w, int h, const RgbImage& b, int bx, int by, double bScale) {
  double sum = 0;
  long n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Nearest-pixel sampling: with bScale 2, column 10 of the rectangle in `a` is compared with
      // column bx + 20 of `b`.
      const int sx = static_cast<int>(bx + x * bScale), sy = static_cast<int>(by + y * bScale);
      if (ax + x < 0 || ay + y < 0 || ax + x >= a.width || ay + y >= a.height || sx < 0 || sy < 0 || sx >= b.width ||
          sy >= b.height)
        continue;
      const std::uint8_t *p = a.at(ax + x, ay + y), *q = b.at(sx, sy);
      for (int c = 0; c < 3; ++c) sum += std::abs(int{p[c]} - int{q[c]});
      n += 3;
    }
  // Pixels outside either picture were left out of n. If none overlapped, the answer is 255, the
  // greatest possible difference, not a division by zero.
  return n ? sum / static_cast<double>(n) : 255;
}

}  // namespace fark::quality
