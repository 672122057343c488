/*
 * Refuses a picture file from its first 24 bytes, before anything decodes it. The file side opens
 * the path, checks its type and size, then hands the bytes to the header check, which touches no
 * file. Both return an empty string for acceptance and a reason otherwise.
 */
#include "platform/PictureCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fark {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderBytes = 24;  // signature, IHDR length and type, width, height

std::uint32_t bigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

}  // namespace

std::string PictureCheck::headerProblem(const unsigned char* b, std::size_t size) {
  if (size < kHeaderBytes || std::memcmp(b, kSignature, sizeof kSignature) != 0) return "not a PNG picture";
  if (std::memcmp(b + 12, "IHDR", 4) != 0) return "a damaged PNG picture (no header chunk first)";
  // 64-bit integers keep the product exact, since two 32-bit sides can overflow 32 bits. A
  // 16384x1024 picture is exactly 16777216 pixels and passes; 16384x1025 does not.
  const std::int64_t w = bigEndian(b + 16), h = bigEndian(b + 20);
  if (w == 0 || h == 0) return "a PNG picture of no pixels";
  if (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels)
    return "declares " + std::to_string(w) + "x" + std::to_string(h) + " pixels, over the limit of " +
           std::to_string(kMaxPixels) + " pixels";
  return "";
}

std::string PictureCheck::problem(const std::string& file) {
  // O_NONBLOCK makes opening a named pipe return at once instead of waiting for a writer, so the
  // fstat below gets to refuse it.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  struct stat st {};
  std::string why;
  unsigned char header[kHeaderBytes] = {};
  ssize_t n = 0;
  if (::fstat(fd, &st) != 0)
    why = std::strerror(errno);
  else if (!S_ISREG(st.st_mode))
    why = "not a plain file";
  else if (static_cast<unsigned long long>(st.st_size) > kMaxFileBytes)
    why = std::to_string(st.st_size) + " bytes, over the limit of " + std::to_string(kMaxFileBytes);
  else if ((n = ::pread(fd, header, sizeof header, 0)) < 0)
    why = std::strerror(errno);
  else
    why = headerProblem(header, static_cast<std::size_t>(n));
  ::close(fd);
  return why;
}

}  // namespace fark
