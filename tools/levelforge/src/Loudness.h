// How loud a clip sounds, measured the broadcast way: the signal is K-weighted (a high shelf
// near 1.7 kHz and a high-pass near 38 Hz, the ear's rough response) and its mean square is
// taken over 400 ms windows, in LUFS for one channel. A full-scale 1 kHz sine reads -3 LUFS.
// Effects are judged by their loudest window (a short sound counts as followed by silence,
// which is how it is heard); music by the gated mean over the whole loop.
#pragma once
#include <cstdint>
#include <vector>

namespace forge {

struct Loudness {
    double loudest = -200;     // LUFS of the loudest 400 ms window
    double integrated = -200;  // LUFS, windows below -70 and 10 LU under the mean left out
    double peakDb = -200;      // sample peak, dB below full scale
};

constexpr double kLoudnessWindow = 0.4;  // seconds

// `loop`: the clip repeats, so windows wrap from its end to its start.
Loudness measureLoudness(const std::vector<double>& samples, int rate, bool loop);
Loudness measureLoudness(const std::vector<int16_t>& samples, int rate, bool loop);

// The K-weighting filter on its own, at any sample rate.
std::vector<double> kWeighted(const std::vector<double>& samples, int rate);

}  // namespace forge
