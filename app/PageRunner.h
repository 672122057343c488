// Runs the game in a browser page (the WebAssembly build).
#pragma once
#include "app/RunPlan.h"

namespace fark::app {

// Starts the game on the page's canvas, in steps the page runs after main() has returned (0);
// a start that fails says so on the page.
int runGameInPage(const RunPlan& plan);

}  // namespace fark::app
