// The shared sound player of a scene: one operation per game sound, reached through
// `instance`, and the level's events heard as sounds (and the wrong tap's buzz). It owns the sources and clips the scene gives it; on its first frame it asks the
// music player (kept across scenes) for the scene's track and gives the button sound its click.
#pragma once
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark::game {

class GameSounds : public Behaviour<GameSounds> {
 public:
  static const char* kindName() { return "GameSounds"; }
  const char* className() const override { return "GameSounds"; }

  static Ref<GameSounds> instance;

  Ref<AudioSource> effectsSource;  // wrong taps and the win
  Ref<AudioSource> musicSource;    // the music player's source: the music and the time-up buzzer
  Ref<AudioSource> alarmSource;    // the ticking of the last seconds
  Ref<AudioSource> findSource;     // the find sounds
  AudioClipPtr wrongTapClip, musicClip, timeUpClip, tickingClip, winClip, buttonClip;
  std::vector<AudioClipPtr> findClips;  // one per find of an attempt, at least five

  void onCreate() override;
  void onFirstFrame() override;

  // The scene's track; the one already playing carries on if it is the same.
  void startMusic();
  // The warning of the last seconds, round and round until it is stopped.
  void playTicking();
  void stopTicking();
  bool isTicking() const;
  void playTimeUp();
  void playWrongTap();
  void playWin();
  void playFind(int index);
};

}  // namespace fark::game
