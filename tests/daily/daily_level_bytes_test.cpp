// A made daily level crossing from the web build's worker to the game as bytes: it arrives
// whole and unchanged, and damaged bytes are refused rather than played.
#include <gtest/gtest.h>

#include "game/daily/DailyLevelBytes.h"

namespace fark::game {
namespace {

// The field lengths here feed the offsets worked out by hand in DamagedBytesAreRefused: ten
// characters of date, seven of theme, five of record and no problems. Change one and those sums
// must change too.
DailyLevel smallLevel() {
  DailyLevel l;
  l.date = *CalendarDate::parse("2027-01-04");
  l.difficultyLevel = 10;
  l.attempts = 2;
  l.theme = "kitchen";
  l.record = "1 2 3";
  for (int i = 0; i < 2; ++i) {
    auto img = std::make_shared<ImageData>();
    img->width = 3;
    img->height = 2;
    img->path = "Daily/2027-01-04/" + std::to_string(i + 1);
    // Four bytes a pixel make 24 bytes, the largest being 23 * 7 + 1 = 162, so none wraps. Adding
    // i makes the two pictures differ, so swapping them would show.
    for (int k = 0; k < 3 * 2 * 4; ++k) img->pixels.push_back(static_cast<std::uint8_t>(k * 7 + i));
    l.pictures[static_cast<std::size_t>(i)] = img;
  }
  return l;
}

void expectSame(const DailyLevel& a, const DailyLevel& b) {
  EXPECT_EQ(a.date, b.date);
  EXPECT_EQ(a.difficultyLevel, b.difficultyLevel);
  EXPECT_EQ(a.attempts, b.attempts);
  EXPECT_EQ(a.theme, b.theme);
  EXPECT_EQ(a.record, b.record);
  EXPECT_EQ(a.problems, b.problems);
  for (std::size_t i = 0; i < 2; ++i) {
    // Both pictures must be present or both absent. A mismatch returns from this helper before a
    // null pointer is read, but the calling test carries on.
    ASSERT_EQ(!a.pictures[i], !b.pictures[i]);
    if (!a.pictures[i]) continue;
    EXPECT_EQ(a.pictures[i]->width, b.pictures[i]->width);
    EXPECT_EQ(a.pictures[i]->height, b.pictures[i]->height);
    EXPECT_EQ(a.pictures[i]->path, b.pictures[i]->path);
    EXPECT_EQ(a.pictures[i]->pixels, b.pictures[i]->pixels);
  }
}

TEST(DailyLevelBytes, AMadeLevelArrivesUnchanged) {
  // The generator's own level of a real day, pictures and all.
  const DailyLevel made = makeDailyLevel(*CalendarDate::parse("2027-01-04"));
  ASSERT_TRUE(made.ok());
  std::optional<DailyLevel> back = dailyLevelFromBytes(dailyLevelBytes(made));
  ASSERT_TRUE(back);
  expectSame(made, *back);
  EXPECT_TRUE(back->ok());
}

TEST(DailyLevelBytes, AFailedLevelKeepsItsProblemsAndNoPictures) {
  DailyLevel failed;
  failed.date = *CalendarDate::parse("2027-01-05");
  failed.attempts = 6;
  failed.problems = {"difference 2: too faint", "the level generator failed: out of memory"};
  std::optional<DailyLevel> back = dailyLevelFromBytes(dailyLevelBytes(failed));
  ASSERT_TRUE(back);
  expectSame(failed, *back);
  EXPECT_FALSE(back->ok());
}

TEST(DailyLevelBytes, DamagedBytesAreRefused) {
  const std::vector<std::uint8_t> good = dailyLevelBytes(smallLevel());
  // The untouched bytes must be accepted first, or the refusals below would prove nothing about
  // the damage.
  ASSERT_TRUE(dailyLevelFromBytes(good));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"nothing", {}});
  cases.push_back({"cut in the tag", std::vector<std::uint8_t>(good.begin(), good.begin() + 5)});
  cases.push_back({"cut in the pixels", std::vector<std::uint8_t>(good.begin(), good.end() - 3)});
  auto longer = good;
  longer.push_back(0);
  cases.push_back({"a byte too many", longer});
  auto otherTag = good;
  otherTag[7] = '9';
  cases.push_back({"another version's tag", otherTag});
  // The first picture's width (after the tag, date, numbers, theme, record and problems).
  auto wider = good;
  // This comes to 58; each 4 added to a text's length is the room for its length prefix.
  const std::size_t widthAt = 8 + (4 + 10) + 4 + 4 + (4 + 7) + (4 + 5) + 4 + 4;
  // Stops the test if the layout has moved, rather than damaging some other byte.
  ASSERT_EQ(wider[widthAt], 3);
  // A width of 4 calls for 4 * 2 * 4 = 32 bytes of pixels where 24 are held.
  wider[widthAt] = 4;
  cases.push_back({"a width the pixels do not fill", wider});
  auto hugeCount = good;
  const std::size_t problemsAt = 8 + (4 + 10) + 4 + 4 + (4 + 7) + (4 + 5);
  // The low byte comes first, so setting the fourth byte turns a count of 0 into 0x7f000000, about
  // two billion.
  hugeCount[problemsAt + 3] = 0x7f;
  cases.push_back({"a problem count past the bytes", hugeCount});
  for (const Case& c : cases) EXPECT_FALSE(dailyLevelFromBytes(c.bytes)) << c.what;
}

}  // namespace
}  // namespace fark::game
