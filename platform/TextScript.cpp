/*
 * Decodes UTF-8 one code point at a time so that rtlScript can report the first right-to-left
 * script it meets.
 */
#include "platform/TextScript.h"

#include <algorithm>

namespace fark::text {

std::uint32_t nextCodepoint(const std::string& s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  std::size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
  // A sequence cut off by the end of the string also advances one byte, so callers' loops make
  // progress.
  if (extra == 0 || i + extra >= s.size()) {
    ++i;
    return c;
  }
  // The mask keeps the lead byte's payload bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
  std::uint32_t cp = c & (0x3fu >> extra);
  for (std::size_t k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + k) & 0x3fu);
  i += extra + 1;
  return cp;
}

bool isAscii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

const char* rtlScript(const std::string& s) {
  if (isAscii(s)) return nullptr;
  for (std::size_t i = 0; i < s.size();) {
    std::uint32_t cp = nextCodepoint(s, i);
    if ((cp >= 0x600 && cp <= 0x6ff) || (cp >= 0x750 && cp <= 0x77f) || (cp >= 0xfb50 && cp <= 0xfdff) ||
        (cp >= 0xfe70 && cp <= 0xfeff))
      return "Arab";
    if (cp >= 0x590 && cp <= 0x5ff) return "Hebr";
  }
  return nullptr;
}

}  // namespace fark::text
