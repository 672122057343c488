/*
 * Draws lists into a surface in memory, to be read pixel by pixel or saved as a PNG. SDL's
 * software renderer and the SdlRenderer's direct painting share that surface, so draw() flushes
 * SDL's queue before it returns, and pixel() and savePng() find the whole picture there.
 */
#include "platform/sdl/SoftwareRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/Log.h"
#include "platform/sdl/PngFile.h"

namespace fark::sdl {

SoftwareRenderer::SoftwareRenderer(int width, int height, Fonts* fonts) {
  // RGBA32 fixes the byte order in memory, red first on any machine, which pixel() and the direct
  // painting both count on.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    log::error("software renderer unavailable: " + std::string(SDL_GetError()));
    return;
  }
  inner_ = std::make_unique<SdlRenderer>(renderer_, fonts);
  inner_->drawDirectlyInto(surface_);
}

SoftwareRenderer::~SoftwareRenderer() {
  inner_.reset();  // its textures first, while the SDL renderer still stands
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

int SoftwareRenderer::width() const { return surface_ ? surface_->w : 0; }
int SoftwareRenderer::height() const { return surface_ ? surface_->h : 0; }

const std::uint8_t* SoftwareRenderer::pixel(int x, int y) const {
  // Rows lie pitch bytes apart, which may be more than width × 4.
  return static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch + x * 4;
}

void SoftwareRenderer::draw(const DrawList& list) {
  if (!inner_) return;
  inner_->draw(list);
  // The software driver batches commands until asked for the picture.
  SDL_RenderFlush(renderer_);
}

bool SoftwareRenderer::savePng(const std::string& path) {
  if (!surface_) {
    log::error("screenshot " + path + " failed: no renderer");
    return false;
  }
  if (std::string err; !writePngFile(surface_, path, err)) {
    log::error("screenshot " + path + " failed: " + err);
    return false;
  }
  return true;
}

}  // namespace fark::sdl
