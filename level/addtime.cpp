/*
 * Gives the countdown 30 more seconds, with no cap applied here.
 */
#include "level/addtime.h"

#include "level/TimerCountdown.h"

namespace fark::game {

void addtime::addTime() { tcd->sure += 30; }

}  // namespace fark::game
