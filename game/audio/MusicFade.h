// The level's music steps back while the win or the lose panel is down: an upbeat track
// playing on at full under "Time's Up!" says the wrong thing, and the panel's own sounds (the
// win, the buzzer) should stand out. It comes back with the next attempt (a restart, the next
// level, a minute more) and is whole again as the level is left, so the menu's track starts
// at its own volume. It listens to the level's events; the rules never call it.
#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark::game {

class MusicFade : public Behaviour<MusicFade> {
 public:
  static const char* kindName() { return "MusicFade"; }
  const char* className() const override { return "MusicFade"; }

  static constexpr float kUnderPanel = 0.25f;  // about -12 dB
  static constexpr double kFadeSeconds = 0.8;

  Ref<AudioSource> music;  // the music player's source; only its own clip fades

  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;
  // Where the music is heading now (1: whole).
  float target() const { return target_; }

 private:
  void setAtOnce(float volume);
  float target_ = 1;
};

}  // namespace fark::game
