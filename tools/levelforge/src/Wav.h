// 16-bit PCM WAV files: writing the clips and reading their headers back for the checker.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace forge {

struct WavInfo {
    int channels = 0, rate = 0, bits = 0;
    long frames = 0;
    double seconds() const { return rate ? double(frames) / rate : 0; }
};

std::vector<uint8_t> encodeWav(const std::vector<int16_t>& mono, int rate);
bool readWavInfo(const std::string& path, WavInfo& info, std::string* err);
// Samples of a mono 16-bit file, for tests that listen to the loop point.
bool readWavMono(const std::string& path, std::vector<int16_t>& out, int& rate, std::string* err);

}  // namespace forge
