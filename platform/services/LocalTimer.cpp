#include "platform/services/LocalTimer.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/Engine.h"

namespace fark {

namespace {

// Re-posts itself each frame until the clock reaches `due`; posted work runs at the start of
// the next frame, so even a zero delay reaches the caller asynchronously.
struct Poller {
  Engine* engine;
  std::int64_t due;
  std::shared_ptr<std::function<void()>> fn;
  void operator()() const {
    if (engine->realMicros() >= due)
      (*fn)();
    else
      engine->post(*this);
  }
};

}  // namespace

void afterRealSeconds(Engine& engine, double seconds, std::function<void()> fn) {
  auto us = static_cast<std::int64_t>(std::llround(std::max(0.0, seconds) * 1e6));
  engine.post(Poller{&engine, engine.realMicros() + us, std::make_shared<std::function<void()>>(std::move(fn))});
}

}  // namespace fark
