#include "game/level/LevelPeers.h"

#include "game/level/hintscript.h"
#include "game/level/tutorial.h"
#include "game/view/zoom.h"

namespace fark::game::peers {

void clearHint() {
  if (auto* h = hintscript::instance.tryGet()) h->clearHint();
}

void clearTutorial() {
  if (auto* t = tutorial::instance.tryGet()) t->clearTutorial();
}

void resetZoom() {
  if (auto* z = zoom::instance.tryGet()) z->resetZoom();
}

}  // namespace fark::game::peers
