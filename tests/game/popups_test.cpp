// The bars' entrance and the popups and end menus coming down over the dark background and
// going up again.
#include <gtest/gtest.h>

#include "platform/render/Passes.h"
#include "platform/ui/Image.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using game::MenuAnimations;
using test::GameHarness;

TEST(Popups, TakenUpTheyLeaveTheScreenWhateverItsHeight) {
  for (auto [w, h] : {std::pair{1080, 1920}, {1080, 2400}, {1440, 3200}, {1536, 2048}, {720, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    GameHarness g(w, h);
    g.openLevel(2, 0.2);
    MenuAnimations& anim = *MenuAnimations::instance;
    GameObject& popup = g.obj("PausePopup");
    GameObject& lose = g.obj("GameOverMenu");
    EXPECT_GE(uiScreenRect(popup).y, h) << "waits above the screen from the first frame";

    // Both come down together over the same dark background, and both are sent up again before it
    // is expected to clear.
    anim.bringPopupDown();
    anim.bringEndMenuDown(lose);
    g.te.stepSeconds(0.6);
    // On 1080x1920 this is the point 540, 960, compared exactly, so the move has to end on its
    // target and not merely near it.
    EXPECT_EQ(popup.position().xy(), (Vec2{w / 2.f, h / 2.f}));
    EXPECT_EQ(lose.position().xy(), (Vec2{w / 2.f, h / 2.f}));
    EXPECT_FLOAT_EQ(g.obj("Darkness").require<Image>().alpha(), 0.5f);
    EXPECT_TRUE(g.obj("Darkness").require<Image>().catchesTouches);

    anim.sendPopupUp();
    anim.sendEndMenuUp(lose);
    g.te.stepSeconds(0.6);
    EXPECT_GE(uiScreenRect(popup).y, h);
    EXPECT_GE(uiScreenRect(lose).y, h);
    EXPECT_TRUE(lose.activeSelf()) << "a menu taken up stays active above the screen";
    EXPECT_FLOAT_EQ(g.obj("Darkness").require<Image>().alpha(), 0);
    // The darkness stays active when it is clear, so it must also stop catching touches, or an
    // invisible sheet would take the taps meant for the level.
    EXPECT_FALSE(g.obj("Darkness").require<Image>().catchesTouches);
    EXPECT_TRUE(g.obj("Darkness").activeSelf());
  }
}

TEST(Popups, EveryMoveIsTracedWithItsObject) {
  GameHarness g;
  g.openLevel(2, 3);
  std::vector<std::string> moves;
  for (auto& e : g.trace.of("menu")) moves.push_back(e["object"].get<std::string>() + " " + e["move"].get<std::string>());
  // The order is part of the check: the three pieces of the top bar, the two buttons below, then
  // the slots from 1 to 5.
  EXPECT_EQ(moves, (std::vector<std::string>{"PauseButton down", "TimerPanel down", "InfoPanel down", "HintButton up",
                                             "TimeButton up", "Slot1 up", "Slot2 up", "Slot3 up", "Slot4 up", "Slot5 up"}));
}

TEST(Popups, TheBarsEnterFromOutsideAndASecondEntranceReturnsToTheSamePlaces) {
  GameHarness g;
  g.openLevel(2, 0);
  MenuAnimations& anim = *MenuAnimations::instance;
  // In the same order as barSlotsShown, which is read with the same index below. The first three
  // must stay the top bar, because the loop expects those above the screen and the rest below it.
  const char* names[] = {"PauseButton", "TimerPanel", "InfoPanel", "HintButton", "TimeButton",
                         "Slot1",       "Slot2",      "Slot3",     "Slot4",      "Slot5"};
  // Wholly outside the screen, not a pixel showing: the top bar above it, the rest below.
  const float screenH = static_cast<float>(g.te->screenHeight());
  for (int i = 0; i < 10; ++i) {
    const Rect r = uiScreenRect(g.obj(names[i]));
    // A rectangle without height could pass the checks below without the object having any size.
    ASSERT_GT(r.h, 0) << names[i];
    if (i < 3) EXPECT_GE(r.y, screenH) << names[i] << " waits wholly above the screen";
    else EXPECT_LE(r.y + r.h, 0) << names[i] << " waits wholly below the screen";
  }
  g.te.stepSeconds(3);
  std::vector<Vec3> shown;
  for (int i = 0; i < 10; ++i) {
    Vec2 slot = anim.barSlotsShown[static_cast<std::size_t>(i)];
    EXPECT_EQ(g.obj(names[i]).position(), (Vec3{slot.x, slot.y, 0})) << names[i];
    shown.push_back(g.obj(names[i]).position());
  }
  // The second entrance moves the pieces away at once, before any frame is stepped. They must come
  // back to the places of the first, so repeated entrances may not add up to a drift.
  anim.dropTopBarIn();
  EXPECT_NE(g.obj("PauseButton").position(), shown[0]);
  g.te.stepSeconds(3);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(g.obj(names[i]).position(), shown[static_cast<std::size_t>(i)]) << names[i];
}

TEST(Popups, AWinRightAfterARestartComesDownFromTheHiddenPlace) {
  GameHarness g;
  g.openLevel(2, 0.2);
  MenuAnimations& anim = *MenuAnimations::instance;
  GameObject& win = g.obj("Winmenu");
  anim.bringEndMenuDown(win);
  g.te.stepSeconds(0.2);  // halfway down
  anim.sendEndMenuUp(win);
  g.te.step();
  anim.bringEndMenuDown(win);
  // No frame is stepped after the call, so this is the starting point of the new descent. It must
  // be the hidden place itself and not wherever the interrupted move had left the menu.
  EXPECT_EQ(win.position().xy(), anim.popupHidden);
}

}  // namespace
}  // namespace fark
