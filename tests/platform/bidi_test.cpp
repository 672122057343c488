// The visual order of mixed-direction lines: the game's own reordering (shared with the web
// build, which has no ICU) held to ICU's, class by class and line by line; the runs the labels
// draw for the lines the game writes; and the game's fonts drawing them.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <random>
#include <string>
#include <vector>

#include "platform/Bidi.h"
#include "platform/Fonts.h"

namespace fark::text {
namespace {

BidiClass icuClass(UChar32 c) {
  switch (u_charDirection(c)) {
    case U_LEFT_TO_RIGHT: return BidiClass::L;
    case U_RIGHT_TO_LEFT: return BidiClass::R;
    case U_RIGHT_TO_LEFT_ARABIC: return BidiClass::AL;
    case U_EUROPEAN_NUMBER: return BidiClass::EN;
    case U_EUROPEAN_NUMBER_SEPARATOR: return BidiClass::ES;
    case U_EUROPEAN_NUMBER_TERMINATOR: return BidiClass::ET;
    case U_ARABIC_NUMBER: return BidiClass::AN;
    case U_COMMON_NUMBER_SEPARATOR: return BidiClass::CS;
    case U_DIR_NON_SPACING_MARK: return BidiClass::NSM;
    case U_BOUNDARY_NEUTRAL:
    case U_LEFT_TO_RIGHT_EMBEDDING:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_LEFT_TO_RIGHT_OVERRIDE:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_POP_DIRECTIONAL_FORMAT: return BidiClass::BN;
    case U_BLOCK_SEPARATOR: return BidiClass::B;
    case U_SEGMENT_SEPARATOR: return BidiClass::S;
    case U_WHITE_SPACE_NEUTRAL: return BidiClass::WS;
    default: return BidiClass::ON;
  }
}

TEST(Bidi, EveryCodePointHasIcusClass) {
  int wrong = 0;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c)
    if (bidiClass(static_cast<char32_t>(c)) != icuClass(c) && ++wrong <= 10)
      ADD_FAILURE() << "U+" << std::hex << c << ": " << static_cast<int>(bidiClass(static_cast<char32_t>(c)))
                    << " where ICU says " << static_cast<int>(icuClass(c));
  EXPECT_EQ(wrong, 0);
}

// ICU's visual map of a line, its paragraph's level given (0, 1) or from its first strong
// character (-1).
std::vector<std::size_t> icuVisualOrder(const std::u32string& line, int paragraph) {
  std::u16string utf16;
  std::vector<std::size_t> codePointOf;  // UTF-16 index → code point index
  for (std::size_t i = 0; i < line.size(); ++i) {
    char32_t c = line[i];
    if (c >= 0x10000) {
      utf16.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      utf16.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
      codePointOf.insert(codePointOf.end(), {i, i});
    } else {
      utf16.push_back(static_cast<char16_t>(c));
      codePointOf.push_back(i);
    }
  }
  UErrorCode e = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_open();
  ubidi_setPara(bidi, reinterpret_cast<const UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()),
                paragraph < 0 ? UBIDI_DEFAULT_LTR : static_cast<UBiDiLevel>(paragraph), nullptr, &e);
  std::vector<int32_t> map(utf16.size());
  if (!utf16.empty()) ubidi_getVisualMap(bidi, map.data(), &e);
  ubidi_close(bidi);
  EXPECT_TRUE(U_SUCCESS(e)) << u_errorName(e);
  std::vector<std::size_t> out;
  for (int32_t logical : map)
    if (out.empty() || out.back() != codePointOf[static_cast<std::size_t>(logical)])
      out.push_back(codePointOf[static_cast<std::size_t>(logical)]);
  return out;
}

std::string utf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Lines made of what the game's texts are made of: Arabic and Hebrew letters and marks, both
// kinds of digits, Latin and Japanese, the clock's and counter's separators, signs, stars and
// the dot between a summary's parts. Brackets and explicit marks are left out (see Bidi.h).
TEST(Bidi, RandomGameLikeLinesOrderAsIcuOrdersThem) {
  const std::u32string alphabet =
      U"\u0627\u0644\u0645\u0633\u062a\u0648\u0649\u064e\u0651\u05e9\u05dc"  // Arabic, marks, Hebrew
      U"\u0660\u0661\u0663\u0669\u06f4"                                     // Arabic-Indic digits
      U"0159aZk\u65e5\u30b9"                                                // Latin digits, letters, Japanese
      U" :/.,+-%#\u00b7\u2605\u2606\u00a0\u202f\u2212!?\u061f\u060c\t";     // separators, signs, stars
  std::mt19937 random(20270102);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), length(1, 18);
  int wrong = 0;
  for (int n = 0; n < 20000; ++n) {
    std::u32string line;
    for (std::size_t k = length(random); k > 0; --k) line.push_back(alphabet[pick(random)]);
    for (int paragraph : {-1, 0, 1}) {
      std::vector<std::size_t> ours = visualOrder(line, paragraph), icus = icuVisualOrder(line, paragraph);
      if (ours != icus && ++wrong <= 5)
        ADD_FAILURE() << "\"" << utf8(line) << "\" (paragraph " << paragraph << ") is drawn in another order than ICU's";
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(Bidi, TheGamesMixedLinesDrawInTheseRuns) {
  struct Case {
    const char* line;
    std::vector<DirectionRun> runs;  // from the left
    int paragraph = -1;              // the level of the paragraph it was wrapped from
  } cases[] = {
      // The calendar's title: the year reads from its first digit.
      {"يناير ٢٠٢٧", {{"٢٠٢٧", false}, {"يناير ", true}}},
      // The clock and the counter alone: left to right, as one run.
      {"٠٣:٠٠", {{"٠٣:٠٠", false}}},
      {"٢/٥", {{"٢/٥", false}}},
      // The win summary: parts from the right, each number in its own order.
      {"الوقت ٠١:٢٣  ·  أخطاء ٢",
       {{"٢", false}, {"  ·  أخطاء ", true}, {"٠١:٢٣", false}, {"الوقت ", true}}},
      // The streak after the stars.
      {"★★☆  ·  سلسلة ١٢ يومًا", {{" يومًا", true}, {"١٢", false}, {"★★☆  ·  سلسلة ", true}}},
      // A sign before a number: "+1" reads as "1+" from the left, as Arabic writes it.
      {"+١ دقيقة", {{" دقيقة", true}, {"١", false}, {"+", true}}},
      // Latin inside Arabic, and Western digits after Arabic letters.
      {"مرحبا Fark 2 يا", {{" يا", true}, {"Fark 2", false}, {"مرحبا ", true}}},
      {"المستوى 12", {{"12", false}, {"المستوى ", true}}},
      {"50% خصم", {{" خصم", true}, {"50%", false}}},
      // An Arabic word inside a left-to-right line.
      {"Level مرحلة 5", {{"Level ", false}, {"5", false}, {"مرحلة ", true}}},
      // Nothing written from the right: the line as it is, whatever it holds.
      {"2 January 2027", {{"2 January 2027", false}}},
      {"2027年1月2日", {{"2027年1月2日", false}}},
      {"", {{"", false}}},
      // A wrapped Arabic sentence's line that starts with a Latin name still reads from the right.
      {"Fark؟", {{"Fark", false}, {"؟", true}}},
      {"Fark؟", {{"؟", true}, {"Fark", false}}, 1},
      {"Fark 2", {{"Fark 2", false}}, 1},
  };
  for (const Case& c : cases) {
    std::vector<DirectionRun> runs = visualRuns(c.line, c.paragraph);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.line;
    for (std::size_t k = 0; k < runs.size(); ++k) {
      EXPECT_EQ(runs[k].text, c.runs[k].text) << c.line << ", run " << k;
      EXPECT_EQ(runs[k].rightToLeft, c.runs[k].rightToLeft) << c.line << ", run " << k;
    }
  }
}

}  // namespace
}  // namespace fark::text

namespace fark::text {
namespace {

// The Arabic labels draw with the game's own fonts (the ones an install carries): they have the
// Arabic-Indic digits, so a number needs no fallback font, and a line mixing them with Arabic
// words is shaped in two directions by the same face.
TEST(Bidi, TheGamesFontsHaveTheArabicDigitsAndShapeEachRunInItsDirection) {
  Fonts fonts;
  const std::string line = "يناير ٢٠٢٧";
  for (const char* name : {"DejaVuSans-Bold", "DejaVuSans"}) {
    SCOPED_TRACE(name);
    std::string path = fonts.pathFor(name, line);
    if (path.find(std::string(name) + ".ttf") == std::string::npos) GTEST_SKIP() << "no " << name << " here: " << path;
    TTF_Font* f = fonts.font(name, 40, line);
    ASSERT_NE(f, nullptr);
    for (char32_t digit = 0x0660; digit <= 0x0669; ++digit)
      EXPECT_TRUE(TTF_GlyphIsProvided32(f, digit)) << "U+" << std::hex << static_cast<int>(digit);
    std::vector<Fonts::Run> runs = fonts.lineRuns(name, 40, line, line);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "٢٠٢٧");
    EXPECT_FALSE(runs[0].rightToLeft);
    EXPECT_TRUE(runs[1].rightToLeft);
    EXPECT_NE(runs[0].font, runs[1].font) << "one font shapes both directions";
    int whole = static_cast<int>(fonts.measure(name, 40, line).x), parts = 0;
    for (const Fonts::Run& r : runs) parts += static_cast<int>(fonts.measure(name, 40, r.text).x);
    EXPECT_NEAR(whole, parts, 2) << "the measure adds the runs up";
    // A line wrapped from an Arabic question keeps the question's direction.
    std::vector<Fonts::Run> wrapped = fonts.lineRuns(name, 40, "هل تستمتع بـ Fark؟", "Fark؟");
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0].text, "؟");
    EXPECT_EQ(wrapped[1].text, "Fark");
  }
}

}  // namespace
}  // namespace fark::text
