// Progress at a glance on the real level-select screen: the stars earned over every level and
// the mark on the first level not yet passed.
#include <gtest/gtest.h>

#include <cmath>

#include "game/menu/ProgressGlance.h"
#include "tests/menu/MenuFixture.h"

namespace fark::game {
namespace {

using menutest::Menu;
using menutest::onLevelSelect;
using menutest::Stored;

std::string total(Menu& m) { return m.object("StarTotal").require<Text>().text(); }

// Whether the mark stands over the button of `level` (within a pixel).
bool marks(Menu& m, int level) {
  GameObject& mark = m.object("NextLevelMark");
  Vec3 a = mark.position(), b = m.object(std::to_string(level)).position();
  return mark.activeInHierarchy() && std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
}

TEST(ProgressGlance, StarTotalFollowsTheStoredStars) {
  FARK_NEED_ASSETS();
  Menu m(onLevelSelect({{"1", 3}, {"2", 2}, {"50", 1}, {"100", 3}}));
  m.te.step(2);
  EXPECT_EQ(total(m), "9/300");
  // A win stored while the screen shows (or a damaged value) shows at the next frame; a value
  // past three stars counts as three, one below none counts nothing.
  m.te->prefs().setInt("7", 2);
  m.te.step();
  EXPECT_EQ(total(m), "11/300");
  m.te->prefs().setInt("8", 9);
  m.te->prefs().setInt("9", -5);
  m.te.step();
  EXPECT_EQ(total(m), "14/300");
  // Keys that are not levels 1 to 100 are no stars.
  m.te->prefs().setInt("0", 3);
  m.te->prefs().setInt("101", 3);
  m.te->prefs().setInt("daily-2026-12-25", 3);
  m.te.step();
  EXPECT_EQ(total(m), "14/300");
}

TEST(ProgressGlance, AFreshGameHasNoStarsAndMarksLevelOne) {
  FARK_NEED_ASSETS();
  Menu m(onLevelSelect());
  m.te.step(2);
  EXPECT_EQ(total(m), "0/300");
  EXPECT_TRUE(marks(m, 1));
}

TEST(ProgressGlance, MarkSitsOnTheFirstLevelNotPassedAndFollowsThePages) {
  FARK_NEED_ASSETS();
  // Levels 1 to 11 passed but 4: the mark is on 4, not on 12.
  Stored s;
  for (int n = 1; n <= 11; ++n)
    if (n != 4) s[std::to_string(n) + "passed"] = std::string("1");
  Menu m(onLevelSelect(s));
  m.te.step(2);
  GameObject& mark = m.object("NextLevelMark");
  EXPECT_TRUE(marks(m, 4));

  // Turning the page takes the mark away with its level; coming back brings it back.
  m.levels().nextPage();
  m.te.step(2);
  EXPECT_FALSE(mark.activeInHierarchy());
  m.levels().previousPage();
  m.te.step(2);
  EXPECT_TRUE(marks(m, 4));

  // Once level 4 is passed, the first not passed is 12, on the second page.
  m.te->prefs().setString("4passed", "1");
  m.te.step();
  EXPECT_FALSE(mark.activeInHierarchy());
  m.levels().nextPage();
  m.te.step(2);
  EXPECT_TRUE(marks(m, 12));
}

TEST(ProgressGlance, EveryLevelPassedLeavesNothingToMark) {
  Prefs prefs("");
  for (int n = 1; n <= 100; ++n) prefs.setString(std::to_string(n) + "passed", "1");
  EXPECT_EQ(ProgressGlance::firstNotPassed(prefs, 100), 0);
  prefs.setString("100passed", "");
  EXPECT_EQ(ProgressGlance::firstNotPassed(prefs, 100), 100);
}

}  // namespace
}  // namespace fark::game
