// The level music under the end panels: it steps back while the win or the lose panel is down,
// comes back with the next attempt, and is whole as the level is left. The time-up buzzer,
// played by the same source, is not turned down with it.
#include <gtest/gtest.h>

#include "game/audio/MusicFade.h"
#include "game/audio/MusicPlayer.h"
#include "game/flow/SceneSwitcher.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using test::GameHarness;
using game::MusicFade;

float musicClipVolume(GameHarness& g) { return game::MusicPlayer::of(*g.te).source->clipVolume; }

void winIt(GameHarness& g) { g.findAll(); }
void loseIt(GameHarness& g) {
  g.setClock(2);
  for (int i = 0; i < 5 * 60 && g.text("Timer") != "00:00"; ++i) g.te.step();
  g.te.step(2);
}

TEST(MusicUnderTheEndPanels, FadesUnderTheWinAndLosePanelsAndReturnsWithTheNextAttempt) {
  REQUIRE_REAL_ASSETS();
  struct Case {
    const char* how;
    void (*end)(GameHarness&);
    const char* again;  // the end panel's button that begins the next attempt
  };
  for (const Case& c : {Case{"won", winIt, "WinRestartButton"}, Case{"won, then the next level", winIt, "WinNextButton"},
                        Case{"lost", loseIt, "LoseRestartButton"}}) {
    SCOPED_TRACE(c.how);
    GameHarness g;
    g.openLevel(4);
    g.te.stepSeconds(5);
    EXPECT_FLOAT_EQ(musicClipVolume(g), 1.f) << "whole while playing";
    c.end(g);
    // The win is told once the last star has landed: wait for the panel's moment.
    for (int i = 0; i < 5 * 60 && musicClipVolume(g) == 1.f; ++i) g.te.step();
    ASSERT_LT(musicClipVolume(g), 1.f) << "the fade begins";
    g.te.stepSeconds(0.3);
    EXPECT_GT(musicClipVolume(g), MusicFade::kUnderPanel) << "a fade, not a cut";
    g.te.stepSeconds(MusicFade::kFadeSeconds + 0.5);
    EXPECT_FLOAT_EQ(musicClipVolume(g), MusicFade::kUnderPanel) << "under the panel";
    EXPECT_FLOAT_EQ(game::MusicPlayer::of(*g.te).source->volume, 1.f) << "the buzzer on the same source stays whole";
    g.te.stepSeconds(2);
    g.tapObject(c.again);
    g.te.stepSeconds(MusicFade::kFadeSeconds + 0.5);
    EXPECT_FLOAT_EQ(musicClipVolume(g), 1.f) << "back with the next attempt";
  }
}

TEST(MusicUnderTheEndPanels, IsWholeForTheMenuAfterLeavingFromAnEndPanel) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(4);
  loseIt(g);
  g.te.stepSeconds(2);
  ASSERT_LT(musicClipVolume(g), 1.f);
  game::SceneSwitcher::instance->switchScene("1,2");
  g.te.stepSeconds(3);
  EXPECT_FLOAT_EQ(musicClipVolume(g), 1.f) << "the menu's track at its own volume";
}

}  // namespace
}  // namespace fark
