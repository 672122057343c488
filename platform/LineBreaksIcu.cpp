// Line breaks through ICU, for the desktop build; the web build asks the browser (LineBreaksBrowser.cpp).
#include "platform/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>

namespace fark {

namespace {

// Chinese, Japanese and Korean ideographs and kana: text in which a break between any two
// characters is allowed by the line rules alone.
bool hasIdeographs(const std::string& s) {
  for (std::size_t i = 0; i + 2 < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c == 0xE3 || (c >= 0xE4 && c <= 0xE9)) return true;  // U+3000..U+9FFF
  }
  return false;
}

// The iterators are made once, on first use: the rules and dictionaries come from ICU's data,
// which a game that never wraps a label never reads.
struct Iterators {
  std::unique_ptr<icu::BreakIterator> line, phraseLine, words;
  Iterators() {
    UErrorCode e = U_ZERO_ERROR;
    line.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), e));
    if (U_FAILURE(e)) line.reset();
    e = U_ZERO_ERROR;
    // Japanese phrases: ICU keeps a phrase on one line when asked with "lw=phrase".
    phraseLine.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), e));
    if (U_FAILURE(e)) phraseLine.reset();
    e = U_ZERO_ERROR;
    words.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), e));
    if (U_FAILURE(e)) words.reset();
  }
};

std::mutex g_mu;

Iterators& iterators() {
  static Iterators it;
  return it;
}

// UTF-16 index → UTF-8 byte offset, for every index of the text.
std::vector<std::size_t> byteOffsets(const icu::UnicodeString& u) {
  std::vector<std::size_t> at(static_cast<std::size_t>(u.length()) + 1, 0);
  std::size_t bytes = 0;
  for (int32_t i = 0; i < u.length();) {
    UChar32 c = u.char32At(i);
    int32_t n = U16_LENGTH(c);
    for (int32_t k = 0; k < n; ++k) at[static_cast<std::size_t>(i + k)] = bytes;
    bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    i += n;
  }
  at[static_cast<std::size_t>(u.length())] = bytes;
  return at;
}

bool isHan(UChar32 c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005; }
bool isKana(UChar32 c) { return c >= 0x3040 && c <= 0x30FF; }
bool isHiragana(UChar32 c) { return c >= 0x3040 && c <= 0x309F; }

std::set<int32_t> boundaries(icu::BreakIterator& it, const icu::UnicodeString& u) {
  std::set<int32_t> out;
  it.setText(u);
  for (int32_t p = it.first(); p != icu::BreakIterator::DONE; p = it.next()) out.insert(p);
  return out;
}

std::vector<std::size_t> atSpaces(const std::string& s) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i + 1 < s.size(); ++i)
    if (s[i] == ' ' && s[i + 1] != ' ') out.push_back(i + 1);
  return out;
}

}  // namespace

std::vector<std::size_t> lineBreakOffsets(const std::string& utf8) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(utf8);
  std::lock_guard lock(g_mu);
  Iterators& its = iterators();
  if (!its.line) return atSpaces(utf8);
  bool ideographs = hasIdeographs(utf8);
  icu::BreakIterator& lineRules = ideographs && its.phraseLine ? *its.phraseLine : *its.line;
  std::set<int32_t> lines = boundaries(lineRules, u);
  // In Chinese the line rules allow a break between any two characters; a break is taken only
  // where a word ends as well.
  std::set<int32_t> words;
  if (ideographs && its.words) words = boundaries(*its.words, u);
  bool japanese = false;
  for (int32_t i = 0; i < u.length() && !japanese; ++i) japanese = isKana(u.charAt(i));
  std::vector<int32_t> wordStarts(words.begin(), words.end());
  // The length of the word that ends, and of the one that begins, at a boundary.
  auto wordLengths = [&](int32_t p) {
    auto it = std::lower_bound(wordStarts.begin(), wordStarts.end(), p);
    int32_t before = it == wordStarts.begin() ? p : p - *(it - 1);
    int32_t after = it + 1 == wordStarts.end() ? u.length() - p : *(it + 1) - p;
    return std::pair{before, after};
  };
  std::vector<std::size_t> bytes = byteOffsets(u);
  std::vector<std::size_t> out;
  for (int32_t p : lines) {
    if (p <= 0 || p >= u.length()) continue;
    UChar32 prev = u.char32At(p - 1), next = u.char32At(p);
    if (japanese) {
      // ICU's phrases still cut a kanji from what follows it ("見|回せます", "見|つけよう"):
      // a kanji and the kanji or kana ending it are one word.
      if (isHan(prev) && (isHan(next) || isHiragana(next))) continue;
    } else if (ideographs && its.words) {
      // Chinese: only where a word ends; the dictionary leaves some two-character words
      // ("点击", "拖动") as two single characters, so a break beside a lone character waits
      // for the next boundary.
      if (!words.count(p)) continue;
      auto [before, after] = wordLengths(p);
      if (isHan(prev) && isHan(next) && (before < 2 || after < 2)) continue;
    }
    out.push_back(bytes[static_cast<std::size_t>(p)]);
  }
  return out;
}

}  // namespace fark
