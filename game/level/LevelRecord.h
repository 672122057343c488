// A level record: one line of 35 numbers, five groups of (x, y, width, height, scale x, y, z)
// that place the five difference areas. Records are written by hand or by tools on machines
// with different decimal marks, so a number is read leniently: white space around it, a sign
// before or after it, parentheses for a negative value, an exponent, a "$" and either "," or "."
// as the decimal mark. Parsing never depends on the process's locale.
#pragma once
#include <cstddef>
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
  // Far above a hundred records of 35 numbers (about 25 KB).
  static constexpr std::size_t kMaxFileBytes = 4u << 20;

  // The lines of a records file (line N = level N), without line-end characters, or why the
  // file could not be read (then no lines). Logs nothing: the start-up check speaks for it.
  struct File {
    std::vector<std::string> lines;
    std::string problem;
  };
  static File read(const std::string& path);
  static std::vector<std::string> readFile(const std::string& path) { return read(path).lines; }
  // What keeps a record from placing its five areas ("it has 34 numbers, 35 are needed",
  // "number 12 (\"nan\") is not a number"), or "" when it places them.
  static std::string fault(const std::string& record);
  // The part of fault() past the numbers themselves: areas that lie off the picture or on top
  // of one another. V holds at least kNumbers texts that parse.
  static std::string placementFault(const std::vector<std::string>& v);
  // The records of ASSETS/levels.txt checked for levels 1 to `levels`: one message for each
  // fault, naming the file and, for a bad record, its line. Empty when every level can be built.
  static std::vector<std::string> check(const std::string& assetDir, int levels);
  static constexpr const char* kFileName = "levels.txt";
};

}  // namespace fark::game
