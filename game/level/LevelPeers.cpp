/*
 * Looks each script's instance up anew on every call and forwards the request to it.
 */
#include "game/level/LevelPeers.h"

#include "game/level/Hint.h"
#include "game/level/Tutorial.h"
#include "game/view/Zoom.h"

namespace fark::game::peers {

void clearHint() {
  if (auto* h = Hint::instance.tryGet()) h->clearHint();
}

void clearTutorial() {
  if (auto* t = Tutorial::instance.tryGet()) t->clearTutorial();
}

void endTutorial() {
  if (auto* t = Tutorial::instance.tryGet()) t->endTutorial();
}

// Without a tutorial instance the answer is false, so play is not held back for reading.
bool tutorialAsksToRead() {
  auto* t = Tutorial::instance.tryGet();
  return t && t->isShowingPages();
}

void resetZoom() {
  if (auto* z = Zoom::instance.tryGet()) z->resetZoom();
}

}  // namespace fark::game::peers
