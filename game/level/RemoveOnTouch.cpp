/*
 * Polls the touch count each frame and destroys its object once it reaches one.
 */
#include "game/level/RemoveOnTouch.h"

#include "platform/Engine.h"

namespace fark::game {

void RemoveOnTouch::onFrame() {
  if (engine().input().touchCount() >= 1) remove();
}

void RemoveOnTouch::remove() { engine().destroy(gameObject()); }

}  // namespace fark::game
