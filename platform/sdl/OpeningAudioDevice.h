// The sound device as the window uses it: SDL_mixer is opened on a thread of its own, so the
// first frames never wait for the sound system (opening and, with no device, shutting it down
// again take a tenth of a second). Until it is open, sounds are remembered the way the silent
// device remembers them, and the music still looping when it opens starts then.
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <thread>

#include "platform/Audio.h"

namespace fark::sdl {

class OpeningAudioDevice : public AudioDevice {
 public:
  // `open` runs on the opening thread; nullptr from it means no sound (it logs why).
  using Opener = std::unique_ptr<AudioDevice> (*)();
  explicit OpeningAudioDevice(Opener open);
  ~OpeningAudioDevice() override;
  OpeningAudioDevice(const OpeningAudioDevice&) = delete;
  OpeningAudioDevice& operator=(const OpeningAudioDevice&) = delete;

  void play(const AudioSource& src, const AudioClip& clip, bool loop, bool oneShot) override;
  void stop(const AudioSource& src) override;
  void setLoop(const AudioSource& src, bool loop) override;
  bool isPlaying(const AudioSource& src) const override;
  void update() override;
  void forget(const AudioSource& src) override;

  // True once the opening thread has finished and its answer was taken in.
  bool settled() const { return settled_; }

 private:
  AudioDevice& now();
  void takeOpened();
  std::thread opener_;
  std::atomic<bool> opened_{false};
  std::unique_ptr<AudioDevice> opening_;  // written by the thread before opened_ is set
  std::unique_ptr<AudioDevice> device_;   // the real device once taken in
  bool settled_ = false;
  SilentAudioDevice standIn_;
  std::map<const AudioSource*, bool> mainLoops_;  // sources whose own clip was started, and its loop flag
};

}  // namespace fark::sdl
