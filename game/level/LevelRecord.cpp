#include "game/level/LevelRecord.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "platform/DecimalText.h"
#include "platform/SafeRead.h"

namespace fark::game {

namespace {

bool isWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decorations a number may carry before and after its digits, each at most once.
struct Decor {
  bool sign = false, negative = false, paren = false, currency = false;
};

// Reads signs, an opening parenthesis and the currency symbol in any order; false when one
// repeats or a sign follows a parenthesis, which the lenient style still refuses.
bool leading(std::string_view s, std::size_t& i, Decor& d) {
  for (;;) {
    while (i < s.size() && isWhite(s[i])) ++i;
    if (i >= s.size()) return true;
    char c = s[i];
    if (c == '+' || c == '-') {
      if (d.sign || d.paren) return false;
      d.sign = true;
      d.negative = c == '-';
    } else if (c == '(') {
      if (d.sign || d.paren) return false;
      d.paren = true;
      d.negative = true;
    } else if (c == '$') {
      if (d.currency) return false;
      d.currency = true;
    } else {
      return true;
    }
    ++i;
  }
}

bool trailing(std::string_view s, std::size_t& i, Decor& d) {
  bool closed = false;
  for (;;) {
    while (i < s.size() && isWhite(s[i])) ++i;
    if (i >= s.size()) return !d.paren || closed;
    char c = s[i];
    if ((c == '+' || c == '-') && !d.sign && !d.paren) {
      d.sign = true;
      d.negative = c == '-';
    } else if (c == ')' && d.paren && !closed) {
      closed = true;
    } else if (c == '$' && !d.currency) {
      d.currency = true;
    } else {
      return false;
    }
    ++i;
  }
}

}  // namespace

std::vector<std::string> LevelRecord::split(const std::string& record) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t sp = record.find(' ', start);
    out.push_back(record.substr(start, sp == std::string::npos ? std::string::npos : sp - start));
    if (sp == std::string::npos) return out;
    start = sp + 1;
  }
}

std::optional<float> LevelRecord::parseNumber(std::string_view s) {
  Decor d;
  std::size_t i = 0;
  if (!leading(s, i, d)) return std::nullopt;

  // The body: digits with one decimal mark ("," or "."), then an optional exponent. The plain
  // form is rebuilt so that the conversion below never sees a locale's mark.
  std::string plain = d.negative ? "-" : "";
  bool digits = false, mark = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (isDigit(c)) {
      plain += c;
      digits = true;
    } else if ((c == ',' || c == '.') && !mark) {
      plain += '.';
      mark = true;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    std::size_t firstDigit = j;
    while (j < s.size() && isDigit(s[j])) exp += s[j++];
    // An "e" without digits is not an exponent; it is left for the trailing check to refuse.
    if (j > firstDigit) {
      plain += exp;
      i = j;
    }
  }
  if (!trailing(s, i, d)) return std::nullopt;
  // A sign written after the digits turns the value around too.
  if (d.negative && plain[0] != '-') plain.insert(plain.begin(), '-');

  std::optional<float> value = parseDecimalFloat(plain);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

float LevelRecord::number(const std::string& text) {
  if (auto v = parseNumber(text)) return *v;
  throw std::invalid_argument("\"" + text + "\" is not a number");
}

LevelRecord::File LevelRecord::read(const std::string& path) {
  File out;
  FileRead file = readRegularFile(path, kMaxFileBytes);
  if (!file.ok()) {
    out.problem = file.reason;
    return out;
  }
  std::istringstream in(file.bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A text editor's byte-order mark belongs to the file, not to level 1's first number.
    if (out.lines.empty() && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    out.lines.push_back(line);
  }
  return out;
}

std::string LevelRecord::fault(const std::string& record) {
  if (record.find_first_not_of(" \t") == std::string::npos) return "the record is empty";
  std::vector<std::string> v = split(record);
  if (v.size() < static_cast<std::size_t>(kNumbers))
    return "it has " + std::to_string(v.size()) + " numbers, " + std::to_string(kNumbers) + " are needed";
  for (std::size_t i = 0; i < static_cast<std::size_t>(kNumbers); ++i) {
    if (parseNumber(v[i])) continue;
    if (v[i].empty()) return "number " + std::to_string(i + 1) + " is missing (two spaces in a row)";
    std::string shown = v[i].size() > 24 ? v[i].substr(0, 24) + "..." : v[i];
    return "number " + std::to_string(i + 1) + " (\"" + shown + "\") is not a number";
  }
  return placementFault(v);
}

std::string LevelRecord::placementFault(const std::vector<std::string>& v) {
  // Numbers that parse can still place nothing a player can win: an area far off the picture
  // (35 times 1e38 passed), or two areas on top of one another, which one tap cannot tell
  // apart. Each area must lie on the 1200x800 picture and be at least a unit across, and no
  // area's centre may lie inside another.
  struct Box {
    double left, right, bottom, top;
  };
  std::vector<Box> boxes;
  constexpr double kHalfWide = 600, kHalfHigh = 400, kSlack = 0.5;
  for (int k = 0; k < 5; ++k) {
    auto at = [&](int i) { return static_cast<double>(*parseNumber(v[static_cast<std::size_t>(kGroup * k + i)])); };
    double w = std::fabs(at(2) * at(4)), h = std::fabs(at(3) * at(5));
    Box b{at(0) - w / 2, at(0) + w / 2, at(1) - h / 2, at(1) + h / 2};
    std::string area = "area " + std::to_string(k + 1);
    if (!(w >= 1 && h >= 1)) return area + " is less than a unit across";
    if (!(b.left >= -kHalfWide - kSlack && b.right <= kHalfWide + kSlack && b.bottom >= -kHalfHigh - kSlack &&
          b.top <= kHalfHigh + kSlack))
      return area + " lies outside the 1200x800 picture";
    for (std::size_t j = 0; j < boxes.size(); ++j) {
      const Box& o = boxes[j];
      // On top of one another: the centre of one inside the other, where a tap meant for one
      // finds the other.
      auto holds = [](const Box& a, const Box& c) {
        double cx = (c.left + c.right) / 2, cy = (c.bottom + c.top) / 2;
        return cx > a.left && cx < a.right && cy > a.bottom && cy < a.top;
      };
      if (holds(o, b) || holds(b, o)) return area + " lies on top of area " + std::to_string(j + 1);
    }
    boxes.push_back(b);
  }
  return "";
}

std::vector<std::string> LevelRecord::check(const std::string& assetDir, int levels) {
  std::error_code ec;
  if (!std::filesystem::is_directory(assetDir, ec))
    return {"the asset folder " + assetDir + " is missing: no level can be played"};
  const std::string path = (std::filesystem::path(assetDir) / kFileName).string();
  File file = read(path);
  if (!file.problem.empty()) return {"level records " + path + " cannot be read (" + file.problem + "): no level can be played"};
  std::vector<std::string> faults;
  const int have = static_cast<int>(file.lines.size());
  if (have < levels)
    faults.push_back("level records " + path + ": " + (have == 0 ? std::string("no records") : std::to_string(have) + " records") +
                     " for " + std::to_string(levels) + " levels: level" + (have + 1 == levels ? " " : "s ") +
                     std::to_string(have + 1) + (have + 1 == levels ? "" : " to " + std::to_string(levels)) +
                     " cannot be played");
  for (int n = 1; n <= std::min(have, levels); ++n)
    if (std::string f = fault(file.lines[static_cast<std::size_t>(n - 1)]); !f.empty())
      faults.push_back(path + ":" + std::to_string(n) + ": level " + std::to_string(n) + " cannot be played: " + f);
  return faults;
}

}  // namespace fark::game
