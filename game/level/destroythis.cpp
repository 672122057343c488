/*
 * Polls touches frame by frame, so a finger already down counts as well.
 */
#include "game/level/destroythis.h"

#include "platform/Engine.h"

namespace fark::game {

void destroythis::onFrame() {
  if (engine().input().touchCount() >= 1) destroyy();
}

void destroythis::destroyy() { engine().destroy(gameObject()); }

}  // namespace fark::game
