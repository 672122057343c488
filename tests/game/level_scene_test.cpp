// The level scene's wiring that scripts, tests and the script player find by name.
#include <gtest/gtest.h>

#include "tests/game/GameHarness.h"

namespace fark {
namespace {

TEST(LevelScene, TheNamedObjectsAreThereOnceEach) {
  test::GameHarness g;
  g.openLevel(2, 0);
  const char* names[] = {
      "Level", "templateLevel", "üstkamera", "altkamera", "Timer", "SpotText", "LevelNumber", "TopBar", "BottomBar",
      "Winmenu", "GameOverMenu", "GameEndMenu", "PausePopup", "BackMenu", "Darkness", "PauseButton", "HintButton",
      "TimeButton", "WinRestartButton", "WinNextButton", "WinMenuButton", "LoseRestartButton", "LoseResumeButton",
      "LoseMenuButton", "PauseContinueButton", "PauseRestartButton", "PauseLeaveButton", "LeaveYesButton",
      "LeaveNoButton", "GameEndMenuButton", "LoadingScreen", "ProgressBar", "Hint", "Tutorial", "UiParticleCamera",
      "Sounds"};
  std::map<std::string, int> seen;
  g.te->sceneByIndex(2)->forEach([&](GameObject& o) { ++seen[o.name()]; });
  for (const char* n : names) EXPECT_EQ(seen[n], 1) << n;
  EXPECT_EQ(g.te->findWithTag("level"), &g.obj("Level"));
  // The clock must never be hidden with the in-level UI: showing it again would restart it.
  for (auto& o : g.counter().playControls) {
    for (GameObject* p = &g.obj("Timer"); p; p = p->parent()) EXPECT_NE(&o.get(), p) << o->name();
    EXPECT_NE(&o.get(), &g.obj("Level"));
  }
}

}  // namespace
}  // namespace fark
