#include "platform/sdl/OpeningAudioDevice.h"

namespace fark::sdl {

OpeningAudioDevice::OpeningAudioDevice(Opener open) {
#if FARK_SINGLE_THREAD
  // No threads: the device opens here (the web's audio must open on the main thread anyway).
  opening_ = open();
  opened_.store(true, std::memory_order_release);
#else
  opener_ = std::thread([this, open] {
    opening_ = open();
    opened_.store(true, std::memory_order_release);
  });
#endif
}

OpeningAudioDevice::~OpeningAudioDevice() {
  if (opener_.joinable()) opener_.join();
}

AudioDevice& OpeningAudioDevice::now() {
  if (settled_) return device_ ? *device_ : static_cast<AudioDevice&>(standIn_);
  return standIn_;
}

void OpeningAudioDevice::takeOpened() {
  if (settled_ || !opened_.load(std::memory_order_acquire)) return;
  if (opener_.joinable()) opener_.join();
  settled_ = true;
  device_ = std::move(opening_);
  if (!device_) return;  // stays silent: the stand-in goes on answering
  // What was started while the device opened and still repeats now sounds; single plays and
  // one-shots are over by now as far as the player can tell.
  for (auto& [src, loop] : mainLoops_)
    if (loop && src->clip && standIn_.isPlaying(*src)) device_->play(*src, *src->clip, true, false);
  mainLoops_.clear();
}

void OpeningAudioDevice::play(const AudioSource& src, const AudioClip& clip, bool loop, bool oneShot) {
  takeOpened();
  if (!settled_ && !oneShot) mainLoops_[&src] = loop;
  now().play(src, clip, loop, oneShot);
}

void OpeningAudioDevice::stop(const AudioSource& src) {
  if (!settled_) mainLoops_.erase(&src);
  now().stop(src);
}

void OpeningAudioDevice::setLoop(const AudioSource& src, bool loop) {
  if (!settled_)
    if (auto it = mainLoops_.find(&src); it != mainLoops_.end()) it->second = loop;
  now().setLoop(src, loop);
}

bool OpeningAudioDevice::isPlaying(const AudioSource& src) const {
  return settled_ && device_ ? device_->isPlaying(src) : standIn_.isPlaying(src);
}

void OpeningAudioDevice::update() {
  takeOpened();
  now().update();
}

void OpeningAudioDevice::forget(const AudioSource& src) {
  if (!settled_) mainLoops_.erase(&src);
  standIn_.forget(src);
  if (device_) device_->forget(src);
}

}  // namespace fark::sdl
