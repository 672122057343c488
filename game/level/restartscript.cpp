/*
 * Each button stores the counter it finds in spotcountsc, then leaves the restart or level change
 * to that counter.
 */
#include "game/level/restartscript.h"

#include "game/level/spotcount.h"
#include "platform/Engine.h"

namespace fark::game {

void restartscript::restartgame(bool isResume) {
  spotcountsc = &spotcount::onLevelObject(engine());
  spotcountsc->restartLevel(isResume);
}

void restartscript::nextlevel() {
  spotcountsc = &spotcount::onLevelObject(engine());
  spotcountsc->nextLevel();
}

}  // namespace fark::game
