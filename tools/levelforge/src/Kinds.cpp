/*
 * Builds a single table of kinds by expanding KindList.h and answers lookups in it. A kind's id is
 * its row number, which kindId finds by exact name and the other lookups take as an index. Traits
 * are worked out from the names and kept in a second table under the same ids.
 */
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Objects.h"
#include "Scene.h"

namespace forge {

namespace {
const KindInfo kKinds[] = {
#define KIND(name, fn, variants, parts, flip, shadow, aspect) {#name, fn, variants, parts, flip, shadow, aspect},
#include "KindList.h"
#undef KIND
};
}  // namespace

int kindCount() { return int(sizeof kKinds / sizeof kKinds[0]); }
// The id is not range-checked, so callers must catch a -1 from kindId first.
const KindInfo& kindInfo(int id) { return kKinds[id]; }
int kindId(const std::string& name) {
    for (int i = 0; i < kindCount(); ++i)
        if (name == kKinds[i].name) return i;
    return -1;
}

const KindTraits& kindTraits(int id) {
    // Filled on the first call and kept from then on, so returned references stay valid.
    static const std::vector<KindTraits> traits = [] {
        const std::set<std::string> faces = {"sun",       "moon",     "bird",      "duck",    "chicken", "cow",
                                             "pig",       "sheep",    "crab",      "fish",    "jellyfish", "octopus",
                                             "turtle",    "penguin",  "snowman",   "scarecrow", "alien", "astronaut",
                                             "gingerbread", "owl",    "fox",       "hedgehog", "teddy",  "robot"};
        const std::set<std::string> scenery = {"tree", "pine", "palm", "bush"};
        const std::set<std::string> cropped = {"tree", "pine", "palm", "bush", "fence", "grass", "seaweed", "coral"};
        const std::set<std::string> unnamed = {"grass", "bubbles", "twinkle"};
        std::vector<KindTraits> t(static_cast<size_t>(kindCount()));
        for (int i = 0; i < kindCount(); ++i) {
            const std::string n = kKinds[i].name;
            KindTraits& k = t[size_t(i)];
            k.face = faces.count(n) > 0;
            k.sky = n == "sun" || n == "moon";
            k.scenery = scenery.count(n) > 0;
            k.cropped = cropped.count(n) > 0;
            // Inverted test: a kind in none of these sets is nameable and has its other traits
            // false.
            k.nameable = unnamed.count(n) == 0;
        }
        return t;
    }();
    return traits[size_t(id)];
}

}  // namespace forge
