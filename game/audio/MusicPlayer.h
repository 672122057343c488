// The music, kept across scene changes: one source on an object that outlives the scenes, so
// a track carries on (never restarts) while scenes of its kind come and go or a level pauses,
// and changes only when a scene asks for another track. It plays through the music mixer, so
// the music switch and the mute button reach it as before.
#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark {
class Engine;
}

namespace fark::game {

class MusicPlayer : public Behaviour<MusicPlayer> {
 public:
  static const char* kindName() { return "MusicPlayer"; }
  const char* className() const override { return "MusicPlayer"; }

  // The engine's player, made on an object kept across scenes the first time it is asked for.
  static MusicPlayer& of(Engine& engine);

  Ref<AudioSource> source;

  // Plays `track` round and round; the track already playing carries on where it is.
  void play(const AudioClipPtr& track);
  // The track playing now, or null.
  const AudioClip* playing() const;
};

}  // namespace fark::game
