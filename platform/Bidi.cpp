#include "platform/Bidi.h"

#include <algorithm>
#include <iterator>

namespace fark::text {

namespace {

struct ClassRange {
  char32_t first, last;
  BidiClass cls;
};

using enum BidiClass;
constexpr ClassRange kClasses[] = {
#include "platform/BidiClasses.inc"
};

bool isNeutral(BidiClass c) { return c == B || c == S || c == WS || c == ON; }

// Numbers count as right to left when neutrals take the direction of what stands beside them.
BidiClass strongSide(BidiClass c) { return c == L ? L : R; }

struct Decoded {
  std::u32string text;
  std::vector<std::size_t> starts;  // byte offset of each code point, and the end
};

Decoded decode(const std::string& s) {
  Decoded d;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = 1;
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    d.text.push_back(c);
    d.starts.push_back(i);
    i += n;
  }
  d.starts.push_back(s.size());
  return d;
}

int firstStrongLevel(const std::u32string& line) {
  for (char32_t c : line) {
    BidiClass t = bidiClass(c);
    if (t == L) return 0;
    if (t == R || t == AL) return 1;
  }
  return 0;
}

}  // namespace

BidiClass bidiClass(char32_t c) {
  auto it = std::upper_bound(std::begin(kClasses), std::end(kClasses), c,
                             [](char32_t v, const ClassRange& r) { return v < r.first; });
  if (it == std::begin(kClasses)) return L;
  --it;
  return c <= it->last ? it->cls : L;
}

int paragraphLevel(const std::string& utf8) { return firstStrongLevel(decode(utf8).text); }

std::vector<int> bidiLevels(const std::u32string& line, int paragraph) {
  const int para = paragraph < 0 ? firstStrongLevel(line) : paragraph % 2;
  const BidiClass sos = para % 2 ? R : L, eos = sos;
  // Rule X9: boundary neutrals take no part; they get their neighbour's level at the end.
  std::vector<std::size_t> at;
  std::vector<BidiClass> t;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (BidiClass c = bidiClass(line[i]); c != BN) {
      at.push_back(i);
      t.push_back(c);
    }
  const std::size_t n = t.size();
  // W1: a mark takes the class of what it marks.
  for (std::size_t k = 0; k < n; ++k)
    if (t[k] == NSM) t[k] = k == 0 ? sos : t[k - 1];
  // W2: European digits after Arabic letters are Arabic numbers; W3: Arabic letters are R.
  BidiClass strong = sos;
  for (std::size_t k = 0; k < n; ++k) {
    if (t[k] == L || t[k] == R || t[k] == AL) strong = t[k];
    else if (t[k] == EN && strong == AL) t[k] = AN;
  }
  for (auto& c : t)
    if (c == AL) c = R;
  // W4: one separator between two numbers of a kind joins them.
  for (std::size_t k = 1; k + 1 < n; ++k) {
    if ((t[k] == ES || t[k] == CS) && t[k - 1] == EN && t[k + 1] == EN) t[k] = EN;
    else if (t[k] == CS && t[k - 1] == AN && t[k + 1] == AN) t[k] = AN;
  }
  // W5: terminators ("%", "$") beside European digits are part of the number.
  for (std::size_t k = 0; k < n;) {
    if (t[k] != ET) {
      ++k;
      continue;
    }
    std::size_t end = k;
    while (end < n && t[end] == ET) ++end;
    if ((k > 0 && t[k - 1] == EN) || (end < n && t[end] == EN)) std::fill(t.begin() + k, t.begin() + end, EN);
    k = end;
  }
  // W6: the separators and terminators left over are neutral.
  for (auto& c : t)
    if (c == ES || c == ET || c == CS) c = ON;
  // W7: European digits in left-to-right surroundings are left to right.
  strong = sos;
  for (auto& c : t) {
    if (c == L || c == R) strong = c;
    else if (c == EN && strong == L) c = L;
  }
  // N1, N2: neutrals between two of one direction take it; the rest take the paragraph's.
  for (std::size_t k = 0; k < n;) {
    if (!isNeutral(t[k])) {
      ++k;
      continue;
    }
    std::size_t end = k;
    while (end < n && isNeutral(t[end])) ++end;
    BidiClass before = k == 0 ? sos : strongSide(t[k - 1]);
    BidiClass after = end == n ? eos : strongSide(t[end]);
    std::fill(t.begin() + k, t.begin() + end, before == after ? before : sos);
    k = end;
  }
  // I1, I2.
  std::vector<int> levels(line.size(), para);
  for (std::size_t k = 0; k < n; ++k) {
    int& level = levels[at[k]];
    if (para % 2 == 0) level = t[k] == R ? para + 1 : t[k] == AN || t[k] == EN ? para + 2 : para;
    else level = t[k] == L || t[k] == EN || t[k] == AN ? para + 1 : para;
  }
  for (std::size_t i = 0, k = 0; i < line.size(); ++i) {
    if (k < n && at[k] == i) {
      ++k;
      continue;
    }
    levels[i] = i == 0 ? para : levels[i - 1];
  }
  // L1: separators, and the white space before them and at the line's end, are at the
  // paragraph's level.
  bool trailing = true;
  for (std::size_t i = line.size(); i-- > 0;) {
    BidiClass c = bidiClass(line[i]);
    if (c == S || c == B) {
      levels[i] = para;
      trailing = true;
    } else if (trailing && (c == WS || c == BN)) {
      levels[i] = para;
    } else {
      trailing = false;
    }
  }
  return levels;
}

std::vector<std::size_t> visualOrder(const std::u32string& line, int paragraph) {
  std::vector<int> levels = bidiLevels(line, paragraph);
  std::vector<std::size_t> order(line.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (levels.empty()) return order;
  const int highest = *std::max_element(levels.begin(), levels.end());
  const int lowestOdd = *std::min_element(levels.begin(), levels.end()) | 1;
  // L2: from the highest level down to the lowest odd one, reverse every stretch at or above it.
  for (int level = highest; level >= lowestOdd; --level)
    for (std::size_t k = 0; k < order.size();) {
      if (levels[order[k]] < level) {
        ++k;
        continue;
      }
      std::size_t end = k;
      while (end < order.size() && levels[order[end]] >= level) ++end;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(k), order.begin() + static_cast<std::ptrdiff_t>(end));
      k = end;
    }
  return order;
}

std::vector<DirectionRun> visualRuns(const std::string& line, int paragraph) {
  // Most labels are ASCII in a left-to-right paragraph: nothing to look up.
  if (paragraph <= 0 && std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return {{line, false}};
  Decoded d = decode(line);
  bool anyRightToLeft = std::any_of(d.text.begin(), d.text.end(), [](char32_t c) {
    BidiClass t = bidiClass(c);
    return t == R || t == AL || t == AN;
  });
  if (!anyRightToLeft && paragraph <= 0) return {{line, false}};
  std::vector<int> levels = bidiLevels(d.text, paragraph);
  std::vector<std::size_t> order = visualOrder(d.text, paragraph);
  std::vector<DirectionRun> runs;
  // A run is a stretch of one level that stands together in both orders.
  for (std::size_t k = 0; k < order.size();) {
    const int level = levels[order[k]];
    const bool rtl = level % 2;
    std::size_t end = k + 1;
    while (end < order.size() && levels[order[end]] == level && order[end] == (rtl ? order[end - 1] - 1 : order[end - 1] + 1))
      ++end;
    std::size_t first = std::min(order[k], order[end - 1]), last = std::max(order[k], order[end - 1]);
    runs.push_back({line.substr(d.starts[first], d.starts[last + 1] - d.starts[first]), rtl});
    k = end;
  }
  return runs;
}

}  // namespace fark::text
