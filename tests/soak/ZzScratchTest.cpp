/*
 * Plays the real game through a win many times over, to see what a second tap at the WinNextButton
 * does. The two loops sweep how many frames pass before the first tap and between the two taps. A
 * run that goes off the expected path is dropped with continue, and the outcome is printed, not
 * asserted.
 */
#include <gtest/gtest.h>
#include <fstream>
#include "app/ScriptTargets.h"
#include "platform/Engine.h"
#include "tests/quality/RealGame.h"
#include "tests/support/TestEngine.h"
namespace fark {
using Side = app::ScriptCommand::Side;
TEST(Scratch, Explore) {
  for (int f1 = 0; f1 < 24; f1 += 1) {
    for (int d = 1; d < 30; d += 1) {
      // Fresh prefs for each pair of delays, so progress saved by one run cannot leak into the
      // next.
      test::TempDir data;
      std::ofstream(data.path() / "prefs.json") << "{\"activeLevel\": 5, \"lastLevel\": 4}";
      quality::RealGame g({data.str(), FARK_TEST_ASSETS});
      auto settleAndTap = [&](const std::string& name) {
        for (int i = 0; i < 600 && !app::ScriptTargets::uiObject(g.engine(), name).ok; ++i) g.step();
        g.stepSeconds(1.5);
        return g.tapObject(name);
      };
      settleAndTap("PlayButton"); settleAndTap("5"); g.stepUntilLevel(); g.stepSeconds(1); g.stepUntilSettled();
      for (int k = 1; k <= 5; ++k) { g.tapDifference(Side::Upper, k); g.stepSeconds(0.1); }
      for (int i = 0; i < 300 && !g.find("WinNextButton"); ++i) g.step();
      for (int i = 0; i < f1; ++i) g.step();
      auto a = app::ScriptTargets::uiObject(g.engine(), "WinNextButton");
      if (!a.ok) continue;
      g.tapAt(a.screen);
      // The first tap has to move the level from 5 to 6, or the second tap would measure nothing.
      if (g.engine().prefs().getInt("activeLevel") != 6) continue;
      for (int i = 0; i < d; ++i) g.step();
      auto b = app::ScriptTargets::uiObject(g.engine(), "WinNextButton");
      if (!b.ok) continue;
      g.tapAt(b.screen);
      if (g.engine().prefs().getInt("activeLevel") != 6) std::printf("SKIP f1=%d d=%d -> %d\n", f1, d, g.engine().prefs().getInt("activeLevel"));
    }
  }
}
}
