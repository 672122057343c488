// Where the effects meet the music. SDL_mixer adds every channel and the music into one buffer;
// at whole volume a button click over the menu music, or the tick-tock over the level music,
// adds up past full scale, and integer samples would clip there. The mix is therefore made in
// floating point (where the sum may pass 1) and brought back here, before the sound card takes
// it: the whole mix a little lower (headroom, so a click over music rarely needs more), then a
// limiter that turns the sum down at once when it would pass the ceiling and lets it come back
// up over a short release. No sample leaves above the ceiling.
#pragma once
#include <cstddef>

namespace fark::sdl {

class MixLimiter {
 public:
  static constexpr float kHeadroom = 0.7079f;  // -3 dB on the whole mix
  static constexpr float kCeiling = 0.8913f;   // -1 dB: the loudest sample let through
  static constexpr double kReleaseSeconds = 0.08;

  MixLimiter(int sampleRate, int channels);
  // `samples` interleaved, `count` of them in all (a whole number of frames).
  void process(float* samples, std::size_t count);
  // The limiter's own gain now (1 while it is not turning the mix down), headroom apart.
  float gain() const { return gain_; }

 private:
  int channels_;
  float recovery_;  // the share of the way back to 1 kept each frame
  float gain_ = 1;
};

}  // namespace fark::sdl
