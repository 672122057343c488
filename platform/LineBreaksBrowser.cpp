// Line breaks in the web build: the browser's own word segmenter (Intl.Segmenter, which carries
// the dictionaries for Chinese, Japanese and Thai) says where words begin, and the same rules as
// the desktop's ICU path (LineBreaksIcu.cpp) pick the breaks among them. Building ICU for the
// page would add tens of megabytes of data that every browser already has.
#include "platform/LineBreaks.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace fark {

namespace {

// The UTF-8 byte offsets where the segmenter starts a word, space or mark, comma-separated;
// "" when the browser has no Intl.Segmenter (or it refused the locale).
EM_JS(char*, fark_word_starts, (const char* text, const char* locale), {
  var s = UTF8ToString(text);
  var loc = UTF8ToString(locale);
  if (typeof Intl === "undefined" || !Intl.Segmenter) return stringToNewUTF8("");
  var out = [];
  try {
    // One segmenter a locale for the page's life: making one is most of the work of a call.
    var made = Module.farkWordSegmenters || (Module.farkWordSegmenters = {});
    var seg = made[loc] || (made[loc] = new Intl.Segmenter(loc || undefined, {granularity: "word"}));
    var it = seg.segment(s)[Symbol.iterator]();
    var bytes = 0;
    var at = 0;
    for (var r = it.next(); !r.done; r = it.next()) {
      var index = r.value.index;
      for (; at < index; at++) {
        var c = s.charCodeAt(at);
        if (c >= 0xD800 && c <= 0xDBFF) { bytes += 4; at++; }
        else bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
      }
      out.push(bytes);
    }
  } catch (e) {
    return stringToNewUTF8("");
  }
  return stringToNewUTF8(out.join(","));
});

struct CodePoint {
  std::size_t at;
  char32_t c;
};

std::vector<CodePoint> decode(const std::string& s) {
  std::vector<CodePoint> out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back({i, c});
    i += static_cast<std::size_t>(n);
  }
  return out;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
bool isHan(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005; }
bool isKana(char32_t c) { return c >= 0x3040 && c <= 0x30FF; }
bool isHiragana(char32_t c) { return c >= 0x3040 && c <= 0x309F; }
bool isThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
// Scripts written without spaces between words.
bool unspaced(char32_t c) { return isHan(c) || isKana(c) || isThai(c); }
// Marks that close a phrase: a line may end after one, never begin with one.
bool closes(char32_t c) {
  return (c >= 0x3001 && c <= 0x3002) || c == 0x300D || c == 0x300F || c == 0xFF01 || c == 0xFF09 ||
         c == 0xFF0C || c == 0xFF1A || c == 0xFF1B || c == 0xFF1F || c == 0x30FC;
}

// The segmenter's locale from the text itself: the label does not say its language, its script does.
const char* localeOf(const std::vector<CodePoint>& cps) {
  bool han = false;
  for (const CodePoint& p : cps) {
    if (isKana(p.c)) return "ja";
    if (isThai(p.c)) return "th";
    han = han || isHan(p.c);
  }
  return han ? "zh" : "";
}

}  // namespace

std::vector<std::size_t> lineBreakOffsets(const std::string& utf8) {
  std::vector<CodePoint> cps = decode(utf8);
  const char* locale = localeOf(cps);
  std::set<std::size_t> words;
  if (char* list = fark_word_starts(utf8.c_str(), locale)) {
    for (char* p = list; *p;) {
      char* end = nullptr;
      words.insert(static_cast<std::size_t>(std::strtoull(p, &end, 10)));
      p = *end ? end + 1 : end;
    }
    std::free(list);
  }
  // Without a segmenter, every character is a word of its own: spaced text still breaks only at
  // spaces, and unspaced text between any two characters.
  const bool segmented = !words.empty();
  const bool japanese = locale[0] == 'j';
  std::vector<std::size_t> wordStarts(words.begin(), words.end());
  auto wordLengths = [&](std::size_t p, std::size_t i) {
    // In characters, as the ICU path counts them (one per Han character).
    auto it = std::lower_bound(wordStarts.begin(), wordStarts.end(), p);
    std::size_t from = it == wordStarts.begin() ? 0 : *(it - 1);
    std::size_t to = it + 1 == wordStarts.end() ? utf8.size() : *(it + 1);
    std::size_t before = 0, after = 0;
    for (std::size_t k = 0; k < cps.size(); ++k) {
      if (cps[k].at >= from && k < i) ++before;
      if (k >= i && cps[k].at < to) ++after;
    }
    return std::pair{before, after};
  };
  std::vector<std::size_t> out;
  for (std::size_t i = 1; i < cps.size(); ++i) {
    std::size_t p = cps[i].at;
    char32_t prev = cps[i - 1].c, next = cps[i].c;
    if (isSpace(prev)) {
      if (!isSpace(next)) out.push_back(p);
      continue;
    }
    if (isSpace(next) || !unspaced(next) || closes(next)) continue;
    if (!unspaced(prev) && !closes(prev)) continue;
    if (segmented && !words.count(p)) continue;
    if (japanese) {
      // A kanji and the kanji or kana ending it are one word ("見回せます", "見つけよう"), and a
      // run of kana endings and particles is one with it: a phrase ends where the next kanji or
      // katakana word begins. The segmenter's words are finer than that ("見つけ|よう").
      if (isHan(prev) && (isHan(next) || isHiragana(next))) continue;
      if (isHiragana(prev) && isHiragana(next)) continue;
    } else if (segmented && isHan(prev) && isHan(next)) {
      // Chinese: a break beside a lone character waits for the next boundary, as on the desktop.
      auto [before, after] = wordLengths(p, i);
      if (before < 2 || after < 2) continue;
    }
    out.push_back(p);
  }
  return out;
}

}  // namespace fark

#endif  // __EMSCRIPTEN__
