// Reading the numbers of a level record: the same text gives the same value on every machine,
// whichever decimal mark it was written with.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "game/level/LevelRecord.h"
#include "platform/Log.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

using game::LevelRecord;

TEST(LevelRecordNumber, AcceptsTheLenientForms) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {
      {"12", 12},        {"12.5", 12.5f},   {"12,5", 12.5f},  {"-3,25", -3.25f}, {"+7", 7},
      {"7-", -7},        {"(4,5)", -4.5f},  {" 9 ", 9},       {"\t9", 9},        {"1e2", 100},
      {"2,5E-1", 0.25f}, {"$3", 3},         {"3$", 3},        {".5", 0.5f},      {"5.", 5},
      {"-0", 0},         {"$-2", -2},       {"-$2", -2},
  };
  for (auto c : cases) {
    auto v = LevelRecord::parseNumber(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_FLOAT_EQ(*v, c.value) << c.text;
  }
}

TEST(LevelRecordNumber, RefusesWhatIsNoNumber) {
  for (const char* text : {"", " ", "-", "abc", "1.2.3", "1,2,3", "--1", "-1-", "(1", "1)", "(-1)", "1e", "1e+",
                           "e5", "12a", "$$1", "1e50", "nan", "inf", "1 2"})
    EXPECT_FALSE(LevelRecord::parseNumber(text).has_value()) << '"' << text << '"';
}

TEST(LevelRecordSplit, EverySpaceSeparatesSoDoubledSpacesLeaveAnEmptyNumber) {
  EXPECT_EQ(LevelRecord::split("1 2"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(LevelRecord::split("1  2"), (std::vector<std::string>{"1", "", "2"}));
  EXPECT_EQ(LevelRecord::split("1 "), (std::vector<std::string>{"1", ""}));
  EXPECT_EQ(LevelRecord::split(""), (std::vector<std::string>{""}));
}

TEST(LevelRecordFile, LinesLoseTheirLineEndsAndTheByteOrderMark) {
  test::TempDir dir;
  auto path = dir.path() / "levels.txt";
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" << "1 2\r\n3 4\n\n5";
  EXPECT_EQ(LevelRecord::readFile(path.string()), (std::vector<std::string>{"1 2", "3 4", "", "5"}));
  test::TraceLog trace;
  log::setQuiet(true);
  EXPECT_TRUE(LevelRecord::readFile((dir.path() / "none.txt").string()).empty());
  EXPECT_EQ(trace.of("error").size(), 1u);
}

}  // namespace
}  // namespace fark
