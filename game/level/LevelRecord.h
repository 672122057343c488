// A level record: one line of 35 numbers, five groups of (x, y, width, height, scale x, y, z)
// that place the five difference areas. Records are written by hand or by tools on machines
// with different decimal marks, so a number is read leniently: white space around it, a sign
// before or after it, parentheses for a negative value, an exponent, a "$" and either "," or "."
// as the decimal mark. Parsing never depends on the process's locale.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fark::game {

class LevelRecord {
 public:
  static constexpr int kNumbers = 35;
  static constexpr int kGroup = 7;

  // Splits at every single space: adjacent spaces give an empty text, which fails to parse.
  static std::vector<std::string> split(const std::string& record);
  // The number as a single-precision value, or nothing when the text is not one.
  static std::optional<float> parseNumber(std::string_view text);
  // Like parseNumber, but a bad text is a failure (std::invalid_argument naming it).
  static float number(const std::string& text);
  // The lines of a records file (line N = level N), without line-end characters. A missing
  // file logs one line and gives no records.
  static std::vector<std::string> readFile(const std::string& path);
};

}  // namespace fark::game
