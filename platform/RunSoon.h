// Single-threaded builds (the web's): work that would run on a thread elsewhere runs here on
// the main thread instead, each piece in a task of its own between frames, so input and drawing
// go on in between.
#pragma once
#include <functional>

namespace fark {

#if FARK_SINGLE_THREAD
// Runs fn on this thread soon, after the current frame; pieces run in the order given.
void runSoon(std::function<void()> fn);
#endif

}  // namespace fark
