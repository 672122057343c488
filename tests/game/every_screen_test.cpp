// Every screen a phone or tablet has, from 4:3 to 9:21, and landscape ones: the level in each of its
// states, the main menu, level select and the settings, laid out and read back from the
// engine's objects.
#include <gtest/gtest.h>

#include "game/level/Hint.h"
#include "game/menu/MenuAnimations.h"
#include "game/words/Translations.h"
#include "platform/Fonts.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenChecks.h"
#include "tests/game/ScreenMatrix.h"

namespace fark {
namespace {

using test::GameHarness;
using test::Side;

using test::kMatrix;
using test::ScreenSize;

// Runs each test once per screen size. The expect helpers read the layout as it stands at the
// moment of the call, so a test must first step the engine until slides and popups have come to
// rest.
class EveryScreen : public testing::TestWithParam<ScreenSize> {
 protected:
  float W() const { return static_cast<float>(GetParam().w); }
  float H() const { return static_cast<float>(GetParam().h); }

  // Both pictures whole in their viewports, the viewports on the screen and between the bars.
  void expectPicturesWhole(GameHarness& g, const std::string& state) {
    SCOPED_TRACE(state);
    // Rects count y upwards from the screen's bottom: the top bar's lower edge is top.y, the
    // bottom bar's upper edge is bottom.y + bottom.h.
    Rect top = uiScreenRect(g.obj("TopBar")), bottom = uiScreenRect(g.obj("BottomBar"));
    Rect screen{0, 0, W(), H()};
    Rect seen[2];
    for (Side s : {Side::Upper, Side::Lower}) {
      Camera& cam = g.camera(s);
      Rect vp = cam.pixelRect();
      const char* which = s == Side::Upper ? "upper" : "lower";
      EXPECT_TRUE(test::inside(vp, screen)) << which << " viewport " << test::describe(vp);
      auto& picture = g.pictureParent(s).child(0).require<SpriteRenderer>();
      // A failed assertion here leaves only this helper, not the test; the picture's rect below is
      // measured from the sprite.
      ASSERT_TRUE(picture.sprite) << which << " picture not loaded";
      seen[static_cast<int>(s)] = test::seenRect(cam, picture);
      Rect r = seen[static_cast<int>(s)];
      EXPECT_TRUE(test::inside(r, vp)) << which << " picture " << test::describe(r) << " cut by its viewport "
                                       << test::describe(vp);
      // Together with the check above this pins the height from both sides: in a viewport 800 px
      // high the picture must be between 799 and 801 px.
      EXPECT_GE(r.h, vp.h - 1) << which << ": the picture fills its viewport's height";
      EXPECT_GE(r.w, vp.w * 0.97f) << which << ": and nearly all its width";
      // Measured against the whole screen, not the viewport: on a screen 1080 px wide each picture
      // needs at least 324 px.
      EXPECT_GE(r.w, W() * 0.3f) << which << ": a picture a player can play";
    }
    for (const Rect& r : seen) {
      EXPECT_LE(r.y + r.h, top.y + test::kPixel) << "a picture runs under the top bar";
      EXPECT_GE(r.y, bottom.y + bottom.h - test::kPixel) << "a picture runs under the bottom bar";
    }
    EXPECT_FALSE(test::overlaps(seen[0], seen[1])) << "the pictures overlap";
    if (W() > H()) {
      // Side by side, as large as the screen allows: the width is the limit, or the height
      // left between the bars.
      EXPECT_NEAR(seen[0].y, seen[1].y, 1) << "side by side";
      EXPECT_LE(seen[0].x + seen[0].w, seen[1].x + test::kPixel) << "the upper picture on the left";
      float byWidth = (seen[0].w + seen[1].w) / W(), byHeight = seen[0].h / (top.y - bottom.y - bottom.h);
      // One limit is enough. On a 1280 px wide window two pictures of 600 px take 0.94 of the
      // width, and the height between the bars may then be partly empty.
      EXPECT_TRUE(byWidth >= 0.9f || byHeight >= 0.9f)
          << "the pictures take " << byWidth << " of the width and " << byHeight << " of the height between the bars";
    } else {
      EXPECT_LE(seen[1].y + seen[1].h, seen[0].y + test::kPixel) << "the upper picture above the lower";
    }
    EXPECT_GE(bottom.y, -test::kPixel);
    EXPECT_LE(top.y + top.h, H() + test::kPixel);
  }

  // Each active difference area lies inside its picture's viewport on the screen and, when
  // nothing covers the pictures, a tap at its centre reaches it.
  void expectAreasOnScreen(GameHarness& g, bool tappable, const std::string& state) {
    SCOPED_TRACE(state);
    for (Side s : {Side::Upper, Side::Lower}) {
      Camera& cam = g.camera(s);
      // Child 0 of the picture's parent is the picture itself, so the areas are children 1 to 5.
      for (int k = 1; k <= 5; ++k) {
        GameObject& area = g.area(s, k);
        if (!area.activeInHierarchy()) continue;
        Vec3 c = area.position(), sc = area.lossyScale();
        // The area's size is in its own units; the accumulated scale turns it into world units,
        // and the camera then turns two opposite corners into pixels.
        Vec2 half{area.size().x * sc.x / 2, area.size().y * sc.y / 2};
        Vec3 lo = cam.worldToScreenPoint({c.x - half.x, c.y - half.y, c.z});
        Vec3 hi = cam.worldToScreenPoint({c.x + half.x, c.y + half.y, c.z});
        Rect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        EXPECT_TRUE(test::inside(r, cam.pixelRect())) << "area " << k << " " << test::describe(r);
        // The shorter side decides: an area of 60 x 18 px fails.
        EXPECT_GE(std::min(r.w, r.h), 20.f) << "area " << k << " is too small to tap";
        if (tappable) {
          // Compares addresses, so anything lying over the area and taking the tap in its place
          // fails the check.
          EXPECT_EQ(g.te->hitTest(g.areaPoint(s, k)), &area) << "area " << k << " cannot be tapped";
        }
      }
    }
  }

  // The bar elements after their entrance, and where they waited before it: wholly outside
  // the real screen.
  void expectBarsLaidOut(GameHarness& g) {
    // expectPanelLaidOut looks only at what lies inside the element, so the element's own rect is
    // checked against the margins as well.
    for (const char* name : {"PauseButton", "TimerPanel", "InfoPanel", "HintButton", "TimeButton"}) {
      GameObject& o = g.obj(name);
      test::expectPanelLaidOut(o, W(), H(), name);
      Rect r = uiScreenRect(o);
      Vec2 m = game::screenMargin(W(), H());
      EXPECT_TRUE(test::inside(r, {m.x, m.y, W() - 2 * m.x, H() - 2 * m.y})) << name << " " << test::describe(r);
    }
    // The bars' elements side by side, the star row included.
    std::vector<const GameObject*> items;
    // The order matters: the loops further down take the first three as the top bar's elements and
    // the rest as the bottom bar's.
    for (const char* name : {"PauseButton", "TimerPanel", "InfoPanel", "HintButton", "TimeButton", "Slot1", "Slot2",
                             "Slot3", "Slot4", "Slot5"})
      items.push_back(&g.obj(name));
    for (std::size_t i = 0; i < items.size(); ++i)
      for (std::size_t j = i + 1; j < items.size(); ++j)
        EXPECT_FALSE(test::overlaps(uiScreenRect(*items[i]), uiScreenRect(*items[j])))
            << items[i]->name() << " overlaps " << items[j]->name();
    Rect top = uiScreenRect(g.obj("TopBar")), bottom = uiScreenRect(g.obj("BottomBar"));
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(test::inside(uiScreenRect(*items[static_cast<std::size_t>(k)]), top));
    for (std::size_t k = 3; k < items.size(); ++k) EXPECT_TRUE(test::inside(uiScreenRect(*items[k]), bottom));

    auto& anim = game::MenuAnimations::instance.get();
    // barSlotsHidden is read with the same index as this list, so the groups must be joined in
    // this order: top bar, bottom bar, star row. Any other order would pair an element with
    // another's waiting place.
    std::vector<Ref<GameObject>> order = anim.topBarItems;
    order.insert(order.end(), anim.bottomBarItems.begin(), anim.bottomBarItems.end());
    order.insert(order.end(), anim.starRow.begin(), anim.starRow.end());
    for (std::size_t k = 0; k < order.size(); ++k) {
      Vec2 at = anim.barSlotsHidden.at(k);
      // The waiting place is taken as the element's centre, so half its height on screen must
      // clear the edge too. On a screen 1920 px high, an element 120 px high must wait at 1980 or
      // above, or at -60 or below.
      float half = order[k]->size().y * order[k]->lossyScale().y / 2;
      EXPECT_TRUE(at.y - half >= H() || at.y + half <= 0) << order[k]->name() << " enters from inside the screen";
    }
  }

  // A popup or end menu that has come down.
  void expectMenuDown(GameHarness& g, const char* name) {
    GameObject& menu = g.obj(name);
    // obj() finds inactive objects as well, so a menu that never opened would otherwise be
    // measured as if it were showing.
    ASSERT_TRUE(menu.activeInHierarchy()) << name;
    Vec2 m = game::screenMargin(W(), H());
    Rect r = uiScreenRect(menu);
    EXPECT_TRUE(test::inside(r, {m.x, m.y, W() - 2 * m.x, H() - 2 * m.y})) << name << " " << test::describe(r);
    EXPECT_NEAR(r.y + r.h / 2, H() / 2, 1) << name << " has come down";
    test::expectPanelLaidOut(menu, W(), H(), name);
  }
};

// One session walks through the states in turn, each starting from what the one before left:
// pause, continue, hint, win, restart, loss. A step that fails can therefore make later ones fail
// with it.
TEST_P(EveryScreen, TheLevelIsLaidOutWhilePlayingPausedHintedWonAndLost) {
  // Without the built assets the test ends here as skipped, before a harness is made on a folder
  // with no levels.
  REQUIRE_REAL_ASSETS();
  GameHarness g(GetParam().w, GetParam().h);
  // Written before openLevel loads the scene, so the level starts with it in place; the tutorial
  // test below leaves it unset.
  g.te->prefs().setInt("tutorial", 1);
  g.openLevel(2, 3);
  test::expectLabelsFit(*g.te, "level");

  expectPicturesWhole(g, "playing");
  expectAreasOnScreen(g, true, "playing");
  expectBarsLaidOut(g);

  g.tapObject("PauseButton");
  g.te.stepSeconds(1);
  expectMenuDown(g, "PausePopup");
  expectPicturesWhole(g, "paused");
  g.tapObject("PauseContinueButton");
  g.te.stepSeconds(1);

  game::Hint::instance->showHint();
  g.te.stepSeconds(1);
  expectPicturesWhole(g, "hint");
  // With the hint showing, the areas must still lie in their viewports, but no tap has to reach
  // them.
  expectAreasOnScreen(g, false, "hint");

  // Won by taps at the areas' centres as they stand on the screen.
  for (int k = 1; k <= 5; ++k) {
    // Differences 1, 3 and 5 are tapped on the upper picture, 2 and 4 on the lower, so both copies
    // are shown to take taps.
    g.tapDiff(k % 2 ? Side::Upper : Side::Lower, k);
    EXPECT_EQ(game::DifferenceCounter::count, k) << "difference " << k << " was not found by a tap on it";
    g.te.stepSeconds(1.1);
  }
  g.te.stepSeconds(2);
  expectMenuDown(g, "Winmenu");
  expectPicturesWhole(g, "won");

  g.tapObject("WinRestartButton");
  g.te.stepSeconds(1.5);
  expectPicturesWhole(g, "restarted");
  // After a win with all five found, the restart must leave the areas open to taps again.
  expectAreasOnScreen(g, true, "restarted");
  // Cutting the clock to one second lets the level be lost by the clock itself; the 2.5 seconds
  // cover the last tick and the menu's way down.
  g.clock().secondsLeft = 1;
  g.te.stepSeconds(2.5);
  expectMenuDown(g, "GameOverMenu");
  expectPicturesWhole(g, "lost");
}

TEST_P(EveryScreen, TheFirstLevelsTutorialIsLaidOut) {
  REQUIRE_REAL_ASSETS();
  GameHarness g(GetParam().w, GetParam().h);
  // Level 1 with fresh preferences, which is what brings up the tutorial card asserted below.
  g.openLevel(1, 3);
  test::expectLabelsFit(*g.te, "tutorial");
  expectPicturesWhole(g, "tutorial");
  expectAreasOnScreen(g, false, "tutorial");
  GameObject& card = g.obj("TutorialPages");
  ASSERT_TRUE(card.activeInHierarchy());
  Vec2 m = game::screenMargin(W(), H());
  // The card and its text are held to the margins by name, since the panel check that follows
  // looks only at what lies under the card.
  for (const char* name : {"TutorialPages", "TutorialText"}) {
    Rect r = uiScreenRect(g.obj(name));
    EXPECT_TRUE(test::inside(r, {m.x, m.y, W() - 2 * m.x, H() - 2 * m.y})) << name << " " << test::describe(r);
  }
  test::expectPanelLaidOut(card, W(), H(), "TutorialPages");
}

TEST_P(EveryScreen, TheMainMenuLevelSelectAndSettingsAreLaidOut) {
  REQUIRE_REAL_ASSETS();
  GameHarness g(GetParam().w, GetParam().h);
  g.te->prefs().setInt("activeLevel", 2);
  g.te->loadScene(1);
  g.te.stepSeconds(3.5);
  test::expectLabelsFit(*g.te, "menu");
  auto& anim = game::MenuAnimations::instance.get();
  test::expectPanelLaidOut(g.obj("MainScreen"), W(), H(), "MainScreen");

  // The main buttons wait outside the real screen, above or below it.
  GameObject& screen = g.obj("MainScreen");
  // The buttons' waiting places are relative to MainScreen: scaled and added to its centre they
  // become screen pixels. With centre 960 and scale 1.5, a place at 800 stands at 2160. The same
  // scale serves for LevelSelect further down.
  float scale = screen.lossyScale().y, centre = screen.position().y;
  for (std::size_t k = 0; k < anim.mainButtons.size(); ++k) {
    float y = centre + anim.mainButtonsHidden.at(k).y * scale;
    float half = anim.mainButtons[k]->size().y * scale / 2;
    EXPECT_TRUE(y - half >= H() || y + half <= 0) << anim.mainButtons[k]->name() << " enters from inside the screen";
  }

  // Pressed through the component, with no screen point involved, so these steps test the layout
  // of what opens and not whether the button can be hit.
  g.obj("SettingsButton").require<Button>().click();
  g.te.stepSeconds(1);
  GameObject& panel = g.obj("SettingsPanel");
  Rect r = uiScreenRect(panel);
  // Settings are closed again before the calendar opens, so each panel is measured by itself.
  EXPECT_NEAR(r.y + r.h / 2, H() / 2, 1) << "the settings have come down";
  Vec2 m = game::screenMargin(W(), H());
  EXPECT_TRUE(test::inside(r, {m.x, m.y, W() - 2 * m.x, H() - 2 * m.y})) << "settings " << test::describe(r);
  test::expectPanelLaidOut(panel, W(), H(), "settings");
  g.obj("SettingsCloseButton").require<Button>().click();
  g.te.stepSeconds(1);

  // The dailies' month calendar opens inside the margins, its days and arrows within it.
  g.obj("CalendarButton").require<Button>().click();
  g.te.step();
  GameObject& calendar = g.obj("CalendarPanel");
  Rect c = uiScreenRect(calendar);
  EXPECT_TRUE(test::inside(c, {m.x, m.y, W() - 2 * m.x, H() - 2 * m.y})) << "calendar " << test::describe(c);
  test::expectPanelLaidOut(calendar, W(), H(), "calendar");
  g.obj("CalendarCloseButton").require<Button>().click();
  g.te.step();

  g.obj("PlayButton").require<Button>().click();
  // Waits for the swipe to finish, but for 600 frames at most, so a swipe that never ends shows up
  // in the checks below and does not hang the run.
  for (int k = 0; k < 600 && anim.isSwiping; ++k) g.te.step();
  g.te.stepSeconds(3.6);
  GameObject& select = g.obj("LevelSelect");
  test::expectPanelLaidOut(select, W(), H(), "LevelSelect");
  for (std::size_t k = 0; k < anim.levelSelectButtons.size(); ++k) {
    float y = select.position().y + anim.levelSelectButtonsHidden.at(k).y * scale;
    float half = anim.levelSelectButtons[k]->size().y * scale / 2;
    EXPECT_TRUE(y - half >= H() || y + half <= 0)
        << anim.levelSelectButtons[k]->name() << " enters from inside the screen";
  }
}

// Drags and pinches in top-left screen pixels, a few frames each.
void drag(GameHarness& g, Vec2 from, Vec2 to) {
  // The finger goes down, moves in six equal parts and lifts, with a frame after each, so the game
  // sees a path and not a jump. From x = 100 to 400, the third move is at 250.
  g.te.down(from.x, from.y);
  g.te.step();
  for (int k = 1; k <= 6; ++k) {
    float f = static_cast<float>(k) / 6;
    g.te.move(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
    g.te.step();
  }
  g.te.up(to.x, to.y);
  g.te.step();
}

// `from` and `to` are the distances between two fingers level with each other around `at`. From
// 100 to 300 each finger goes from 50 to 150 px off the centre, spreading them threefold.
void pinch(GameHarness& g, Vec2 at, float from, float to) {
  g.te.down(at.x - from / 2, at.y, 0);
  g.te.down(at.x + from / 2, at.y, 1);
  g.te.step();
  g.te.move(at.x - to / 2, at.y, 0);
  g.te.move(at.x + to / 2, at.y, 1);
  g.te.step();
  g.te.up(at.x - to / 2, at.y, 0);
  g.te.up(at.x + to / 2, at.y, 1);
  g.te.step();
}

TEST_P(EveryScreen, ThePicturesStayInTheirViewportsWhenPannedAndComeBackWholeOnARestartOrTheNextLevel) {
  REQUIRE_REAL_ASSETS();
  GameHarness g(GetParam().w, GetParam().h);
  g.te->prefs().setInt("tutorial", 1);
  g.openLevel(2, 3);
  // The same two cameras are read before and after the restart and the next level, so both must
  // happen without replacing these objects.
  Camera& upper = g.camera(Side::Upper);
  Camera& lower = g.camera(Side::Lower);
  // Copies of the positions, taken before any gesture, to which every later view is compared.
  const Vec3 upperStart = upper.gameObject().position(), lowerStart = lower.gameObject().position();
  Rect vp = upper.pixelRect();
  // Touches count y from the top while pixelRect counts from the bottom, hence the flip: on a
  // screen 1920 px high, a viewport at 1000 with height 600 has its middle at 1300 from below and
  // 620 from above.
  const Vec2 middle{vp.x + vp.w / 2, H() - (vp.y + vp.h / 2)};  // top-left pixels
  auto fullWidth = [&](bool rightward) {
    // The ends stay 2 px inside the viewport's sides, and the slant of 0.3 of its height makes the
    // drag push on both axes.
    Vec2 left{vp.x + 2, middle.y}, right{vp.x + vp.w - 2, middle.y + vp.h * 0.3f};
    rightward ? drag(g, left, right) : drag(g, right, left);
  };
  // The reverse of expectPicturesWhole: with the view magnified, the viewport must lie inside the
  // picture, so no edge of it comes into sight.
  auto expectViewInsidePictures = [&](const std::string& when) {
    for (Side s : {Side::Upper, Side::Lower}) {
      Camera& cam = g.camera(s);
      Rect seen = test::seenRect(cam, g.pictureParent(s).child(0).require<SpriteRenderer>());
      EXPECT_TRUE(test::inside(cam.pixelRect(), seen))
          << when << ": the view " << test::describe(cam.pixelRect()) << " shows past the picture " << test::describe(seen);
    }
  };

  fullWidth(true);
  fullWidth(true);
  EXPECT_EQ(upper.gameObject().position(), upperStart) << "no zoom, no pan";
  EXPECT_EQ(lower.gameObject().position(), lowerStart);
  expectPicturesWhole(g, "after two drags at no zoom");

  // Magnified, the view goes as far as the picture's edge and no farther, both pictures alike.
  pinch(g, middle, 100, 300);
  // 5 is the camera's size at no zoom, and smaller means magnified. If the pinch had not worked,
  // the panning checks below would mean nothing.
  ASSERT_LT(upper.orthographicSize, 5);
  fullWidth(true);
  // Two drags left after one right leave a net shift for the check below; one each way could
  // cancel out.
  fullWidth(false);
  fullWidth(false);
  Vec3 moved = upper.gameObject().position() - upperStart;
  EXPECT_GT(std::abs(moved.x), 0.5f) << "a magnified picture pans";
  Vec3 lowerMoved = lower.gameObject().position() - lowerStart;
  EXPECT_NEAR(lowerMoved.x, moved.x, 1e-4);
  EXPECT_NEAR(lowerMoved.y, moved.y, 1e-4);
  expectViewInsidePictures("panned");

  // The view is still magnified and panned here, so the restart itself has to undo both.
  g.tapObject("PauseButton");
  g.te.stepSeconds(1);
  g.tapObject("PauseRestartButton");
  g.te.stepSeconds(1.5);
  EXPECT_FLOAT_EQ(upper.orthographicSize, 5);
  EXPECT_EQ(upper.gameObject().position(), upperStart) << "the restart shows the whole picture";
  EXPECT_EQ(lower.gameObject().position(), lowerStart);
  expectPicturesWhole(g, "restarted");

  // All five taps go to the upper picture, which the restart has just shown whole, so each area's
  // centre is on the screen.
  g.findAll();
  g.te.stepSeconds(3.5);
  ASSERT_TRUE(g.obj("Winmenu").activeInHierarchy());
  // Pinches and drags with the win menu up. Whether or not the pictures respond, the next level
  // must open at size 5 and at the starting position.
  pinch(g, middle, 100, 300);
  fullWidth(false);
  g.tapObject("WinNextButton");
  g.te.stepSeconds(1.5);
  EXPECT_EQ(g.te->prefs().getInt("activeLevel"), 3);
  EXPECT_FLOAT_EQ(upper.orthographicSize, 5);
  EXPECT_EQ(upper.gameObject().position(), upperStart) << "the next level shows the whole picture";
  expectPicturesWhole(g, "next level");
}

// The top bar's pause button says its word in every language the game offers: whole, beside
// the icon, at a size that reads (hardly smaller than the bar's text height gives it), inside
// the margins and clear of the clock; mirrored for Arabic, with the icon on the reading's side.
TEST_P(EveryScreen, ThePauseButtonSaysPauseInEveryLanguage) {
  REQUIRE_REAL_ASSETS();
  const Vec2 m = game::screenMargin(W(), H());
  // A new game for each language, because the language is part of the engine's configuration and
  // is fixed when the harness is made.
  for (const std::string& language : game::Translations::languages()) {
    SCOPED_TRACE(language);
    GameHarness g(GetParam().w, GetParam().h, test::realAssets(), "", language);
    g.te->prefs().setInt("tutorial", 1);
    g.openLevel(2, 2.5);
    GameObject& pause = g.obj("PauseButton");
    GameObject* caption = pause.findChild("Caption");
    GameObject* icon = pause.findChild("Icon");
    ASSERT_TRUE(caption && icon);
    const Text& word = caption->require<Text>();
    EXPECT_EQ(word.text(), game::Translations::text("level.pause", language));
    const Rect p = uiScreenRect(pause), c = uiScreenRect(*caption), i = uiScreenRect(*icon);
    EXPECT_TRUE(test::inside(c, p) && test::inside(i, p)) << "the word and the icon on the button";
    EXPECT_FALSE(test::overlaps(c, i)) << "the word beside the icon";
    EXPECT_TRUE(test::inside(p, {m.x, m.y, W() - 2 * m.x, H() - 2 * m.y})) << test::describe(p);
    EXPECT_FALSE(test::overlaps(p, uiScreenRect(g.obj("TimerPanel")))) << "clear of the clock";
    Fonts& fonts = g.te->fonts();
    const int size = word.resolvedFontSize();
    // Measured without a wrap width, as one line, so a word too long for its box cannot pass by
    // being broken in two.
    const Vec2 drawn = fonts.measure(word.font, size, word.text());
    EXPECT_LE(drawn.x, c.w + test::kPixel) << "the whole word";
    // The box is made so wide that only its height limits the size. The check below then works out
    // like this: a roomy size of 40 demands at least 16, 20 demands 11, and 9 demands only 9.
    const int roomy = fonts.bestFit(word.font, word.text(), {100000.f, c.h}, word.minSize, word.maxSize, false);
    // Phones' bars are as wide as the clock and the level panel allow: a long word (Arabic's
    // two) is drawn smaller there, but never below two fifths of the size the bar's height
    // gives it, nor 11 px.
    EXPECT_GE(size, std::min(roomy, std::max(11, roomy * 2 / 5)))
        << "drawn at " << size << " px where the bar's height gives " << roomy << "; button " << test::describe(p);
    // The sides are judged by the button's centre against the middle of the screen, and by the
    // left edges of icon and word.
    if (game::Translations::isRightToLeft(language)) {
      EXPECT_GT(p.x + p.w / 2, W() / 2) << "at the right";
      EXPECT_GT(i.x, c.x) << "the icon right of the word";
    } else {
      EXPECT_LT(p.x + p.w / 2, W() / 2) << "at the left";
      EXPECT_LT(i.x, c.x) << "the icon left of the word";
    }
  }
}

// Each size becomes the test's name suffix, such as 1080x1920, so a size may stand in kMatrix only
// once.
INSTANTIATE_TEST_SUITE_P(Matrix, EveryScreen, testing::ValuesIn(kMatrix), test::screenName);

}  // namespace
}  // namespace fark
