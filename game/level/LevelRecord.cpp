#include "game/level/LevelRecord.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "platform/Log.h"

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

  float value = 0;
  auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

float LevelRecord::number(const std::string& text) {
  if (auto v = parseNumber(text)) return *v;
  throw std::invalid_argument("\"" + text + "\" is not a number");
}

std::vector<std::string> LevelRecord::readFile(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("level records: cannot read " + path);
    return lines;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A text editor's byte-order mark belongs to the file, not to level 1's first number.
    if (lines.empty() && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace fark::game
