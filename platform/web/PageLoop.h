// The frame loop in a browser page: the browser calls each frame (requestAnimationFrame), so
// the loop's state lives on the heap and the call that starts it never comes back.
#pragma once
#include <functional>

namespace fark {
class Engine;
struct WindowOptions;
}  // namespace fark

namespace fark::web {

// Opens the canvas as the game's window and hands the frames to the browser. Returns 1 when no
// window can be opened; otherwise does not return (the page owns the program from then on).
int runInPage(Engine& engine, const WindowOptions& opts, std::function<void(Engine&)> perFrame);

// The game's trace lines go to the page's window.farkTrace, as strings, when the page asks.
void sendTraceToPage();

// True once, when the page could not open the browser's storage: the game plays without keeping progress.
bool storageRefused();

}  // namespace fark::web
