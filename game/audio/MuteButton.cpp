#include "game/audio/MuteButton.h"

#include "platform/Engine.h"

namespace fark::game {

bool MuteButton::muted() const { return engine().listenerVolume() <= 0; }

void MuteButton::onEnable() { showState(); }

// The first frame comes after the scene's wiring has given the button its icon.
void MuteButton::onFirstFrame() { showState(); }

void MuteButton::showState() {
  if (GameObject* icon = mutedIcon.tryGet()) icon->setActive(muted());
}

void MuteButton::toggleMute() {
  bool silence = !muted();
  engine().setListenerVolume(silence ? 0 : 1);
  mutedIcon->setActive(silence);
}

}  // namespace fark::game
