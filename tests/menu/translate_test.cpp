// Translated labels: the language chosen by the system language (last match wins, the first
// entry is the default), and the typewriter that types the text in over 1.5 seconds at the
// size best fit gave the whole text.
#include <gtest/gtest.h>

#include "game/words/TranslatedLabel.h"
#include "game/words/Translations.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace fark::game {
namespace {

// Builds a translated label in a small engine and steps it frame by frame, checking which text it
// picks, how the typewriter reveals it and at what font size; the last tests check the translation
// table itself. A LabelDef describes the label, and Label's constructor builds the engine from it
// and loads the scene, so a test starts with the first step(). Steps are counted as 1/60 s. A
// trace log records from the moment it is made, so where a test creates it decides what shown()
// returns.
struct LabelDef {
  // The tests fill these fields by position, so their order matters: language, languages, texts,
  // typewriter, holderScale.
  std::string language = "English";
  std::vector<std::string> languages = {"English", "Turkish"};
  std::vector<std::string> texts = {"Play", "Oyna"};
  bool typewriter = false;
  float holderScale = 1;
};

struct Label {
  explicit Label(const LabelDef& d) : te([&] {
    EngineConfig c = test::TestEngine::screen(1080, 1920);
    c.language = d.language;
    return c;
  }()) {
    // The definition is captured by value because the builder is stored with the scene, while d
    // refers to an argument that is often a temporary. The builder also writes through this, so a
    // Label has to stay where it was constructed.
    te->registerScene(1, SceneDef{"menu", [this, d](Scene& s) {
                                    auto& canvas = s.create("Canvas");
                                    canvas.add<Canvas>();
                                    auto& holder = s.create("Holder", &canvas);
                                    // The label sits in Box, Box in Panel and Panel in Holder,
                                    // which makes Holder its third ancestor.
                                    holder.setLocalScale({d.holderScale, d.holderScale, 1});
                                    auto& panel = s.create("Panel", &holder);
                                    auto& box = s.create("Box", &panel);
                                    auto& label = s.create("Label", &box);
                                    label.setSize({600, 120});
                                    text = &label.add<Text>();
                                    text->bestFit = true;
                                    text->minSize = 10;
                                    text->maxSize = 90;
                                    // A marker text: seeing it later means that the translation
                                    // left the label alone.
                                    text->setText("before");
                                    tr = &label.add<TranslatedLabel>();
                                    tr->label = Ref<Text>(text);
                                    tr->languages = d.languages;
                                    tr->texts = d.texts;
                                    tr->typewriter = d.typewriter;
                                  }, {}});
    te->loadScene(1);
  }
  GameObject& object() { return text->gameObject(); }
  // The label's texts as the trace saw them, from the moment the log was made.
  std::vector<std::string> shown(const test::TraceLog& log) const {
    std::vector<std::string> v;
    for (auto& e : log.of("text"))
      if (e["object"] == "Label") v.push_back(e["text"]);
    return v;
  }
  test::TestEngine te;
  // Both pointers are set to null before the constructor's body loads the scene, so these
  // initialisers cannot wipe what the builder stores. The objects belong to the scene.
  Text* text = nullptr;
  TranslatedLabel* tr = nullptr;
};

TEST(TranslatedLabel, ChoosesTheLastEntryMatchingTheSystemLanguageOrElseTheFirst) {
  struct Case {
    const char* what;
    std::string language;
    std::vector<std::string> languages;
    std::string expected;
    int index;
  };
  // Each text carries its own index, so text and languageIndex must agree. With Turkish at 0 and 2
  // the later match gives t2; the lower-case spelling matches nothing and falls back to 0.
  const Case cases[] = {
      {"listed once", "Turkish", {"English", "Turkish", "German"}, "t1", 1},
      {"listed twice", "Turkish", {"Turkish", "English", "Turkish"}, "t2", 2},
      {"not listed", "Korean", {"English", "Turkish", "German"}, "t0", 0},
      {"case differs", "turkish", {"English", "Turkish", "German"}, "t0", 0},
  };
  for (const Case& c : cases) {
    Label l(LabelDef{c.language, c.languages, {"t0", "t1", "t2"}});
    l.te.step();
    EXPECT_EQ(l.text->text(), c.expected) << c.what;
    EXPECT_EQ(l.tr->languageIndex, c.index) << c.what;
  }
}

TEST(TranslatedLabel, TooFewTextsLeaveTheLabelAsItWasAndLogOneLine) {
  // Turkish is entry 1, but the single text is entry 0, so there is nothing to show for the chosen
  // language.
  Label l(LabelDef{"Turkish", {"English", "Turkish"}, {"Play"}});
  test::TraceLog log;
  l.te.step();
  EXPECT_EQ(l.text->text(), "before");
  EXPECT_EQ(log.of("error").size(), 1u);
}

TEST(TranslatedLabel, APlainLabelKeepsItsTextWhenEnabledAgain) {
  Label l(LabelDef{});
  l.te.step();
  EXPECT_EQ(l.text->text(), "Play");
  // A text set by other code; translating again on enabling would replace it with Play.
  l.text->setText("changed");
  l.object().setActive(false);
  l.object().setActive(true);
  l.te.step(3);
  EXPECT_EQ(l.text->text(), "changed");
}

TEST(TranslatedLabel, TypesTheTextInOverOneAndAHalfSecondsAtTheWholeTextsBestFitSize) {
  Label l(LabelDef{"English", {"English"}, {"abc"}, true});
  test::TraceLog log;
  l.te.step();
  EXPECT_EQ(l.text->text(), "abc") << "the whole text is laid out first";
  // Read while the whole text is still up, since best fit could give a shorter text a larger size.
  const int fitted = l.text->resolvedFontSize();
  l.te.step(4);
  EXPECT_FALSE(l.text->bestFit);
  EXPECT_EQ(l.text->fontSize, fitted);
  // The whole text is set for measuring, then cleared, and the first letter follows within these
  // few frames.
  EXPECT_EQ(l.shown(log), (std::vector<std::string>{"abc", "", "a"}));

  std::vector<double> at;
  // 120 frames are two seconds, enough for the two letters still to come, 0.5 s apart.
  for (int k = 0; k < 120; ++k) {
    std::string before = l.text->text();
    l.te.step();
    if (l.text->text() != before) at.push_back(l.te.now());
  }
  EXPECT_EQ(l.shown(log), (std::vector<std::string>{"abc", "", "a", "ab", "abc"}));
  ASSERT_EQ(at.size(), 2u);
  // 1.5 s / 3 = 0.5 s per letter. A change shows on a whole frame, hence the tolerance of one
  // frame and a little for rounding.
  EXPECT_NEAR(at[1] - at[0], 0.5, 1.0 / 60 + 1e-9) << "1.5 s over three characters";
}

TEST(TranslatedLabel, ATypedLabelIsSizedByItsThirdAncestorsScale) {
  Label plain(LabelDef{"English", {"English"}, {"Spot the Difference"}, true, 1});
  Label doubled(LabelDef{"English", {"English"}, {"Spot the Difference"}, true, 2});
  plain.te.step(5);
  doubled.te.step(5);
  // Halving a size above 20 gives at least 10, the label's minSize, so the comparison below stays
  // within the allowed range.
  ASSERT_GT(plain.text->fontSize, 20);
  // Integer division rounds down: a plain size of 45 would call for 22 under the doubled holder.
  EXPECT_EQ(doubled.text->fontSize, plain.text->fontSize / 2);
}

TEST(TranslatedLabel, EnablingATypedLabelAgainTypesItFromTheStart) {
  Label l(LabelDef{"English", {"English"}, {"hello"}, true});
  l.te.stepSeconds(2.5);
  ASSERT_EQ(l.text->text(), "hello");
  // Made after the first typing has finished, so the list holds the second run alone. That run
  // starts from the empty text, without showing the whole text first.
  test::TraceLog log;
  l.object().setActive(false);
  l.object().setActive(true);
  l.te.stepSeconds(2.5);
  EXPECT_EQ(l.shown(log), (std::vector<std::string>{"", "h", "he", "hel", "hell", "hello"}));
}

TEST(TranslatedLabel, DisablingStopsTheTyping) {
  Label l(LabelDef{"English", {"English"}, {"hello"}, true});
  // Five letters in 1.5 s take 0.3 s each, so half a second lands in the middle of the typing.
  l.te.stepSeconds(0.5);
  l.object().setActive(false);
  std::string stopped = l.text->text();
  l.te.stepSeconds(2);
  EXPECT_EQ(l.text->text(), stopped);
  // Without this, a label that had already finished would pass the check above.
  EXPECT_NE(stopped, "hello");
}

TEST(TranslatedLabel, CountsSixteenBitUnitsSoACharacterBeyondTheBasicPlaneTakesTwoSteps) {
  Label l(LabelDef{"English", {"English"}, {"a\xF0\x9F\x98\x80"}, true});  // "a😀"
  l.te.step(4);
  std::vector<double> at;
  for (int k = 0; k < 120; ++k) {
    std::string before = l.text->text();
    l.te.step();
    if (l.text->text() != before) at.push_back(l.te.now());
  }
  EXPECT_EQ(l.text->text(), "a\xF0\x9F\x98\x80");
  ASSERT_EQ(at.size(), 1u) << "half a pair is not shown";
  // The text is 1 + 2 = 3 units, 0.5 s each, and the first shows within the four frames stepped
  // above. The pair is complete about 1.0 s later. Counting code points instead would give two
  // steps of 0.75 s and fail the 0.95 limit.
  EXPECT_GT(at[0] - 4.0 / 60, 0.95) << "the pair completes on the third of three 0.5 s steps";
}

TEST(TranslatedLabel, AnEmptyTextLeavesTheLabelEmptyWithBestFitOff) {
  Label l(LabelDef{"English", {"English"}, {""}, true});
  // There is no letter to type, yet the marker text must be gone and best fit switched off as for
  // other typed texts.
  l.te.step(4);
  EXPECT_EQ(l.text->text(), "");
  EXPECT_FALSE(l.text->bestFit);
}

TEST(Translations, EveryKeyHasANonEmptyTextForEveryLanguage) {
  const auto& languages = Translations::languages();
  for (const char* wanted : {"English", "Turkish", "German", "French", "Spanish", "Portuguese", "Italian", "Russian",
                             "Japanese", "Korean", "ChineseSimplified", "Arabic"})
    EXPECT_NE(std::find(languages.begin(), languages.end(), wanted), languages.end()) << wanted;
  EXPECT_EQ(languages.front(), "English") << "the default of every label";
  for (auto key : Translations::keys()) {
    auto texts = Translations::texts(key);
    // Texts and languages are matched by index, so a length mismatch has to end the test before
    // the loop indexes both.
    ASSERT_EQ(texts.size(), languages.size()) << key;
    for (std::size_t k = 0; k < texts.size(); ++k) EXPECT_FALSE(texts[k].empty()) << key << " " << languages[k];
  }
}

TEST(Translations, AnAttachedLabelShowsTheTextOfTheSystemLanguage) {
  // Thai expects the English text, the fallback to the first entry. The first element spells out
  // std::pair, and the others take its type.
  for (auto [language, expected] : {std::pair{"German", "Spielen"}, {"Japanese", "プレイ"}, {"Thai", "Play"}}) {
    EngineConfig c = test::TestEngine::screen(1080, 1920);
    c.language = language;
    test::TestEngine te(c);
    Text* text = nullptr;
    te->registerScene(1, SceneDef{"menu", [&](Scene& s) {
                                    auto& label = s.create("PlayLabel");
                                    label.setSize({300, 100});
                                    text = &label.add<Text>();
                                    Translations::attach(label, "menu.play");
                                  }, {}});
    te->loadScene(1);
    te.step();
    EXPECT_EQ(text->text(), expected) << language;
  }
}

}  // namespace
}  // namespace fark::game
