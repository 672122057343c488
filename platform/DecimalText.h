// Whole-text decimal numbers, the same on every standard library: libc++ before 17 has no
// floating-point std::from_chars, and strtod alone would accept leading spaces, hex and a
// locale's own decimal point.
#pragma once
#include <optional>
#include <string_view>

namespace fark {

// The whole of `text` as a number in from_chars' general format ("-1.5", "2e3", ".5", "inf"),
// or nothing when any of it is not (or it is out of the type's range). No leading "+" or spaces.
std::optional<double> parseDecimal(std::string_view text);
std::optional<float> parseDecimalFloat(std::string_view text);

// The same through strtod, which libraries without floating-point from_chars use; kept
// callable everywhere so the tests hold it to from_chars' answers.
std::optional<double> parseDecimalByStrtod(std::string_view text);
std::optional<float> parseDecimalFloatByStrtod(std::string_view text);

}  // namespace fark
