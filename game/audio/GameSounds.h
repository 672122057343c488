// The shared sound player of a scene: one operation per game sound, reached through
// `instance`. It owns the sources and clips the scene gives it and starts the music on its
// first frame.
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
  Ref<AudioSource> musicSource;    // the music and the time-up buzzer
  Ref<AudioSource> alarmSource;    // the ticking of the last seconds
  Ref<AudioSource> findSource;     // the find sounds
  AudioClipPtr wrongTapClip, musicClip, timeUpClip, tickingClip, winClip;
  std::vector<AudioClipPtr> findClips;  // one per find of an attempt, at least five

  void onCreate() override;
  void onFirstFrame() override;

  void startMusic();
  void playTicking();
  void playTimeUp();
  void playWrongTap();
  void playWin();
  void playFind(int index);
};

}  // namespace fark::game
