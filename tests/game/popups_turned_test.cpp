// Every popup and panel the game has, opened on a phone's screen and then turned to landscape
// and back while it shows: it stays whole, inside the screen's margins, where it belongs on the
// new screen, with its texts fitting their boxes; and the first level's tutorial card does not
// stay on screen beside the win panel.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "game/daily/DailyPuzzle.h"
#include "game/menu/MenuAnimations.h"
#include "game/menu/QuitConfirm.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/ReviewDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Notice.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenChecks.h"

namespace fark {
namespace {

using test::GameHarness;
using test::Side;

// One frame takes in the new size, and the half second lets whatever moves because of it come to
// rest before anything is measured.
void resize(GameHarness& g, int w, int h) {
  g.te->resizeScreen(w, h);
  g.te.step();
  g.te.stepSeconds(0.5);
}

void openMenu(GameHarness& g) {
  g.te->prefs().setInt("activeLevel", 2);
  g.te->loadScene(1);
  g.te.stepSeconds(3.5);
}

// The tutorial preference is set before the level opens, so that the tutorial does not get into
// the popup cases. TutorialOver below leaves it unset and finds the card showing.
void openLevel(GameHarness& g) {
  g.te->prefs().setInt("tutorial", 1);
  g.openLevel(2, 3);
}

// The 2.5 s cover the last second on the clock and the lose menu's way down.
void loseLevel(GameHarness& g) {
  openLevel(g);
  g.clock().secondsLeft = 1;
  g.te.stepSeconds(2.5);
}

// Across checks only the horizontal middle, Both checks the vertical one too, and None leaves the
// place to the margin and overlap checks.
enum class Centre { None, Across, Both };

struct Popup {
  const char* what;
  // Must end with the popup showing and at rest, because the first measurement follows directly.
  std::function<void(GameHarness&)> open;
  // Its parts that must each lie whole inside the margins and clear of one another; the
  // first one is the panel that is centred as `centre` says.
  std::vector<const char*> parts;
  Centre centre;
};

// One row is one test. The row's text also gives the test's name through popupName, so two rows
// must still differ once everything but letters and digits is dropped.
const Popup kPopups[] = {
    {"pause", [](GameHarness& g) { openLevel(g); g.tapObject("PauseButton"); g.te.stepSeconds(1); },
     {"PausePopup"}, Centre::Both},
    {"the leave question",
     [](GameHarness& g) {
       openLevel(g);
       g.tapObject("PauseButton");
       // The popup has to arrive first, as its leave button is tapped where it stands.
       g.te.stepSeconds(1);
       g.tapObject("PauseLeaveButton");
       g.te.step();
     },
     {"BackMenu"}, Centre::Both},
    {"win",
     [](GameHarness& g) {
       openLevel(g);
       g.findAll();
       g.te.stepSeconds(3.5);
     },
     {"Winmenu"}, Centre::Both},
    {"lose", loseLevel, {"GameOverMenu"}, Centre::Both},
    {"Show me",
     [](GameHarness& g) {
       loseLevel(g);
       g.tapObject("ShowMissedButton");
       g.te.stepSeconds(1.5);
     },
     {"RevealBackNote"}, Centre::Across},
    {"the rating dialog",
     [](GameHarness& g) {
       openLevel(g);
       ReviewDialog::open(*g.te, {});
       g.te.step();
     },
     {"ReviewCard"}, Centre::Both},
    {"the video screen",
     [](GameHarness& g) {
       openLevel(g);
       // A failed assertion leaves only this lambda. The test body notices it through
       // HasFatalFailure and stops before measuring parts that are not there.
       ASSERT_TRUE(AdOverlay::open(*g.te, 60, {}));
       g.te.step();
     },
     {"AdVideo", "AdTitle", "AdNote", "AdCountdown", "AdSkipButton"}, Centre::Across},
    {"a notice",
     [](GameHarness& g) {
       openLevel(g);
       Notice::show(*g.te,
                    "Progress cannot be saved in this run: the data folder cannot be read, so nothing you win now "
                    "will be kept when the game closes.",
                    60);
       g.te.step();
     },
     {"NoticePanel"}, Centre::Across},
    {"settings",
     [](GameHarness& g) {
       openMenu(g);
       g.obj("SettingsButton").require<Button>().click();
       g.te.stepSeconds(1);
     },
     {"SettingsPanel"}, Centre::Both},
    {"the calendar",
     [](GameHarness& g) {
       openMenu(g);
       g.obj("CalendarButton").require<Button>().click();
       g.te.step();
     },
     {"CalendarPanel"}, Centre::Both},
    {"the quit question",
     [](GameHarness& g) {
       openMenu(g);
       // Asks the question directly, without going through the input that brings it up in play.
       g.obj("QuitQuestionAnswer").require<game::QuitConfirm>().ask();
       g.te.stepSeconds(1);
     },
     {"QuitConfirm"}, Centre::Both},
    {"level select",
     [](GameHarness& g) {
       openMenu(g);
       auto& anim = game::MenuAnimations::instance.get();
       g.obj("PlayButton").require<Button>().click();
       // Waits for the swipe to level select to end, for at most 600 frames, so a swipe that never
       // ends cannot hang the test.
       for (int k = 0; k < 600 && anim.isSwiping; ++k) g.te.step();
       g.te.stepSeconds(3.6);
     },
     {"LevelPanel", "PrevPageButton", "NextPageButton", "LevelSelectHeader", "LevelSelectBackButton", "StarTotalRow"},
     Centre::None},
};

// GoogleTest finds this by its name and argument type. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const Popup& p, std::ostream* os) { *os << p.what; }

class PopupTurned : public testing::TestWithParam<Popup> {};

// Checks one popup against the screen as it is now, so it is called again after every turn. The
// margins are worked out anew from the current width and height, and come off both sides.
void expectWhole(GameHarness& g, const Popup& p, const std::string& when) {
  SCOPED_TRACE(std::string(p.what) + ", " + when);
  const float W = static_cast<float>(g.te->screenWidth()), H = static_cast<float>(g.te->screenHeight());
  Vec2 m = game::screenMargin(W, H);
  const Rect safe{m.x, m.y, W - 2 * m.x, H - 2 * m.y};
  std::vector<Rect> seen;
  for (const char* name : p.parts) {
    GameObject& o = g.obj(name);
    ASSERT_TRUE(o.activeInHierarchy()) << name << " is not showing";
    Rect r = uiScreenRect(o);
    EXPECT_TRUE(test::inside(r, safe)) << name << " " << test::describe(r) << " leaves the margins "
                                       << test::describe(safe);
    // Each part is compared with those before it, so every pair is checked once: the five parts of
    // the video screen make ten pairs.
    for (const Rect& other : seen) EXPECT_FALSE(test::overlaps(r, other)) << name << " overlaps another part";
    seen.push_back(r);
    test::expectPanelLaidOut(o, W, H, name);
    test::expectLabelsUnderFit(*g.te, o, name);
  }
  // Needs at least one name in the parts, and the panel to be centred as the first of them.
  const Rect& first = seen.front();
  if (p.centre != Centre::None) {
    // One pixel of tolerance leaves room for rounding when the panel is placed.
    EXPECT_NEAR(first.x + first.w / 2, W / 2, 1) << p.parts.front() << " centred across";
  }
  if (p.centre == Centre::Both) {
    EXPECT_NEAR(first.y + first.h / 2, H / 2, 1) << p.parts.front() << " centred";
  }
}

// The popup is opened once and stays open through all four turns, so each layout starts from what
// the last one left. An error that adds up from turn to turn shows as well as one in a single
// size.
TEST_P(PopupTurned, ItFollowsTheScreenToLandscapeAndBack) {
  REQUIRE_REAL_ASSETS();
  const Popup& p = GetParam();
  GameHarness g(1080, 1920);
  p.open(g);
  if (HasFatalFailure()) return;
  expectWhole(g, p, "opened on 1080x1920");
  for (auto [w, h] : {std::pair{1920, 1080}, {1080, 1920}, {1280, 720}, {768, 1024}}) {
    resize(g, w, h);
    expectWhole(g, p, "turned to " + std::to_string(w) + "x" + std::to_string(h));
  }
}

// Test names may not hold spaces, so "the leave question" becomes "theleavequestion". The cast is
// needed because isalnum is undefined for negative char values.
std::string popupName(const testing::TestParamInfo<Popup>& info) {
  std::string n;
  for (const char* c = info.param.what; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
  return n;
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, PopupTurned, testing::ValuesIn(kPopups), popupName);

// The first level won or lost: the end panel is the player's, on a phone and side by side
// alike, and no tutorial card stands beside it or shows through around it.
TEST(TutorialOver, ThePageCardIsPutAwayWhileTheEndPanelShows) {
  REQUIRE_REAL_ASSETS();
  struct Ending {
    const char* how;
    const char* panel;
    std::function<void(GameHarness&)> end;
  };
  const Ending endings[] = {{"won", "Winmenu",
                             [](GameHarness& g) {
                               // Finds the differences one at a time, with a pause after each, so
                               // the tutorial runs along with the play as it would for a player.
                               for (int k = 1; k <= 5; ++k) {
                                 g.tapDiff(Side::Upper, k);
                                 g.te.stepSeconds(1.1);
                               }
                               g.te.stepSeconds(2.5);
                             }},
                            {"lost", "GameOverMenu", [](GameHarness& g) {
                               g.clock().secondsLeft = 1;
                               g.te.stepSeconds(2.5);
                             }}};
  for (const Ending& ending : endings)
    for (auto [w, h] : {std::pair{1920, 1080}, {1080, 1920}}) {
      SCOPED_TRACE(std::string(ending.how) + " on " + std::to_string(w) + "x" + std::to_string(h));
      GameHarness g(w, h);
      g.openLevel(1, 3);
      // If the card had never been up, its absence after the ending would prove nothing.
      ASSERT_TRUE(g.obj("TutorialPages").activeInHierarchy()) << "the card shows while the tutorial runs";
      ending.end(g);
      ASSERT_TRUE(game::MenuAnimations::instance->isDown(g.obj(ending.panel)));
      EXPECT_FALSE(g.obj("TutorialPages").activeInHierarchy()) << "the card stays up beside the end panel";
      // Turned while the panel shows, it does not come back.
      g.te->resizeScreen(h, w);
      g.te.stepSeconds(0.5);
      EXPECT_FALSE(g.obj("TutorialPages").activeInHierarchy());
    }
}

// The calendar turned while it is open stays open on the month shown, and a day tapped where
// it now stands plays that day's puzzle.
TEST(CalendarTurned, ADayTappedAfterTheTurnPlaysThatDay) {
  REQUIRE_REAL_ASSETS();
  // A fixed day makes the calendar open on January 2027 whenever the test runs, with the 8th
  // already past.
  game::DailyPuzzle::setToday(game::CalendarDate::parse("2027-01-20"));
  GameHarness g(1080, 1920);
  g.te->loadScene(3);
  openMenu(g);
  g.obj("CalendarButton").require<Button>().click();
  g.te.step();
  // Ends in landscape, so the day is looked up and tapped in a layout other than the one the
  // calendar was opened in.
  for (auto [w, h] : {std::pair{1920, 1080}, {1080, 1920}, {1920, 1080}}) {
    resize(g, w, h);
    ASSERT_TRUE(g.obj("CalendarPanel").activeInHierarchy()) << w << "x" << h;
    EXPECT_TRUE(g.obj("CalendarDarkness").activeInHierarchy());
    // The dark sheet must take the whole new screen. Left at its old size it would leave part of
    // the menu uncovered.
    EXPECT_EQ(uiScreenRect(g.obj("CalendarDarkness")), (Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}));
  }
  // The cell that shows the 8th, wherever the week starts.
  std::string cell;
  // Six weeks of seven days make 42 cells. Those not in use for the month are inactive and passed
  // over, and the search ends at the first cell that shows an 8.
  for (int i = 1; i <= 42 && cell.empty(); ++i) {
    GameObject& c = g.obj("CalendarDay" + std::to_string(i));
    if (c.activeInHierarchy() && c.findChild("Number")->require<Text>().text() == "8") cell = c.name();
  }
  ASSERT_FALSE(cell.empty()) << "no cell shows the 8th of January";
  const game::CalendarDate day{2027, 1, 8};
  GameObject& button = g.obj(cell);
  // The hit test must return the button itself, so neither the panel nor the dark sheet may lie
  // over it after the turns.
  EXPECT_EQ(g.te->hitTest(button.position().xy()), &button) << "the day's cell takes the tap where it now stands";
  g.tapObject(cell);
  g.te.step();
  ASSERT_TRUE(game::DailyPuzzle::chosen().has_value()) << "the tap did not start a puzzle";
  EXPECT_EQ(*game::DailyPuzzle::chosen(), day);
  for (int i = 0; i < 600 && !g.te->sceneByIndex(2); ++i) g.te.step();
  ASSERT_NE(g.te->sceneByIndex(2), nullptr) << "the level scene opened";
  g.te.stepSeconds(2);
  EXPECT_EQ(g.text("LevelNumber"), "Jan 8") << "the day tapped is the day played";
  // The set day and the chosen puzzle are kept outside the harness and would outlast it, so both
  // are put back for the tests that run after this one.
  game::DailyPuzzle::setToday(std::nullopt);
  game::DailyPuzzle::clearChoice();
}

}  // namespace
}  // namespace fark
