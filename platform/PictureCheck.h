// What a picture file must be before it is decoded: a regular PNG file under a size limit whose
// header declares a sensible number of pixels. A decoder allocates what the header declares, so
// a 2 KB file claiming 65535x65535 would ask for 16 GB; this reads only the header to refuse it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fark {

struct PictureCheck {
  static constexpr std::size_t kMaxFileBytes = 64u << 20;
  // Level pictures are 2640x1760 and the backgrounds 1080x1920; over three times the largest
  // leaves room for sharper art without letting a picture take more than 64 MB of pixels.
  static constexpr std::int64_t kMaxPixels = 4096 * 4096;
  static constexpr std::int64_t kMaxSide = 16384;

  // "" when FILE may be decoded, else why not ("a named pipe, not a file", "declares 65535x65535
  // pixels, over the limit of ...").
  static std::string problem(const std::string& file);
  // The same check on the first bytes of a PNG and its file size (for tests and fuzzers).
  static std::string headerProblem(const unsigned char* bytes, std::size_t size);
};

}  // namespace fark
