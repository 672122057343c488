// Building a level from its record: the label and pictures at once, the ten areas at the end
// of the frame; a level without a sound record is not played, and a missing picture is logged
// without harm.
#include <gtest/gtest.h>

#include "game/level/LevelBuilder.h"
#include "game/level/LevelRecord.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Notice.h"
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
  // group, level 4 with an empty number from a doubled space, level 5 ending in "nan", level 6
  // one number short.
  MadeUpLevels() {
    std::string comma;
    for (int k = 0; k < 5; ++k) {
      if (k) comma += ' ';
      comma += std::to_string(100 * k + 20) + ",5 " + std::to_string(-30 - k) + ",25 120,5 90 1,5 (0,5) 1";
    }
    std::string all = good(0) + " " + good(1) + " " + good(2) + " " + good(3) + " " + good(4);
    GameHarness::writeLevels(assets.path(), {comma, good(0) + " 8 9 10", bad(), good(0) + "  " + good(1),
                                             all.substr(0, all.rfind(' ')) + " nan", all.substr(0, all.rfind(' '))});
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

// A level whose record cannot place five areas, or that has no record, is not opened blank
// with its clock running (it could only be lost): the player is told on screen, the clock
// never moves, the game goes back to the menu, and the log has one plain line naming the file,
// the line and the fault. Stored progress is untouched.
struct Unplayable {
  int level;
  std::string fault;  // part of the log line
};

class UnplayableLevels : public MadeUpLevels, public ::testing::WithParamInterface<Unplayable> {};

TEST_P(UnplayableLevels, SaySoOnScreenAndGoBackToTheMenu) {
  const Unplayable& c = GetParam();
  GameHarness g(1080, 1920, assets.str());
  g.te->prefs().setInt("7", 3);
  g.openLevel(c.level, 0.1);
  auto errors = g.trace.of("error");
  ASSERT_EQ(errors.size(), 1u) << "one line for the level";
  std::string message = errors[0]["message"];
  EXPECT_NE(message.find("level " + std::to_string(c.level) + " cannot be played"), std::string::npos) << message;
  EXPECT_NE(message.find(c.fault), std::string::npos) << message;
  EXPECT_NE(message.find("levels.txt"), std::string::npos) << message;
  EXPECT_EQ(message.find("_M_"), std::string::npos) << "a library's own words: " << message;

  auto told = test::eventsWith(g.trace, "text", "object", Notice::kTextObject);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0]["text"].get<std::string>().find("Level " + std::to_string(c.level) + " cannot be played"),
            std::string::npos);

  g.te.stepSeconds(3);
  EXPECT_EQ(g.te->sceneByIndex(2), nullptr) << "the level scene is gone";
  EXPECT_NE(g.te->sceneByIndex(1), nullptr) << "back on the menu";
  // The opening writes the label twice ("03:01", then "03:00"); a tick would write "02:59".
  for (auto& t : test::eventsWith(g.trace, "text", "object", "Timer"))
    EXPECT_TRUE(t["text"] == "03:00" || t["text"] == "03:01") << "the clock ran: " << t.dump();
  EXPECT_EQ(g.te->prefs().getInt("activeLevel"), c.level);
  EXPECT_EQ(g.te->prefs().getInt("7"), 3);
}

INSTANTIATE_TEST_SUITE_P(Records, UnplayableLevels,
                         ::testing::Values(Unplayable{2, "line 2: it has 10 numbers, 35 are needed"},
                                           Unplayable{3, "line 3: number 24 (\"one\") is not a number"},
                                           Unplayable{4, "line 4: it has 15 numbers, 35 are needed"},
                                           Unplayable{5, "line 5: number 35 (\"nan\") is not a number"},
                                           Unplayable{6, "line 6: it has 34 numbers, 35 are needed"},
                                           Unplayable{9, "no level record for level 9"},
                                           Unplayable{0, "no level record for level 0"}),
                         [](const auto& info) { return "level_" + std::to_string(info.param.level); });

TEST(UnplayableLevel, NoRecordsFileAtAllIsSaidTheSameWay) {
  test::TempDir emptyAssets;
  GameHarness g(1080, 1920, emptyAssets.str());
  g.openLevel(1, 0.1);
  auto errors = g.trace.of("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0]["message"].get<std::string>().find("levels.txt cannot be read (no such file)"), std::string::npos)
      << errors[0].dump();
  EXPECT_EQ(test::eventsWith(g.trace, "text", "object", Notice::kTextObject).size(), 1u);
  g.te.stepSeconds(3);
  EXPECT_NE(g.te->sceneByIndex(1), nullptr) << "back on the menu";
}

TEST_F(MadeUpLevels, NextLevelIntoABadRecordGoesBackToTheMenuWithoutRestarting) {
  GameHarness g(1080, 1920, assets.str());
  g.openLevel(1, 0.5);
  g.findAll();
  g.te.stepSeconds(3);
  g.tapObject("WinNextButton");
  g.te.stepSeconds(3);
  EXPECT_EQ(g.te->prefs().getInt("activeLevel"), 2);
  EXPECT_EQ(test::eventsWith(g.trace, "text", "object", Notice::kTextObject).size(), 1u);
  EXPECT_NE(g.te->sceneByIndex(1), nullptr) << "back on the menu";
  EXPECT_EQ(g.te->sceneByIndex(2), nullptr);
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
