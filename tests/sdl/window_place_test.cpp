// The window's stored place and the game's screen for a window size: a damaged or odd stored
// place never stops the game, and a resized window gives a screen the game is laid out for.
#include <gtest/gtest.h>

#include "platform/Prefs.h"
#include "platform/sdl/WindowPlace.h"

namespace fark {
namespace {

TEST(WindowPlace, AStoredPlaceIsReadBackAndABrokenOneIsNone) {
  Prefs prefs("");
  EXPECT_FALSE(sdl::readWindowPlace(prefs)) << "a first run has none";
  sdl::writeWindowPlace(prefs, {120, 80, 1200, 675, true});
  auto p = sdl::readWindowPlace(prefs);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, 120);
  EXPECT_EQ(p->y, 80);
  EXPECT_EQ(p->width, 1200);
  EXPECT_EQ(p->height, 675);
  EXPECT_TRUE(p->fullScreen);

  struct Case {
    const char* key;
    int value;
  } broken[] = {{"windowWidth", 0}, {"windowHeight", -5}, {"windowWidth", 100000}, {"windowX", 2000000000}};
  for (auto c : broken) {
    Prefs damaged("");
    sdl::writeWindowPlace(damaged, {120, 80, 1200, 675, false});
    damaged.setInt(c.key, c.value);
    EXPECT_FALSE(sdl::readWindowPlace(damaged)) << c.key << " = " << c.value;
  }
  Prefs text("");
  text.setString("windowHeight", "tall");
  for (const char* key : {"windowX", "windowY", "windowWidth"}) text.setInt(key, 500);
  EXPECT_FALSE(sdl::readWindowPlace(text)) << "a text where a number belongs";
}

TEST(WindowPlace, TheGameScreenTakesTheWindowsShapeAtTheSamePixelSize) {
  struct Case {
    int w, h;
    float perUnit;
    int gameW, gameH;
  } cases[] = {
      {540, 960, 2, 1080, 1920},   // the first window, as fitted
      {960, 540, 2, 1920, 1080},   // turned to landscape
      {1200, 675, 2, 2400, 1350},
      {3000, 300, 2, 1400, 600},   // beyond 21:9: barred at 21:9
      {180, 320, 0.5f, 90, 160},   // a small test window at half a pixel a unit
      {4000, 3000, 2, 4096, 3072}, // huge: within 4096
  };
  for (auto c : cases) {
    int w = 0, h = 0;
    sdl::gameScreenForWindow(c.w, c.h, c.perUnit, w, h);
    EXPECT_EQ(w, c.gameW) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.gameH) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace fark
