/*
 * Wraps the few SDL calls needed to decode pictures and draw two of them into memory. The order is
 * initBareSdl, then a canvas, then decodeRgba and upload, and last drawTwoPictures. Failures in
 * setup, decoding and upload are thrown as std::runtime_error with SDL's own message.
 */
#include "bench/floors/BareSdl.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>

namespace fark::bench {

void initBareSdl() {
  // The hint has to be set before SDL_Init, which is where the video driver is chosen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
  // IMG_Init returns the formats that are ready, so the PNG bit is tested and not a zero result.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) throw std::runtime_error(std::string("IMG_Init: ") + IMG_GetError());
}

BareCanvas::BareCanvas(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // Covers both steps: if the surface could not be made, renderer_ is still null.
  if (!renderer_) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
}

BareCanvas::~BareCanvas() {
  // The renderer draws into the surface, so it must go first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void BareCanvas::finish() { SDL_RenderFlush(renderer_); }

SDL_Surface* decodeRgba(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw std::runtime_error(path + ": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // The converted picture is a separate surface, so the loaded one is freed whether or not the
  // conversion worked. The caller frees the result with freePicture.
  SDL_FreeSurface(loaded);
  if (!rgba) throw std::runtime_error(path + ": " + SDL_GetError());
  return rgba;
}

SDL_Texture* upload(BareCanvas& canvas, SDL_Surface* picture) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(canvas.renderer(), picture);
  if (!t) throw std::runtime_error(std::string("texture: ") + SDL_GetError());
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

void freePicture(SDL_Surface* s) { SDL_FreeSurface(s); }
// Call this while the canvas still exists, because destroying a renderer also destroys its
// textures.
void freeTexture(SDL_Texture* t) { SDL_DestroyTexture(t); }

void drawTwoPictures(BareCanvas& canvas, SDL_Texture* upper, SDL_Texture* lower) {
  SDL_SetRenderDrawColor(canvas.renderer(), 0, 0, 0, 255);
  SDL_RenderClear(canvas.renderer());
  const int half = canvas.height() / 2;
  for (int i = 0; i < 2; ++i) {
    SDL_Texture* t = i == 0 ? upper : lower;
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    // Fit the picture's width to the screen, centred in its half, as the level cameras do.
    float scale = static_cast<float>(canvas.width()) / static_cast<float>(w);
    // On a 1080x1920 canvas each half is 960 high. A 1000x800 picture is scaled by 1.08 to a
    // height of 864, leaving 48 pixels above and below, so the two start at y = 48 and 1008. If
    // the scaled height exceeds the half, the offset turns negative and the picture reaches past
    // its half.
    SDL_FRect dst{0, static_cast<float>(i * half) + (static_cast<float>(half) - static_cast<float>(h) * scale) / 2,
                  static_cast<float>(canvas.width()), static_cast<float>(h) * scale};
    SDL_RenderCopyF(canvas.renderer(), t, nullptr, &dst);
  }
  canvas.finish();
}

}  // namespace fark::bench
