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

namespace {

// The stored place is used only when enough of the window would stand on some display to be
// grabbed and moved: a monitor unplugged since must not leave the window out of sight.
bool onSomeDisplay(const WindowPlace& p) {
  int n = SDL_GetNumVideoDisplays();
  for (int d = 0; d < n; ++d) {
    SDL_Rect b{};
    if (SDL_GetDisplayBounds(d, &b) != 0) continue;
    int w = std::min(p.x + p.width, b.x + b.w) - std::max(p.x, b.x);
    int h = std::min(p.y + p.height, b.y + b.h) - std::max(p.y, b.y);
    if (w >= 100 && h >= 50) return true;
  }
  return false;
}

}  // namespace

SdlWindow::SdlWindow(int screenWidth, int screenHeight, const WindowOptions& opts, Fonts* fonts,
                     const std::optional<WindowPlace>& place)
    : screenW_(screenWidth), screenH_(screenHeight) {
  int w = opts.windowWidth, h = opts.windowHeight;
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, screenWidth, screenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = {0, 0, 1280, 1024};
    fitToDisplay(screenWidth, screenHeight, usable.w, usable.h, opts.displayShare, w, h);
  }
  // The game's pixel size on the desktop is set by the first fit; a window restored at another
  // size or shape gives the game a screen of that size and shape at the same pixel size.
  pixelsPerUnit_ = static_cast<float>(screenHeight) / static_cast<float>(std::max(1, h));
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  bool fullScreen = false;
  if (place && onSomeDisplay(*place)) {
    x = place->x;
    y = place->y;
    w = place->width;
    h = place->height;
    fullScreen = place->fullScreen;
  }
  windowed_ = {x, y, w, h, false};
  // Without a window manager (Xvfb, kiosks) the first click must not only focus the window.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  window_ = SDL_CreateWindow(opts.title.c_str(), x, y, w, h,
                             SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN |
                                 (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!window_) {
    log::error(std::string("no window: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(window_, std::min(240, w), std::min(240, h));
  if (!fullScreen) notePlace();
  const char* video = SDL_GetCurrentVideoDriver();
  bool headless = video && (std::strcmp(video, "dummy") == 0 || std::strcmp(video, "offscreen") == 0);
  Uint32 flags = SDL_RENDERER_ACCELERATED | (opts.vsync && !headless ? SDL_RENDERER_PRESENTVSYNC : 0);
#ifdef __EMSCRIPTEN__
  // SDL asks for a depth buffer by default and its renderer never tests depth: on a page that
  // is a canvas-sized buffer the browser allocates and clears every frame for nothing.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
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

bool SdlWindow::followWindowSize(int& gameW, int& gameH) {
  if (!window_ || !sdl_) return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  gameScreenForWindow(w, h, pixelsPerUnit_, gameW, gameH);
  refreshScale();
  if (gameW == screenW_ && gameH == screenH_) return false;
  screenW_ = gameW;
  screenH_ = gameH;
  SDL_RenderSetLogicalSize(sdl_, gameW, gameH);
  refreshScale();
  return true;
}

void SdlWindow::toggleFullScreen() {
  if (!window_) return;
  bool isFull = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!isFull) notePlace();
  if (SDL_SetWindowFullscreen(window_, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    log::info(std::string("full screen refused: ") + SDL_GetError());
}

void SdlWindow::notePlace() {
  if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
    return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowPlace SdlWindow::place() const {
  WindowPlace p = windowed_;
  p.fullScreen = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  return p;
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
