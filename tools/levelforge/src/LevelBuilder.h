// Makes one level: the scene, its five fair differences, both pictures and the record areas.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "Differences.h"
#include "Manifest.h"
#include "Image.h"
#include "Pool.h"
#include "Record.h"
#include "Verify.h"
#include "Visibility.h"

namespace forge {

constexpr double kMinAreaSide = 110;  // a little over the 100 the game needs, for fat fingers

struct DiffResult {
    DiffKind kind = DiffKind::Missing;
    std::string object;
    Area area;
    ChangeStats stats;
    int phoneClear = 0;       // screen pixels clearly changed at phone size (phoneClearPixels)
    double mirrorShare = 0;   // for a mirror: phoneClear over the object's own screen pixels
    Hardness hardness;
    double score = 0;  // hardnessScore
};

struct LevelResult {
    int level = 0;
    std::string theme;
    int objects = 0;
    int rounds = 0;
    Image a, b;
    std::array<Area, kDiffs> areas{};
    std::vector<DiffResult> diffs;
    double score = 0;  // the level's difficulty: mean of its differences' scores
    std::string error;  // empty on success
};

// The difficulty score a level aims at: it rises by the same step from each level to the next,
// and a level's score stays within kScoreTolerance of it while the builder can find such five.
constexpr double kFirstScore = 34;
constexpr double kLastScore = 62;
constexpr double kScoreTolerance = 0.6;
double targetScore(int level);
Difficulty difficultyOf(int level);
// With a spread, each search round's two renders and its measurements run as pieces that idle
// workers may take: a level that needs many rounds then holds up the end of the set less.
LevelResult buildLevel(uint64_t seed, int level, const Spread& spread = {});
// What the fairness check needs of a built level's edits, in its areas' order.
std::vector<EditFacts> editFactsOf(const LevelResult& r);

}  // namespace forge
