// After playing a level, the level menu opens on the page holding it, with the ring of the
// next level to win on that page. It used to open one page too far after levels 9, 18, ... 99.
#include <gtest/gtest.h>

#include "game/flow/SceneSwitcher.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using test::GameHarness;

TEST(LevelMenuAfterPlay, OpensOnThePageOfTheLevelLastPlayedWithItsRing) {
  REQUIRE_REAL_ASSETS();
  struct Case {
    int level;
    int page;  // counting from 1
  };
  for (Case c : {Case{8, 1}, Case{9, 1}, Case{10, 2}, Case{99, 11}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    GameHarness g;
    // Every level before this one won: it is the one the menu rings.
    for (int k = 1; k < c.level; ++k) {
      g.te->prefs().setInt(std::to_string(k), 3);
      g.te->prefs().setString(std::to_string(k) + "passed", "1");
    }
    g.openLevel(c.level);
    g.tapObject("PauseButton");
    g.te.stepSeconds(0.7);
    g.tapObject("PauseRestartButton");  // as a player does: the level writes itself down
    g.te.stepSeconds(1);
    ASSERT_EQ(g.te->prefs().getInt("lastLevel"), c.level);
    game::SceneSwitcher::instance->switchScene("1,2");
    g.te.stepSeconds(4);
    g.tapObject("PlayButton");
    g.te.stepSeconds(4);
    ASSERT_TRUE(g.obj("LevelSelect").activeInHierarchy());
    EXPECT_EQ(g.text("PageNumber"), std::to_string(c.page));
    GameObject& panel = g.obj("LevelPanel");
    bool onPage = false;
    for (const auto& b : panel.children()) onPage |= b->activeSelf() && b->name() == std::to_string(c.level);
    EXPECT_TRUE(onPage) << "the level's button is on the page";
    GameObject& ring = g.obj("NextLevelMark");
    EXPECT_TRUE(ring.activeInHierarchy()) << "its ring shows";
    const GameObject* button = panel.findChild(std::to_string(c.level));
    ASSERT_NE(button, nullptr);
    EXPECT_NEAR(ring.position().x, button->position().x, 2) << "around that button";
    EXPECT_NEAR(ring.position().y, button->position().y, 2);
  }
}

}  // namespace
}  // namespace fark
