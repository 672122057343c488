// The level-select screen of the real menu scene: which page opens, paging to the ends, the
// buttons' stars, borders and locks, and which level a button starts.
#include <gtest/gtest.h>

#include "game/menu/LevelButtonBorder.h"
#include "game/menu/LevelButtonStars.h"
#include "platform/render/DrawList.h"
#include "tests/menu/MenuFixture.h"

namespace fark::game {
namespace {

using menutest::Menu;
using menutest::onLevelSelect;
using menutest::Stored;

// Names are read from switched-off buttons too, so on a partly filled page this still returns one
// entry per button. Use activeButtons to learn how many the page really offers.
std::vector<std::string> buttonNames(Menu& m) {
  std::vector<std::string> v;
  for (auto& b : m.levels().buttons) v.push_back(b->name());
  return v;
}

// Looks at each button's own flag, not at whether its parents are active, so the count does not
// depend on the level screen itself being shown.
int activeButtons(Menu& m) {
  int n = 0;
  for (auto& b : m.levels().buttons) n += b->activeSelf() ? 1 : 0;
  return n;
}

// Builds the expected names as plain decimal strings, for example levels(91, 9) gives "91" to
// "99".
std::vector<std::string> levels(int first, int count) {
  std::vector<std::string> v;
  for (int k = 0; k < count; ++k) v.push_back(std::to_string(first + k));
  return v;
}

// The expected page is (lastLevel - 1) / 9 + 1 in whole numbers: 9 gives 1, 10 gives 2, 99 gives
// 11 and 100 gives 12. A stored 0, which names no level, must open page 1 as well.
TEST(LevelMenu, OpensThePageThatLastLevelNames) {
  FARK_NEED_ASSETS();
  struct Case {
    int lastLevel;
    int page;  // counting from 1
  };
  // The stored number is the last level played, counting from 1: level 9 is on the first page
  // (it used to open the second, one page past the level and its ring).
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{8, 1}, Case{9, 1}, Case{10, 2}, Case{18, 2}, Case{19, 3}, Case{99, 11},
                 Case{100, 12}}) {
    Menu m(onLevelSelect({{"lastLevel", c.lastLevel}}));
    m.te.step(2);
    EXPECT_EQ(m.object("PageNumber").require<Text>().text(), std::to_string(c.page)) << c.lastLevel;
    // For page 12 this expects "100" to "108": all nine buttons are renamed, even those that stand
    // for no level. Whether the extra ones are hidden is checked in the next test.
    EXPECT_EQ(buttonNames(m), levels(9 * (c.page - 1) + 1, 9)) << c.lastLevel;
    // The label is a separate child from the button's name, so a page turn could update one and
    // leave the other stale; both are compared.
    EXPECT_EQ(m.levels().buttons[0]->child(1).require<Text>().text(), std::to_string(9 * (c.page - 1) + 1))
        << "the number the player reads";
    Image& page = m.object("FakePanel").require<Image>();
    ASSERT_TRUE(page.sprite) << c.lastLevel;
    EXPECT_EQ(page.sprite->path, "fakeLevels/sayfa" + std::to_string(c.page));
  }
}

TEST(LevelMenu, TheTwelfthPageHoldsLevelHundredAloneAndGoingBackShowsNineAgain) {
  FARK_NEED_ASSETS();
  Menu m(onLevelSelect());
  m.settle();
  // With nothing stored the menu opens on page 1, so eleven taps end on page 12. The settle before
  // them matters because a tap aims at where the button stands at that moment.
  for (int k = 0; k < 11; ++k) m.tap("NextPageButton");
  EXPECT_EQ(m.object("PageNumber").require<Text>().text(), "12");
  EXPECT_EQ(m.levels().buttons[0]->name(), "100");
  EXPECT_EQ(activeButtons(m), 1);
  // Turning a page stores its first level: 9 * (12 - 1) + 1 = 100. Going back one page below
  // stores 91 in the same way.
  EXPECT_EQ(m.te->prefs().getInt("lastLevel"), 100) << "the page's first level";

  m.tap("NextPageButton");  // past the end: nothing
  EXPECT_EQ(m.object("PageNumber").require<Text>().text(), "12");
  EXPECT_EQ(m.levels().buttons[0]->name(), "100");

  m.tap("PrevPageButton");
  EXPECT_EQ(m.object("PageNumber").require<Text>().text(), "11");
  EXPECT_EQ(buttonNames(m), levels(91, 9));
  // Eight of these buttons were switched off on page 12, so paging back has to switch them on
  // again as well as rename them.
  EXPECT_EQ(activeButtons(m), 9);
  EXPECT_EQ(m.te->prefs().getInt("lastLevel"), 91);
  m.te.step();
  for (auto& b : m.levels().buttons)
    EXPECT_FALSE(b->child(4).activeSelf()) << "lock of a button shown again, " << b->name();

  // Ten taps lead from page 11 to page 1; the eleventh goes past the start and must change
  // nothing.
  for (int k = 0; k < 11; ++k) m.tap("PrevPageButton");
  EXPECT_EQ(m.object("PageNumber").require<Text>().text(), "1");
  EXPECT_EQ(m.te->prefs().getInt("lastLevel"), 1);
}

// Counts the frames that drew a picture, as the screen would have shown it.
class PictureWatch : public Renderer {
 public:
  explicit PictureWatch(std::string path) : path_(std::move(path)) {}
  // Returns at the first match, so a draw list holding the picture several times still counts as
  // one frame.
  void draw(const DrawList& list) override {
    for (auto& c : list.cmds)
      if (c.kind == DrawCmd::Kind::Quad && c.image && c.image->path == path_) {
        ++framesShowing;
        return;
      }
  }
  bool savePng(const std::string&) override { return false; }
  int framesShowing = 0;

 private:
  std::string path_;
};

TEST(LevelMenu, NoPadlockIsEverDrawn) {
  FARK_NEED_ASSETS();
  struct Case {
    const char* how;
    Stored stored;
  };
  for (const Case& c : {Case{"opened straight", onLevelSelect()}, Case{"opened from the main screen", {{"activeLevel", 3}}}}) {
    Menu m(c.stored);
    // Watching the draw lists over many frames catches a lock that shows only briefly, which a
    // look at the final state of the objects would miss.
    PictureWatch watch("UI/icon_lock");
    m.te->setRenderer(&watch);
    m.settle();
    // The second case does not store "aciksahne", so the menu stands on the main screen and Play
    // has to be tapped first.
    if (!m.object("LevelSelect").activeInHierarchy()) {
      m.tap("PlayButton");
      m.settle();
    }
    ASSERT_TRUE(m.object("LevelSelect").activeInHierarchy()) << c.how;
    m.tap("NextPageButton");
    m.tap("PrevPageButton");
    m.te.step(3);
    // The watch is declared after the menu and is destroyed before it, so it is detached here
    // while both still exist.
    m.te->setRenderer(nullptr);
    EXPECT_EQ(watch.framesShowing, 0) << c.how << ": every level can be played";
  }
}

TEST(LevelMenu, StarsAndBordersFollowTheStoredStars) {
  FARK_NEED_ASSETS();
  // A level has two stored values: its number as key holds the stars as an integer, and the number
  // with "passed" holds the string "1".
  Menu m(onLevelSelect({{"2", 3}, {"2passed", "1"}, {"5", 1}, {"5passed", "1"}, {"11", 1}, {"11passed", "1"}}));
  m.te.step(2);
  // Positions count from 0 on the page shown, so position 1 is level 2 on the first page and level
  // 11 on the second.
  auto shownStars = [&](int position) {
    int n = 0;
    for (auto& s : m.levels().buttons.at(static_cast<std::size_t>(position))->require<LevelButtonStars>().stars)
      n += s->activeSelf() ? 1 : 0;
    return n;
  };
  auto border = [&](int position) -> GameObject& { return m.levels().buttons.at(static_cast<std::size_t>(position))->child(0); };
  const Color passed = m.levels().passedColor, locked = m.levels().lockedColor;
  // If the two colours were equal, the border checks below would pass without proving anything.
  ASSERT_NE(passed, locked);

  EXPECT_EQ(shownStars(1), 3);  // level 2
  EXPECT_EQ(shownStars(4), 1);  // level 5
  EXPECT_EQ(shownStars(6), 0);  // level 7, never won
  EXPECT_EQ(border(1).require<Image>().color, passed);
  EXPECT_EQ(border(1).name(), "passed_123");
  EXPECT_EQ(border(6).require<Image>().color, locked);
  EXPECT_EQ(border(6).name(), "locked_123");
  for (auto& b : m.levels().buttons) {
    EXPECT_FALSE(b->require<LevelButtonBorder>().lockIcon->activeSelf()) << "every level can be played, " << b->name();
    EXPECT_EQ(b->child(2).child(0).require<Image>().color, Color::white()) << b->name();
  }
  // The test never stores this key, so the value must have been written by the menu itself.
  EXPECT_EQ(m.te->prefs().getString("0passed"), "1");

  // The button that showed level 2 with three stars now shows level 11 with one.
  m.settle();
  m.tap("NextPageButton");
  EXPECT_EQ(m.levels().buttons[1]->name(), "11");
  EXPECT_EQ(shownStars(1), 1);
  EXPECT_EQ(border(1).require<Image>().color, passed);
  EXPECT_EQ(shownStars(4), 0);
  EXPECT_EQ(border(4).require<Image>().color, locked) << "level 14 is not won";
}

TEST(LevelMenu, AButtonMovedByPagingStartsOnlyTheLevelItNowShowsOncePerTap) {
  FARK_NEED_ASSETS();
  Menu m(onLevelSelect());
  m.settle();
  m.tap("NextPageButton");
  m.tap("NextPageButton");
  m.tap("PrevPageButton");
  // The log starts after the paging, so it holds only what the tap on level 10 writes.
  fark::test::TraceLog log;
  m.te.tapEngine(m.centre("10"));
  std::vector<int> written;
  for (auto& e : log.of("pref"))
    if (e["key"] == "activeLevel") written.push_back(e["value"]);
  // The first button has stood for levels 1, 10, 19 and 10 again. Comparing the whole list shows
  // that no action from an earlier page is still attached, and that level 10 is written once, not
  // twice.
  EXPECT_EQ(written, std::vector<int>{10});
  EXPECT_EQ(m.te->prefs().getInt("activeLevel"), 10);
  EXPECT_TRUE(m.object("LoadingScreen").activeSelf()) << "the switch to the level began";
  // Loading takes a varying number of frames, so this steps until the scene exists and gives up
  // after 600.
  for (int k = 0; k < 600 && !m.te->sceneByIndex(2); ++k) m.te.step();
  EXPECT_NE(m.te->sceneByIndex(2), nullptr) << "the level scene opened";
}

}  // namespace
}  // namespace fark::game

namespace fark::game {
namespace {

TEST(LevelMenu, AStoredPageBeyondTheLevelsOpensTheNearestPageWithOneLogLine) {
  FARK_NEED_ASSETS();
  for (auto [stored, page] : {std::pair{5000, "12"}, {-40, "1"}}) {
    // The log has to exist before the menu, because the fixture's constructor already loads the
    // scene and steps a frame.
    fark::test::TraceLog log;
    menutest::Menu m({{"aciksahne", 1}, {"activeLevel", 3}, {"lastLevel", stored}});
    m.te.step();
    EXPECT_EQ(m.object("PageNumber").require<Text>().text(), page) << stored;
    EXPECT_EQ(log.of("error").size(), 1u) << stored;
    EXPECT_EQ(m.te->prefs().getInt("lastLevel"), stored) << "nothing stored is changed by looking";
  }
}

TEST(LevelMenu, WithALevelCountThatIsAMultipleOfNineTheLastPageIsFullAndEndsThePaging) {
  FARK_NEED_ASSETS();
  // 18 is what restarting level 18 stores: it names a page after the last one.
  menutest::Menu m({{"activeLevel", 3}, {"lastLevel", 18}});
  // Set while the main screen is still up, so that the level screen opened by Play below works
  // with 18 levels, which is exactly two pages.
  m.object("LevelSelect").require<LevelSelect>().levelCount = 18;
  m.settle();
  fark::test::TraceLog log;
  m.tap("PlayButton");
  m.settle();
  EXPECT_EQ(m.object("PageNumber").require<Text>().text(), "2");
  EXPECT_TRUE(log.of("error").empty()) << "a number the game itself stores is no damage";
  m.tap("NextPageButton");  // no page after the one ending at level 18
  EXPECT_EQ(m.object("PageNumber").require<Text>().text(), "2");
  int shown = 0;
  for (auto& b : m.levels().buttons) shown += b->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 9);
  EXPECT_EQ(m.levels().buttons[8]->name(), "18");
}

}  // namespace
}  // namespace fark::game

namespace fark::game {
namespace {

// Arabic reads the grid from the right: level 1 at the top right, 2 left of it, 3 at the row's
// left end, the next row under them the same way, with the page's number and its buttons' numbers
// in Arabic digits; turning the page (its button at the left) keeps the order.
TEST(LevelMenu, ArabicReadsTheGridFromTheRight) {
  FARK_NEED_ASSETS();
  Menu en(onLevelSelect(), 1080, 1920, "English");
  Menu ar(onLevelSelect(), 1080, 1920, "Arabic");
  for (Menu* m : {&en, &ar}) m->settle();
  auto at = [](Menu& m, const std::string& level) { return m.centre(level); };
  for (const char* level : {"1", "2", "3", "4", "5", "6"}) {
    // Mirroring about the middle of a screen 1080 wide turns x into 1080 - x, so a button at 200
    // in English belongs at 880 in Arabic, give or take a pixel.
    EXPECT_NEAR(at(ar, level).x, 1080 - at(en, level).x, 1) << "level " << level << " mirrored";
    EXPECT_NEAR(at(ar, level).y, at(en, level).y, 1) << "level " << level << " in its row";
  }
  EXPECT_LT(at(en, "1").x, at(en, "2").x);
  EXPECT_LT(at(en, "2").x, at(en, "3").x);
  EXPECT_GT(at(ar, "1").x, at(ar, "2").x) << "level 2 left of level 1";
  EXPECT_GT(at(ar, "2").x, at(ar, "3").x) << "level 3 left of level 2";
  EXPECT_GT(at(ar, "1").x, 540) << "level 1 at the right";
  EXPECT_GT(at(ar, "4").x, at(ar, "5").x);

  // The object keeps its name in ASCII digits in both languages and only the label is translated,
  // which is why "3" finds the button in the Arabic menu too.
  auto number = [](Menu& m, const std::string& level) {
    return m.object(level).child(1).require<Text>().text();
  };
  EXPECT_EQ(number(en, "3"), "3");
  EXPECT_EQ(number(ar, "3"), "\u0663");
  EXPECT_EQ(ar.object("PageNumber").require<Text>().text(), "\u0661");

  EXPECT_LT(ar.centre("NextPageButton").x, ar.centre("PrevPageButton").x) << "the next page is to the left";
  ar.tap("NextPageButton");
  EXPECT_EQ(ar.object("PageNumber").require<Text>().text(), "\u0662");
  EXPECT_GT(at(ar, "10").x, at(ar, "11").x) << "the second page from the right too";
  // Level 10 takes the place level 1 had on the first page, so it is compared with the mirrored
  // position of the English level 1.
  EXPECT_NEAR(at(ar, "10").x, 1080 - at(en, "1").x, 1);
  EXPECT_EQ(number(ar, "12"), "\u0661\u0662");
  EXPECT_EQ(ar.te->prefs().getInt("lastLevel"), 10) << "stored in ASCII digits";
}

}  // namespace
}  // namespace fark::game
