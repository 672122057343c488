// "Show me" after time ran out: the missed differences ringed in both pictures, the lose menu
// out of the way until a tap, and the lose menu's buttons unchanged afterwards.
#include <gtest/gtest.h>

#include "game/reveal/MissedReveal.h"
#include "platform/SpriteRenderer.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using test::GameHarness;
using test::Side;

GameObject& ring(GameHarness& g, Side s, int k) { return *g.area(s, k).findChild("Missed"); }

// The differences ringed as missed, in both pictures; a ring shown in one picture only fails.
std::vector<int> ringed(GameHarness& g) {
  std::vector<int> v;
  for (int k = 1; k <= 5; ++k) {
    bool upper = ring(g, Side::Upper, k).activeInHierarchy(), lower = ring(g, Side::Lower, k).activeInHierarchy();
    EXPECT_EQ(upper, lower) << "difference " << k;
    if (upper) v.push_back(k);
  }
  return v;
}

bool loseMenuDown(GameHarness& g) { return game::MenuAnimations::instance->isDown(g.obj("GameOverMenu")); }

// Level 5 with differences 1 and 4 found, the clock run out and the lose menu down.
void loseWithOneAndFour(GameHarness& g) {
  g.openLevel(5);
  g.tapDiff(Side::Upper, 1);
  g.tapDiff(Side::Lower, 4);
  g.te.stepSeconds(1.2);
  g.clock().secondsLeft = 1;
  g.te.stepSeconds(2);
  ASSERT_TRUE(loseMenuDown(g));
}

TEST(ShowMissed, MarksExactlyTheDifferencesNotFound) {
  GameHarness g;
  loseWithOneAndFour(g);
  EXPECT_EQ(ringed(g), std::vector<int>{}) << "nothing shows before the player asks";
  g.tapObject("ShowMissedButton");
  g.te.stepSeconds(0.6);
  EXPECT_EQ(ringed(g), (std::vector<int>{2, 3, 5}));
  EXPECT_FALSE(loseMenuDown(g)) << "the menu is out of the way";
  auto reveals = g.trace.of("reveal");
  ASSERT_EQ(reveals.size(), 1u);
  EXPECT_EQ(reveals[0]["missed"], nlohmann::json({2, 3, 5}));
  // The found ones keep their own rings, and the missed rings are not the found rings.
  EXPECT_TRUE(g.marker(Side::Upper, 1).activeSelf() && g.marker(Side::Lower, 4).activeSelf());
  EXPECT_FALSE(g.marker(Side::Upper, 2).activeSelf());
  auto* missed = ring(g, Side::Upper, 2).get<SpriteRenderer>();
  auto* found = g.marker(Side::Upper, 1).get<SpriteRenderer>();
  ASSERT_TRUE(missed && missed->sprite && found && found->sprite);
  EXPECT_NE(missed->sprite->path, found->sprite->path);
}

TEST(ShowMissed, RingsPulseAroundTheirAreas) {
  GameHarness g;
  loseWithOneAndFour(g);
  g.tapObject("ShowMissedButton");
  GameObject& r = ring(g, Side::Lower, 3);
  auto width = [&] { return r.require<SpriteRenderer>().worldSize().x; };
  const float area = g.area(Side::Lower, 3).size().x * g.area(Side::Lower, 3).lossyScale().x;
  float smallest = 1e9f, largest = 0;
  for (int i = 0; i < 60; ++i) {
    g.te.step();
    smallest = std::min(smallest, width());
    largest = std::max(largest, width());
  }
  EXPECT_GE(smallest, area) << "a ring stands around its area";
  EXPECT_GT(largest, smallest * 1.05f) << "and beats";
}

TEST(ShowMissed, ATapAnywhereOrTheBackKeyBringsTheLoseMenuBack) {
  for (bool byBack : {false, true}) {
    GameHarness g;
    loseWithOneAndFour(g);
    g.tapObject("ShowMissedButton");
    g.te.stepSeconds(1);
    if (byBack) {
      g.te.back();
      g.te.step();
    } else {
      g.te.tapEngine({40, 300});  // over the lower picture: not a wrong tap now
    }
    g.te.stepSeconds(0.6);
    EXPECT_EQ(ringed(g), std::vector<int>{}) << byBack;
    EXPECT_TRUE(loseMenuDown(g)) << byBack;
    EXPECT_EQ(g.text("Timer"), "00:00") << "the clock stays stopped, " << byBack;
    EXPECT_FALSE(g.clock().running) << byBack;
    EXPECT_FALSE(g.obj("PausePopup").activeInHierarchy() && game::MenuAnimations::instance->isDown(g.obj("PausePopup")))
        << byBack;
  }
}

TEST(ShowMissed, RestartAfterwardsBeginsTheLevelAfresh) {
  GameHarness g;
  loseWithOneAndFour(g);
  g.tapObject("ShowMissedButton");
  g.te.stepSeconds(1);
  g.te.tapEngine({540, 960});
  g.te.stepSeconds(0.6);
  g.tapObject("LoseRestartButton");
  g.te.stepSeconds(0.6);
  EXPECT_EQ(g.text("SpotText"), "0/5");
  EXPECT_EQ(g.text("Timer"), "03:00");
  EXPECT_EQ(ringed(g), std::vector<int>{});
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(g.marker(Side::Upper, k).activeSelf()) << k;
  // And the next loss shows every difference again, none found this time.
  g.clock().secondsLeft = 1;
  g.te.stepSeconds(2);
  g.tapObject("ShowMissedButton");
  g.te.step();
  EXPECT_EQ(ringed(g), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace fark
