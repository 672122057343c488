/*
 * Builds mono 16-bit WAV files in memory and reads WAV files back. Both readers load the whole
 * file and pass it to parse, which walks the chunks, fills in the format and finds where the
 * samples lie. One reader keeps just the format; the other goes on to copy out the samples.
 */
#include "Wav.h"

#include <cstring>

#include "Png.h"

namespace forge {

namespace {
void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
// Low half first, to match put16's low byte first: 44100 (0xAC44) becomes 44 AC 00 00 on any host.
void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}
// Each byte is widened before its shift; as a plain int, a top byte of 128 or more would shift
// into the sign bit.
uint32_t get32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// Stops at the first data chunk, which must come after the format chunk. dataAt and dataLen are
// set only on success, while info may be partly filled on failure. err may be null.
bool parse(const std::string& path, const std::vector<uint8_t>& d, WavInfo& info, size_t& dataAt, size_t& dataLen,
           std::string* err) {
    auto fail = [&](const std::string& why) {
        if (err) *err = path + ": " + why;
        return false;
    };
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
        return fail("not a WAV file");
    size_t p = 12;
    bool fmt = false;
    while (p + 8 <= d.size()) {
        uint32_t len = get32(d.data() + p + 4);
        const uint8_t* body = d.data() + p + 8;
        if (p + 8 + len > d.size()) return fail("chunk runs past the end of the file");
        // The length test keeps the reads below, up to body + 15, within the chunk. A shorter
        // format chunk is passed over like an unknown one.
        if (std::memcmp(d.data() + p, "fmt ", 4) == 0 && len >= 16) {
            if (get16(body) != 1) return fail("not PCM");
            info.channels = get16(body + 2);
            info.rate = int(get32(body + 4));
            info.bits = get16(body + 14);
            fmt = true;
        } else if (std::memcmp(d.data() + p, "data", 4) == 0) {
            if (!fmt || info.channels == 0 || info.bits == 0) return fail("data before format");
            dataAt = p + 8;
            dataLen = len;
            info.frames = long(len / (size_t(info.channels) * size_t(info.bits / 8)));
            return true;
        }
        // Chunks start on even offsets, so an odd body has a pad byte its length leaves out:
        // length 5 advances 8 + 5 + 1 = 14.
        p += 8 + len + (len & 1);
    }
    return fail("no audio data");
}
}  // namespace

std::vector<uint8_t> encodeWav(const std::vector<int16_t>& mono, int rate) {
    std::vector<uint8_t> v;
    uint32_t dataLen = uint32_t(mono.size() * 2);
    v.insert(v.end(), {'R', 'I', 'F', 'F'});
    // The size leaves out its own field and the tag before it: three samples make 6 data bytes, so
    // 42 is written for a 50-byte file.
    put32(v, 36 + dataLen);
    v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(v, 16);
    put16(v, 1);
    put16(v, 1);
    put32(v, uint32_t(rate));
    put32(v, uint32_t(rate * 2));
    put16(v, 2);
    put16(v, 16);
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    put32(v, dataLen);
    for (int16_t s : mono) put16(v, uint16_t(s));
    return v;
}

bool readWavInfo(const std::string& path, WavInfo& info, std::string* err) {
    std::vector<uint8_t> d;
    if (!readFile(path, d)) {
        if (err) *err = "cannot read " + path + ": no such file";
        return false;
    }
    size_t at, len;
    return parse(path, d, info, at, len, err);
}

// out and rate change only on success; out's old contents are replaced.
bool readWavMono(const std::string& path, std::vector<int16_t>& out, int& rate, std::string* err) {
    std::vector<uint8_t> d;
    if (!readFile(path, d)) {
        if (err) *err = "cannot read " + path + ": no such file";
        return false;
    }
    WavInfo info;
    size_t at, len;
    if (!parse(path, d, info, at, len, err)) return false;
    if (info.channels != 1 || info.bits != 16) {
        if (err) *err = path + ": not mono 16-bit";
        return false;
    }
    rate = info.rate;
    out.resize(len / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = int16_t(get16(d.data() + at + 2 * i));
    return true;
}

}  // namespace forge
