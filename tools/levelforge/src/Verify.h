// Proves a generated asset set is what the game needs: every level's record matches its two
// pictures (each differing pixel in exactly one area, each area holding a difference, no
// overlaps, every area big enough to tap) and every other asset is present and well-formed.
#pragma once
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "Image.h"
#include "Record.h"
#include "Scene.h"

namespace forge {

constexpr double kMinTapSide = 100;

// Two groups of rules can be set waiting while the shipped set is brought up to them: the set's
// rules (at least 40 places, none in more than 3 levels; no patch of pure black; each third of
// the picture holding its share of the differences) and each scene's composition (sceneProblems:
// nothing cut by the frame or crammed on it, nothing over a face or a main part, no pile). A
// waiting group's findings print as "pending:" lines and do not count; both count now.
constexpr bool kSetRulesPending = false;
constexpr bool kCompositionRulesPending = false;

// What the set as a whole must be: many places, none worn out, and the whole picture used.
constexpr int kMinSettings = 40;
constexpr int kMaxLevelsPerSetting = 3;
constexpr double kMinThirdShare = 0.2;  // of all differences, in each third of the picture
// A patch of pure black this many pixels square is a hole in the drawing, not an outline.
constexpr int kBlackPatchSide = 12;
constexpr int kPureBlackLevel = 3;  // channel values up to this count as pure black

// One edit of a level as its report row gives it: enough to judge its fairness again.
struct EditFacts {
    std::string kind;     // diffKindName
    std::string object;   // kind of object edited
    double objectSide = 0;  // units
};

// Problems of one level's pictures against its areas; empty when it is sound.
std::vector<std::string> verifyLevelPictures(const Image& a, const Image& b, const std::array<Area, kDiffs>& areas);
// Which third of the picture, top to bottom (0, 1, 2), an area's centre lies in.
int thirdOf(const Area& a);
// The share of its own screen pixels a mirrored object of objectSide units changes clearly.
double mirrorShareOf(int phoneClear, double objectSide);

// The fairness rules, judged as a phone shows the pictures: every area clearly changed over
// enough screen pixels, every edited object big enough, a mirror only of what looks different
// mirrored, at most two edits on one kind of object, not all five in one third of the picture.
// edits: in the areas' order.
std::vector<std::string> verifyLevelFairness(const Image& a, const Image& b, const std::array<Area, kDiffs>& areas,
                                             const std::vector<EditFacts>& edits);
// A patch of pure black in either picture (findPureBlackPatch), named.
std::vector<std::string> blackPatchProblems(const Image& a, const Image& b);
// Where a square of pure black kBlackPatchSide pixels across starts, or false when none does.
bool findPureBlackPatch(const Image& img, int& x, int& y);
// What the composition of one picture breaks (compositionFaults in Layout.h), one line each: a
// named thing cut by the frame or crammed on it, an object over a face, the sun or another
// object's main part, or a pile of things on one.
std::vector<std::string> sceneProblems(const Scene& s);
// The set's places: at least kMinSettings, none in more than kMaxLevelsPerSetting levels.
// settings: the setting of each level, level 1 first.
std::vector<std::string> checkSettings(const std::vector<std::string>& settings);
// Differences in every third of the picture over the set, each third holding kMinThirdShare.
std::vector<std::string> checkThirds(const std::vector<std::array<Area, kDiffs>>& levels);
// The edits of one level from the report's rows (any order; rows of other levels ignored).
std::vector<EditFacts> editFactsOfReport(const std::vector<std::string>& report, int level);

// Checks a whole output folder; prints each problem (naming the level and the rule) and
// returns how many there were.
int verifyDir(const std::string& dir, std::ostream& out, int jobs);
// Checks what a seed's levels are made of before they are drawn: the set's places, and each
// level's composition (sceneProblems). Prints and counts problems as verifyDir does.
int verifyPlan(uint64_t seed, std::ostream& out, int jobs);

}  // namespace forge
