#include "platform/Audio.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"

namespace fark {

// --- mixer ----------------------------------------------------------------------------------

void AudioMixer::setFloat(const std::string& param, float decibels) { params_[param] = decibels; }

float AudioMixer::getFloat(const std::string& param) const {
  auto it = params_.find(param);
  return it == params_.end() ? 0.f : it->second;
}

float AudioMixer::gain(const std::string& param) const {
  float db = getFloat(param);
  // -80 dB is the mixers' "off"; the curve alone would leave a faint 1e-4.
  if (db <= -80.f) return 0.f;
  return std::pow(10.f, db / 20.f);
}

// --- source ---------------------------------------------------------------------------------

void AudioSource::playOneShot(const AudioClipPtr& c) {
  if (!c) {
    log::warn(describe() + ": one-shot without a clip");
    return;
  }
  Trace::get().event("sound", {{"clip", c->name}, {"source", name}});
  engine().audio().play(*this, *c, false, true);
}

void AudioSource::play() {
  if (!clip) {
    log::warn(describe() + ": play without a clip");
    return;
  }
  Trace::get().event("sound", {{"clip", clip->name}, {"source", name}});
  engine().audio().play(*this, *clip, loop, false);
}

void AudioSource::stop() {
  Trace::get().event("sound", {{"action", "stop"}, {"source", name}});
  engine().audio().stop(*this);
}

void AudioSource::setLoop(bool on) {
  loop = on;
  engine().audio().setLoop(*this, on);
}

bool AudioSource::isPlaying() const { return engine().audio().isPlaying(*this); }

float AudioSource::effectiveGain() const {
  float g = volume * engine().listenerVolume();
  if (mixer && !mixerParam.empty()) g *= mixer->gain(mixerParam);
  return g;
}

void AudioSource::onDestroy() { engine().audio().forget(*this); }

// --- the silent device ----------------------------------------------------------------------

void SilentAudioDevice::play(const AudioSource& src, const AudioClip&, bool loop, bool oneShot) {
  ++playing_[&src];
  // Only the source's own clip follows its loop flag; a one-shot never repeats.
  if (!oneShot) looping_[&src] = loop;
}

void SilentAudioDevice::stop(const AudioSource& src) {
  playing_.erase(&src);
  looping_.erase(&src);
}

void SilentAudioDevice::setLoop(const AudioSource& src, bool loop) {
  if (playing_.count(&src)) looping_[&src] = loop;
}

bool SilentAudioDevice::isPlaying(const AudioSource& src) const {
  auto it = playing_.find(&src);
  return it != playing_.end() && it->second > 0;
}

void SilentAudioDevice::forget(const AudioSource& src) { stop(src); }

}  // namespace fark
