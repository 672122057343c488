// The shared sound player of a scene: one operation per game sound, reached through
// `instance`. It owns the sources and clips the scene gives it and starts the music on its
// first frame.
#pragma once
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark::game {

class AllSoundsSc : public Behaviour<AllSoundsSc> {
 public:
  static const char* kindName() { return "AllSoundsSc"; }
  const char* className() const override { return "AllSoundsSc"; }

  static Ref<AllSoundsSc> instance;

  Ref<AudioSource> AsWrongCLick;   // wrong taps and the win
  Ref<AudioSource> AsMusic;        // the music and the time-up buzzer
  Ref<AudioSource> AsAlarm;        // the ticking of the last seconds
  Ref<AudioSource> Asclicksounds;  // the find sounds
  AudioClipPtr wrongclick, music, zrr, tiktak, Winsound;
  std::vector<AudioClipPtr> clicksounds;  // one per find of an attempt, at least five

  void onCreate() override;
  void onFirstFrame() override;

  void startmusic();
  void tiktaksesi();
  void timeisup();
  void wrongclicksound();
  void playwinsound();
  void playClickSound(int index);
};

}  // namespace fark::game
