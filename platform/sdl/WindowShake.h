// The desktop's vibration: without a rumble device the window content jolts for a moment.
// The platform starts it; the window loop reads the offset for each frame it draws.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/Math.h"

namespace fark::sdl {

class WindowShake {
 public:
  static WindowShake& get();
  void start(std::uint32_t nowMs, std::uint32_t durationMs = 150);
  // Game pixels to move the picture by at nowMs; zero once the shake is over.
  Vec2 offset(std::uint32_t nowMs, float screenHeight) const;
  bool active(std::uint32_t nowMs) const;

 private:
  std::atomic<std::uint32_t> startMs_{0}, endMs_{0};
};

}  // namespace fark::sdl
