// Writes platform/BidiClasses.inc, the bidirectional class of every code point that is not
// left-to-right, from the ICU the machine has:
//   g++ -std=c++20 tools/unicode/make_bidi_classes.cpp $(pkg-config --cflags --libs icu-uc) -o /tmp/bidi
//   /tmp/bidi > platform/BidiClasses.inc
// The web build has no ICU, so the game carries the table; tests/platform/bidi_test.cpp holds it to
// ICU code point by code point.
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <cstdio>
#include <string_view>

namespace {

// The game's names for ICU's classes; explicit embeddings, overrides and isolates, which the
// game's texts never carry, are read as what the reordering does with them when it ignores them.
const char* className(int direction) {
  switch (direction) {
    case U_LEFT_TO_RIGHT: return "L";
    case U_RIGHT_TO_LEFT: return "R";
    case U_RIGHT_TO_LEFT_ARABIC: return "AL";
    case U_EUROPEAN_NUMBER: return "EN";
    case U_EUROPEAN_NUMBER_SEPARATOR: return "ES";
    case U_EUROPEAN_NUMBER_TERMINATOR: return "ET";
    case U_ARABIC_NUMBER: return "AN";
    case U_COMMON_NUMBER_SEPARATOR: return "CS";
    case U_DIR_NON_SPACING_MARK: return "NSM";
    case U_BOUNDARY_NEUTRAL: return "BN";
    case U_BLOCK_SEPARATOR: return "B";
    case U_SEGMENT_SEPARATOR: return "S";
    case U_WHITE_SPACE_NEUTRAL: return "WS";
    case U_LEFT_TO_RIGHT_EMBEDDING:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_LEFT_TO_RIGHT_OVERRIDE:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_POP_DIRECTIONAL_FORMAT: return "BN";
    default: return "ON";
  }
}

}  // namespace

int main() {
  std::printf("// Made by tools/unicode/make_bidi_classes.cpp from ICU %s (Unicode %s): first, last, class.\n",
              U_ICU_VERSION, U_UNICODE_VERSION);
  const char* open = nullptr;
  UChar32 start = 0;
  int column = 0;
  auto flush = [&](UChar32 last) {
    if (!open || std::string_view(open) == "L") return;
    std::printf("{0x%04X, 0x%04X, %s},%s", start, last, open, ++column % 4 == 0 ? "\n" : " ");
  };
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    const char* name = className(u_charDirection(c));
    if (!open || std::string_view(name) != open) {
      flush(c - 1);
      open = name;
      start = c;
    }
  }
  flush(0x10FFFF);
  std::printf("\n");
}
