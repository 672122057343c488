// The game's two audio mixers, shared by every scene: "Music" (parameter "MusicVolume") for
// the music source, "FX" (parameter "FXVolume") for the effects. The settings switches set
// their parameters; the scene builders route sources through them.
#pragma once
#include <memory>

#include "platform/Audio.h"

namespace fark::game {

class Mixers {
 public:
  static constexpr const char* kMusicParam = "MusicVolume";
  static constexpr const char* kFxParam = "FXVolume";
  static std::shared_ptr<AudioMixer> music();
  static std::shared_ptr<AudioMixer> fx();
};

}  // namespace fark::game
