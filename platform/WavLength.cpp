#include "platform/WavLength.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fark {

namespace {
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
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
      if (le16(fmt) != 1) return 0;
      bytesPerSecond = le32(fmt + 8);
      f.seekg(std::streamoff(len - 16 + (len & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      return bytesPerSecond ? double(len) / bytesPerSecond : 0;
    } else {
      f.seekg(std::streamoff(len + (len & 1)), std::ios::cur);
    }
  }
  return 0;
}

}  // namespace fark
