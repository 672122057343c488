// The frame loop in a browser page: the browser calls each frame (requestAnimationFrame), so
// the loop's state lives on the heap; main() has long returned when the frames run.
#pragma once
#include <functional>
#include <vector>

namespace fark {
class Engine;
struct WindowOptions;
}  // namespace fark

namespace fark::web {

// The game's start, as steps each run in a task of its own while the page's loading screen
// stays up, so that no piece of it stops the page for long; the game's frames follow, in the
// browser's animation frames. A step returns true when it is done, false to be called again
// soon (it waits for something). A step that throws ends the start: its message goes to the
// console and the page. Returns at once; the page runs the program from then on.
void startInPage(std::vector<std::function<bool()>> steps);

// Opens the canvas as the game's window, for the frames that follow the start's steps. When no
// window can be opened the page says so and the start ends there.
void openCanvas(Engine& engine, const WindowOptions& opts, std::function<void(Engine&)> perFrame);

// Uploads the textures of pictures decoded meanwhile, within a frame's share of time: the
// frames do it as they draw, and a start step waiting for pictures before the first frame must
// do it itself, or the pictures it waits for are never handed over.
void uploadPicturesAhead();

// The game's trace lines go to the page's window.farkTrace, as strings, when the page asks.
void sendTraceToPage();

// True once, when the page could not open the browser's storage: the game plays without keeping progress.
bool storageRefused();

}  // namespace fark::web
