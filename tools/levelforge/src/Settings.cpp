/*
 * Joins the rows of SettingList.h to the theme table once, then plans, seed by seed, which setting
 * each level uses. A lookup by level goes through settingForLevel, which calls planSettings on a
 * seed's first use and keeps the result. A plan holds indexes into the vector built by settings(),
 * which is not changed afterwards, so the indexes and the references from setting() stay valid.
 */
#include "Settings.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "Manifest.h"
#include "Rng.h"
#include "Theme.h"

namespace forge {

namespace {

struct SettingRow {
    const char* theme;
    int place;
    const char* name;
    bool outdoor;
};
const SettingRow kRows[] = {
#define SETTING(theme, place, name, outdoor) {#theme, place, name, outdoor},
#include "SettingList.h"
#undef SETTING
};

const std::vector<Setting>& settings() {
    static const std::vector<Setting> all = [] {
        std::vector<Setting> v;
        for (const SettingRow& r : kRows) {
            int t = -1;
            // Themes are matched as text: both tables turn a bare macro token into a string, so a
            // token spelt differently in the two lists ends in the throw below. A throw leaves the
            // static unset, and the next call builds it again.
            for (int i = 0; i < themeCount(); ++i)
                if (std::strcmp(theme(i).name, r.theme) == 0) t = i;
            if (t < 0) throw std::logic_error(std::string("setting ") + r.name + " names no theme");
            v.push_back({t, r.place, r.name, r.outdoor});
        }
        return v;
    }();
    return all;
}

// The whole set's walk over the settings. Every setting gets two levels, a seeded few a third
// (no theme more levels than it has composition and palette pairs); then each level takes,
// among the themes unlike the last level's, the one with most levels still to give (ties by
// what was seen longest ago), and of that theme the setting with most still to give.
std::vector<int> planSettings(uint64_t seed) {
    const std::vector<Setting>& all = settings();
    const int n = int(all.size());
    const int themeCap = kLayouts * kMoods;
    std::vector<int> left(size_t(n), 0);
    std::vector<int> themeLeft(size_t(themeCount()), 0);
    int total = 0;
    // Rounded down, so the first pass cannot overshoot: 70 levels over 30 settings would give 2
    // each and leave 10 for the shuffled rounds below.
    const int base = std::max(1, std::min(kSettingLevelCap, kLevelCount / std::max(1, n)));
    for (int i = 0; i < n && total < kLevelCount; ++i) {
        int give = std::min(base, themeCap - themeLeft[size_t(all[size_t(i)].theme)]);
        left[size_t(i)] = give;
        themeLeft[size_t(all[size_t(i)].theme)] += give;
        total += give;
    }
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[size_t(i)] = i;
    Rng r(mixSeed(seed, 0x5E771));
    r.shuffle(order);
    for (int round = 0; total < kLevelCount && round < kSettingLevelCap; ++round)
        for (int i : order) {
            if (total >= kLevelCount) break;
            int t = all[size_t(i)].theme;
            if (left[size_t(i)] >= kSettingLevelCap || themeLeft[size_t(t)] >= themeCap) continue;
            ++left[size_t(i)];
            ++themeLeft[size_t(t)];
            ++total;
        }
    if (total < kLevelCount) throw std::logic_error("too few settings for the set's levels");

    std::vector<int> plan;
    // The -1000 stands for a use long ago. At level 5 an unused theme with 2 levels left scores
    // about 200 + 1005, one used at level 3 with 4 left about 400 + 2, so unseen themes tend to go
    // first.
    std::vector<int> lastThemeUse(size_t(themeCount()), -1000), lastUse(size_t(n), -1000);
    int previousTheme = -1;
    for (int level = 0; level < kLevelCount; ++level) {
        int bestTheme = -1;
        double bestScore = -1e9;
        for (int t = 0; t < themeCount(); ++t) {
            if (themeLeft[size_t(t)] == 0 || t == previousTheme) continue;
            double score = themeLeft[size_t(t)] * 100.0 + (level - lastThemeUse[size_t(t)]) + r.uni();
            if (score > bestScore) bestScore = score, bestTheme = t;
        }
        // Without this bestTheme would stay -1, no setting would match it, and best would index
        // the vectors as -1.
        if (bestTheme < 0)  // only the last level's theme has levels left
            bestTheme = previousTheme;
        int best = -1;
        bestScore = -1e9;
        for (int i = 0; i < n; ++i) {
            if (all[size_t(i)].theme != bestTheme || left[size_t(i)] == 0) continue;
            double score = left[size_t(i)] * 100.0 + (level - lastUse[size_t(i)]) + r.uni();
            if (score > bestScore) bestScore = score, best = i;
        }
        plan.push_back(best);
        --left[size_t(best)];
        --themeLeft[size_t(bestTheme)];
        lastUse[size_t(best)] = level;
        lastThemeUse[size_t(bestTheme)] = level;
        previousTheme = bestTheme;
    }
    return plan;
}

}  // namespace

int settingCount() { return int(settings().size()); }
const Setting& setting(int i) { return settings()[size_t(i)]; }

int settingForLevel(uint64_t seed, int level) {
    // The lock is held while a plan is made, so planSettings must not call back into this
    // function. If planning throws, the slot stays null and the next call tries again.
    static std::mutex m;
    static std::map<uint64_t, std::unique_ptr<std::vector<int>>> cache;
    std::lock_guard<std::mutex> l(m);
    auto& slot = cache[seed];
    if (!slot) slot = std::make_unique<std::vector<int>>(planSettings(seed));
    return (*slot)[size_t(std::clamp(level, 1, kLevelCount) - 1)];
}

std::string settingName(const Scene& s) { return setting(s.setting).name; }

}  // namespace forge
