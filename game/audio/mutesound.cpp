/*
 * The icon's active flag is the mute state here, and the listener volume follows it.
 */
#include "game/audio/mutesound.h"

#include "platform/Engine.h"

namespace fark::game {

void mutesound::mutethesound() {
  if (muteeffect->activeSelf()) {
    muteeffect->setActive(false);
    engine().setListenerVolume(1);
  } else {
    muteeffect->setActive(true);
    engine().setListenerVolume(0);
  }
}

}  // namespace fark::game
