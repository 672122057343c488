/*
 * Walks a WAV's chunks in two separate ways that share only the little-endian readers. One seeks
 * through a file on disk and divides the data size by the declared byte rate; the other checks
 * bytes already in memory and returns a reason for refusing them. Both need the format chunk
 * before the data chunk and stop at the first data chunk.
 */
#include "platform/WavLength.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fark {

namespace {
// Widens each byte before shifting, so a top byte of 128 or more can't run into a sign bit. The
// bytes 44 AC 00 00 read as 44100.
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint32_t kMinRate = 8000, kMaxRate = 96000;
constexpr double kMaxSeconds = 300;
constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
}  // namespace

double wavSeconds(const std::string& path) {
  // Only a regular file is opened: a pipe planted at a sound's path would hold the game up.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return 0;
  std::ifstream f(path, std::ios::binary);
  unsigned char head[12];
  if (!f.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    return 0;
  std::uint32_t bytesPerSecond = 0;
  unsigned char chunk[8];
  // Walks the chunks without reading the samples: the data chunk's size is all it needs.
  while (f.read(reinterpret_cast<char*>(chunk), 8)) {
    std::uint32_t len = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && len >= 16) {
      unsigned char fmt[16];
      if (!f.read(reinterpret_cast<char*>(fmt), 16)) return 0;
      // Only format 1 is measured here, so a float or extensible file gives 0 even though
      // wavProblem accepts those formats.
      if (le16(fmt) != 1) return 0;
      bytesPerSecond = le32(fmt + 8);
      // Skips what the chunk holds beyond the 16 bytes read, plus the pad byte of an odd length:
      // 18 skips 2.
      f.seekg(std::streamoff(len - 16 + (len & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // 176,400 bytes at 88,200 a second last 2 seconds. Data met before any format leaves the
      // rate at 0, which returns 0 instead of dividing by it.
      return bytesPerSecond ? double(len) / bytesPerSecond : 0;
    } else {
      f.seekg(std::streamoff(len + (len & 1)), std::ios::cur);
    }
  }
  return 0;
}

std::string wavProblem(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return "not a WAV file";
  std::uint32_t rate = 0;
  std::uint16_t channels = 0, bits = 0;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= n;) {
    std::uint32_t len = le32(p + at + 4);
    std::size_t body = at + 8;
    if (std::memcmp(p + at, "fmt ", 4) == 0) {
      // Checks the declared length and the bytes present, since the reads below reach up to body +
      // 16.
      if (len < 16 || body + 16 > n) return "its format chunk is cut short";
      std::uint16_t format = le16(p + body);
      if (format != kPcm && format != kFloat && format != kExtensible)
        return "it is not PCM sound (format " + std::to_string(format) + ")";
      channels = le16(p + body + 2);
      rate = le32(p + body + 4);
      bits = le16(p + body + 14);
      haveFormat = true;
      if (rate < kMinRate || rate > kMaxRate)
        return "it declares " + std::to_string(rate) + " Hz, outside 8000 to 96000 Hz";
      if (channels < 1 || channels > 8) return "it declares " + std::to_string(channels) + " channels";
      if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return "it declares " + std::to_string(bits) + " bits a sample";
    } else if (std::memcmp(p + at, "data", 4) == 0) {
      if (!haveFormat) return "its samples come before their format";
      // What is there counts, not what the header claims: the mixer reads what it finds.
      double present = static_cast<double>(std::min<std::size_t>(len, n - body));
      // The checks above keep rate, channels and bits / 8 above zero. At 44,100 Hz, stereo, 16
      // bits, a second takes 176,400 bytes, so the limit falls at 52,920,000.
      double seconds = present / (static_cast<double>(rate) * channels * (bits / 8));
      if (seconds > kMaxSeconds)
        return "it lasts " + std::to_string(static_cast<long>(seconds)) + " seconds, over the 300 a sound may";
      return "";
    }
    // Chunks are padded to an even length.
    std::size_t next = body + static_cast<std::size_t>(len) + (len & 1);
    // Where size_t has 32 bits, a huge length can wrap next back to at or before this chunk;
    // stopping keeps the walk from looping forever.
    if (next <= at) break;
    at = next;
  }
  return "it holds no samples";
}

}  // namespace fark
