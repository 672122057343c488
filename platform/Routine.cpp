/*
 * Builds the wait objects routines suspend on, stamping each with the current frame and, for timed
 * waits, an absolute deadline that RoutineRunner::due later compares with the engine's clocks.
 */
#include "platform/Routine.h"

#include <cmath>

#include "platform/Engine.h"

namespace fark {

namespace {
// Rounds to the nearest microsecond, so 0.1 gives exactly 100000.
std::int64_t toMicros(double s) { return static_cast<std::int64_t>(std::llround(s * 1e6)); }
}  // namespace

WaitAwaiter endOfFrame() {
  Engine& e = Engine::current();
  return {Wait{WaitKind::EndOfFrame, 0, e.frameCount()}};
}

WaitAwaiter nextFrame() {
  Engine& e = Engine::current();
  return {Wait{WaitKind::NextFrame, 0, e.frameCount()}};
}

WaitAwaiter seconds(double s) {
  Engine& e = Engine::current();
  return {Wait{WaitKind::GameTime, e.gameMicros() + toMicros(s), e.frameCount()}};
}

WaitAwaiter realSeconds(double s) {
  Engine& e = Engine::current();
  return {Wait{WaitKind::RealTime, e.realMicros() + toMicros(s), e.frameCount()}};
}

}  // namespace fark
