// Sound through SDL_mixer channels. Each source owns the channels it plays on: its main clip on
// one, every one-shot layered on another. Gains are applied each frame in update(), so mixer
// parameter and listener changes reach sounds that are already playing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"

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

  // For tests: the channels a source holds now and the volume (0..128) set on one.
  std::vector<int> channelsOf(const AudioSource& src) const;
  int channelVolume(int channel) const;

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
  void* chunkFor(const AudioSource& src, const AudioClip& clip);
  int freeChannel();
  int volumeFor(const AudioSource& src) const;
  void release(int channel);
  std::map<const AudioSource*, Playing> sources_;
  std::vector<const AudioSource*> owner_;  // channel → source
  // channel → the chunk it plays: a clip dropped while its sound plays must not cut it off
  // (freeing a chunk halts its channels).
  std::vector<std::shared_ptr<void>> playingChunk_;
  std::set<std::string> missing_;
};

}  // namespace fark::sdl
