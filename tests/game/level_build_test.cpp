// Building a level from its record: the label and pictures at once, the ten areas at the end
// of the frame, and bad records, missing records and missing pictures logged without harm.
#include <gtest/gtest.h>

#include "game/level/LevelBuilder.h"
#include "game/level/LevelRecord.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using game::LevelRecord;
using test::GameHarness;
using test::Side;

TEST(LevelBuild, AreasOfBothPicturesFollowTheRecordOfTheStoredLevel) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(12, 0.1);
  auto records = LevelRecord::readFile(test::realAssets() + "/levels.txt");
  auto v = LevelRecord::split(records.at(11));
  ASSERT_GE(v.size(), 35u);
  EXPECT_EQ(g.text("LevelNumber"), "12");
  for (Side s : {Side::Upper, Side::Lower}) {
    auto& picture = g.pictureParent(s).child(0).require<SpriteRenderer>();
    ASSERT_NE(picture.sprite, nullptr);
    EXPECT_EQ(picture.sprite->path, game::LevelBuilder::picturePath(12, s == Side::Upper ? 1 : 2));
    for (int k = 1; k <= 5; ++k) {
      GameObject& a = g.area(s, k);
      auto n = [&](int j) { return LevelRecord::number(v[static_cast<std::size_t>(7 * (k - 1) + j)]); };
      EXPECT_EQ(a.localPosition(), (Vec3{n(0), n(1), 0})) << "area " << k;
      EXPECT_EQ(a.size(), (Vec2{n(2), n(3)}));
      EXPECT_EQ(a.localScale(), (Vec3{n(4), n(5), n(6)}));
    }
  }
}

struct MadeUpLevels : ::testing::Test {
  // Records written by hand: level 1 with "," decimal marks and a negative scale in
  // parentheses, level 2 cut short in its second group, level 3 with a word in its fourth
  // group, level 4 with an empty number from a doubled space.
  MadeUpLevels() {
    std::string comma;
    for (int k = 0; k < 5; ++k) {
      if (k) comma += ' ';
      comma += std::to_string(100 * k + 20) + ",5 " + std::to_string(-30 - k) + ",25 120,5 90 1,5 (0,5) 1";
    }
    GameHarness::writeLevels(assets.path(), {comma, good(0) + " 8 9 10", bad(), good(0) + "  " + good(1)});
  }
  static std::string good(int k) { return std::to_string(50 * k) + " 7 100 100 1 1 1"; }
  static std::string bad() { return good(0) + " " + good(1) + " " + good(2) + " 9 8 one 100 1 1 1 " + good(4); }
  test::TempDir assets;
};

TEST_F(MadeUpLevels, CommaDecimalMarksPlaceTheAreasExactly) {
  GameHarness g(1080, 1920, assets.str());
  g.openLevel(1, 0.1);
  for (Side s : {Side::Upper, Side::Lower})
    for (int k = 1; k <= 5; ++k) {
      GameObject& a = g.area(s, k);
      EXPECT_EQ(a.localPosition(), (Vec3{100.f * (k - 1) + 20.5f, -30.f - (k - 1) - 0.25f, 0}));
      EXPECT_EQ(a.size(), (Vec2{120.5f, 90}));
      EXPECT_EQ(a.localScale(), (Vec3{1.5f, -0.5f, 1}));
    }
}

TEST_F(MadeUpLevels, PlacementStopsAtTheFirstBadNumberAndKeepsWhatCameBefore) {
  struct Case {
    int level;
    int placed;        // areas placed in full
    Vec3 nextPosition; // the next area: its position if it was set before the bad number
  } cases[] = {{2, 1, {8, 9, 0}}, {3, 3, {9, 8, 0}}, {4, 1, {}}};
  for (auto c : cases) {
    GameHarness g(1080, 1920, assets.str());
    g.openLevel(c.level, 0.1);
    for (int k = 1; k <= 5; ++k) {
      Vec3 p = g.area(Side::Upper, k).localPosition();
      Vec3 expected = k <= c.placed ? Vec3{50.f * (k - 1), 7, 0} : (k == c.placed + 1 ? c.nextPosition : Vec3{});
      EXPECT_EQ(p, expected) << "level " << c.level << " area " << k;
    }
    // The upper picture failed first: the lower one was never reached.
    EXPECT_EQ(g.area(Side::Lower, 1).localPosition(), (Vec3{})) << "level " << c.level;
    auto errors = g.trace.of("error");
    ASSERT_EQ(errors.size(), 1u) << "one line for the record, level " << c.level;
    EXPECT_NE(errors[0]["message"].get<std::string>().find("placeDifferenceAreas"), std::string::npos) << errors[0].dump();
  }
}

TEST_F(MadeUpLevels, ALevelWithoutARecordBuildsNothingAndKeepsTheStoredProgress) {
  GameHarness g(1080, 1920, assets.str());
  g.te->prefs().setInt("7", 3);
  g.openLevel(9, 1.1);
  EXPECT_EQ(g.text("LevelNumber"), "");
  EXPECT_EQ(g.pictureParent(Side::Upper).child(0).require<SpriteRenderer>().sprite, nullptr);
  bool named = false;
  for (auto& e : g.trace.of("error"))
    named = named || e["message"].get<std::string>().find("level 9") != std::string::npos;
  EXPECT_TRUE(named) << "the failure names the level";
  EXPECT_EQ(g.te->prefs().getInt("activeLevel"), 9);
  EXPECT_EQ(g.te->prefs().getInt("7"), 3);
  EXPECT_EQ(g.text("Timer"), "02:59") << "the rest of the level still runs";
}

TEST_F(MadeUpLevels, AMissingPictureShowsNothingAndTheBuildGoesOn) {
  GameHarness g(1080, 1920, assets.str());
  g.openLevel(1, 0.1);
  EXPECT_EQ(g.pictureParent(Side::Upper).child(0).require<SpriteRenderer>().sprite, nullptr);
  EXPECT_EQ(g.text("LevelNumber"), "1");
  EXPECT_NE(g.area(Side::Lower, 5).localPosition(), (Vec3{}));
}

}  // namespace
}  // namespace fark
