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

namespace forge {

constexpr double kMinTapSide = 100;

// Problems of one level's pictures against its areas; empty when it is sound.
std::vector<std::string> verifyLevelPictures(const Image& a, const Image& b, const std::array<Area, kDiffs>& areas);
// Checks a whole output folder; prints each problem (naming the level and the rule) and
// returns how many there were.
int verifyDir(const std::string& dir, std::ostream& out, int jobs);

}  // namespace forge
