/*
 * Adds straight to the timer's own count, so tcd must be linked first.
 */
#include "game/level/addtime.h"

#include "game/level/TimerCountdown.h"

namespace fark::game {

void addtime::addTime() { tcd->sure += 30; }

}  // namespace fark::game
