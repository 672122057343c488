/*
 * Turns requests on a source into a trace event and a call to the engine's audio device, and
 * computes the gains a device should apply. The silent device answers what still sounds by
 * arithmetic alone: play stores end times taken from the real clock and the clip's length, and
 * isPlaying compares them with the present time. Its records are keyed by the source's address, so
 * a source has to be forgotten when it is destroyed.
 */
#include "platform/Audio.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/WavLength.h"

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
  // 0 dB gives 1 and -20 dB gives 0.1; a parameter never set reads as 0 dB and so leaves the
  // volume unchanged.
  return std::pow(10.f, db / 20.f);
}

// --- source ---------------------------------------------------------------------------------

void AudioSource::playOneShot(const AudioClipPtr& c) {
  if (!c) {
    log::warn(describe() + ": one-shot without a clip");
    return;
  }
  Trace::get().event("sound", {{"clip", c->name}, {"source", name}});
  // Loop is passed as false whatever the source's own flag says.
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

// With volume 0.5, listener 1 and a mixer parameter at -20 dB the result is 0.05. A source without
// a mixer or parameter name skips that factor.
float AudioSource::effectiveGain() const {
  float g = volume * engine().listenerVolume();
  if (mixer && !mixerParam.empty()) g *= mixer->gain(mixerParam);
  return g;
}

// Without this, a new source allocated at the same address would inherit the old one's record.
void AudioSource::onDestroy() { engine().audio().forget(*this); }

// --- the silent device ----------------------------------------------------------------------

namespace {
// An end time the clock never reaches, used for clips of unknown length.
constexpr double kForever = 1e300;
}

// Falls back to the current engine when the source cannot reach its own, and to 0 when there is
// none.
double SilentAudioDevice::now(const AudioSource& src) {
  try {
    return src.engine().realTime();
  } catch (const std::exception&) {
    Engine* e = Engine::currentOrNull();
    return e ? e->realTime() : 0;
  }
}

// A length given by the clip wins over the file's header. Results are cached by path, failures too
// as 0, so a file that cannot be read is tried only once.
double SilentAudioDevice::lengthOf(const AudioSource& src, const AudioClip& clip) {
  if (clip.lengthSeconds > 0) return clip.lengthSeconds;
  if (clip.path.empty()) return 0;
  auto it = lengths_.find(clip.path);
  if (it != lengths_.end()) return it->second;
  double seconds = 0;
  try {
    seconds = wavSeconds(src.engine().resources().resolve(clip.path, ".wav"));
  } catch (const std::exception&) {
    seconds = 0;
  }
  return lengths_[clip.path] = seconds;
}

void SilentAudioDevice::play(const AudioSource& src, const AudioClip& clip, bool loop, bool oneShot) {
  Playing& p = playing_[&src];
  const double t = now(src), length = lengthOf(src, clip);
  if (oneShot) {
    // A one-shot never repeats, whatever the source's loop flag.
    p.oneShotEnds.push_back(length > 0 ? t + length : kForever);
    return;
  }
  // Starting the own clip again replaces its earlier times but leaves the one-shots in the record.
  p.main = true;
  p.loop = loop;
  p.mainStart = t;
  p.mainLength = length;
  p.mainEnd = length > 0 ? t + length : kForever;
}

void SilentAudioDevice::stop(const AudioSource& src) { playing_.erase(&src); }

void SilentAudioDevice::setLoop(const AudioSource& src, bool loop) {
  auto it = playing_.find(&src);
  if (it == playing_.end() || !it->second.main) return;
  Playing& p = it->second;
  if (p.loop == loop) return;
  const double t = now(src);
  if (p.loop && p.mainLength > 0) {
    // Switched off mid-round: this round still plays out.
    double rounds = std::floor((t - p.mainStart) / p.mainLength) + 1;
    p.mainEnd = p.mainStart + rounds * p.mainLength;
  } else if (!p.loop && t >= p.mainEnd) {
    return;  // it had already ended: looping now starts nothing
  }
  p.loop = loop;
}

bool SilentAudioDevice::isPlaying(const AudioSource& src) const {
  auto it = playing_.find(&src);
  if (it == playing_.end()) return false;
  const Playing& p = it->second;
  const double t = now(src);
  // While the loop is on, mainEnd is ignored, since it still holds the end of the first round.
  if (p.main && (p.loop || t < p.mainEnd)) return true;
  for (double end : p.oneShotEnds)
    if (t < end) return true;
  return false;
}

bool SilentAudioDevice::isLooping(const AudioSource& src) const {
  auto it = playing_.find(&src);
  return it != playing_.end() && it->second.main && it->second.loop && isPlaying(src);
}

void SilentAudioDevice::forget(const AudioSource& src) { stop(src); }

}  // namespace fark
