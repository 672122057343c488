// The difficulty report: its checker on made-up reports, then a whole drawn set held to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Generator.h"
#include "Manifest.h"
#include "Png.h"
#include "Report.h"
#include "TestKit.h"

namespace forge {
namespace {

// A report of the right shape: five rows a level, the level score rising by 0.3 a level.
std::vector<std::string> risingReport(std::map<int, double> scoreOf = {}, std::map<int, int> cloudsAt = {},
                                      int shortLevel = 0) {
    std::vector<std::string> rows = {reportHeader()};
    const int columns = int(std::count(rows[0].begin(), rows[0].end(), '\t')) + 1;
    int scoreColumn = 0;
    std::istringstream head(rows[0]);
    // The score column is looked up by name: the count stops at level_score, which leaves its
    // index from 0.
    for (std::string name; std::getline(head, name, '\t') && name != "level_score";) ++scoreColumn;
    for (int n = 1; n <= kLevelCount; ++n) {
        double score = scoreOf.count(n) ? scoreOf[n] : 30 + 0.3 * n;
        // shortLevel 0 matches no level, as n starts at 1; a match takes one row off.
        for (int k = 1; k <= kDiffs - (n == shortLevel); ++k) {
            std::vector<std::string> f(size_t(columns), "1");
            f[0] = std::to_string(n);
            f[1] = "park";
            // cloudsAt[n] adds a 0 for a level that is not listed, which stays within this
            // function's own copy of the map.
            f[4] = k <= cloudsAt[n] ? "cloud" : "duck";
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", score);
            f[size_t(scoreColumn)] = buf;
            std::string row;
            for (size_t i = 0; i < f.size(); ++i) row += (i ? "\t" : "") + f[i];
            rows.push_back(row);
        }
    }
    return rows;
}

// One cloud each in the runs 1-5 and 6-10 is within the limit of one to a run.
TEST(ReportCheck, AcceptsASmoothRise) { EXPECT_TRUE(checkReport(risingReport({}, {{3, 1}, {8, 1}})).empty()); }

TEST(ReportCheck, ToleratesASmallDipOnly) {
    // Level 45 scores 43.5, and level 50 is put just above and then just below 43.5 -
    // kEasierAllowance. The 0.1 is wide enough to survive the two decimals of the report. Level 55
    // is still a rise over 50, so one problem is all there is.
    EXPECT_TRUE(checkReport(risingReport({{50, 30 + 0.3 * 45 - kEasierAllowance + 0.1}})).empty());
    auto problems = checkReport(risingReport({{50, 30 + 0.3 * 45 - kEasierAllowance - 0.1}}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("level 50"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("easier than level 45"), std::string::npos) << problems[0];
}

TEST(ReportCheck, NamesEachBrokenRule) {
    struct Case {
        const char* what;
        std::vector<std::string> report;
        const char* says;
    };
    // The runs are fixed blocks, 1-5, 6-10 and so on to 96-100, so clouds in levels 6 and 10 clash
    // although they are four levels apart, while 3 and 8 above do not.
    const Case cases[] = {
        {"two clouds in one run of five levels", risingReport({}, {{6, 1}, {10, 1}}), "levels 6-10 have 2 cloud"},
        {"two clouds in one level", risingReport({}, {{97, 2}}), "levels 96-100 have 2 cloud"},
        {"a level short of a row", risingReport({}, {}, 7), "level 7 has 4 rows"},
        {"no score column", {"level\ttheme\tindex\tkind\tobject"}, "no level_score column"},
    };
    for (const Case& c : cases) {
        auto problems = checkReport(c.report);
        bool found = std::any_of(problems.begin(), problems.end(),
                                 [&](const std::string& p) { return p.find(c.says) != std::string::npos; });
        EXPECT_TRUE(found) << c.what << ": " << (problems.empty() ? "no problem found" : problems[0]);
    }
}

// The set the build ships, drawn afresh.
class DrawnSet : public ::testing::Test {
protected:
    // gtest runs this once for all tests of the class, so the whole set is not drawn again for
    // each; they share dir_ and report_ and must only read them.
    static void SetUpTestSuite() {
        dir_ = new test::ScratchDir("report");
        std::ostringstream log;
        // The last option is the number of workers: 0 here uses all of them, and 1 in a later test
        // draws the set with a single one.
        GenSummary s = generate(GenOptions{dir_->path(), 1, 0, 0}, log);
        ASSERT_TRUE(s.errors.empty()) << log.str();
        std::ifstream f(*dir_ / "levels-report.tsv");
        std::string line;
        while (std::getline(f, line)) report_.push_back(line);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // Counts columns from 0. Text that is not a number reads as 0, so this suits numeric columns
    // only.
    static double column(const std::string& row, int i) {
        std::istringstream in(row);
        std::string f;
        for (int k = 0; k <= i; ++k) std::getline(in, f, '\t');
        return std::atof(f.c_str());
    }
    static test::ScratchDir* dir_;
    static std::vector<std::string> report_;
};
test::ScratchDir* DrawnSet::dir_ = nullptr;
std::vector<std::string> DrawnSet::report_;

TEST_F(DrawnSet, ScoreRisesAndCloudsStayRare) {
    auto problems = checkReport(report_);
    // front() is evaluated only when the expectation fails, so it is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
}

TEST_F(DrawnSet, LateLevelsAreSubtlerYetTappableAndFair) {
    // Columns: 7 width, 8 height, 11 seen_px, 12 mean_delta_e, 16 worst_cvd_share.
    double deEarly = 0, deLate = 0, seenEarly = 0, seenLate = 0;
    for (size_t i = 1; i < report_.size(); ++i) {
        const std::string& r = report_[i];
        int level = int(column(r, 0));
        EXPECT_GE(column(r, 7), 100) << r;
        EXPECT_GE(column(r, 8), 100) << r;
        EXPECT_GE(column(r, 16), 0.4) << r;
        // Sums stand in for means: levels 1-10 and 91-100 have the same number of rows, so the
        // ratios below are the same either way.
        if (level <= 10) deEarly += column(r, 12), seenEarly += column(r, 11);
        if (level > 90) deLate += column(r, 12), seenLate += column(r, 11);
    }
    EXPECT_LT(deLate, 0.9 * deEarly) << "late levels should change colours less";
    EXPECT_LT(seenLate, 0.4 * seenEarly) << "late levels should change fewer pixels";
}

TEST_F(DrawnSet, OneWorkerDrawsTheVeryBytesOfAllWorkers) {
    test::ScratchDir alone("report-one-job");
    std::ostringstream log;
    GenSummary s = generate(GenOptions{alone.path(), 1, 0, 1}, log);
    ASSERT_TRUE(s.errors.empty()) << log.str();
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir_->path())) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), dir_->path()).string();
        std::vector<uint8_t> many, one;
        ASSERT_TRUE(readFile(e.path().string(), many)) << rel;
        ASSERT_TRUE(readFile(alone / rel, one)) << rel << " is missing from the one-worker set";
        // Compared as a bool, so that a failure names the file instead of printing the bytes of
        // both.
        EXPECT_TRUE(many == one) << rel << " differs between one worker and all of them";
        ++files;
    }
    // Without this the test would pass on an empty folder; a set has more than two files a level.
    EXPECT_GT(files, 2 * kLevelCount);
}

TEST_F(DrawnSet, LateLevelsAreHarderBySubtletyNotBySmallerObjects) {
    // Columns: 17 object_side, 19 clutter.
    auto median = [&](int from, int to, int col) {
        std::vector<double> v;
        for (size_t i = 1; i < report_.size(); ++i) {
            const int level = int(column(report_[i], 0));
            if (level >= from && level <= to) v.push_back(column(report_[i], col));
        }
        std::sort(v.begin(), v.end());
        // Takes the upper of the two middle values for an even count: 50 rows give index 25, the
        // 26th value.
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double early = median(1, 10, 17), late = median(91, 100, 17);
    EXPECT_GE(late, 0.7 * early) << "the median edited object of levels 91-100 is " << late << " units, of levels 1-10 " << early;
    EXPECT_GT(median(91, 100, 19), median(1, 10, 19)) << "late edits should sit among more clutter";
}

}  // namespace
}  // namespace forge
