// Runs the game in a window through the SDL backend.
#pragma once
#include "app/RunPlan.h"

namespace fark::app {

// Returns the program's exit status.
int runWindowedGame(const RunPlan& plan);

}  // namespace fark::app
