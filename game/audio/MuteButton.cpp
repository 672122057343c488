#include "game/audio/MuteButton.h"

#include "platform/Engine.h"

namespace fark::game {

void MuteButton::toggleMute() {
  if (mutedIcon->activeSelf()) {
    mutedIcon->setActive(false);
    engine().setListenerVolume(1);
  } else {
    mutedIcon->setActive(true);
    engine().setListenerVolume(0);
  }
}

}  // namespace fark::game
