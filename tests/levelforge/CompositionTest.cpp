// The composition rules, each on a small scene that breaks it beside one that keeps it: nothing
// cut by the frame or crammed on it, nothing over a face or another object's main part, no
// pile; and the tidying that makes a generated scene keep them, for any seed the game may use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Layout.h"
#include "Render.h"
#include "Theme.h"
#include "TestKit.h"
#include "Verify.h"

namespace forge {
namespace {

Obj object(const char* kind, int layer, double x, double y, double size) {
    return test::sceneObject(kind, layer, x, y, size);
}

// The object moved so its drawing ends gap units from the picture's edge: the left one for
// side < 0, the top for side == 0, the right for side > 0.
Obj gapFromFrame(Obj o, double gap, int side) {
    const Box ink = inkBox(o);
    if (side < 0) o.x += gap - ink.x0;
    else if (side > 0) o.x += kPicW - gap - ink.x1;
    else o.y += gap - ink.y0;
    return o;
}

// The front object moved so the middle of its drawing lands at (fx, fy), as shares of the back
// object's main part (0..1 across it, beyond that outside it).
Obj over(const Obj& back, Obj front, double fx, double fy) {
    const Box part = mainPart(back, inkBox(back));
    const Box ink = inkBox(front);
    front.x += part.x0 + fx * part.w() - ink.cx();
    front.y += part.y0 + fy * part.h() - ink.cy();
    EXPECT_TRUE(paintedBefore(back, front)) << kindInfo(front.kind).name << " would stand behind the " << kindInfo(back.kind).name;
    return front;
}

Scene sceneOf(std::vector<Obj> objs) {
    Scene s;
    s.objs = std::move(objs);
    for (size_t i = 0; i < s.objs.size(); ++i) s.objs[i].order = int(i);
    return s;
}

std::string all(const std::vector<std::string>& problems) {
    std::string s;
    for (const auto& p : problems) s += p + "\n";
    return s;
}

const Obj kDuck = object("duck", kMid, 600, 600, 60);
const Obj kCrate = object("crate", kMid, 600, 600, 110);
const Obj kSun = object("sun", kFar, 600, 200, 150);
const Obj kLowSun = object("sun", kFar, 600, 300, 150);
const Obj kHouse = object("house", kMid, 600, 480, 260);

struct Case {
    const char* what;
    std::vector<Obj> objs;
    const char* says;  // nullptr: the scene keeps every rule
};

std::vector<Case> cases() {
    Obj smallBucket = object("bucket", kMid, 0, 620, 40);
    Obj bigBucket = object("bucket", kMid, 0, 620, 80);
    Obj pailBucket = object("bucket", kMid, 0, 620, 56);
    return {
        {"a duck on open ground", {kDuck}, nullptr},
        {"a duck cut by the left edge", {object("duck", kMid, 5, 600, 60)}, "the frame cuts a duck"},
        {"a duck pressed to the left edge", {gapFromFrame(kDuck, 2, -1)}, "is crammed against the frame, 2.0 units"},
        {"a duck pressed to the right edge", {gapFromFrame(kDuck, 1, 1)}, "is crammed against the frame, 1.0 units"},
        {"a duck with room from the edge", {gapFromFrame(kDuck, 6, -1)}, nullptr},
        {"the sun pressed to the top", {gapFromFrame(kSun, 2, 0)}, "a sun at (600, "},
        {"a tree may run off the frame", {object("tree", kMid, 10, 700, 250)}, nullptr},
        {"a flower over the duck's face", {kDuck, over(kDuck, object("flower", kMid, 0, 620, 40), 0.8, 0.8)},
         "covers the face of a duck"},
        {"a house before the sun", {kLowSun, kHouse}, "a house at (600, 480)"},
        {"a bucket beside the crate, touching its edge", {kCrate, over(kCrate, smallBucket, 1.25, 1.0)}, nullptr},
        {"a bucket over the crate's middle", {kCrate, over(kCrate, bigBucket, 0.5, 0.8)}, "covers the main part of a crate"},
        {"two buckets heaped on the crate", {kCrate, over(kCrate, pailBucket, 0.12, 0.95), over(kCrate, pailBucket, 0.88, 0.95)},
         "a crate at (600, 600) lies under a pile: 2 things"},
        {"one bucket at the crate's corner", {kCrate, over(kCrate, pailBucket, 0.12, 0.95)}, nullptr},
        {"a flower before a bush", {object("bush", kMid, 600, 600, 90), object("flower", kMid, 600, 610, 40)}, nullptr},
        {"a bird before a far cloud", {object("cloud", kFar, 600, 200, 90), object("bird", kFront, 600, 160, 40)}, nullptr},
    };
}

TEST(Composition, EachRuleNamesTheSceneThatBreaksIt) {
    for (const Case& c : cases()) {
        const std::vector<std::string> problems = sceneProblems(sceneOf(c.objs));
        if (!c.says) {
            EXPECT_TRUE(problems.empty()) << c.what << ":\n" << all(problems);
            continue;
        }
        bool named = false;
        for (const std::string& p : problems) named = named || p.find(c.says) != std::string::npos;
        EXPECT_TRUE(named) << c.what << ": expected \"" << c.says << "\" in\n" << all(problems);
    }
}

TEST(Composition, MainPartsLeaveOutWhatTrailsOrStandsBelow) {
    // A balloon's string, a lamp's post and a house's street floor are where neighbours may be.
    for (const char* kind : {"balloon", "lamp", "house"}) {
        const Obj o = object(kind, kMid, 600, 600, 200);
        const Box ink = inkBox(o), part = mainPart(o, ink);
        EXPECT_LT(part.y1, ink.y1 - 0.3 * ink.h()) << kind;
        EXPECT_GT(part.area(), 0) << kind;
    }
    const Obj crate = kCrate;
    const Box ink = inkBox(crate), part = mainPart(crate, ink);
    EXPECT_GT(part.x0, ink.x0);
    EXPECT_LT(part.x1, ink.x1);
    EXPECT_GT(part.area(), 0.3 * ink.area()) << "a crate's main part is most of it";
}

TEST(Composition, TidyingMendsEachBrokenSceneAndKeepsWhatItCan) {
    for (const Case& c : cases()) {
        if (!c.says) continue;
        Scene s = sceneOf(c.objs);
        keepComposition(s);
        EXPECT_TRUE(sceneProblems(s).empty()) << c.what << ":\n" << all(sceneProblems(s));
        EXPECT_FALSE(s.objs.empty()) << c.what;
    }
    // Crammed on the frame, a thing moves in; of two, the smaller goes; the sun stays.
    Scene crammed = sceneOf({gapFromFrame(kDuck, 2, -1)});
    keepComposition(crammed);
    ASSERT_EQ(crammed.objs.size(), 1u);
    EXPECT_GE(inkBox(crammed.objs[0]).x0, kFrameRoom - 1e-6);
    Scene covered = sceneOf({kCrate, over(kCrate, object("bucket", kMid, 0, 620, 80), 0.5, 0.8)});
    keepComposition(covered);
    ASSERT_EQ(covered.objs.size(), 1u);
    EXPECT_EQ(covered.objs[0].kind, kindId("crate"));
    Scene sunlit = sceneOf({kLowSun, kHouse});
    keepComposition(sunlit);
    ASSERT_EQ(sunlit.objs.size(), 1u);
    EXPECT_EQ(sunlit.objs[0].kind, kindId("sun"));
}

// The daily puzzle draws its level from a hash of the date at one of seven difficulty levels:
// any seed, not only the shipped set's, must give scenes that keep the rules.
class AnySeed : public ::testing::TestWithParam<uint64_t> {};

TEST_P(AnySeed, ScenesKeepTheCompositionRules) {
    for (int level = 10; level <= 82; level += 12) {
        const Scene s = makeScene(GetParam(), level);
        EXPECT_TRUE(sceneProblems(s).empty()) << "seed " << GetParam() << " level " << level << ":\n" << all(sceneProblems(s));
        EXPECT_GE(s.objs.size(), 30u) << "seed " << GetParam() << " level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnySeed,
                         ::testing::Values(1, 2, 77, 0x9E3779B97F4A7C15ull, 0xCBF29CE484222325ull, 0x1234567890ABCDEFull));

}  // namespace
}  // namespace forge
