// The game's window: sized to fit the desktop (or where it stood last time), sharp on HiDPI
// screens, resizable and full screen on F11. The game draws in its own pixels at a fixed
// number a desktop unit, so a resized window gives the game a screen of the window's shape.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Fonts.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/WindowPlace.h"

struct SDL_Window;
struct SDL_Renderer;

namespace fark::sdl {

class SdlWindow {
 public:
  // Needs SDL's video subsystem; check ok() (a failure has been logged).
  // `place`: where the window stood last time; it opens there when that is on a display.
  SdlWindow(int screenWidth, int screenHeight, const WindowOptions& opts, Fonts* fonts,
            const std::optional<WindowPlace>& place = std::nullopt);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SdlRenderer& renderer() { return *renderer_; }
  // After a resize: labels are drawn at the new output scale.
  void refreshScale();
  // The game's screen for the window's present size; true when it differs from the one drawn.
  bool followWindowSize(int& gameW, int& gameH);
  void toggleFullScreen();
  // Where the window stands when not full screen, and whether it is full screen now.
  WindowPlace place() const;
  // Keeps the windowed place up to date (after a move or a resize).
  void notePlace();
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  void present();
  std::string driverName() const;
  SDL_Window* window() const { return window_; }

  // The window size that shows a screenW×screenH picture within `share` of the usable area.
  static void fitToDisplay(int screenW, int screenH, int usableW, int usableH, float share, int& w, int& h);

 private:
  int screenW_, screenH_;
  float pixelsPerUnit_ = 1;  // game pixels a desktop unit
  WindowPlace windowed_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace fark::sdl
