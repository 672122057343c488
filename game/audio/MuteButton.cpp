/*
 * Keeps the mute in two places, the listener volume for what is heard now and the preferences for
 * the next run, and lets the icon follow the volume.
 */
#include "game/audio/MuteButton.h"

#include "game/events/SoundEvents.h"
#include "game/progress/StoredKeys.h"
#include "platform/Engine.h"

namespace fark::game {

bool MuteButton::muted() const { return engine().listenerVolume() <= 0; }

void MuteButton::onCreate() {
  engine().events().subscribe<AllMuted>(*this, [this](const AllMuted&) { showState(); });
}

void MuteButton::onEnable() {
  applyStored(engine());
  showState();
}

// The first frame comes after the scene's wiring has given the button its icon.
void MuteButton::onFirstFrame() { showState(); }

void MuteButton::showState() {
  if (GameObject* icon = mutedIcon.tryGet()) icon->setActive(muted());
}

void MuteButton::toggleMute() {
  bool silence = !muted();
  setAllMuted(engine(), silence);
  mutedIcon->setActive(silence);
}

void MuteButton::setAllMuted(Engine& engine, bool silence) {
  // Volume and preference change before the event goes out, because the subscribers read them back
  // to decide what to show.
  engine.setListenerVolume(silence ? 0 : 1);
  engine.prefs().setInt(StoredKeys::kAllMuted, silence ? 1 : 0);
  engine.events().publish(AllMuted{silence});
}

void MuteButton::applyStored(Engine& engine) {
  // This can only silence: a stored 0 leaves the listener volume as it is.
  if (engine.prefs().getInt(StoredKeys::kAllMuted) == 1) engine.setListenerVolume(0);
}

}  // namespace fark::game
