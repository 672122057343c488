// Work that would hold up the page's frames, run in a Web Worker instead: a program of its own
// (an emscripten BUILD_AS_WORKER build beside the game on the site) takes bytes and answers with
// bytes. Plain workers need no cross-origin isolation, so this works on any static host, in a
// cross-origin iframe and in a private window.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fark::web {

// Calls `function` of the worker program `script` (a URL relative to the page, e.g.
// "fark-daily.js") with `input`. `done` runs on the main thread, always after callWorker has
// returned, with the worker's answer, or with nullopt when the worker could not run (no Worker
// in this browser, the script missing, the worker failed): the caller then does the work itself.
// One worker per script, started at its first call and kept; calls to it run in order.
void callWorker(const std::string& script, const std::string& function, const std::vector<std::uint8_t>& input,
                std::function<void(std::optional<std::vector<std::uint8_t>>)> done);

}  // namespace fark::web
