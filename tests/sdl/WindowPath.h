// SDL's software renderer with no painter behind our renderer: the window's way of drawing,
// render targets included, on a surface a test can read back.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/sdl/SdlTestSupport.h"

namespace fark::sdltest {

struct WindowPath {
  WindowPath(int width, int height) : W(width), H(height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<sdl::SdlRenderer>(sdl);
  }
  ~WindowPath() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  WindowPath(const WindowPath&) = delete;
  WindowPath& operator=(const WindowPath&) = delete;

  // Draws one frame over `clear` and returns its pixels, RGBA row by row.
  std::vector<std::uint8_t> draw(std::vector<DrawCmd> cmds) {
    DrawList list;
    list.reset(W, H);
    list.clear = clear;
    list.cmds = std::move(cmds);
    renderer->draw(list);
    SDL_RenderFlush(sdl);
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels);
    return {p, p + static_cast<std::ptrdiff_t>(surface->pitch) * H};
  }
  Rgba at(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  const int W, H;
  Color clear = Color::black();
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<sdl::SdlRenderer> renderer;
};

}  // namespace fark::sdltest
