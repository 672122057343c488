// Found by the soak: a player who taps "next" again and again while the win menu is still on
// its way (a double tap, an impatient thumb) must move on one level, not one per tap.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ScriptTargets.h"
#include "platform/Engine.h"
#include "tests/quality/RealGame.h"
#include "tests/support/TestEngine.h"

namespace fark::soak {
namespace {

using Side = app::ScriptCommand::Side;

void winLevel(quality::RealGame& g) {
  ASSERT_TRUE(g.stepUntilSettled());
  for (int k = 1; k <= 5; ++k) {
    ASSERT_TRUE(g.tapDifference(Side::Upper, k)) << "difference " << k;
    g.stepSeconds(0.1);
  }
}

TEST(EndMenuTaps, TappingNextAgainAndAgainMovesOnOneLevel) {
  if (!std::filesystem::exists(std::filesystem::path(FARK_TEST_ASSETS) / "levels.txt"))
    GTEST_SKIP() << "no assets at " << FARK_TEST_ASSETS;
  test::TempDir data;
  quality::RealGame g({data.str(), FARK_TEST_ASSETS});
  ASSERT_TRUE(g.stepUntilLevel());
  // Level 1 once, so the store review has asked its one time and stays away.
  winLevel(g);
  g.stepSeconds(3);
  g.tapObject("ReviewLaterButton");
  g.stepSeconds(0.5);
  ASSERT_TRUE(g.tapObject("WinNextButton"));
  g.stepSeconds(1.5);
  ASSERT_EQ(g.engine().prefs().getInt("activeLevel"), 2);

  winLevel(g);
  // From the moment the win menu starts down, a thumb on "next" every other frame.
  for (int i = 0; i < 300 && !g.find("WinNextButton"); ++i) g.step();
  int taps = 0;
  for (int i = 0; i < 120; ++i) {
    auto at = app::ScriptTargets::uiObject(g.engine(), "WinNextButton");
    if (at.ok) {
      g.tapAt(at.screen);
      ++taps;
    } else {
      g.step();
    }
  }
  EXPECT_GT(taps, 1);
  EXPECT_EQ(g.engine().prefs().getInt("activeLevel"), 3) << taps << " taps on a moving \"next\"";
  EXPECT_EQ(g.engine().prefs().getInt("lastLevel"), 3);
}

}  // namespace
}  // namespace fark::soak
