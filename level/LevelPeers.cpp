// No hint, tutorial or zoom script is part of the game yet: while none exists there is no
// instance to call. When one arrives, its call goes here, tested first, as
//   if (auto* h = hintscript::instance.tryGet()) h->clearHint();
#include "level/LevelPeers.h"

namespace fark::game::peers {

void clearHint() {}
void clearTutorial() {}
void resetZoom() {}

}  // namespace fark::game::peers
