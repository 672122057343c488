// The level the menu guesses the player will open next decodes while the menu is up: the level
// scene then shows those very pictures, and a wrong guess (an old level, the daily puzzle) is
// let go once the level that was really chosen is built.
#include <gtest/gtest.h>

#include "game/flow/LevelPrefetch.h"
#include "platform/SpriteRenderer.h"
#include "tests/menu/MenuFixture.h"

namespace fark::game {
namespace {

using menutest::Menu;
using menutest::Stored;

std::string picture(int level, int which) { return "Levels/new" + std::to_string(level) + "/" + std::to_string(which); }

// The picture the level scene shows on one side (0 upper, 1 lower).
SpritePtr shown(Menu& m, int side) {
  return m.object("templateLevel").child(side).child(0).child(0).require<SpriteRenderer>().sprite;
}

TEST(LevelPrefetch, TheGuessIsTheLevelMarkedNextOrElseTheOnePlayedLast) {
  struct Case {
    const char* name;
    Stored stored;
    int expected;
  };
  Stored allWon{{"activeLevel", 37}};
  for (int n = 1; n <= 100; ++n) allWon[std::to_string(n) + "passed"] = std::string("1");
  Stored damaged = allWon;
  damaged["activeLevel"] = 400;
  const Case cases[] = {
      {"a fresh game", {}, 1},
      {"levels 1 to 3 won but 2", {{"1passed", "1"}, {"3passed", "1"}, {"activeLevel", 3}}, 2},
      {"every level won", allWon, 37},
      {"every level won, the stored level damaged", damaged, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestEngine te;
    for (auto& [key, value] : c.stored) {
      if (auto* i = std::get_if<int>(&value))
        te->prefs().setInt(key, *i);
      else
        te->prefs().setString(key, std::get<std::string>(value));
    }
    EXPECT_EQ(LevelPrefetch::likelyLevel(te->prefs(), 100), c.expected);
  }
}

TEST(LevelPrefetch, TheLevelOpenedShowsTheGuessedPicturesAndAWrongGuessIsLetGo) {
  FARK_NEED_ASSETS();
  struct Case {
    const char* name;
    bool onLevelSelect;
    const char* tap;
    int opened;  // 0: the daily puzzle
  };
  const Case cases[] = {
      {"the level marked next", true, "2", 2},
      {"an old level replayed", true, "1", 1},
      {"the daily puzzle", false, "DailyButton", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stored stored{{"1passed", std::string("1")}, {"activeLevel", 1}};
    if (c.onLevelSelect) stored["aciksahne"] = 1;
    Menu m(stored);
    Resources& res = m.te->resources();
    ASSERT_EQ(res.keptAhead(), (std::vector<std::string>{picture(2, 1), picture(2, 2)}));
    std::weak_ptr<const Sprite> guessed[2];
    for (int side = 0; side < 2; ++side) {
      guessed[side] = res.preload(picture(2, side + 1)).get();
      ASSERT_FALSE(guessed[side].expired());
    }
    m.settle();
    // What a scene switch does to pictures nobody holds: the guess is not one of them.
    res.trim();
    ASSERT_TRUE(res.isCached(picture(2, 1)));

    m.tap(c.tap);
    for (int k = 0; k < 1200 && !m.te->sceneByIndex(2); ++k) m.te.step();
    ASSERT_NE(m.te->sceneByIndex(2), nullptr) << "the level scene opened";
    m.te.step(3);
    ASSERT_EQ(m.te->sceneByIndex(1), nullptr) << "the menu is gone";
    EXPECT_TRUE(res.keptAhead().empty()) << "nothing is kept ahead while a level plays";
    for (int side = 0; side < 2; ++side) {
      SpritePtr s = shown(m, side);
      ASSERT_TRUE(s);
      if (c.opened == 2) {
        EXPECT_EQ(s, guessed[side].lock()) << "the level shows the very pictures decoded in the menu";
      } else {
        EXPECT_TRUE(guessed[side].expired()) << "the wrong guess is let go";
        EXPECT_FALSE(res.isCached(picture(2, side + 1)));
        if (c.opened > 0) {
          EXPECT_EQ(s->path, picture(c.opened, side + 1));
        }
      }
    }
  }
}

}  // namespace
}  // namespace fark::game
