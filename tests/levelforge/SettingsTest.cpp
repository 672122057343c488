// The places the set is drawn in: enough distinct settings that a hundred levels feel like a
// hundred places, none seen more than three times, and outdoor skies with something in them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Layout.h"
#include "Manifest.h"
#include "Settings.h"
#include "Theme.h"

namespace forge {
namespace {

// The parameter is the seed for makeScene; every level of the set is drawn again for each seed.
class Settings : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Settings, FortyOrMorePlacesNoneUsedByMoreThanThreeLevels) {
    std::map<std::string, std::set<int>> levelsOf;
    for (int n = 1; n <= kLevelCount; ++n) {
        Scene s = makeScene(GetParam(), n);
        EXPECT_EQ(setting(s.setting).theme, s.theme) << "level " << n << "'s setting belongs to another theme";
        levelsOf[settingName(s)].insert(n);
    }
    // With a hundred levels, a cap of three would already force 34 places, since 33 cover only 99;
    // asking for 40 is the stricter demand.
    EXPECT_GE(levelsOf.size(), 40u);
    for (const auto& [name, levels] : levelsOf) EXPECT_LE(levels.size(), size_t(kSettingLevelCap)) << name;
}

TEST_P(Settings, OutdoorSkiesCarryThingsInTheirTopThird) {
    for (int n = 1; n <= kLevelCount; ++n) {
        Scene s = makeScene(GetParam(), n);
        if (!setting(s.setting).outdoor) continue;
        int up = 0, named = 0;
        for (const Obj& o : s.objs) {
            Box b = layoutBox(o);
            // An object counts as up in the sky by the middle of its box, not its top: a box from
            // 100 to 500 has its middle at 300, below the line of an 800-unit picture at about
            // 267.
            if ((b.y0 + b.y1) / 2 > kPicH / 3.0) continue;
            ++up;
            const std::string kind = kindInfo(o.kind).name;
            // Clouds and kinds with the sky trait still count towards up, but not here, so four
            // clouds pass the first check and fail the second.
            if (kindTraits(o.kind).nameable && kind != "cloud" && !kindTraits(o.kind).sky) ++named;
        }
        EXPECT_GE(up, 4) << "level " << n << " " << settingName(s) << " has an empty sky";
        EXPECT_GE(named, 2) << "level " << n << " " << settingName(s) << " has nothing but clouds and the sun up there";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Settings, ::testing::Values(1, 2, 77));

// A plain test can share the suite's name because the seeded tests are registered under the prefix
// Seeds/.
TEST(Settings, NamesAreDistinctAndEveryThemeHasOne) {
    std::set<std::string> names;
    std::set<int> themes;
    for (int i = 0; i < settingCount(); ++i) {
        EXPECT_TRUE(names.insert(setting(i).name).second) << setting(i).name << " named twice";
        themes.insert(setting(i).theme);
    }
    EXPECT_EQ(int(themes.size()), themeCount());
}

}  // namespace
}  // namespace forge
