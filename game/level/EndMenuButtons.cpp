/*
 * Each press looks the counter up again and overwrites levelCounter before calling it, so a
 * counter kept from earlier is never used.
 */
#include "game/level/EndMenuButtons.h"

#include "game/level/DifferenceCounter.h"
#include "platform/Engine.h"

namespace fark::game {

void EndMenuButtons::restart(bool isResume) {
  levelCounter = &DifferenceCounter::onLevelObject(engine());
  levelCounter->restartLevel(isResume);
}

void EndMenuButtons::goToNextLevel() {
  levelCounter = &DifferenceCounter::onLevelObject(engine());
  levelCounter->nextLevel();
}

}  // namespace fark::game
