// What a window or a page delivered, as trace lines in the same top-left pixels the tap events
// use, so a scripted run can tell a missed input from one the game ignored.
#pragma once
#include "platform/Input.h"

namespace fark {

void traceInput(const InputEvent& e, int screenHeight);

}  // namespace fark
