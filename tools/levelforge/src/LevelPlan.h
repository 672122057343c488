// What each level of a set is before anything is drawn: its theme, composition and palette, and
// the object kinds it leaves out. Planned for the whole set at once, so no two levels look
// alike and no kind turns up level after level; any one level's plan is still a pure function
// of the seed, so redrawing one level gives the very level the whole run gave.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace forge {

constexpr int kKindLevelCap = 15;  // levels a kind may appear in (trees and bushes aside)

struct LevelPlan {
    int theme = 0;
    int layout = 0;
    int mood = 0;
    bool cloudDifference = false;
    std::vector<bool> banned;  // per kind
};

const LevelPlan& levelPlan(uint64_t seed, int level);
// The place a level shows, by name: what the set's count and cap of places are judged on.
std::string settingOfLevel(uint64_t seed, int level);

}  // namespace forge
