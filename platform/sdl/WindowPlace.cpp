/*
 * Keeps a window's place as five integer preferences and derives the game's screen size from a
 * window's size. Writing stores values unchecked; the range check happens on reading, which
 * accepts the place whole or not at all.
 */
#include "platform/sdl/WindowPlace.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace fark::sdl {

namespace {

// Stored keys: the window's last place and size, and whether it was full screen.
constexpr const char* kX = "windowX";
constexpr const char* kY = "windowY";
constexpr const char* kWidth = "windowWidth";
constexpr const char* kHeight = "windowHeight";
constexpr const char* kFullScreen = "windowFullScreen";

constexpr int kMinSide = 160, kMaxSide = 16384, kMaxOffset = 1 << 20;
constexpr float kMaxGameSide = 4096;
constexpr float kWidest = 21.f / 9.f;

}  // namespace

std::optional<WindowPlace> readWindowPlace(const Prefs& prefs) {
  // The full-screen key is not required here; the four numbers are.
  for (const char* key : {kX, kY, kWidth, kHeight})
    if (!prefs.has(key)) return std::nullopt;
  WindowPlace p;
  p.x = prefs.getInt(kX);
  p.y = prefs.getInt(kY);
  p.width = prefs.getInt(kWidth);
  p.height = prefs.getInt(kHeight);
  p.fullScreen = prefs.getInt(kFullScreen) != 0;
  // Negative positions pass, since a monitor left of or above the main one gives them.
  if (p.width < kMinSide || p.height < kMinSide || p.width > kMaxSide || p.height > kMaxSide ||
      std::abs(p.x) > kMaxOffset || std::abs(p.y) > kMaxOffset) {
    log::info("the stored window place " + std::to_string(p.width) + "x" + std::to_string(p.height) + " at " +
              std::to_string(p.x) + "," + std::to_string(p.y) + " cannot be used; the window opens as on a first run");
    return std::nullopt;
  }
  return p;
}

void writeWindowPlace(Prefs& prefs, const WindowPlace& p) {
  prefs.setInt(kX, p.x);
  prefs.setInt(kY, p.y);
  prefs.setInt(kWidth, p.width);
  prefs.setInt(kHeight, p.height);
  prefs.setInt(kFullScreen, p.fullScreen ? 1 : 0);
}

void gameScreenForWindow(int windowW, int windowH, float pixelsPerUnit, int& gameW, int& gameH) {
  // At least 1 unit a side, so a zero-sized window cannot cause a division by zero below.
  float w = static_cast<float>(std::max(1, windowW)) * pixelsPerUnit;
  float h = static_cast<float>(std::max(1, windowH)) * pixelsPerUnit;
  // At most one of these cuts applies: 3000x1000 becomes 2333.3x1000, 1000x3000 becomes
  // 1000x2333.3.
  if (w / h > kWidest) w = h * kWidest;
  if (h / w > kWidest) h = w * kWidest;
  // One factor for both sides keeps the shape, and it never enlarges: 5120x2880 gives 0.8, so
  // 4096x2304.
  float shrink = std::min(1.f, kMaxGameSide / std::max(w, h));
  gameW = static_cast<int>(std::lround(w * shrink));
  gameH = static_cast<int>(std::lround(h * shrink));
}

}  // namespace fark::sdl
