// Every language the game offers, one at a time: every text translated, the scenes showing it
// with every label fitting, one text size across the tutorial card's pages; Arabic mirrored;
// no line broken inside a Chinese or Japanese word on the tutorial pages.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/words/Translations.h"
#include "platform/LocalForms.h"
#include "platform/Platform.h"
#include "platform/ui/Button.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenChecks.h"

namespace fark {
namespace {

using game::Translations;
using test::GameHarness;

class EveryLanguage : public testing::TestWithParam<std::string> {};

// Scripts other than the Latin one: a text equal to the English one there was never translated.
bool writesInItsOwnScript(const std::string& language) {
  for (const char* l : {"Russian", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional", "Arabic"})
    if (language == l) return true;
  return false;
}

TEST_P(EveryLanguage, EveryTextIsTranslated) {
  const std::string& language = GetParam();
  for (std::string_view key : Translations::keys()) {
    std::string text = Translations::text(key, language);
    EXPECT_FALSE(text.empty()) << key;
    if (writesInItsOwnScript(language))
      EXPECT_NE(text, Translations::text(key, "English")) << key << " reads as English";
  }
  EXPECT_EQ(Translations::refusal(language), "");
}

TEST_P(EveryLanguage, TheScenesShowItAndEveryLabelFits) {
  REQUIRE_REAL_ASSETS();
  const std::string& language = GetParam();
  for (auto [w, h] : {std::pair{1080, 1920}, {1920, 1080}, {768, 1024}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    {
      GameHarness g(w, h, test::realAssets(), "", language);
      g.openLevel(1, 3);
      EXPECT_EQ(g.obj("TutorialPage1").require<Text>().text(), Translations::text("tutorial.page1", language));
      test::expectLabelsFit(*g.te, language + " level");
      // One size for the card's text, page after page.
      int size = g.obj("TutorialPage1").require<Text>().resolvedFontSize();
      for (int k = 2; k <= 4; ++k) {
        GameObject& page = g.obj("TutorialPages").child(k - 1);
        page.require<Text>().setText(Translations::text("tutorial.page" + std::to_string(k), language));
        EXPECT_EQ(page.require<Text>().resolvedFontSize(), size) << "page " << k;
      }
    }
    GameHarness g(w, h, test::realAssets(), "", language);
    g.te->prefs().setInt("activeLevel", 2);
    g.te->loadScene(1);
    g.te.stepSeconds(3.5);
    EXPECT_EQ(g.obj("PlayButton").findChild("Caption")->require<Text>().text(), Translations::text("menu.play", language));
    test::expectLabelsFit(*g.te, language + " menu");
  }
}

INSTANTIATE_TEST_SUITE_P(Offered, EveryLanguage, testing::ValuesIn(Translations::languages()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(Languages, OnlyTranslatedLanguagesAreOfferedAndTheRestAreRefusedByName) {
  for (const std::string& name : languageNames()) {
    const auto& offered = Translations::languages();
    bool isOffered = std::find(offered.begin(), offered.end(), name) != offered.end();
    std::string why = Translations::refusal(name);
    EXPECT_EQ(why.empty(), isOffered) << name;
    if (!isOffered) EXPECT_NE(why.find(name), std::string::npos) << why;
  }
  EXPECT_NE(Translations::refusal("Klingon"), "");
}

// The notices name a level or a day in the sentence of each language, the day in its own form.
TEST(Languages, NoticesFillInTheLevelAndTheDayInEachLanguagesForm) {
  for (const std::string& language : Translations::languages()) {
    std::string level = Translations::format("notice.levelDamaged", language, {{"n", "17"}});
    EXPECT_NE(level.find("17"), std::string::npos) << language << ": " << level;
    EXPECT_EQ(level.find('{'), std::string::npos) << language << ": " << level;
    std::string day = Translations::format("notice.dailyUnplayable", language, {{"date", formatDate(2027, 1, 2, language)}});
    EXPECT_EQ(day.find('{'), std::string::npos) << language << ": " << day;
    EXPECT_EQ(day.find("2027-01-02"), std::string::npos) << language << ": the day in ISO form: " << day;
  }
  struct Case {
    const char* language;
    const char* date;
  } dates[] = {{"English", "January 2, 2027"}, {"Turkish", "2 Ocak 2027"},  {"German", "2. Januar 2027"},
               {"Japanese", "2027年1月2日"},    {"Korean", "2027년 1월 2일"}, {"Arabic", "٢ يناير ٢٠٢٧"}};
  for (auto c : dates) EXPECT_EQ(formatDate(2027, 1, 2, c.language), c.date) << c.language;
}

// The calendar's title and column heads in each language's own form, Monday first. (Russian
// keeps the year and its "г." together with a narrow no-break space.)
TEST(Languages, MonthNamesAndWeekdaysInTheLanguagesOwnForm) {
  struct Case {
    const char* language;
    const char* january;
    const char* october;
    const char* monday;
    const char* sunday;
  } cases[] = {{"English", "January 2027", "October 2026", "M", "S"},
               {"German", "Januar 2027", "Oktober 2026", "M", "S"},
               {"Japanese", "2027年1月", "2026年10月", "月", "日"},
               {"Russian", "январь 2027\u202fг.", "октябрь 2026\u202fг.", "П", "В"}};
  for (auto c : cases) {
    EXPECT_EQ(formatMonthYear(2027, 1, c.language), c.january) << c.language;
    EXPECT_EQ(formatMonthYear(2026, 10, c.language), c.october) << c.language;
    std::vector<std::string> days = weekdayInitials(c.language);
    ASSERT_EQ(days.size(), 7u) << c.language;
    EXPECT_EQ(days.front(), c.monday) << c.language;
    EXPECT_EQ(days.back(), c.sunday) << c.language;
  }
}

// The digits each language writes, as its locale's own numbering system gives them: Arabic's
// Arabic-Indic ones, 0 to 9 for every other language the game offers. Hard-coded here, so a
// locale that changed its mind would show.
std::string digitsOf(const std::string& language) {
  return language == "Arabic" ? "٠١٢٣٤٥٦٧٨٩" : "0123456789";
}

// `ascii` written with the language's digits, the test's own way.
std::string inDigitsOf(const std::string& language, const std::string& ascii) {
  std::string digits = digitsOf(language);
  std::size_t width = digits.size() / 10;
  std::string out;
  for (char c : ascii)
    out += c >= '0' && c <= '9' ? digits.substr(static_cast<std::size_t>(c - '0') * width, width) : std::string(1, c);
  return out;
}

TEST(Languages, NumbersAreWrittenInEachLanguagesOwnDigits) {
  for (const std::string& language : Translations::languages()) {
    SCOPED_TRACE(language);
    std::string joined;
    for (const std::string& d : languageDigits(language)) joined += d;
    EXPECT_EQ(joined, digitsOf(language));
    EXPECT_EQ(localDigits("03:00", language), inDigitsOf(language, "03:00"));
    EXPECT_EQ(localDigits("2/5 \u00b7 -30 s", language), inDigitsOf(language, "2/5 \u00b7 -30 s"));
    EXPECT_EQ(localNumber(2027, language), inDigitsOf(language, "2027")) << "no grouping";
    EXPECT_EQ(localNumber(0, language), inDigitsOf(language, "0"));
    EXPECT_EQ(asciiDigits(localDigits("0123456789 and 12:05", language)), "0123456789 and 12:05");
    // The tables' own numbers too ("+30 s" on the video button, "100 levels").
    EXPECT_EQ(Translations::text("level.time", language).find_first_of("0123456789") == std::string::npos,
              language == "Arabic");
  }
}

// What a level, its win panel and the menus show, in every language: the clock, the counter, the
// level's number, the wrong taps and time of the summary, and the level buttons. The trace keeps
// ASCII digits whatever the screen shows.
TEST(Languages, TheScreensShowNumbersInTheLanguagesDigitsAndTheTraceInAscii) {
  REQUIRE_REAL_ASSETS();
  for (const std::string& language : Translations::languages()) {
    SCOPED_TRACE(language);
    GameHarness g(1080, 1920, test::realAssets(), "", language);
    g.openLevel(2, 3);
    EXPECT_EQ(g.obj("Timer").require<Text>().text().substr(0, inDigitsOf(language, "02:5").size()),
              inDigitsOf(language, "02:5"));
    EXPECT_EQ(g.obj("SpotText").require<Text>().text(), inDigitsOf(language, "0/5"));
    EXPECT_EQ(g.obj("LevelNumber").require<Text>().text(), inDigitsOf(language, "2"));
    g.tapDiff(test::Side::Upper, 1);
    g.tapDiff(test::Side::Upper, 2);
    g.te.stepSeconds(1.5);
    EXPECT_EQ(g.obj("SpotText").require<Text>().text(), inDigitsOf(language, "2/5"));
    EXPECT_FALSE(test::eventsWith(g.trace, "text", "text", "2/5").empty()) << "the trace in ASCII digits";
    g.findAll(3, 5);
    g.te.stepSeconds(3);
    const std::string summary = g.obj("WinSummary").require<Text>().text();
    EXPECT_NE(summary.find(" " + inDigitsOf(language, "0") + "  "), std::string::npos) << summary << ": no wrong tap";
    EXPECT_NE(summary.find(inDigitsOf(language, "00:")), std::string::npos) << summary;
    if (language == "Arabic") {
      EXPECT_EQ(summary.find_first_of("0123456789"), std::string::npos) << summary;
    }
  }
}

// Arabic reads from the right: the level's bars and the tutorial's card stand mirrored from
// where they stand in English, and left-aligned labels align right.
TEST(Languages, ArabicMirrorsTheBarsTheCardAndTheMenus) {
  REQUIRE_REAL_ASSETS();
  for (auto [w, h] : {std::pair{1080, 1920}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const float W = static_cast<float>(w);
    GameHarness en(w, h, test::realAssets(), "", "English");
    GameHarness ar(w, h, test::realAssets(), "", "Arabic");
    for (GameHarness* g : {&en, &ar}) g->openLevel(1, 3);
    auto centreX = [](GameHarness& g, const char* name) {
      Rect r = uiScreenRect(g.obj(name));
      return r.x + r.w / 2;
    };
    for (const char* name : {"TimerPanel", "InfoPanel", "HintButton", "TimeButton", "Slot1", "Slot5",
                             "TutorialNextButton", "TutorialPage1"})
      EXPECT_NEAR(centreX(ar, name), W - centreX(en, name), 1) << name;
    // The pause button is as wide as its word, which differs by language: it keeps the
    // mirrored margin, and its icon goes to the side the reading starts from.
    Rect enPause = uiScreenRect(en.obj("PauseButton")), arPause = uiScreenRect(ar.obj("PauseButton"));
    EXPECT_NEAR(arPause.x + arPause.w, W - enPause.x, 1) << "the pause button's outer edge";
    GameObject& arButton = ar.obj("PauseButton");
    EXPECT_GT(uiScreenRect(*arButton.findChild("Icon")).x, uiScreenRect(*arButton.findChild("Caption")).x)
        << "the pause icon right of its word";
    EXPECT_GT(centreX(ar, "PauseButton"), W / 2) << "the pause button at the right";
    EXPECT_LT(centreX(ar, "TutorialNextButton"), centreX(ar, "TutorialPage1")) << "the card's button at its left";
    if (w > h) {
      Rect upper = ar.camera(test::Side::Upper).pixelRect(), lower = ar.camera(test::Side::Lower).pixelRect();
      EXPECT_GT(upper.x, lower.x) << "side by side, the first picture is on the right";
    }
  }
  GameHarness ar(1080, 1920, test::realAssets(), "", "Arabic");
  ar.te->prefs().setInt("activeLevel", 2);
  ar.te->loadScene(1);
  ar.te.stepSeconds(3.5);
  GameObject& row = *ar.obj("SettingsPanel").findChild("MuteRow");
  EXPECT_EQ(row.findChild("Label")->require<Text>().align, Align::Right);
  EXPECT_GT(row.findChild("Icon")->localPosition().x, 0) << "the row's icon at its right";
  EXPECT_LT(ar.obj("NextPageButton").localPosition().x, ar.obj("PrevPageButton").localPosition().x)
      << "the next page is to the left";
}

// The tutorial's pages, wrapped at widths from a narrow phone's card to a wide one (eight to
// twenty characters a line): no line ends inside one of these words.
TEST(Languages, TutorialLinesNeverBreakInsideAChineseOrJapaneseWord) {
  struct Case {
    const char* language;
    std::vector<std::string> words;
  } cases[] = {
      {"Japanese", {"見回せます", "ドラッグ", "ズーム", "見つけよう", "タップ", "ヒント", "動画", "時間内に", "違い"}},
      {"ChineseSimplified", {"放大", "拖动", "查看", "四周", "点击", "标记", "位置", "时间", "结束", "视频", "提示"}},
      {"ChineseTraditional", {"放大", "拖動", "查看", "四周", "點擊", "標記", "位置", "時間", "結束", "影片", "提示"}},
  };
  Fonts fonts;
  int broken = 0, checked = 0;
  for (const Case& c : cases)
    for (int page = 1; page <= 4; ++page) {
      std::string text = Translations::text("tutorial.page" + std::to_string(page), c.language);
      for (int width : {320, 380, 420, 500, 560, 640, 760}) {
        std::vector<std::string> lines = fonts.wrapLines("DejaVuSans-Bold", 40, text, width);
        if (lines.size() < 2) continue;
        ++checked;
        // Where each line ends, in bytes of the page's text.
        std::size_t at = 0;
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
          at = text.find(lines[k], at) + lines[k].size();
          for (const std::string& word : c.words)
            for (std::size_t w = text.find(word); w != std::string::npos; w = text.find(word, w + 1))
              if (at > w && at < w + word.size()) {
                ++broken;
                ADD_FAILURE() << c.language << " page " << page << " at " << width << " px breaks \"" << word
                              << "\": \"" << lines[k] << "\" / \"" << lines[k + 1] << "\"";
              }
        }
      }
    }
  EXPECT_GT(checked, 20) << "the widths wrap the pages";
  EXPECT_EQ(broken, 0);
}

}  // namespace
}  // namespace fark
