// The fairness rules, each on a small made-up level that breaks it, and the built levels held to
// all of them: what a phone shows, object sizes, mirrors, kinds, thirds, black holes, places.
#include <gtest/gtest.h>

#include <set>

#include "Differences.h"
#include "LevelBuilder.h"
#include "Recolour.h"
#include "Render.h"
#include "Report.h"
#include "TestKit.h"
#include "Verify.h"
#include "Visibility.h"

namespace forge {
namespace {

using test::fillRect;
using test::fillUnits;
using test::plainLevelPicture;

const Rgb kGround = hex(0x88CC66);
const Rgb kMark = hex(0xCC3344);

// Matches a piece of a message, so a test pins the telling words and leaves the rest free. An
// empty list gives false, which makes a rule that stays silent fail its test.
bool mentions(const std::vector<std::string>& problems, const std::string& what) {
    for (const auto& p : problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

std::string all(const std::vector<std::string>& problems) {
    std::string s;
    for (const auto& p : problems) s += p + "\n";
    return s;
}

TEST(PhoneSize, CountsTheScreenPixelsThatChangeClearly) {
    struct Case {
        const char* what;
        double side;   // units of a square changed
        Rgb to;
        int atLeast, atMost;
    };
    // A unit is 0.864 screen pixels across: a 30-unit square is about 26x26 on the screen.
    const Case cases[] = {
        {"a bold 30-unit square", 30, kMark, 600, 760},
        {"a bold 18-unit square: plain at full size, a speck on a phone", 18, kMark, 180, 290},
        {"a faint step (20 levels) over a big square", 80, hex(0x9CCC66), 0, 0},
    };
    // The bounds leave room for edge pixels that are only partly covered. A side of 30 gives 25.9
    // screen pixels, about 672 in all, and a side of 18 gives 15.6, about 242. The faint case has
    // 0 for both bounds, so not one pixel may count.
    for (const Case& c : cases) {
        Image a = plainLevelPicture(kGround), b = plainLevelPicture(kGround);
        fillUnits(b, 400, 300, c.side, c.side, c.to);
        const int n = phoneClearPixels(a, b, {350, 250, 550, 450});
        EXPECT_GE(n, c.atLeast) << c.what;
        EXPECT_LE(n, c.atMost) << c.what;
    }
    // A thin line of one picture pixel, 70 levels brighter in red, is averaged below the step.
    Image a = plainLevelPicture(kGround), b = plainLevelPicture(kGround);
    fillRect(b, 900, 200, 1, 600, hex(0xCECC66));
    EXPECT_EQ(phoneClearPixels(a, b, {300, 0, 500, 500}), 0);
}

// Five bold 40-unit squares, one in each of five spots over the three thirds, with edits on
// 80-unit objects of three kinds.
struct Level {
    Image a = plainLevelPicture(kGround), b = plainLevelPicture(kGround);
    // Entry k of areas, entry k of edits and square k belong together; the messages call it
    // difference k + 1.
    std::array<Area, kDiffs> areas{};
    // Duck and sheep stand at two edits each, which the rules still accept, so a case below needs
    // to change just one entry to reach three.
    std::vector<EditFacts> edits = {{"missing", "duck", 80}, {"colour", "duck", 80}, {"moved", "tree", 80},
                                    {"size", "sheep", 80}, {"flipped", "sheep", 80}};
    double xs[5] = {100, 350, 600, 850, 1050}, ys[5] = {100, 600, 350, 120, 650};
    Level() {
        for (int k = 0; k < kDiffs; ++k) {
            fillUnits(b, xs[k], ys[k], 40, 40, kMark);
            // The 40-unit square sits in the middle of its area with 35 units to spare on each
            // side: 35 + 40 + 35 = 110. For k = 0 the area starts at (65, 65).
            areas[size_t(k)] = {xs[k] - 35, ys[k] - 35, 110, 110};
        }
    }
};

TEST(Fairness, AcceptsAFairLevel) {
    Level l;
    auto problems = verifyLevelFairness(l.a, l.b, l.areas, l.edits);
    EXPECT_TRUE(problems.empty()) << all(problems);
}

// apply is a plain function pointer, so the lambdas given for it cannot capture. name ends up in
// the test's name, where gtest takes letters, digits and underscores and wants no duplicates.
struct Unfair {
    const char* name;
    void (*apply)(Level&);
    const char* says;
};

class FairnessNames : public ::testing::TestWithParam<Unfair> {};

TEST_P(FairnessNames, TheRuleBroken) {
    Level l;
    GetParam().apply(l);
    auto problems = verifyLevelFairness(l.a, l.b, l.areas, l.edits);
    EXPECT_TRUE(mentions(problems, GetParam().says)) << all(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FairnessNames,
    ::testing::Values(
        Unfair{"speck_at_phone_size",
               [](Level& l) {
                   // Starts b again from plain ground, as the 40-unit square already painted at
                   // the third spot would otherwise stay under the smaller one. At 15 units that
                   // one is about 13 screen pixels across, some 168 in all.
                   l.b = plainLevelPicture(kGround);
                   for (int k = 0; k < kDiffs; ++k) fillUnits(l.b, l.xs[k], l.ys[k], k == 2 ? 15 : 40, k == 2 ? 15 : 40, kMark);
               },
               "difference 3 blurs away on a phone"},
        Unfair{"small_object", [](Level& l) { l.edits[3].objectSide = 38; }, "difference 4 edits a sheep 38 units across"},
        // 40x40 units clearly changed of a 150-unit object: a mirror that barely shows.
        Unfair{"nearly_symmetric_mirror", [](Level& l) { l.edits[4].objectSide = 150; }, "difference 5 mirrors a sheep that looks the same"},
        Unfair{"three_on_one_kind", [](Level& l) { l.edits[2].object = "duck"; }, "3 of the five edits are on a duck"},
        Unfair{"all_in_one_third",
               [](Level& l) {
                   l.b = plainLevelPicture(kGround);
                   for (int k = 0; k < kDiffs; ++k) {
                       fillUnits(l.b, 40 + 230 * k, 600, 40, 40, kMark);
                       // The areas start 230 units apart and are 110 wide, so they stay clear of
                       // each other. Their centres are at height 565 + 55 = 620. The 230.0 keeps
                       // the value a double, since an int computed from k would be a narrowing
                       // conversion inside the braces.
                       l.areas[size_t(k)] = {5 + 230.0 * k, 565, 110, 110};
                   }
               },
               "all five differences lie in the bottom third"},
        Unfair{"three_on_one_object_kind_by_adding", [](Level& l) { l.edits[0] = {"added", "sheep", 80}; }, "3 of the five edits are on a sheep"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fairness, ABlackBandIsNamedWithItsPicture) {
    Level l;
    EXPECT_TRUE(blackPatchProblems(l.a, l.b).empty());
    fillUnits(l.b, 0, 390, 30, 14, hex(0x000000));
    auto problems = blackPatchProblems(l.a, l.b);
    EXPECT_TRUE(mentions(problems, "picture 2 has a patch of pure black at (0, 390)")) << all(problems);
}

TEST(Fairness, PureBlackIsAHoleOnlyWhenThickerThanAnOutline) {
    struct Case {
        const char* what;
        int w, h;
        uint32_t colour;
        bool hole;
    };
    // A patch needs a full square of kBlackPatchSide pixels, so being short in one direction is
    // enough to pass, whatever the other measures. The 30-pixel bands count only while
    // kBlackPatchSide is 30 or less. 0x020102 is still taken as black and 0x0a0a20 is not.
    const Case cases[] = {
        {"a long outline, 4 pixels thick", 400, 4, 0x000000, false},
        {"a spot a pixel short of the square", kBlackPatchSide - 1, 40, 0x000000, false},
        {"a very dark navy night sky", 300, 300, 0x0a0a20, false},
        {"a band of black", 30, 200, 0x000000, true},
        {"a band of nearly black", 30, 200, 0x020102, true},
    };
    for (const Case& c : cases) {
        Image img = plainLevelPicture(kGround);
        fillRect(img, 500, 500, c.w, c.h, hex(c.colour));
        // Starting at -1, which no patch can have, shows that a hit really writes its place: the
        // patch's top left corner in pixels.
        int x = -1, y = -1;
        EXPECT_EQ(findPureBlackPatch(img, x, y), c.hole) << c.what;
        if (c.hole) {
            EXPECT_EQ(x, 500) << c.what;
            EXPECT_EQ(y, 500) << c.what;
        }
    }
}

// The share is changed screen pixels over the object's square: 100 x 0.864 = 86.4 across, about
// 7465 in all, of which 3734 is one half. By the same sum, 40x40 units changed on a 150-unit
// object are a share of only 0.07.
TEST(Fairness, MirrorShareIsOfTheObjectsOwnScreenPixels) {
    // A 100-unit object is 86x86 screen pixels.
    EXPECT_NEAR(mirrorShareOf(3734, 100), 0.5, 0.01);
    EXPECT_EQ(mirrorShareOf(100, 0), 0);
}

TEST(Fairness, ThirdsOfThePicture) {
    EXPECT_EQ(thirdOf({0, 0, 110, 110}), 0);
    EXPECT_EQ(thirdOf({0, 250, 110, 110}), 1);  // centre at 305
    EXPECT_EQ(thirdOf({0, 690, 110, 110}), 2);
    auto level = [](double y0, double y1, double y2, double y3, double y4) {
        std::array<Area, kDiffs> a{};
        const double ys[5] = {y0, y1, y2, y3, y4};
        for (int k = 0; k < kDiffs; ++k) a[size_t(k)] = {120.0 * k, ys[k], 110, 110};
        return a;
    };
    // Two levels of ten differences: a third needs at least two.
    EXPECT_TRUE(checkThirds({level(10, 300, 600, 10, 300), level(600, 10, 300, 600, 600)}).empty());
    // Of these heights only the 10 lies in the top third; five areas are in the middle and four at
    // the bottom. The accepted set above has three, three and four.
    auto problems = checkThirds({level(300, 300, 600, 10, 300), level(600, 300, 300, 600, 600)});
    EXPECT_TRUE(mentions(problems, "only 1 of the set's 10 differences lie in the top third")) << all(problems);
}

TEST(Fairness, ManyPlacesNoneWornOut) {
    // The first firstUsedBy levels share place 0 and the rest take turns through the other places
    // - 1. With 50 places and 2 such levels out of 100, 98 levels go round 49 places, so each
    // place serves exactly twice.
    auto settings = [](int places, int firstUsedBy) {
        std::vector<std::string> s;
        for (int n = 0; n < firstUsedBy; ++n) s.push_back("place 0");
        for (int n = firstUsedBy; n < kLevelCount; ++n) s.push_back("place " + std::to_string(1 + n % (places - 1)));
        return s;
    };
    EXPECT_TRUE(checkSettings(settings(50, 2)).empty()) << all(checkSettings(settings(50, 2)));
    auto few = checkSettings(settings(34, 3));
    EXPECT_TRUE(mentions(few, "shows 34 places, it needs at least 40")) << all(few);
    auto worn = checkSettings(settings(50, 4));
    EXPECT_TRUE(mentions(worn, "the place place 0 is used by 4 levels (1, 2, 3, 4)")) << all(worn);
    EXPECT_EQ(worn.size(), 1u) << all(worn);
}

TEST(Fairness, TheReportGivesEachLevelsEditsInItsAreasOrder) {
    std::vector<std::string> report = {reportHeader()};
    LevelResult r;
    r.level = 7;
    r.theme = "park";
    // The Flipped edit, the sheep and the rising side each mark an index, so a row read back into
    // the wrong slot shows up.
    for (int k = 0; k < kDiffs; ++k) {
        DiffResult d;
        d.kind = k == 1 ? DiffKind::Flipped : DiffKind::Colour;
        d.object = k == 3 ? "sheep" : "duck";
        d.hardness.objectSide = 50 + k;
        r.diffs.push_back(d);
    }
    auto rows = reportRows(r);
    std::swap(rows[0], rows[4]);  // order on the page does not matter, the index does
    report.insert(report.end(), rows.begin(), rows.end());
    // Level 8 repeats the same edits under another number, so reading level 7 must filter by level
    // or it would return ten entries. Level 9 has no rows and gives an empty list.
    r.level = 8;
    for (const std::string& row : reportRows(r)) report.push_back(row);
    std::vector<EditFacts> facts = editFactsOfReport(report, 7);
    ASSERT_EQ(facts.size(), size_t(kDiffs));
    EXPECT_EQ(facts[1].kind, "flipped");
    EXPECT_EQ(facts[3].object, "sheep");
    EXPECT_EQ(facts[4].objectSide, 54);
    EXPECT_TRUE(editFactsOfReport(report, 9).empty());
}

Obj object(const char* kind, int layer, double x, double y, double size) {
    return test::sceneObject(kind, layer, x, y, size);
}

// The object moved so its drawing starts gap units from the picture's left edge.
Obj nearLeftEdge(Obj o, double gap) {
    // Moving o.x moves the drawing by the same amount. If the ink starts at 570 and gap is 2, x
    // changes by -568 and the ink then starts at 2.
    o.x += gap - inkBox(o).x0;
    return o;
}

TEST(Composition, SceneProblemsNameWhatIsCutCrammedOrCovered) {
    struct Case {
        const char* what;
        std::vector<Obj> objs;
        const char* says;  // nullptr: sound
    };
    const Case cases[] = {
        {"a duck on open ground", {object("duck", kMid, 600, 600, 60)}, nullptr},
        {"a duck cut by the left edge", {object("duck", kMid, 5, 600, 60)}, "the frame cuts a duck"},
        {"a duck pressed to the left edge", {nearLeftEdge(object("duck", kMid, 600, 600, 60), 2)}, "is crammed against the frame, 2.0 units"},
        {"a tree may run off the frame", {object("tree", kMid, 10, 700, 250)}, nullptr},
        {"a flower over the duck's face", {object("duck", kMid, 300, 600, 60), object("flower", kMid, 300, 610, 40)}, "covers the face of a duck"},
    };
    for (const Case& c : cases) {
        Scene s;
        s.objs = c.objs;
        for (size_t i = 0; i < s.objs.size(); ++i) s.objs[i].order = int(i);
        auto problems = sceneProblems(s);
        // The null test has to come first, because mentions would build a std::string from says,
        // which is undefined for a null pointer.
        if (!c.says) EXPECT_TRUE(problems.empty()) << c.what << ": " << all(problems);
        else EXPECT_TRUE(mentions(problems, c.says)) << c.what << ": " << all(problems);
    }
}

// How far a colour is from grey: a blue sheep is far, a black or a cream one is not.
double chroma(Rgb c) {
    Lab l = toLab(c);
    return std::hypot(l.a, l.b);
}

TEST(Recolour, KindsComeInTheirOwnColours) {
    const auto& sheep = colourAlternatives("sheep");
    EXPECT_TRUE(std::any_of(sheep.begin(), sheep.end(), [](Rgb c) { return toLab(c).L < 25; })) << "a black sheep";
    for (Rgb c : sheep) EXPECT_LT(chroma(c), 25) << "sheep come in white, cream, brown, grey and black";
    const auto& car = colourAlternatives("car");
    auto near = [&](uint32_t h) { return std::any_of(car.begin(), car.end(), [&](Rgb c) { return deltaE(c, hex(h)) < 20; }); };
    EXPECT_TRUE(near(0xd23c36) && near(0x2f6fc4)) << "a red or a blue car";
    EXPECT_TRUE(hasFixedColour("cloud"));
    EXPECT_TRUE(hasFixedColour("sun"));
    EXPECT_FALSE(hasFixedColour("a kind added later")) << "a new kind takes its family's colours";
    EXPECT_FALSE(colourAlternatives("a kind added later").empty());
    for (Rgb c : colourAlternatives("pine")) EXPECT_LT(toLab(c).a, -15) << "no yellow Christmas trees: pines stay green";
}

TEST(Recolour, AColourEditNeverTurnsASheepBlue) {
    Scene s;
    s.objs.push_back(object("sheep", kMid, 600, 600, 90));
    s.objs[0].col[0] = hex(0xf1ece0);
    s.objs[0].col[1] = hex(0x333333);
    s.objs[0].col[2] = hex(0x333333);
    int made = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        // One generator serves all three difficulties of a seed, so its draws run on from one
        // proposal to the next and a failure may depend on the t values tried before it.
        Rng rng(seed);
        for (double t : {0.0, 0.5, 1.0}) {
            Diff d;
            if (!proposeDiff(s, 0, DiffKind::Colour, Difficulty{t}, rng, d)) continue;
            ++made;
            EXPECT_LT(chroma(d.after.col[0]), 25) << "seed " << seed << " t " << t;
            EXPECT_GT(deltaE(d.after.col[0], s.objs[0].col[0]), 10) << "a recolour must change the colour";
        }
    }
    // A proposal may be declined and skipped, so this guards against a loop that checked next to
    // nothing: at least 101 of the 180 tries must give an edit.
    EXPECT_GT(made, 100);
    Scene sky;
    sky.objs.push_back(object("cloud", kFar, 600, 200, 90));
    Rng rng(3);
    Diff d;
    EXPECT_FALSE(proposeDiff(sky, 0, DiffKind::Colour, Difficulty{0.5}, rng, d)) << "no green clouds";
}

// Built levels, early and late, against every rule as the set's check applies it.
class BuiltLevelFairness : public ::testing::TestWithParam<int> {};

TEST_P(BuiltLevelFairness, KeepsEveryRule) {
    LevelResult r = buildLevel(1, GetParam());
    ASSERT_EQ(r.error, "");
    auto problems = verifyLevelFairness(r.a, r.b, r.areas, editFactsOf(r));
    EXPECT_TRUE(problems.empty()) << "level " << GetParam() << ":\n" << all(problems);
    // The limits are checked again on the figures recorded in the build result, apart from what
    // verifyLevelFairness makes of the pictures.
    for (const DiffResult& d : r.diffs) {
        EXPECT_GE(d.hardness.objectSide, kMinEditedSide) << d.object;
        EXPECT_GE(d.phoneClear, kPhoneMinClear) << d.object;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BuiltLevelFairness, ::testing::Values(3, 28, 71, 97, 99));

}  // namespace
}  // namespace forge
