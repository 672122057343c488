/*
 * Adds straight to secondsLeft with no upper limit: 50 becomes 80.
 */
#include "game/level/AddTimeButton.h"

#include "game/level/LevelClock.h"

namespace fark::game {

void AddTimeButton::addTime() { clock->secondsLeft += 30; }

}  // namespace fark::game
