// The headless renderer: SDL's software driver drawing into a plain RGBA surface, with no video
// driver at all. Screenshots and the pixel tests read that surface.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace fark::sdl {

class SoftwareRenderer : public Renderer {
 public:
  SoftwareRenderer(int width, int height, Fonts* fonts = nullptr);
  ~SoftwareRenderer() override;
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  bool ok() const { return inner_ != nullptr; }
  void draw(const DrawList& list) override;
  bool savePng(const std::string& path) override;

  int width() const;
  int height() const;
  // RGBA bytes of pixel (x, y), top-left origin.
  const std::uint8_t* pixel(int x, int y) const;
  SDL_Surface* surface() const { return surface_; }
  SdlRenderer& inner() { return *inner_; }

 private:
  SDL_Surface* surface_ = nullptr;
  struct SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> inner_;
};

}  // namespace fark::sdl
