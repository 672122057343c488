/*
 * Events only choose a target volume, and onFrame walks the music clip towards it step by step.
 * Leaving the level or destroying the component skips the walk and restores full volume at once.
 */
#include "game/audio/MusicFade.h"

#include <algorithm>

#include "game/events/LevelEvents.h"
#include "platform/Engine.h"

namespace fark::game {

void MusicFade::onCreate() {
  EventChannel& events = engine().events();
  events.subscribe<LevelWon>(*this, [this](const LevelWon&) { target_ = kUnderPanel; });
  events.subscribe<LevelLost>(*this, [this](const LevelLost&) { target_ = kUnderPanel; });
  events.subscribe<LevelRestarted>(*this, [this](const LevelRestarted&) { target_ = 1; });
  events.subscribe<LevelLeft>(*this, [this](const LevelLeft&) { setAtOnce(1); });
}

void MusicFade::onFrame() {
  AudioSource* source = music.tryGet();
  if (!source || source->clipVolume == target_) return;
  // The same pace down and up: the whole way in kFadeSeconds.
  const auto step = static_cast<float>(engine().deltaTime() / kFadeSeconds * (1 - kUnderPanel));
  // A frame of 0.016 s gives a step of 0.016 / 0.8 * 0.75 = 0.015, about 50 frames from 1 to 0.25.
  // The clamp lands exactly on the target, which lets the equality test above end the fade.
  source->clipVolume = source->clipVolume > target_ ? std::max(target_, source->clipVolume - step)
                                                    : std::min(target_, source->clipVolume + step);
}

void MusicFade::onDestroy() { setAtOnce(1); }

void MusicFade::setAtOnce(float volume) {
  // The target moves too, or the next onFrame would fade the volume away again.
  target_ = volume;
  if (AudioSource* source = music.tryGet()) source->clipVolume = volume;
}

}  // namespace fark::game
