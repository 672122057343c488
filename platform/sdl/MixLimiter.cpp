/*
 * Scales each whole frame by the headroom, then by one gain shared across its channels, so their
 * balance holds; that gain carries over between calls.
 */
#include "platform/sdl/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace fark::sdl {

MixLimiter::MixLimiter(int sampleRate, int channels)
    : channels_(std::max(1, channels)),
      recovery_(static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * std::max(1, sampleRate))))) {}

void MixLimiter::process(float* samples, std::size_t count) {
  const auto step = static_cast<std::size_t>(channels_);
  // An incomplete last frame is left unscaled.
  for (std::size_t at = 0; at + step <= count; at += step) {
    float peak = 0;
    for (std::size_t c = 0; c < step; ++c) {
      samples[at + c] *= kHeadroom;
      peak = std::max(peak, std::fabs(samples[at + c]));
    }
    // The attack is immediate: this very frame already stays under the ceiling.
    if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
    for (std::size_t c = 0; c < step; ++c) samples[at + c] *= gain_;
    gain_ = 1 - (1 - gain_) * recovery_;
  }
}

}  // namespace fark::sdl
