// Whole levels as the build makes them: deterministic, fair, and harder as they go.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Generator.h"
#include "LevelBuilder.h"
#include "Theme.h"
#include "Verify.h"

namespace forge {
namespace {

// Builds levels from a seed and a level number, then checks the pictures, the measured differences
// and the choice of themes. The byte test covers both pictures of one level, the rule test samples
// levels from both ends and between, and the theme test walks through all levels using scenes
// alone.
TEST(Level, SameSeedGivesTheSameBytesAndAnotherSeedDoesNot) {
    for (int which : {1, 2}) {
        auto first = levelPngBytes(11, 37, which);
        EXPECT_EQ(first, levelPngBytes(11, 37, which)) << "picture " << which;
        EXPECT_NE(first, levelPngBytes(12, 37, which)) << "picture " << which;
    }
}

class LevelRules : public ::testing::TestWithParam<int> {};

TEST_P(LevelRules, FiveFairDifferencesInTappableAreas) {
    LevelResult r = buildLevel(1, GetParam());
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.diffs.size(), size_t(kDiffs));
    EXPECT_TRUE(verifyLevelPictures(r.a, r.b, r.areas).empty());
    EXPECT_GE(r.objects, 30) << r.theme;
    EXPECT_LE(r.objects, 80) << r.theme;
    for (const DiffResult& d : r.diffs) {
        // An empty string means the change passed; otherwise the text gives the reason and shows
        // up in the failure.
        EXPECT_EQ(judgeVisibility(d.stats, VisibilityRule{}), "") << diffKindName(d.kind) << " " << d.object;
        EXPECT_GE(d.area.w, kMinTapSide);
        EXPECT_GE(d.area.h, kMinTapSide);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRules, ::testing::Values(1, 2, 34, 67, 99, 100));

// With five differences a level, four levels give 20 values, and the value at index 10 of the
// sorted list, the upper of the two middle ones, is taken. A few unusually large or small changes
// therefore can't decide the result.
TEST(Level, ChangesShrinkFromTheFirstLevelsToTheLast) {
    auto medianSeen = [](int from, int to) {
        std::vector<int> seen;
        for (int n = from; n <= to; ++n)
            for (const DiffResult& d : buildLevel(1, n).diffs) seen.push_back(d.stats.seen[0]);
        std::sort(seen.begin(), seen.end());
        return seen[seen.size() / 2];
    };
    int early = medianSeen(1, 4), late = medianSeen(97, 100);
    EXPECT_GT(early, 2 * late) << "early median " << early << ", late median " << late;
}

TEST(Level, EveryThemeShowsUpAndNeighboursDiffer) {
    std::set<std::string> themes;
    std::string previous;
    for (int n = 1; n <= kLevelCount; ++n) {
        Scene s = makeScene(1, n);
        std::string name = theme(s.theme).name;
        EXPECT_NE(name, previous) << "levels " << n - 1 << " and " << n;
        previous = name;
        themes.insert(name);
    }
    // The set counts a repeated name once, so equality needs every theme to be used and no two
    // themes to share a name.
    EXPECT_EQ(int(themes.size()), themeCount());
    EXPECT_GE(themeCount(), 10);
}

}  // namespace
}  // namespace forge
