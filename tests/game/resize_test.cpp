// A window turned from portrait to landscape and back in the middle of a level, and of the
// menu: everything the player did stays as it was, and the screen is laid out for its new
// shape as if it had opened that way.
#include <gtest/gtest.h>

#include "game/level/DifferenceCounter.h"
#include "game/menu/MenuAnimations.h"
#include "game/view/Zoom.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenChecks.h"

namespace fark {
namespace {

using test::GameHarness;
using test::Side;

void resize(GameHarness& g, int w, int h) {
  g.te->resizeScreen(w, h);
  g.te.step();
}

// The pictures through their viewports: on the screen, of their own shape, clear of each
// other and of the bars; side by side on a landscape screen, one above the other otherwise.
void expectPicturesPlaced(GameHarness& g, const std::string& when) {
  SCOPED_TRACE(when);
  const float W = static_cast<float>(g.te->screenWidth()), H = static_cast<float>(g.te->screenHeight());
  Rect top = uiScreenRect(g.obj("TopBar")), bottom = uiScreenRect(g.obj("BottomBar"));
  Rect upper = g.camera(Side::Upper).pixelRect(), lower = g.camera(Side::Lower).pixelRect();
  for (const Rect& r : {upper, lower}) {
    EXPECT_TRUE(test::inside(r, {0, 0, W, H})) << test::describe(r);
    EXPECT_NEAR(r.w / r.h, 1.5f, 0.06f) << test::describe(r);
    EXPECT_LE(r.y + r.h, top.y + test::kPixel) << "under the top bar";
    EXPECT_GE(r.y, bottom.y + bottom.h - test::kPixel) << "under the bottom bar";
    EXPECT_GE(r.w, W * 0.3f) << "a picture a player can play";
  }
  EXPECT_FALSE(test::overlaps(upper, lower));
  if (W > H)
    EXPECT_NEAR(upper.y, lower.y, 1) << "side by side";
  else
    EXPECT_LE(lower.y + lower.h, upper.y + test::kPixel) << "one above the other";
  for (const char* name : {"PauseButton", "TimerPanel", "InfoPanel"})
    EXPECT_TRUE(test::inside(uiScreenRect(g.obj(name)), top)) << name << " in the top bar";
  for (const char* name : {"HintButton", "TimeButton", "Slot1", "Slot5"})
    EXPECT_TRUE(test::inside(uiScreenRect(g.obj(name)), bottom)) << name << " in the bottom bar";
  EXPECT_EQ(uiScreenRect(g.obj("Background")), (Rect{0, 0, W, H}));
}

TEST(LiveResize, MidLevelTheFindsTheClockAndTheZoomStayAndTheLayoutFollows) {
  REQUIRE_REAL_ASSETS();
  GameHarness g(1080, 1920);
  g.te->prefs().setInt("tutorial", 1);
  g.openLevel(2, 3);
  g.tapDiff(Side::Upper, 1);
  g.te.stepSeconds(1.1);
  g.tapDiff(Side::Lower, 2);
  g.te.stepSeconds(1.1);
  ASSERT_EQ(game::DifferenceCounter::count, 2);
  game::Zoom::instance->zoomCamera(1.5f);
  g.te.step();
  Camera& upper = g.camera(Side::Upper);
  const float zoomed = upper.orthographicSize;
  ASSERT_LT(zoomed, 5.f);
  const Vec3 looking = upper.gameObject().position();
  const double secondsLeft = g.clock().secondsLeft;
  const std::string clockText = g.obj("Timer").require<Text>().text();

  for (auto [w, h] : {std::pair{1920, 1080}, {1080, 1920}, {2560, 1440}, {768, 1024}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    resize(g, w, h);
    EXPECT_EQ(game::DifferenceCounter::count, 2) << size;
    for (Side s : {Side::Upper, Side::Lower})
      for (int k : {1, 2}) EXPECT_TRUE(g.marker(s, k).activeSelf()) << size << ": find " << k << " still marked";
    EXPECT_EQ(g.obj("SpotText").require<Text>().text(), "2/5") << size;
    EXPECT_FLOAT_EQ(upper.orthographicSize, zoomed) << size << ": the zoom stays";
    EXPECT_EQ(upper.gameObject().position(), looking) << size << ": and so does the pan";
    EXPECT_FLOAT_EQ(g.camera(Side::Lower).orthographicSize, zoomed) << size;
    // The clock runs on through the change: a frame's worth of time, no restart, no jump.
    EXPECT_LE(g.clock().secondsLeft, secondsLeft) << size;
    EXPECT_GT(g.clock().secondsLeft, secondsLeft - 0.5) << size;
    expectPicturesPlaced(g, size);
  }
  EXPECT_EQ(g.obj("Timer").require<Text>().text().substr(0, 3), clockText.substr(0, 3));

  // The pause popup comes down in the middle of a screen turned while it was down.
  g.tapObject("PauseButton");
  g.te.stepSeconds(1);
  resize(g, 1920, 1080);
  Rect popup = uiScreenRect(g.obj("PausePopup"));
  EXPECT_NEAR(popup.x + popup.w / 2, 960, 1);
  EXPECT_NEAR(popup.y + popup.h / 2, 540, 1);
  test::expectPanelLaidOut(g.obj("PausePopup"), 1920, 1080, "pause after the turn");
  g.tapObject("PauseContinueButton");
  g.te.stepSeconds(1);

  // Every difference left can be tapped where it now stands, and the level is won.
  game::Zoom::instance->resetZoom();
  g.te.step();
  for (int k = 3; k <= 5; ++k) {
    g.tapDiff(k % 2 ? Side::Upper : Side::Lower, k);
    EXPECT_EQ(game::DifferenceCounter::count, k) << "difference " << k << " after the turn";
    g.te.stepSeconds(1.1);
  }
  g.te.stepSeconds(2);
  Rect win = uiScreenRect(g.obj("Winmenu"));
  EXPECT_NEAR(win.y + win.h / 2, 540, 1) << "the win menu comes down to the new middle";
}

TEST(LiveResize, TheBarsEntranceTurnedHalfWayEndsInTheNewPlaces) {
  REQUIRE_REAL_ASSETS();
  GameHarness g(1080, 1920);
  g.te->prefs().setInt("tutorial", 1);
  g.openLevel(2, 0.2);  // the bars are still coming in
  resize(g, 1280, 720);
  g.te.stepSeconds(3);
  expectPicturesPlaced(g, "after the entrance");
  Vec2 m = game::screenMargin(1280, 720);
  std::vector<Rect> items;
  for (const char* name : {"PauseButton", "TimerPanel", "InfoPanel", "HintButton", "TimeButton", "Slot1", "Slot2",
                           "Slot3", "Slot4", "Slot5"}) {
    Rect r = uiScreenRect(g.obj(name));
    EXPECT_TRUE(test::inside(r, {m.x, m.y, 1280 - 2 * m.x, 720 - 2 * m.y})) << name << " " << test::describe(r);
    for (const Rect& other : items) EXPECT_FALSE(test::overlaps(r, other)) << name;
    items.push_back(r);
  }
  EXPECT_NEAR(g.obj("PauseButton").size().y, g.obj("TimerPanel").size().y, 0.5f) << "the new screen's sizes";
}

TEST(LiveResize, TheMenuAndLevelSelectFollowTheTurn) {
  REQUIRE_REAL_ASSETS();
  GameHarness g(1080, 1920);
  g.te->prefs().setInt("activeLevel", 2);
  g.te->loadScene(1);
  g.te.stepSeconds(3.5);
  resize(g, 1920, 1080);
  GameObject& main = g.obj("MainScreen");
  EXPECT_NEAR(main.position().x, 960, 0.5f);
  EXPECT_NEAR(main.lossyScale().y, 1080.f / 1920, 1e-4);
  test::expectPanelLaidOut(main, 1920, 1080, "main screen after the turn");
  EXPECT_EQ(uiScreenRect(g.obj("Background")), (Rect{0, 0, 1920, 1080}));

  auto& anim = game::MenuAnimations::instance.get();
  g.obj("PlayButton").require<Button>().click();
  for (int k = 0; k < 600 && anim.isSwiping; ++k) g.te.step();
  g.te.stepSeconds(3.6);
  resize(g, 1080, 1920);
  g.te.step();
  GameObject& select = g.obj("LevelSelect");
  EXPECT_NEAR(select.position().x, 540, 0.5f) << "level select stays open";
  EXPECT_NEAR(select.lossyScale().y, 1.f, 1e-4);
  test::expectPanelLaidOut(select, 1080, 1920, "level select after the turn back");
  // Its buttons still work where they now stand.
  g.tapObject("LevelSelectBackButton");
  for (int k = 0; k < 600 && anim.isSwiping; ++k) g.te.step();
  g.te.stepSeconds(3.6);
  EXPECT_NEAR(g.obj("MainScreen").position().x, 540, 0.5f) << "back on the main screen";
}

}  // namespace
}  // namespace fark
