// The small level scripts on their own: a touch removes a RemoveOnTouch object, end-menu buttons
// without a level object fail without harm, and the extra-time helper adds its thirty seconds.
#include <gtest/gtest.h>

#include "game/level/AddTimeButton.h"
#include "game/level/EndMenuButtons.h"
#include "game/level/LevelClock.h"
#include "game/level/RemoveOnTouch.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

struct Scripts : ::testing::Test {
  Scripts() {
    te->registerScene(0, SceneDef{"t", [this](Scene& s) {
                                    gone = &s.create("Hint").add<game::RemoveOnTouch>();
                                    button = &s.create("Button").add<game::EndMenuButtons>();
                                  }, {}});
    te->loadScene(0);
    te.step();
  }
  test::TestEngine te;
  test::TraceLog trace;
  game::RemoveOnTouch* gone = nullptr;
  game::EndMenuButtons* button = nullptr;
};

TEST_F(Scripts, DestroyThisGoesAtTheFirstTouch) {
  te.step(5);
  EXPECT_NE(te->find("Hint"), nullptr);
  te.down(10, 10);
  te.step();
  EXPECT_EQ(te->find("Hint"), nullptr);
}

TEST_F(Scripts, EndMenuButtonsWithoutALevelObjectLogTheFailureAndDoNothingElse) {
  te->guard("restart", [&] { button->restart(false); });
  te->guard("next", [&] { button->goToNextLevel(); });
  EXPECT_EQ(trace.of("error").size(), 2u);
  EXPECT_EQ(te->prefs().getInt("activeLevel"), 0);
  EXPECT_EQ(te->prefs().getInt("lastLevel"), 0);
}

TEST(AddTime, AddsThirtySecondsShownAtTheNextDisplayStep) {
  test::GameHarness g;
  g.openLevel(2, 0.5);
  auto& extra = g.obj("Level").add<game::AddTimeButton>();
  extra.clock = &g.clock();
  extra.addTime();
  EXPECT_EQ(g.text("Timer"), "03:00");
  g.te.stepSeconds(0.55);
  EXPECT_EQ(g.text("Timer"), "03:29");
}

}  // namespace
}  // namespace fark
