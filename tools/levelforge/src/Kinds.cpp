#include <cstring>
#include <map>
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

namespace {
// Real-world height in metres of the kinds sized against each other on the ground, shelves and
// tables. Sweets, space things and plants that frame a picture are left out: they are drawn to
// the size the picture wants.
const std::map<std::string, double>& heights() {
    static const std::map<std::string, double> h = {
        {"flower", 0.4},    {"mushroom", 0.2},  {"rock", 0.5},      {"bench", 0.9},      {"lamp", 3.5},
        {"house", 7},       {"shop", 6},         {"car", 1.5},       {"bus", 3},          {"hydrant", 0.7},
        {"mailbox", 1.2},   {"trafficlight", 3.5}, {"sign", 2.2},    {"snowman", 1.6},    {"cabin", 5},
        {"sled", 0.4},      {"present", 0.35},   {"penguin", 0.8},   {"igloo", 2},        {"barn", 8},
        {"silo", 9},        {"windmill", 10},    {"haystack", 1.6},  {"sheep", 0.9},      {"chicken", 0.45},
        {"pig", 0.8},       {"cow", 1.4},        {"tractor", 2.5},   {"sunflower", 1.8},  {"pumpkin", 0.4},
        {"scarecrow", 1.8}, {"umbrella", 2.2},   {"beachball", 0.4}, {"bucket", 0.3},     {"sandcastle", 0.5},
        {"shell", 0.12},    {"starfish", 0.2},  {"crab", 0.25},     {"lifebuoy", 0.7},   {"surfboard", 2.0},
        {"chest", 0.6},     {"anchor", 1.2},     {"octopus", 0.7},   {"turtle", 0.6},     {"astronaut", 1.8},
        {"flag", 2.0},      {"fox", 0.5},        {"owl", 0.4},       {"hedgehog", 0.25},   {"tent", 1.6},
        {"campfire", 0.5},  {"logs", 0.4},       {"lantern", 0.35},  {"backpack", 0.5},   {"fountain", 2},
        {"bin", 1},         {"birdhouse", 2},    {"lighthouse", 15}, {"bicycle", 1.0},    {"signpost", 1.8},
        {"skis", 1.7},      {"pot", 0.25},       {"mug", 0.1},       {"jar", 0.18},       {"bottle", 0.3},
        {"apple", 0.08},    {"pear", 0.1},       {"orange", 0.08},   {"banana", 0.1},     {"teapot", 0.2},
        {"toaster", 0.2},   {"plates", 0.2},     {"bread", 0.12},    {"cheese", 0.1},     {"milk", 0.25},
        {"grapes", 0.15},   {"watermelon", 0.25}, {"carrot", 0.18},  {"tomato", 0.07},    {"eggplant", 0.2},
        {"crate", 0.4},     {"basket", 0.35},    {"barrel", 0.9},    {"saucepan", 0.15},  {"block", 0.1},
        {"teddy", 0.4},     {"robot", 0.35},     {"top", 0.15},      {"books", 0.25},     {"drum", 0.3},
        {"train", 0.25},    {"stacker", 0.3},    {"dice", 0.1},
    };
    return h;
}
// Kinds whose main part is not the middle of their drawing: a head on a stem or post, a balloon
// above its string, a crown above its trunk. Shares of the drawn extent left out at the sides,
// the top and the bottom; every other kind keeps its middle (KindTraits' defaults).
struct Core {
    double side, top, bottom;
};
const std::map<std::string, Core>& cores() {
    static const std::map<std::string, Core> c = {
        {"balloon", {0.2, 0.05, 0.5}},   {"kite", {0.2, 0.05, 0.45}},     {"hotair", {0.2, 0.05, 0.3}},
        {"lamp", {0.1, 0.05, 0.5}},      {"trafficlight", {0.1, 0.05, 0.5}}, {"sign", {0.1, 0.05, 0.5}},
        {"signpost", {0.1, 0.05, 0.5}},  {"flag", {0.1, 0.05, 0.5}},      {"umbrella", {0.1, 0.05, 0.45}},
        {"sunflower", {0.15, 0.05, 0.45}}, {"flower", {0.15, 0.05, 0.4}}, {"lollipop", {0.15, 0.05, 0.45}},
        {"tree", {0.15, 0.05, 0.35}},    {"pine", {0.15, 0.05, 0.3}},     {"palm", {0.15, 0.05, 0.4}},
        // A building is its walls and roof: its street floor is where things stand before it.
        {"house", {0.15, 0.1, 0.35}},    {"shop", {0.15, 0.1, 0.35}},     {"barn", {0.15, 0.1, 0.35}},
        {"cabin", {0.15, 0.1, 0.35}},    {"igloo", {0.15, 0.1, 0.35}},    {"lighthouse", {0.15, 0.1, 0.35}},
        {"silo", {0.15, 0.1, 0.35}},     {"windmill", {0.15, 0.1, 0.35}},
    };
    return c;
}
}  // namespace

const KindTraits& kindTraits(int id) {
    static const std::vector<KindTraits> traits = [] {
        const std::set<std::string> faces = {"sun",       "moon",     "bird",      "duck",    "chicken", "cow",
                                             "pig",       "sheep",    "crab",      "fish",    "jellyfish", "octopus",
                                             "turtle",    "penguin",  "snowman",   "scarecrow", "alien", "astronaut",
                                             "gingerbread", "owl",    "fox",       "hedgehog", "teddy",  "robot"};
        // Clouds, the sun, the moon and birds in flight belong to a sky, flowers to a lawn and
        // pictures to a wall, as trees do to a park: any level may have them.
        const std::set<std::string> scenery = {"tree", "pine", "palm", "bush", "flower", "cloud", "sun", "moon", "bird", "picture"};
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
            k.nameable = unnamed.count(n) == 0;
            auto h = heights().find(n);
            k.height = h == heights().end() ? 0 : h->second;
            auto c = cores().find(n);
            if (c != cores().end()) {
                k.coreSide = c->second.side;
                k.coreTop = c->second.top;
                k.coreBottom = c->second.bottom;
            }
        }
        return t;
    }();
    return traits[size_t(id)];
}

}  // namespace forge
