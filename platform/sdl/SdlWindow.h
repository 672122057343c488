// The phone-shaped window: sized to fit the desktop, letterboxed, sharp on HiDPI screens, and
// resizable without the game ever seeing its screen size change.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Fonts.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace fark::sdl {

class SdlWindow {
 public:
  // Needs SDL's video subsystem; check ok() (a failure has been logged).
  SdlWindow(int screenWidth, int screenHeight, const WindowOptions& opts, Fonts* fonts);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SdlRenderer& renderer() { return *renderer_; }
  // After a resize: labels are drawn at the new output scale.
  void refreshScale();
  void present();
  std::string driverName() const;
  SDL_Window* window() const { return window_; }

  // The window size that shows a screenW×screenH picture within `share` of the usable area.
  static void fitToDisplay(int screenW, int screenH, int usableW, int usableH, float share, int& w, int& h);

 private:
  int screenW_, screenH_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace fark::sdl
