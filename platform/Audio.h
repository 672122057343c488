// The audio model: clips, sources (one-shot layering, loop, stop), mixers with named
// parameters in decibels (0 = full, -80 = silent) and a global listener volume. A backend plays
// it; the headless device plays nothing and only writes what it would play to the trace.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace fark {

struct AudioClip {
  std::string name;  // the name the trace uses for it
  std::string path;  // under the asset folder, e.g. "Sounds/win.wav"
  double lengthSeconds = 0;
  // Played from its file as it goes rather than decoded whole: for long music. It applies when
  // a source plays the clip as its own (a one-shot is always decoded), and one such clip
  // sounds at a time: a second source streaming takes over from the first.
  bool stream = false;
  mutable std::shared_ptr<void> chunk;  // the backend's decoded sound
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioMixer {
 public:
  explicit AudioMixer(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // Unknown parameters are created on first set; reading one never set gives 0 dB.
  void setFloat(const std::string& param, float decibels);
  float getFloat(const std::string& param) const;
  // Linear gain of a parameter: 10^(dB/20), 0 at -80 dB.
  float gain(const std::string& param) const;

 private:
  std::string name_;
  std::map<std::string, float> params_;
};

class AudioSource : public Behaviour<AudioSource> {
 public:
  static const char* kindName() { return "AudioSource"; }
  const char* className() const override { return "AudioSource"; }

  std::string name;  // the name the trace uses for it
  AudioClipPtr clip;
  bool loop = false;
  float volume = 1;
  // The gain of the source's own clip alone (the one play() starts), over `volume`: the music
  // can fade under a panel while a buzzer the same source plays as a one-shot sounds whole.
  float clipVolume = 1;
  // The mixer parameter this source is routed through (may be none).
  std::shared_ptr<AudioMixer> mixer;
  std::string mixerParam;

  // Plays `c` once, layered over whatever the source is playing; loop does not repeat it.
  void playOneShot(const AudioClipPtr& c);
  // Plays `clip` (repeating while loop is set).
  void play();
  // Ends everything this source plays, one-shots included.
  void stop();
  void setLoop(bool on);
  bool isPlaying() const;
  // The gain this source plays at now: volume × mixer × listener.
  float effectiveGain() const;

  void onDestroy() override;
};

// What a backend implements to make sound.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void play(const AudioSource& src, const AudioClip& clip, bool loop, bool oneShot) = 0;
  virtual void stop(const AudioSource& src) = 0;
  virtual void setLoop(const AudioSource& src, bool loop) = 0;
  virtual bool isPlaying(const AudioSource& src) const = 0;
  // Called once a frame so the device can apply changed gains (mixer, listener).
  virtual void update() = 0;
  virtual void forget(const AudioSource& src) = 0;
};

// Plays nothing, but keeps time as a mixer would, so tests can ask what still sounds: a clip
// ends when its length has passed on the engine's real clock, a looping one plays until it is
// stopped or its loop is switched off (then it ends with the round it is in). A clip's length
// comes from the clip or else from its WAV header; a clip of unknown length plays until stopped.
class SilentAudioDevice : public AudioDevice {
 public:
  void play(const AudioSource& src, const AudioClip& clip, bool loop, bool oneShot) override;
  void stop(const AudioSource& src) override;
  void setLoop(const AudioSource& src, bool loop) override;
  bool isPlaying(const AudioSource& src) const override;
  void update() override {}
  void forget(const AudioSource& src) override;

  // The source's own clip repeats (tests).
  bool isLooping(const AudioSource& src) const;

 private:
  struct Playing {
    bool main = false;  // the source's own clip, started by play()
    bool loop = false;
    double mainStart = 0, mainLength = 0, mainEnd = 0;  // mainEnd is used once the loop is off
    std::vector<double> oneShotEnds;
  };
  double lengthOf(const AudioSource& src, const AudioClip& clip);
  static double now(const AudioSource& src);

  std::map<const AudioSource*, Playing> playing_;
  std::map<std::string, double> lengths_;  // by path
};

}  // namespace fark
