// Fonts: best fit picks the largest size that fits, wrapping breaks where the drawing will,
// and texts in scripts the named font lacks fall back to one that has them.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Fonts.h"
#include "tests/sdl/SdlTestSupport.h"

namespace fark::sdltest {
namespace {

// `box` is width and height in the units that measure() returns. `name` becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct FitCase {
  const char* name;
  std::string text;
  Vec2 box;
  int minSize, maxSize;
  bool wrap;
};

// Each case gets a fresh Fonts, so its first bestFit call cannot be answered from what another
// case left behind.
class BestFit : public ::testing::TestWithParam<FitCase> {
 protected:
  Fonts fonts;
};

// The size is not compared with a fixed number, which would depend on the font's version. Instead
// measure() has to confirm that the answer fits and that one size more does not.
TEST_P(BestFit, IsTheLargestSizeThatFits) {
  const FitCase& c = GetParam();
  const std::string font = "DejaVuSans-Bold";
  // A wrap width of 0 tells measure() to break only at newlines, which matches bestFit with
  // wrapping off.
  int wrapWidth = c.wrap ? static_cast<int>(c.box.x) : 0;
  int best = fonts.bestFit(font, c.text, c.box, c.minSize, c.maxSize, c.wrap);
  ASSERT_GE(best, c.minSize);
  ASSERT_LE(best, c.maxSize);
  Vec2 at = fonts.measure(font, best, c.text, wrapWidth);
  // At the minimum the fit is not checked, because that size is also the answer when nothing fits,
  // as with the long label in a 20 by 8 box.
  if (best > c.minSize) {
    EXPECT_LE(at.x, c.box.x) << "size " << best;
    EXPECT_LE(at.y, c.box.y) << "size " << best;
  }
  // At the maximum a larger size may well fit too: "Hi" in a 1000 by 1000 box is held back only by
  // the limit of 60. Below it, the next size must overflow in at least one direction.
  if (best < c.maxSize) {
    Vec2 above = fonts.measure(font, best + 1, c.text, wrapWidth);
    EXPECT_TRUE(above.x > c.box.x || above.y > c.box.y) << "size " << best + 1 << " fits as well";
  }
  // The answer is remembered, and stays the same.
  EXPECT_EQ(fonts.bestFit(font, c.text, c.box, c.minSize, c.maxSize, c.wrap), best);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, BestFit,
    ::testing::Values(FitCase{"width_bound", "Level 12", {300, 200}, 10, 120, false},
                      FitCase{"height_bound", "OK", {400, 50}, 10, 120, false},
                      FitCase{"wrapped_sentence", "Find the five differences between the two pictures", {400, 300}, 10, 90, true},
                      FitCase{"capped_by_max", "Hi", {1000, 1000}, 10, 60, false},
                      FitCase{"nothing_fits_gives_min", "A very long label that cannot fit", {20, 8}, 10, 40, false},
                      FitCase{"cyrillic", "Найдите отличия", {360, 80}, 10, 100, false},
                      FitCase{"japanese_wrapped", "違いを五つ見つけてください", {240, 200}, 10, 80, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Joining the lines with single spaces must give back the exact text. This catches lost or
// repeated words as well as lines that keep the space they were broken at.
TEST(Wrapping, EveryLineFitsAndNoWordIsLost) {
  Fonts fonts;
  const std::string text = "Watch a short video to get two more hints for this level";
  for (int width : {120, 200, 333, 800}) {
    auto lines = fonts.wrapLines("DejaVuSans", 30, text, width);
    std::string joined;
    for (auto& l : lines) {
      EXPECT_LE(fonts.measure("DejaVuSans", 30, l).x, width) << "\"" << l << "\" at " << width;
      joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, text) << "at " << width;
    // At the widest setting two lines must do, so a wrapper that breaks too early fails even
    // though all its lines fit.
    if (width == 800) {
      EXPECT_EQ(lines.size(), 2u);
    }
  }
}

TEST(Wrapping, NewlinesBreakAndAWordTooLongIsSplit) {
  Fonts fonts;
  // With width 0 there is no limit, so the newline alone makes the break.
  auto lines = fonts.wrapLines("DejaVuSans", 20, "first\nsecond", 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));
  // The word has no space to break at and is wider than 80, so it must be cut inside. The pieces
  // are joined below with nothing between them, which also proves that no hyphen is added.
  auto split = fonts.wrapLines("DejaVuSans", 20, "Donaudampfschifffahrtsgesellschaft", 80);
  ASSERT_GT(split.size(), 1u);
  std::string joined;
  for (auto& l : split) {
    EXPECT_LE(fonts.measure("DejaVuSans", 20, l).x, 80);
    joined += l;
  }
  EXPECT_EQ(joined, "Donaudampfschifffahrtsgesellschaft");
  // Measuring a wrapped text gives the height of its lines.
  Vec2 one = fonts.measure("DejaVuSans", 20, "first");
  Vec2 two = fonts.measure("DejaVuSans", 20, "first\nsecond");
  // The factor 1.5 leaves room for line spacing that differs from the glyph height, yet still
  // fails if the second line is not counted.
  EXPECT_GT(two.y, one.y * 1.5f);
}

// `cjk` says whether the text must be drawn with the WenQuanYi font, known by "wqy" in its path.
struct ScriptCase {
  const char* name;
  std::string text;
  bool cjk;
};

class FontFallback : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(FontFallback, PicksAFontThatHasTheGlyphs) {
  Fonts fonts;
  const ScriptCase& c = GetParam();
  std::string path = fonts.pathFor("DejaVuSans-Bold", c.text);
  // Comparing two booleans checks both directions: CJK text must go to the wqy font and other text
  // must not. One font serves the whole string, so "Level 5 关卡" goes there entirely, Latin letters
  // included.
  EXPECT_EQ(path.find("wqy") != std::string::npos, c.cjk) << path;
  // The pointer belongs to `fonts`, so the test does not close it.
  TTF_Font* f = fonts.font("DejaVuSans-Bold", 24, c.text);
  ASSERT_TRUE(f);
  EXPECT_GT(fonts.measure("DejaVuSans-Bold", 24, c.text).x, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, FontFallback,
                         ::testing::Values(ScriptCase{"english", "Level complete", false},
                                           ScriptCase{"turkish", "Bölüm tamamlandı", false},
                                           ScriptCase{"russian", "Уровень пройден", false},
                                           ScriptCase{"greek", "Επίπεδο", false},
                                           ScriptCase{"arabic", "اكتمل المستوى", false},
                                           ScriptCase{"hebrew", "השלב הושלם", false},
                                           ScriptCase{"japanese", "レベルクリア", true},
                                           ScriptCase{"korean", "레벨 완료", true},
                                           ScriptCase{"chinese", "关卡完成", true},
                                           ScriptCase{"mixed", "Level 5 关卡", true},
                                           // No installed font has Thai: the named one stays.
                                           ScriptCase{"thai", "ระดับ", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontNames, AnUnknownNameFallsBackWithOneLogLine) {
  LogCapture log;
  Fonts fonts;
  EXPECT_GT(fonts.measure("NoSuchFont-Bold", 20, "Hello").x, 0);
  // A second size of the same unknown name must not log again: the report is made per name, not
  // per size.
  EXPECT_GT(fonts.measure("NoSuchFont-Bold", 30, "Hello").x, 0);
  EXPECT_EQ(log.linesContaining("NoSuchFont-Bold"), 1);
}

TEST(FontSizes, EachSizeIsItsOwnFont) {
  Fonts fonts;
  // Both pointers stay in use across later calls, so asking for size 40 must neither close nor
  // resize the font handed out for size 20. Asking for 20 again must return the same object.
  TTF_Font* a = fonts.font("DejaVuSans", 20);
  TTF_Font* b = fonts.font("DejaVuSans", 40);
  EXPECT_NE(a, b);
  EXPECT_EQ(fonts.font("DejaVuSans", 20), a);
  // Switching sizes on one font would have rescaled the first one.
  EXPECT_LT(fonts.measure("DejaVuSans", 20, "Hello").x * 1.5f, fonts.measure("DejaVuSans", 40, "Hello").x);
  EXPECT_EQ(TTF_FontHeight(a), TTF_FontHeight(fonts.font("DejaVuSans", 20)));
}

// An installed game carries its fonts beside its assets; those win over the system's, and a
// name the folder lacks still comes from the system.
class BundledFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side out of each other's folder. The
    // remove_all that follows clears what an earlier process with the same id may have left.
    dir = fs::temp_directory_path() / ("fark-fonts-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Only the bold face and the CJK font are copied. The regular DejaVuSans is left out so that
    // the tests can see that name come from the system. copy_file throws when a source is missing,
    // which fails the test.
    for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"})
      fs::copy_file(f, dir / fs::path(f).filename());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(BundledFonts, AreFoundBeforeTheSystemsAndForTheFallback) {
  // Three lookups cover the search order: a name found in the folder, a CJK fallback also taken
  // from the folder, and a name the folder lacks.
  Fonts fonts(FontSearch::withBundledFolder(dir.string()));
  EXPECT_EQ(fonts.pathFor("DejaVuSans-Bold", "Level complete"), (dir / "DejaVuSans-Bold.ttf").string());
  EXPECT_EQ(fonts.pathFor("DejaVuSans-Bold", "关卡完成"), (dir / "wqy-microhei.ttc").string());
  EXPECT_EQ(fonts.pathFor("DejaVuSans", "Level complete"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  EXPECT_GT(fonts.measure("DejaVuSans-Bold", 24, "关卡完成").x, 0);
}

TEST_F(BundledFonts, AMissingFolderLeavesTheSystemsFonts) {
  // `absent` is never created, although its parent holds the copied fonts. The results must be
  // system paths, so the search must neither fail on the missing folder nor look in the one above
  // it.
  Fonts fonts(FontSearch::withBundledFolder((dir / "absent").string()));
  EXPECT_EQ(fonts.pathFor("DejaVuSans-Bold", "Level complete"), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_EQ(fonts.pathFor("DejaVuSans-Bold", "关卡完成"), "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
}

}  // namespace
}  // namespace fark::sdltest

namespace fark::sdltest {
namespace {

// On a machine without the usual font packages, whatever font is installed must serve; with
// none at all the log must say so once, plainly, instead of naming a fallback that is missing too.
TEST(FontSearch, AnyInstalledFontServesWhenTheNamedOneIsNotThere) {
  TempDir fontsDir;
  // The copy is renamed so that neither the requested name nor a known fallback name can match it.
  // Only a search that accepts whatever font file it finds will return it.
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", fontsDir.file("Plain.ttf"));
  LogCapture log;
  Fonts fonts(FontSearch{{}, fontsDir.path().string()});
  EXPECT_EQ(fonts.pathFor("DejaVuSans-Bold", "Level 12"), fontsDir.file("Plain.ttf"));
  EXPECT_GT(fonts.measure("DejaVuSans-Bold", 40, "Level 12").x, 0);
  EXPECT_FALSE(fonts.noneFound());
  EXPECT_EQ(log.linesContaining("no font found"), 0) << log.text();
}

TEST(FontSearch, NoFontAtAllIsSaidOnceAndPlainly) {
  TempDir empty;
  // The capture starts before Fonts is made, so messages from its constructor would be counted
  // too.
  LogCapture log;
  Fonts fonts(FontSearch{{empty.path().string()}, empty.path().string()});
  EXPECT_EQ(fonts.pathFor("DejaVuSans-Bold", "Level 12"), "");
  // Without a font, measuring must give zero width instead of failing. This is also a second
  // lookup under another name, and the counts below still allow just one line.
  EXPECT_EQ(fonts.measure("DejaVuSans", 40, "Play").x, 0);
  EXPECT_TRUE(fonts.noneFound());
  EXPECT_EQ(log.linesContaining("no font found"), 1) << log.text();
  EXPECT_EQ(log.linesContaining("fonts-dejavu-core"), 1) << log.text();
  EXPECT_EQ(log.linesContaining("using"), 0) << "no fallback that is not there: " << log.text();
}

}  // namespace
}  // namespace fark::sdltest
