// What a PCM WAV file declares in its header, read without decoding the samples: how long it
// plays (for the audio model that plays nothing yet must know when a clip would end), and
// whether it is fit to load at all.
#pragma once
#include <string>
#include <string_view>

namespace fark {

// Seconds of sound in the file; 0 when it cannot be read or is not a PCM WAV.
double wavSeconds(const std::string& path);

// "" when BYTES are a WAV the mixer may load; else why not. SDL_mixer converts a clip to the
// device's rate as it loads it, so a header that declares 1 Hz turns one kilobyte into 176 MB
// (and a larger one wraps past 4 GiB): only rates from 8 to 96 kHz, up to eight channels of
// 8 to 32 bits, and at most five minutes of sound are taken.
std::string wavProblem(std::string_view bytes);

}  // namespace fark
