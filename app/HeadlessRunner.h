// Runs the game without a window or sound device, on a fixed time step, as fast as the machine
// allows, until the game or the script quits, --quit-after is reached, or SIGINT/SIGTERM.
#pragma once
#include "app/RunPlan.h"

namespace fark::app {

// Returns the program's exit status.
int runHeadless(const RunPlan& plan);

}  // namespace fark::app
