/*
 * Keeps the music on one object in the kept scene. of() finds that object by name or builds it,
 * and play() decides whether the track must change.
 */
#include "game/audio/MusicPlayer.h"

#include "game/audio/Mixers.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace fark::game {

namespace {
constexpr const char* kObjectName = "MusicPlayer";
}

// The search includes inactive objects, so a switched-off player is reused rather than doubled.
MusicPlayer& MusicPlayer::of(Engine& engine) {
  if (GameObject* kept = engine.findIncludingInactive(kObjectName))
    if (auto* player = kept->get<MusicPlayer>()) return *player;
  GameObject& o = engine.keptScene().create(kObjectName);
  AudioSource& s = o.add<AudioSource>();
  s.name = "music";
  s.mixer = Mixers::music();
  s.mixerParam = Mixers::kMusicParam;
  s.loop = true;
  MusicPlayer& player = o.add<MusicPlayer>();
  player.source = &s;
  return player;
}

void MusicPlayer::play(const AudioClipPtr& track) {
  if (!track) return;
  AudioSource& s = source.get();
  // Each scene brings its own clip objects: the same file is the same track.
  if (s.clip && s.clip->path == track->path && s.isPlaying()) return;
  // Also reached when the same track has stopped, which starts it again.
  s.clip = track;
  s.loop = true;
  s.play();
}

// A clip that is set but not playing gives null too.
const AudioClip* MusicPlayer::playing() const {
  AudioSource* s = source.tryGet();
  return s && s->clip && s->isPlaying() ? s->clip.get() : nullptr;
}

}  // namespace fark::game
