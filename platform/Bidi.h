// The order a line of mixed-direction text is drawn in, by the Unicode bidirectional algorithm:
// in an Arabic sentence the words run from the right, while a number or a Latin name inside it
// still reads from the left ("يناير ٢٠٢٧" draws the year's digits in their own order). SDL_ttf
// shapes a run in one direction and does not reorder, so labels are shaped run by run in this
// order. Shared by every build: the web build has no ICU, and both must draw alike.
//
// A line's paragraph direction comes from the first strong character of its paragraph (left to
// right when it has none), as rules P2 and P3 say, so every line of a wrapped Arabic sentence
// reads from the right, even one that starts with a Latin name. The texts the game writes carry no explicit embeddings,
// overrides or isolates and no brackets that need pairing, so those rules (X1-X8, N0) are left out.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fark::text {

enum class BidiClass : std::uint8_t { L, R, AL, EN, ES, ET, AN, CS, NSM, BN, B, S, WS, ON };

// The bidirectional class of a code point (Unicode 15, as ICU 72 gives it); explicit embeddings
// and overrides read as BN, isolates as ON.
BidiClass bidiClass(char32_t c);

// 1 when the UTF-8 text's first strong character is written from right to left, else 0.
int paragraphLevel(const std::string& utf8);

// The embedding level of each code point of `line` after the algorithm's rules W1 to L1: even
// for left to right, odd for right to left. `paragraph` is the paragraph's level, 0 or 1; -1
// takes it from the line itself.
std::vector<int> bidiLevels(const std::u32string& line, int paragraph = -1);

// For each place from the left, the index of the code point drawn there (rule L2).
std::vector<std::size_t> visualOrder(const std::u32string& line, int paragraph = -1);

// A piece of a line shaped in one direction; its text is in logical (reading) order.
struct DirectionRun {
  std::string text;
  bool rightToLeft = false;
};

// The UTF-8 line's pieces as they stand from left to right. A line with nothing written from
// right to left in a left-to-right paragraph is one left-to-right run, itself.
std::vector<DirectionRun> visualRuns(const std::string& line, int paragraph = -1);

}  // namespace fark::text
