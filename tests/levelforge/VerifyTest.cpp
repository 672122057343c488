// The record checker on hand-made pictures: each rule it guards, broken one at a time.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Generator.h"
#include "LevelBuilder.h"
#include "Manifest.h"
#include "Png.h"
#include "Pool.h"
#include "Record.h"
#include "Render.h"
#include "Report.h"
#include "TestKit.h"
#include "Verify.h"

namespace forge {
namespace {

using test::fillRect;
using test::fillUnits;
using test::plainLevelPicture;
using test::plainImage;

const Rgb kGround = hex(0x88CC66);
const Rgb kMark = hex(0xCC3344);

// Upper and lower level picture differing by five 30x30 squares (plain on a phone), and areas that hold exactly
// them. The pictures have the shipped density; the areas are in units.
struct Pair {
    // Both pictures start identical, and only b is painted on, so the five squares are the whole
    // difference until a test adds more.
    Image a = plainLevelPicture(kGround), b = plainLevelPicture(kGround);
    std::array<Area, kDiffs> areas{};
    Pair() {
        const double xs[5] = {100, 350, 600, 850, 1050}, ys[5] = {100, 600, 350, 120, 650};
        for (int k = 0; k < kDiffs; ++k) {
            fillUnits(b, xs[k], ys[k], 30, 30, kMark);
            // Each area starts 45 units before its square and runs 110, leaving 35 beyond it. For
            // the first square, at 100 to 130, the area spans 55 to 165 both ways; the edge tests
            // rely on that 165.
            areas[size_t(k)] = {xs[k] - 45, ys[k] - 45, 110, 110};
        }
    }
};

// Looks for a fragment in any of the messages, so tests depend neither on the order of problems
// nor on their full wording.
bool mentions(const std::vector<std::string>& problems, const std::string& what) {
    for (const auto& p : problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

TEST(VerifyLevel, AcceptsASoundLevel) {
    Pair p;
    EXPECT_TRUE(verifyLevelPictures(p.a, p.b, p.areas).empty());
    // The last pixel before area 1's right edge at unit 165 has its centre inside the area.
    fillRect(p.b, pixelCeil(165, kPictureDensity) - 1, pixelFloor(110, kPictureDensity), 1, 1, kMark);
    EXPECT_TRUE(verifyLevelPictures(p.a, p.b, p.areas).empty());
}

// One way to spoil a sound Pair, with a fragment of the message it must cause. apply is a plain
// function pointer, so the lambdas given for it cannot capture anything.
struct Breakage {
    const char* name;
    void (*apply)(Pair&);
    const char* says;
};

class VerifyLevelNames : public ::testing::TestWithParam<Breakage> {};

TEST_P(VerifyLevelNames, TheRuleBroken) {
    Pair p;
    GetParam().apply(p);
    auto problems = verifyLevelPictures(p.a, p.b, p.areas);
    // This must stop the test, because the message below calls front(), which is undefined on an
    // empty vector.
    ASSERT_FALSE(problems.empty());
    // One breakage may break a second rule too: moving area 2 to (300, 300) also leaves its square
    // at (600, 350) uncovered. So the expected message need only be among the problems.
    EXPECT_TRUE(mentions(problems, GetParam().says)) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(
    Rules, VerifyLevelNames,
    ::testing::Values(
        Breakage{"stray_pixel", [](Pair& p) { fillRect(p.b, 1400, 1400, 1, 1, kMark); }, "outside all five"},
        // Area 1 ends at unit 165: the pixel starting there has its centre just outside.
        Breakage{"pixel_past_an_edge",
                 [](Pair& p) { fillRect(p.b, pixelCeil(165, kPictureDensity), pixelFloor(110, kPictureDensity), 1, 1, kMark); },
                 "outside all five"},
        Breakage{"area_without_difference", [](Pair& p) { p.areas[2] = {300, 300, 110, 110}; }, "holds no difference"},
        Breakage{"overlap", [](Pair& p) { p.areas[1] = {p.areas[0].x + 50, p.areas[0].y + 50, 110, 110}; }, "overlap"},
        Breakage{"too_small", [](Pair& p) { p.areas[3].w = 99; }, "smaller than 100x100"},
        Breakage{"off_picture", [](Pair& p) { p.areas[4].x = 1150; }, "outside the picture"},
        Breakage{"sizes", [](Pair& p) { p.b = plainImage(kPicPixelsW, kPicPixelsH + 1, kGround); }, "differ in size"}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole output folder of plain levels, with every other asset made for real.
class VerifyDir : public ::testing::Test {
protected:
    // Runs once before the suite's first test, and the tests share the folder. A test that changes
    // files must therefore put them back or, like the redrawing one, leave a set that still
    // verifies.
    static void SetUpTestSuite() {
        dir_ = new test::ScratchDir("verify");
        Pair p;
        std::string err;
        // Every level gets the same two pictures, so they are encoded once here and the tasks only
        // write the bytes.
        auto a = encodePng(p.a), b = encodePng(p.b);
        std::string rec = formatRecord(p.areas, 1200, 800), text;
        std::vector<std::function<void()>> tasks;
        for (int n = 1; n <= kLevelCount; ++n) {
            text += rec + "\n";
            // n is captured by value because the tasks run after the loop has moved on. The
            // encoded pictures are only read, so they can be shared by reference, while each task
            // has its own error string to avoid a race.
            tasks.push_back([n, &a, &b] {
                std::string e;
                writeFile(*dir_ / levelPicturePath(n, 1), a, &e);
                writeFile(*dir_ / levelPicturePath(n, 2), b, &e);
            });
        }
        runTasks(tasks, defaultJobs());
        writeFile(*dir_ / "levels.txt", std::vector<uint8_t>(text.begin(), text.end()), &err);
        // Each edit a 60-unit toy gone, a level scoring as the builder aims.
        std::string report = reportHeader() + "\n";
        const char* toys[kDiffs] = {"block", "teddy", "drum", "robot", "top"};
        for (int n = 1; n <= kLevelCount; ++n)
            for (int k = 1; k <= kDiffs; ++k) {
                char row[240];
                // The fields must follow the tab-separated column order of reportHeader().
                // snprintf cuts off a row longer than the buffer, so widen row when adding
                // columns.
                std::snprintf(row, sizeof row, "%d\ttoyroom\t%d\tmissing\t%s\t0\t0\t110\t110\t12100\t900\t900\t50\t900\t900\t900\t1\t60\t0\t0.05\t30\t%.2f\t700\t0",
                              n, k, toys[k - 1], targetScore(n));
                report += row;
                report += "\n";
            }
        writeFile(*dir_ / "levels-report.tsv", std::vector<uint8_t>(report.begin(), report.end()), &err);
        Image page = plainImage(kPageSize, kPageSize, kGround);
        for (int pg = 1; pg <= kPageCount; ++pg) writePng(*dir_ / pagePicturePath(pg), page, &err);
        ASSERT_TRUE(writeUiAndSounds(dir_->path(), defaultJobs()).empty());
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // A pointer, so that the folder is made at suite setup and removed by the delete in teardown,
    // not at program exit.
    static test::ScratchDir* dir_;
};
test::ScratchDir* VerifyDir::dir_ = nullptr;

TEST_F(VerifyDir, PassesACompleteSetAndNamesTheLevelOfEachProblem) {
    std::ostringstream clean;
    // The untouched set must give no problems first, or the exact count of three further down
    // would prove nothing.
    EXPECT_EQ(verifyDir(dir_->path(), clean, 4), 0) << clean.str();

    // Break three levels in three ways, then put them back.
    std::vector<uint8_t> keepRecords, keepPicture, keepUpper;
    ASSERT_TRUE(readFile(*dir_ / "levels.txt", keepRecords));
    ASSERT_TRUE(readFile(*dir_ / levelPicturePath(42, 2), keepPicture));
    ASSERT_TRUE(readFile(*dir_ / levelPicturePath(99, 1), keepUpper));
    std::string text(keepRecords.begin(), keepRecords.end());
    size_t line17 = 0;
    for (int i = 1; i < 17; ++i) line17 = text.find('\n', line17) + 1;
    // Only the text up to the newline is replaced, so later records keep their line numbers and
    // stay matched to their levels.
    text.replace(line17, text.find('\n', line17) - line17, "1 2 3");
    std::string err;
    writeFile(*dir_ / "levels.txt", std::vector<uint8_t>(text.begin(), text.end()), &err);
    Pair p;
    // A fresh Pair has the same five squares as the stored level, and this extra mark lies below
    // or beside all five areas: the nearest in x, area 2, ends at y 415.
    fillUnits(p.b, 640, 720, 3, 3, kMark);
    writePng(*dir_ / levelPicturePath(42, 2), p.b, &err);
    std::filesystem::remove(*dir_ / levelPicturePath(99, 1));

    std::ostringstream out;
    int problems = verifyDir(dir_->path(), out, 4);
    std::string report = out.str();
    // The count is exact, so a broken level must yield one problem and must not spill over to its
    // neighbours.
    EXPECT_EQ(problems, 3) << report;
    EXPECT_NE(report.find("level 17: levels.txt line 17: record has 3 numbers"), std::string::npos) << report;
    EXPECT_NE(report.find("level 42: every differing pixel must lie inside an area"), std::string::npos) << report;
    EXPECT_NE(report.find("level 99: cannot read"), std::string::npos) << report;

    // The folder is shared by the suite, so all three files go back byte for byte.
    writeFile(*dir_ / "levels.txt", keepRecords, &err);
    writeFile(*dir_ / levelPicturePath(42, 2), keepPicture, &err);
    writeFile(*dir_ / levelPicturePath(99, 1), keepUpper, &err);
}

TEST_F(VerifyDir, RedrawingOneLevelKeepsTheRestOfTheSetSound) {
    std::vector<uint8_t> before;
    ASSERT_TRUE(readFile(*dir_ / "levels.txt", before));
    std::vector<uint8_t> otherBefore;
    // The neighbouring level 4 stands for the pictures that must not change.
    ASSERT_TRUE(readFile(*dir_ / levelPicturePath(4, 1), otherBefore));
    std::ostringstream log;
    // The 5 is the level to redraw, which the comparison below expects at index 4.
    GenSummary s = generate(GenOptions{dir_->path(), 7, 5, 2}, log);
    ASSERT_TRUE(s.errors.empty()) << log.str();

    std::vector<std::string> oldLines, newLines;
    std::string line;
    std::ifstream o(*dir_ / "levels.txt");
    std::istringstream oldText(std::string(before.begin(), before.end()));
    while (std::getline(oldText, line)) oldLines.push_back(line);
    while (std::getline(o, line)) newLines.push_back(line);
    // Stops here on a wrong count, because the loop below indexes newLines up to kLevelCount.
    ASSERT_EQ(newLines.size(), size_t(kLevelCount));
    for (int i = 0; i < kLevelCount; ++i) {
        if (i == 4) EXPECT_NE(newLines[size_t(i)], oldLines[size_t(i)]) << "level 5's record was not replaced";
        else EXPECT_EQ(newLines[size_t(i)], oldLines[size_t(i)]) << "level " << i + 1 << " changed";
    }
    std::vector<uint8_t> otherAfter;
    ASSERT_TRUE(readFile(*dir_ / levelPicturePath(4, 1), otherAfter));
    EXPECT_EQ(otherAfter, otherBefore);
    std::ostringstream out;
    // Checks the folder as a whole again, since the new level 5 has to agree with its own record
    // among the old files.
    EXPECT_EQ(verifyDir(dir_->path(), out, 4), 0) << out.str();
    EXPECT_TRUE(std::filesystem::exists(*dir_ / "contact-sheet-1.png"));
}

}  // namespace
}  // namespace forge
