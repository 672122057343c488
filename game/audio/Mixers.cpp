/*
 * Creates each mixer on its first request and gives later callers the same shared object.
 */
#include "game/audio/Mixers.h"

namespace fark::game {

std::shared_ptr<AudioMixer> Mixers::music() {
  static const auto mixer = std::make_shared<AudioMixer>("Music");
  return mixer;
}

std::shared_ptr<AudioMixer> Mixers::fx() {
  static const auto mixer = std::make_shared<AudioMixer>("FX");
  return mixer;
}

}  // namespace fark::game
