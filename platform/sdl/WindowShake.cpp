#include "platform/sdl/WindowShake.h"

#include <cmath>

namespace fark::sdl {

WindowShake& WindowShake::get() {
  static WindowShake s;
  return s;
}

void WindowShake::start(std::uint32_t nowMs, std::uint32_t durationMs) {
  startMs_ = nowMs;
  endMs_ = nowMs + durationMs;
}

bool WindowShake::active(std::uint32_t nowMs) const {
  std::uint32_t s = startMs_, e = endMs_;
  return e != s && nowMs - s < e - s;
}

Vec2 WindowShake::offset(std::uint32_t nowMs, float screenHeight) const {
  if (!active(nowMs)) return {};
  std::uint32_t s = startMs_, e = endMs_;
  float t = static_cast<float>(nowMs - s) / static_cast<float>(e - s);
  // A few quick swings that die away, about 1 % of the screen height at first.
  float amp = 0.01f * screenHeight * (1 - t);
  float ms = static_cast<float>(nowMs - s);
  // Swings slower than the frame rate, so each drawn frame shows a different place.
  return {amp * std::sin(6.2831853f * ms / 50.f), amp * 0.5f * std::sin(6.2831853f * ms / 70.f)};
}

}  // namespace fark::sdl
