// Timers on the engine's real clock for the simulated services. They fire on the frame loop,
// on the same frame in every run, which a timer thread could not promise.
#pragma once
#include <functional>

namespace fark {

class Engine;

// Runs fn on the frame loop once `seconds` of real time have passed from now (0: next frame).
void afterRealSeconds(Engine& engine, double seconds, std::function<void()> fn);

}  // namespace fark
