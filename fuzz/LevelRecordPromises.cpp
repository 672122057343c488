// A level record is 35 numbers by hand or by tool, on machines with either decimal mark. Any
// text must split back into itself and give, per number, a finite value or a refusal; a number
// must read the same whichever way the lenient style lets it be written.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "fuzz/ReaderPromises.h"
#include "game/level/LevelRecord.h"

namespace fark::fuzz {

namespace {

using game::LevelRecord;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one mark and an optional exponent: the form whose decorations must not
// change its value.
bool isPlain(const std::string& t) {
  std::size_t i = 0, digits = 0;
  bool mark = false;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i])) {
      ++digits;
    } else if ((t[i] == '.' || t[i] == ',') && !mark) {
      mark = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i == t.size()) return true;
  if (t[i] != 'e' && t[i] != 'E') return false;
  ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t expStart = i;
  while (i < t.size() && isDigit(t[i])) ++i;
  return i > expStart && i == t.size();
}

bool same(std::optional<float> a, std::optional<float> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return *a == *b;
}

std::string numberPromises(const std::string& t) {
  const std::string where = "number \"" + t + "\": ";
  std::optional<float> v;
  try {
    v = LevelRecord::parseNumber(t);
  } catch (const std::exception& e) {
    return where + "parseNumber threw: " + e.what();
  }
  if (v && !std::isfinite(*v)) return where + "read as a value that is not finite";
  try {
    float n = LevelRecord::number(t);
    if (!v || n != *v) return where + "number() and parseNumber() disagree";
  } catch (const std::invalid_argument&) {
    if (v) return where + "number() refused what parseNumber() read";
  } catch (const std::exception& e) {
    return where + "number() threw something other than std::invalid_argument: " + e.what();
  }

  // The plain C form must read as the standard conversion reads it.
  if (isPlain(t) && t.find(',') == std::string::npos) {
    float ref = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), ref);
    if (ec == std::errc() && end == t.data() + t.size() && std::isfinite(ref) && !same(v, ref))
      return where + "reads differently from the standard conversion";
  }
  if (isPlain(t) && v) {
    std::string comma = t, dot = t;
    for (char& c : comma)
      if (c == '.') c = ',';
    for (char& c : dot)
      if (c == ',') c = '.';
    const float neg = -*v;
    const struct {
      std::string text;
      float expected;
    } variants[] = {
        {comma, *v},        {dot, *v},         {" " + t + "\t", *v}, {"+" + t, *v},    {"$" + t, *v},
        {t + "$", *v},      {"-" + t, neg},    {t + "-", neg},       {"(" + t + ")", neg},
        {"-$" + t, neg},    {"($" + t + ")", neg},
    };
    for (auto& var : variants)
      if (!same(LevelRecord::parseNumber(var.text), var.expected))
        return where + "\"" + var.text + "\" does not read as " + std::to_string(var.expected);
  }
  return "";
}

}  // namespace

std::string levelRecordPromises(const std::string& text) {
  std::vector<std::string> pieces;
  try {
    pieces = LevelRecord::split(text);
  } catch (const std::exception& e) {
    return std::string("split threw: ") + e.what();
  }
  std::string joined;
  for (std::size_t i = 0; i < pieces.size(); ++i) joined += (i ? " " : "") + pieces[i];
  if (joined != text) return "the pieces of split do not join back into the record";
  if (static_cast<long>(pieces.size()) != 1 + std::count(text.begin(), text.end(), ' '))
    return "split gave a number of pieces other than one more than the spaces";
  for (auto& p : pieces) {
    std::string broken = numberPromises(p);
    if (!broken.empty()) return broken;
  }
  return "";
}

}  // namespace fark::fuzz
