#include "LevelPlan.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "Layout.h"
#include "Manifest.h"
#include "Rng.h"
#include "Settings.h"
#include "Theme.h"

namespace forge {

namespace {

// Which kinds the level's scene holds under its plan.
std::vector<bool> kindsFound(uint64_t seed, int level, const LevelPlan& p) {
    Scene s = blankScene(seed, level, p);
    settle(s);
    std::vector<bool> used(static_cast<size_t>(kindCount()), false);
    for (const Obj& o : s.objs) used[size_t(o.kind)] = true;
    return used;
}

std::vector<LevelPlan> planSet(uint64_t seed) {
    std::vector<LevelPlan> plans(kLevelCount);
    // Each theme walks its own shuffled list of layout and palette pairs, so its levels never
    // repeat one while the list lasts (it holds more pairs than any theme has levels).
    std::vector<std::vector<std::pair<int, int>>> combos(static_cast<size_t>(themeCount()));
    for (int t = 0; t < themeCount(); ++t) {
        for (int l = 0; l < kLayouts; ++l)
            for (int m = 0; m < kMoods; ++m) combos[size_t(t)].push_back({l, m});
        Rng r(mixSeed(seed, 0xC0B0 + uint64_t(t)));
        r.shuffle(combos[size_t(t)]);
    }
    std::vector<int> seenTheme(static_cast<size_t>(themeCount()), 0);
    for (int n = 1; n <= kLevelCount; ++n) {
        LevelPlan& p = plans[size_t(n - 1)];
        p.theme = themeForLevel(seed, n);
        auto& list = combos[size_t(p.theme)];
        auto c = list[size_t(seenTheme[size_t(p.theme)]++) % list.size()];
        p.layout = c.first;
        p.mood = c.second;
        // Clouds were the faintest differences: one level in five may have one.
        p.cloudDifference = n % 5 == 3;
    }
    // A kind found in more levels than the cap keeps an even spread of them and is left out of
    // every other level. Leaving kinds out shifts the random draws of the rest of a scene, which
    // can bring a kind into a level it was not in, so the count is taken again until it holds.
    for (LevelPlan& p : plans) p.banned.assign(static_cast<size_t>(kindCount()), false);
    for (int pass = 0; pass < 12; ++pass) {
        std::vector<std::vector<int>> found(static_cast<size_t>(kindCount()));
        for (int n = 1; n <= kLevelCount; ++n) {
            std::vector<bool> used = kindsFound(seed, n, plans[size_t(n - 1)]);
            for (int k = 0; k < kindCount(); ++k)
                if (used[size_t(k)]) found[size_t(k)].push_back(n);
        }
        bool changed = false;
        for (int k = 0; k < kindCount(); ++k) {
            const auto& w = found[size_t(k)];
            if (kindTraits(k).scenery || int(w.size()) <= kKindLevelCap) continue;
            std::vector<bool> keep(kLevelCount + 1, false);
            Rng r(mixSeed(seed, 0xCA9 + uint64_t(k) * 31 + uint64_t(pass)));
            const double step = double(w.size()) / kKindLevelCap;
            const double offset = r.uni() * step;
            for (int i = 0; i < kKindLevelCap; ++i) keep[size_t(w[std::min(w.size() - 1, size_t(offset + i * step))])] = true;
            for (int n = 1; n <= kLevelCount; ++n)
                if (!keep[size_t(n)]) plans[size_t(n - 1)].banned[size_t(k)] = true;
            changed = true;
        }
        if (!changed) break;
    }
    return plans;
}

}  // namespace

const LevelPlan& levelPlan(uint64_t seed, int level) {
    static std::mutex m;
    static std::map<uint64_t, std::unique_ptr<std::vector<LevelPlan>>> cache;
    std::lock_guard<std::mutex> l(m);
    auto& slot = cache[seed];
    if (!slot) slot = std::make_unique<std::vector<LevelPlan>>(planSet(seed));
    return (*slot)[size_t(std::clamp(level, 1, kLevelCount) - 1)];
}

std::string settingOfLevel(uint64_t seed, int level) { return setting(settingForLevel(seed, level)).name; }

}  // namespace forge
