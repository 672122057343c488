/*
 * Opens a desktop window, puts an SDL renderer on it and wraps that in an SdlRenderer, which does
 * the drawing. The constructor returns at the first step that fails, and renderer_ is made last,
 * so ok() holds only once window and renderer both exist. Frames are then drawn through renderer()
 * and shown by present().
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"

namespace fark::sdl {

// Sizes by height first and goes by width only if that comes out too wide. A 320×480 screen on
// 1280×1024 at share 0.5 gets hh = 512 and ww = 341.3, within 640, so 341×512.
void SdlWindow::fitToDisplay(int screenW, int screenH, int usableW, int usableH, float share, int& w, int& h) {
  double aspect = static_cast<double>(screenW) / screenH;
  double hh = usableH * static_cast<double>(share), ww = hh * aspect;
  if (ww > usableW * static_cast<double>(share)) {
    ww = usableW * static_cast<double>(share);
    hh = ww / aspect;
  }
  w = std::max(1, static_cast<int>(std::lround(ww)));
  h = std::max(1, static_cast<int>(std::lround(hh)));
}

SdlWindow::SdlWindow(int screenWidth, int screenHeight, const WindowOptions& opts, Fonts* fonts)
    : screenW_(screenWidth), screenH_(screenHeight) {
  int w = opts.windowWidth, h = opts.windowHeight;
  // Both sizes must be positive, or the pair is replaced by a fit to the first display.
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, screenWidth, screenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = {0, 0, 1280, 1024};
    fitToDisplay(screenWidth, screenHeight, usable.w, usable.h, opts.displayShare, w, h);
  }
  // Without a window manager (Xvfb, kiosks) the first click must not only focus the window.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  window_ = SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window_) {
    log::error(std::string("no window: ") + SDL_GetError());
    return;
  }
  const char* video = SDL_GetCurrentVideoDriver();
  // These drivers show nothing on a screen, so there is no refresh to wait for.
  bool headless = video && (std::strcmp(video, "dummy") == 0 || std::strcmp(video, "offscreen") == 0);
  Uint32 flags = SDL_RENDERER_ACCELERATED | (opts.vsync && !headless ? SDL_RENDERER_PRESENTVSYNC : 0);
  sdl_ = SDL_CreateRenderer(window_, -1, flags);
  if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_) {
    log::error(std::string("no renderer for the window: ") + SDL_GetError());
    return;
  }
  // The game draws in its own pixels; SDL scales them to the window, keeps the aspect with
  // bars, and maps mouse and touch positions back into game pixels.
  SDL_RenderSetLogicalSize(sdl_, screenWidth, screenHeight);
  renderer_ = std::make_unique<SdlRenderer>(sdl_, fonts);
  renderer_->releasePixelsOnUpload(true);
  refreshScale();
}

SdlWindow::~SdlWindow() {
  // Goes first because it draws through sdl_, which in turn belongs to window_.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::refreshScale() {
  if (!renderer_) return;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(sdl_, &ow, &oh);
  // The smaller ratio is the one the letterboxed picture is shown at: 320×480 in a 1280×960 output
  // gives min(4, 2) = 2.
  float s = std::min(static_cast<float>(ow) / static_cast<float>(screenW_), static_cast<float>(oh) / static_cast<float>(screenH_));
  renderer_->setLabelScale(s > 0 ? s : 1);
}

void SdlWindow::present() {
  if (sdl_) SDL_RenderPresent(sdl_);
}

std::string SdlWindow::driverName() const {
  SDL_RendererInfo info{};
  if (!sdl_ || SDL_GetRendererInfo(sdl_, &info) != 0) return "none";
  return info.name ? info.name : "unknown";
}

}  // namespace fark::sdl
