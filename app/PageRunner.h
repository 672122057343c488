// Runs the game in a browser page (the WebAssembly build).
#pragma once
#include "app/RunPlan.h"

namespace fark::app {

// Starts the game on the page's canvas. Returns only when no canvas can be opened (status 1);
// otherwise the page runs the frames from then on.
int runGameInPage(const RunPlan& plan);

}  // namespace fark::app
