// How long a PCM WAV file plays, from its header alone, for the audio model that plays nothing
// yet must know when a clip would end.
#pragma once
#include <string>

namespace fark {

// Seconds of sound in the file; 0 when it cannot be read or is not a PCM WAV.
double wavSeconds(const std::string& path);

}  // namespace fark
