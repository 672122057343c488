/*
 * Writes presses, releases, wheel turns and back keys as "input" trace events while tracing is on.
 */
#include "platform/InputTrace.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/Trace.h"

namespace fark {

void traceInput(const InputEvent& e, int screenHeight) {
  if (!Trace::get().enabled()) return;
  using K = InputEvent::Kind;
  const char* kind = e.kind == K::Down ? "down" : e.kind == K::Up ? "up" : e.kind == K::Wheel ? "wheel"
                     : e.kind == K::Back ? "back" : nullptr;
  // Moves, focus changes and quits leave no line.
  if (!kind) return;
  nlohmann::json f{{"kind", kind}};
  if (e.kind == K::Down || e.kind == K::Up) {
    f["finger"] = e.finger;
    f["x"] = std::lround(e.position.x);
    // Flips the lower-left origin: at height 720, y 700 becomes 20.
    f["y"] = std::lround(static_cast<float>(screenHeight) - e.position.y);
  }
  // Rounding in double hides float noise: 0.1f gives 0.1, not 0.10000000149.
  if (e.kind == K::Wheel) f["wheel"] = std::round(static_cast<double>(e.wheel) * 1000) / 1000;
  Trace::get().event("input", std::move(f));
}

}  // namespace fark
