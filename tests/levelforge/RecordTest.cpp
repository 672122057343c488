// The level record line: what levelforge writes must read back as the game reads it.
#include <gtest/gtest.h>

#include "Record.h"

namespace forge {
namespace {

TEST(Record, RoundTripsAreasThroughTheCentreOriginYUpSpace) {
    // The second area touches the right and bottom edges (1090 + 110 = 1200, 680 + 120 = 800). The
    // fourth has odd sizes, so its centre falls on halves: 225.5 - 600 = -374.5 and 400 - 566.5 =
    // -166.5.
    std::array<Area, kDiffs> areas = {Area{0, 0, 110, 120}, Area{1090, 680, 110, 120}, Area{545, 345, 110, 110},
                                      Area{100, 500, 251, 133}, Area{700, 50, 140, 100}};
    std::string line = formatRecord(areas, 1200, 800);
    std::array<double, kRecordNumbers> rec{};
    std::string err;
    ASSERT_TRUE(parseRecord(line, rec, &err)) << err;
    // Area 1: centre (55, 60) in image rows -> (55 - 600, 400 - 60).
    EXPECT_DOUBLE_EQ(rec[0], -545);
    EXPECT_DOUBLE_EQ(rec[1], 340);
    EXPECT_DOUBLE_EQ(rec[2], 110);
    EXPECT_DOUBLE_EQ(rec[3], 120);
    // An area takes seven numbers: four for centre and size, then three that must be 1.
    for (int k = 0; k < kDiffs; ++k)
        for (int s = 4; s < 7; ++s) EXPECT_DOUBLE_EQ(rec[size_t(7 * k + s)], 1);
    auto back = areasOf(rec, 1200, 800);
    for (int k = 0; k < kDiffs; ++k) {
        EXPECT_NEAR(back[size_t(k)].x, areas[size_t(k)].x, 1e-9);
        EXPECT_NEAR(back[size_t(k)].y, areas[size_t(k)].y, 1e-9);
        EXPECT_NEAR(back[size_t(k)].w, areas[size_t(k)].w, 1e-9);
    }
    // The reader also takes a comma as a decimal mark, so reading the line back would not notice
    // one being written.
    EXPECT_EQ(line.find(','), std::string::npos) << "numbers use '.' or none";
    EXPECT_EQ(line.find("  "), std::string::npos);
}

TEST(Record, ReadsCommaAsTheDecimalMarkLikeTheGame) {
    std::string line;
    for (int i = 0; i < kRecordNumbers; ++i) line += (i ? " " : "") + std::string(i == 0 ? "-12,5" : "1");
    std::array<double, kRecordNumbers> rec{};
    ASSERT_TRUE(parseRecord(line, rec, nullptr));
    EXPECT_DOUBLE_EQ(rec[0], -12.5);
}

struct BadRecord {
    // Goes into the test's name, so letters, digits and underscores only.
    const char* name;
    std::string line;
    const char* says;
};

class RecordRefuses : public ::testing::TestWithParam<BadRecord> {};

// Joins 0 to n - 1 with single spaces: numbers(3) gives "0 1 2".
std::string numbers(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + std::to_string(i);
    return s;
}

TEST_P(RecordRefuses, WithAMessageNamingTheProblem) {
    std::array<double, kRecordNumbers> rec{};
    std::string err;
    EXPECT_FALSE(parseRecord(GetParam().line, rec, &err));
    EXPECT_NE(err.find(GetParam().says), std::string::npos) << err;
}

// The double_space and word lines each split into 35 fields, the right count, so the refusal must
// come from the bad field itself: 1, an empty field and 33 numbers, or x and 34 numbers.
INSTANTIATE_TEST_SUITE_P(Cases, RecordRefuses,
                         ::testing::Values(BadRecord{"short", numbers(34), "34 numbers"},
                                           BadRecord{"long", numbers(36), "more than 35"},
                                           BadRecord{"double_space", "1  " + numbers(33), "missing"},
                                           BadRecord{"word", "x " + numbers(34), "not a number"},
                                           BadRecord{"empty", "", "missing"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace forge
