// Sound through SDL_mixer channels. Each source owns the channels it plays on: its main clip on
// one, every one-shot layered on another. A streamed clip (music) plays through SDL_mixer's one
// music stream instead: decoded whole, a 100 s track is 19 MB at the output format and takes a
// 170 ms frame to load; streamed it holds only its file's bytes and opens at once. Gains are applied each
// frame in update(), so mixer parameter and listener changes reach sounds already playing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/sdl/MixLimiter.h"

namespace fark::sdl {

class MixerAudioDevice : public AudioDevice {
 public:
  // nullptr (after one log line) when no audio device can be opened.
  static std::unique_ptr<MixerAudioDevice> open();
  // The game's clips are short; a sound file far over this is not one of them.
  static constexpr std::size_t kMaxSoundBytes = 32u << 20;
  ~MixerAudioDevice() override;

  void play(const AudioSource& src, const AudioClip& clip, bool loop, bool oneShot) override;
  void stop(const AudioSource& src) override;
  void setLoop(const AudioSource& src, bool loop) override;
  bool isPlaying(const AudioSource& src) const override;
  void update() override;
  void forget(const AudioSource& src) override;

  // For tests: the channels a source holds now and the volume (0..128) set on one; whether
  // the source holds the music stream and the stream's volume.
  std::vector<int> channelsOf(const AudioSource& src) const;
  int channelVolume(int channel) const;
  bool streams(const AudioSource& src) const;
  int streamVolume() const;

 private:
  MixerAudioDevice() = default;
  struct Playing {
    int main = -1;                 // the clip started by play()
    std::vector<int> oneShots;     // layered clips
    bool loop = false;
    std::uint32_t mainStartMs = 0;
    std::uint32_t mainLengthMs = 0;
    const AudioClip* mainClip = nullptr;
  };
  // The music stream and who plays it.
  struct Stream {
    const AudioSource* owner = nullptr;
    std::shared_ptr<void> music;  // Mix_Music
    bool loop = false;
    std::uint32_t stopAtMs = 0;   // a loop switched off ends with the round it is in
  };
  std::string pathOf(const AudioSource& src, const AudioClip& clip) const;
  bool playStream(const AudioSource& src, const AudioClip& clip, bool loop);
  void endStream();
  void updateStream();
  void* chunkFor(const AudioSource& src, const AudioClip& clip);
  int freeChannel();
  // The channel volume (0..128) of the source's one-shots, or of its own clip.
  int volumeFor(const AudioSource& src, bool ownClip = false) const;
  void release(int channel);
  std::map<const AudioSource*, Playing> sources_;
  std::vector<const AudioSource*> owner_;  // channel → source
  // channel → the chunk it plays: a clip dropped while its sound plays must not cut it off
  // (freeing a chunk halts its channels).
  std::vector<std::shared_ptr<void>> playingChunk_;
  std::set<std::string> missing_;
  Stream stream_;
#if FARK_WEB
  // A stream the page has not fetched yet (the site sends the music after the first screens):
  // it starts when its file comes, unless its source stopped meanwhile.
  struct Awaited {
    const AudioSource* owner = nullptr;
    AudioClip clip;
    bool loop = false;
    std::uint32_t checkedMs = 0;
  };
  Awaited awaited_;
  void startAwaitedStream();
#endif
  std::unique_ptr<MixLimiter> limiter_;  // the audio thread's, through the post-mix hook
};

}  // namespace fark::sdl
