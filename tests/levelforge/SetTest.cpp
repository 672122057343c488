// The set as a whole: every level looks different from every other, and no object kind shows up
// level after level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "Layout.h"
#include "LevelPlan.h"
#include "Manifest.h"
#include "TestKit.h"
#include "Theme.h"

namespace forge {
namespace {

// The parameter is the seed given to makeScene. The suite is instantiated for seeds 1 and 2, so
// each TEST_P here checks two whole sets of levels.
class Set : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Set, NoTwoLevelsShareThemeLayoutAndPalette) {
    // Maps each look to the first level that had it. emplace leaves an existing entry alone and
    // returns it, so a repeat can be reported with both level numbers.
    std::map<std::tuple<int, int, int>, int> first;
    for (int n = 1; n <= kLevelCount; ++n) {
        Scene s = makeScene(GetParam(), n);
        EXPECT_GE(s.layout, 0);
        EXPECT_LT(s.layout, kLayouts);
        auto key = std::make_tuple(s.theme, s.layout, s.mood);
        auto [it, fresh] = first.emplace(key, n);
        EXPECT_TRUE(fresh) << "levels " << it->second << " and " << n << " are both " << theme(s.theme).name << " layout "
                           << s.layout << " palette " << s.mood;
    }
}

TEST_P(Set, NoKindButTreesAndBushesAppearsInMoreThanItsCapOfLevels) {
    // Holds level numbers in a set, so a kind drawn ten times in one level still counts once
    // against the cap.
    std::map<int, std::set<int>> levelsOf;
    for (int n = 1; n <= kLevelCount; ++n)
        for (const Obj& o : makeScene(GetParam(), n).objs) levelsOf[o.kind].insert(n);
    for (const auto& [kind, levels] : levelsOf) {
        // The exemption goes by the scenery trait, not by a list of names, so a kind given that
        // trait escapes the cap.
        if (kindTraits(kind).scenery) continue;
        EXPECT_LE(int(levels.size()), kKindLevelCap) << kindInfo(kind).name;
    }
}

TEST_P(Set, ScenesKeepTheirCompositionRules) {
    for (int n = 1; n <= kLevelCount; ++n) {
        Scene s = makeScene(GetParam(), n);
        for (size_t i = 0; i < s.objs.size(); ++i) {
            const Obj& o = s.objs[i];
            EXPECT_TRUE(s.allows(o.kind)) << "level " << n << " holds a left-out " << kindInfo(o.kind).name;
            EXPECT_FALSE(inkCutByFrame(o)) << "level " << n << ": the frame cuts a " << kindInfo(o.kind).name;
            // The object is already a member of s.objs, so its own index goes along with it.
            EXPECT_TRUE(fitsAmong(s, o, int(i))) << "level " << n << ": " << kindInfo(o.kind).name << " at " << o.x << ","
                                                 << o.y << " hides or is hidden badly";
        }
    }
}

TEST_P(Set, EveryLevelHoldsThirtyToEightyObjects) {
    for (int n = 1; n <= kLevelCount; ++n) {
        Scene s = makeScene(GetParam(), n);
        EXPECT_GE(s.objs.size(), 30u) << "level " << n << " " << theme(s.theme).name << " layout " << s.layout;
        EXPECT_LE(s.objs.size(), 80u) << "level " << n << " " << theme(s.theme).name;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Set, ::testing::Values(1, 2));

TEST(Composition, WhatMayHideWhat) {
    const auto obj = test::sceneObject;
    Obj sun = obj("sun", kFar, 600, 200, 150);
    Obj duck = obj("duck", kMid, 300, 600, 60);
    Obj house = obj("house", kMid, 800, 500, 200);
    struct Case {
        const char* what;
        Obj back, front;
        bool bad;
    };
    // Each case gives the back object first, then the one drawn in front. The first bird is 20
    // units across and 50 up from the sun's centre, the second 200 units across, which is enough
    // to clear a sun of size 150.
    const Case cases[] = {
        {"a bird on the sun", sun, obj("bird", kFront, 620, 150, 40), true},
        {"a bird beside the sun", sun, obj("bird", kFront, 800, 150, 40), false},
        {"a flower over the duck's face", duck, obj("flower", kMid, 300, 610, 40), true},
        {"a bench over a corner of the house", house, obj("bench", kMid, 700, 520, 50), false},
        {"a bus over most of the house", house, obj("bus", kMid, 800, 520, 180), true},
        {"a tuft of grass at a house's foot", house, obj("grass", kMid, 800, 505, 30), false},
    };
    for (const Case& c : cases) EXPECT_EQ(hidesBadly(c.back, c.front), c.bad) << c.what;
    // The same duck is tried at two distances from the left edge: centred at 10 with size 60 it
    // must reach past the edge, at 100 it must not.
    EXPECT_TRUE(cutByFrame(obj("duck", kMid, 10, 600, 60)));
    EXPECT_FALSE(cutByFrame(obj("duck", kMid, 100, 600, 60)));
    EXPECT_FALSE(cutByFrame(obj("tree", kMid, 10, 600, 200))) << "trees frame a picture";
}

}  // namespace
}  // namespace forge
