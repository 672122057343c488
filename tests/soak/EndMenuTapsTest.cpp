// Found by the soak: a player who taps "next" again and again while the win menu is still on
// its way (a double tap, an impatient thumb) must move on one level, not one per tap, and never
// past the last level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ScriptTargets.h"
#include "platform/Engine.h"
#include "tests/quality/RealGame.h"
#include "tests/support/TestEngine.h"

namespace fark::soak {
namespace {

using Side = app::ScriptCommand::Side;

// From the menu of an install whose progress stands at `level`, into that level.
void enterLevel(quality::RealGame& g, int level) {
  // Each screen slides in; a tap counts once it has settled.
  auto settleAndTap = [&](const std::string& name) {
    for (int i = 0; i < 600 && !app::ScriptTargets::uiObject(g.engine(), name).ok; ++i) g.step();
    g.stepSeconds(1.5);
    return g.tapObject(name);
  };
  ASSERT_TRUE(settleAndTap("PlayButton"));
  ASSERT_TRUE(settleAndTap(std::to_string(level)));
  ASSERT_TRUE(g.stepUntilLevel()) << "level " << level << " never opened";
  ASSERT_EQ(g.engine().prefs().getInt("activeLevel"), level);
}

void winLevel(quality::RealGame& g) {
  g.stepSeconds(1);
  ASSERT_TRUE(g.stepUntilSettled());
  for (int k = 1; k <= 5; ++k) {
    ASSERT_TRUE(g.tapDifference(Side::Upper, k)) << "difference " << k;
    g.stepSeconds(0.1);
  }
}

// Taps "next" every other frame from the moment the win menu starts down; returns the taps.
int hammerNext(quality::RealGame& g) {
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
  return taps;
}

struct Case {
  int level, expected;
};
void PrintTo(const Case& c, std::ostream* os) { *os << "level " << c.level << " to " << c.expected; }

class EndMenuTaps : public ::testing::TestWithParam<Case> {};

TEST_P(EndMenuTaps, TappingNextAgainAndAgainMovesOnOneLevel) {
  if (!std::filesystem::exists(std::filesystem::path(FARK_TEST_ASSETS) / "levels.txt"))
    GTEST_SKIP() << "no assets at " << FARK_TEST_ASSETS;
  const Case c = GetParam();
  test::TempDir data;
  // An install part way through; the menu opens on the page of the level to play.
  std::ofstream(data.path() / "prefs.json") << "{\"activeLevel\": " << c.level << ", \"lastLevel\": " << c.level - 1 << "}";
  quality::RealGame g({data.str(), FARK_TEST_ASSETS});
  enterLevel(g, c.level);
  if (HasFatalFailure()) return;
  winLevel(g);
  if (HasFatalFailure()) return;
  const int taps = hammerNext(g);
  EXPECT_GT(taps, 1);
  EXPECT_EQ(g.engine().prefs().getInt("activeLevel"), c.expected) << taps << " taps on a moving \"next\"";
  EXPECT_EQ(g.engine().prefs().getInt("lastLevel"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, EndMenuTaps, ::testing::Values(Case{5, 6}, Case{99, 100}),
                         [](const ::testing::TestParamInfo<Case>& i) { return "FromLevel" + std::to_string(i.param.level); });

}  // namespace
}  // namespace fark::soak
