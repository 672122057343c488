/*
 * Looks up the colours an object of a named kind may be changed to. The name is searched in one
 * table, whose row either points to a shared family list or carries a list of its own. Hex values
 * become Rgb once, on first use, and callers then get references to those stored vectors, so
 * repeated lookups convert nothing. An empty vector is a real answer here: it marks a kind that
 * keeps its colour.
 */
#include "Recolour.h"

#include <map>

namespace forge {

namespace {

using Hexes = std::vector<uint32_t>;

// Keeps order, length and duplicates, so an empty hex list gives an empty Rgb list.
std::vector<Rgb> rgbOf(const Hexes& h) {
    std::vector<Rgb> out;
    for (uint32_t c : h) out.push_back(hex(c));
    return out;
}

// Families first: a kind added later reads sensibly by its family before it gets its own row.
const Hexes kFoliage = {0x3f8f3a, 0x2d6b2f, 0x7fb24a, 0xd9822b, 0xb8422e, 0xe0b43a, 0x8a5a2b};
// Each list stands alone even where values repeat: 0x2d6b2f is also in kFoliage, and editing it
// here leaves that one as it was.
const Hexes kEvergreen = {0x2d6b2f, 0x1f5a45, 0x4f8f4a, 0x3b7a5c};
const Hexes kBlossom = {0xe0454f, 0xf2a3c0, 0xf4f1ea, 0xf5c73b, 0x8e5bc2, 0xef8a35, 0x4f7fd9};
const Hexes kFur = {0x8a5a34, 0xc79a63, 0x3a302a, 0xf1ece0, 0x9a9590, 0xd27a3a};
const Hexes kFeathers = {0x3f76c9, 0xd2473d, 0xf0c53c, 0x7a5636, 0x2f2f36, 0xf3f0e8};
const Hexes kSeaLife = {0xf08a2e, 0xf4c93c, 0x3f86d1, 0xd8443b, 0x8e5bc2, 0x40a88a, 0xf29ab8};
// Rock and asteroid both draw on this list, so a change here reaches both.
const Hexes kStone = {0x8c8a86, 0x6f655b, 0xb5a68a, 0x55575c, 0xa79680};
// Also the fallback for names the table lacks, so it must not be empty: hasFixedColour would then
// report every unlisted kind as fixed.
const Hexes kPaint = {0xd23c36, 0x2f6fc4, 0x3f9a4e, 0xf1c232, 0xee8a2d, 0xf2f0ea, 0x2c2c33, 0x8e9296, 0x2f9c9a, 0x7a4fb0};
const Hexes kSweet = {0xf29ab8, 0x8fd3e8, 0xa6e3b8, 0xfff1b8, 0x7a4a2e, 0xc893e0, 0xf4f1ea, 0xe85a6e};
const Hexes kWood = {0x9a6a3c, 0x6e4628, 0xc49560, 0x4f3420, 0xb0aaa0};

// Fixed and Own are the special values: Fixed has an empty shared list, Own has none and sends the
// lookup to the row's own colours. Any other new value needs a row in familyColours, or the first
// lookup that reaches it throws.
enum class Family { Fixed, Foliage, Evergreen, Blossom, Fur, Feathers, SeaLife, Stone, Paint, Sweet, Wood, Own };

struct Entry {
    Family family;
    // Read only when family is Own; colours put here beside another family have no effect.
    Hexes own;  // the kind's own colours, for Family::Own
};

const std::map<std::string, Entry>& table() {
    // Built on the first call and constant afterwards. Names are unique keys: if one is listed
    // twice, the first row stays and the later one is dropped without an error.
    static const std::map<std::string, Entry> t = {
        // fixed by nature: nobody would call a green cloud fair
        {"cloud", {Family::Fixed, {}}}, {"sun", {Family::Fixed, {}}}, {"moon", {Family::Fixed, {}}},
        {"snowflake", {Family::Fixed, {}}}, {"bubbles", {Family::Fixed, {}}}, {"twinkle", {Family::Fixed, {}}},
        {"snowman", {Family::Fixed, {}}}, {"comet", {Family::Fixed, {}}}, {"igloo", {Family::Fixed, {}}},
        {"penguin", {Family::Fixed, {}}}, {"gingerbread", {Family::Own, {0xa8652f, 0x7a4522, 0xc98a4f}}},
        // plants
        {"tree", {Family::Foliage, {}}}, {"bush", {Family::Foliage, {}}}, {"grass", {Family::Own, {0x5fa83f, 0x8fb84a, 0xc9b062}}},
        {"pine", {Family::Evergreen, {}}}, {"palm", {Family::Own, {0x3f8f3a, 0x6aa84a, 0x2d6b2f}}},
        {"plant", {Family::Own, {0x3f8f3a, 0x6aa84a, 0x2d6b2f, 0x8fb84a}}},
        {"seaweed", {Family::Own, {0x3f8f3a, 0x6b8f2a, 0x8a5a2b, 0xb8422e}}},
        {"coral", {Family::Own, {0xf0806e, 0xf29ab8, 0xf08a2e, 0x8e5bc2, 0xf4d06a}}},
        {"flower", {Family::Blossom, {}}}, {"sunflower", {Family::Own, {0xf5c73b, 0xef8a35, 0xb8422e}}},
        {"mushroom", {Family::Own, {0xd2473d, 0x8a5a34, 0xc79a63, 0xf1ece0}}},
        {"pumpkin", {Family::Own, {0xee8a2d, 0xf1ece0, 0x6b8f3a, 0xd9a62b}}},
        // animals
        {"sheep", {Family::Own, {0xf1ece0, 0x2f2b28, 0x8a7a6a, 0xd8c8a8}}},
        {"cow", {Family::Own, {0xf1ece0, 0x6e4628, 0x2f2b28, 0xb07a4a}}},
        {"pig", {Family::Own, {0xf2b0b0, 0x3a302a, 0x9a6a4a, 0xe8c8b0}}},
        {"chicken", {Family::Own, {0xf3f0e8, 0xa8652f, 0x2f2f36, 0xe0b060}}},
        {"duck", {Family::Own, {0xf0d040, 0xf3f0e8, 0x8a6a46, 0x5a7a3a}}},
        {"bird", {Family::Feathers, {}}}, {"owl", {Family::Own, {0x8a5a34, 0x9a9590, 0xf1ece0, 0xc79a63}}},
        {"butterfly", {Family::Own, {0xef8a35, 0x3f76c9, 0xf5c73b, 0xf3f0e8, 0x8e5bc2}}},
        {"fox", {Family::Own, {0xd9702a, 0xa8452a, 0x9a9590, 0xe0b070}}},
        {"hedgehog", {Family::Own, {0x7a5636, 0xa88a64, 0x5a4a3c}}},
        {"teddy", {Family::Own, {0x9a6a3c, 0xc79a63, 0xf1ece0, 0xf2b0c0, 0x8e9296}}},
        {"fish", {Family::SeaLife, {}}}, {"jellyfish", {Family::Own, {0xf29ab8, 0xc893e0, 0x8fc3e8, 0xf4f1ea}}},
        {"octopus", {Family::Own, {0xd8443b, 0x8e5bc2, 0xf29ab8, 0xf08a2e}}},
        {"crab", {Family::Own, {0xd8443b, 0xf08a2e, 0x3f76c9, 0x8a5a34}}},
        {"starfish", {Family::Own, {0xf08a2e, 0xd8443b, 0xf29ab8, 0x8e5bc2, 0xf4c93c}}},
        {"turtle", {Family::Own, {0x4f8f4a, 0x7a8a3a, 0x8a6a46, 0x3b6a5c}}},
        {"shell", {Family::Own, {0xf4e6d0, 0xf2b8a8, 0xe8a070, 0xb89a7a, 0xf4f1ea}}},
        {"alien", {Family::Own, {0x7fd04a, 0x3f86d1, 0xc893e0, 0xf08a2e}}},
        // stone and sky
        {"rock", {Family::Stone, {}}}, {"asteroid", {Family::Stone, {}}},
        {"planet", {Family::Own, {0xd8643b, 0x3f86d1, 0xe8b04a, 0x7fb24a, 0x8e5bc2, 0xb89a7a}}},
        // food
        {"apple", {Family::Own, {0xd23c36, 0x7fb83a, 0xf0c53c}}},
        {"pear", {Family::Own, {0xa8c83a, 0xe8c840, 0xb8643a}}},
        {"orange", {Family::Own, {0xf08a2e, 0xf4d03c, 0x8fbf3a}}},
        {"banana", {Family::Own, {0xf4d03c, 0x9fc83a, 0xc8a040}}},
        {"grapes", {Family::Own, {0x6a3a8a, 0x9fc84a, 0xa8343a}}},
        {"tomato", {Family::Own, {0xd8343a, 0xf4c03c, 0xf08a2e, 0x7fb83a}}},
        {"eggplant", {Family::Own, {0x5a2a6a, 0xf1ece0, 0x8e5bc2}}},
        {"carrot", {Family::Own, {0xf08a2e, 0x7a3a8a, 0xf4d03c}}},
        {"cheese", {Family::Own, {0xf4d03c, 0xf0a83a, 0xf4e8b0}}},
        {"bread", {Family::Own, {0xc8904a, 0x7a4a2a, 0xe8c890}}},
        {"watermelon", {Family::Own, {0x3f8f3a, 0x2d5a2f, 0x8fbf5a}}},
        {"milk", {Family::Own, {0x3f86d1, 0xd23c36, 0x3f9a4e, 0xf4f1ea}}},
        // sweets
        {"lollipop", {Family::Sweet, {}}}, {"cupcake", {Family::Sweet, {}}}, {"donut", {Family::Sweet, {}}},
        {"icecream", {Family::Sweet, {}}}, {"candy", {Family::Sweet, {}}}, {"cake", {Family::Sweet, {}}},
        {"candycane", {Family::Own, {0xd23c36, 0x3f9a4e, 0x3f76c9}}},
        // wood
        {"crate", {Family::Wood, {}}}, {"barrel", {Family::Wood, {}}}, {"logs", {Family::Wood, {}}},
        {"basket", {Family::Own, {0xc49560, 0x9a6a3c, 0xe0c080}}}, {"bench", {Family::Wood, {}}},
        {"fence", {Family::Own, {0xf2f0ea, 0x9a6a3c, 0xd23c36, 0x6e4628}}},
        {"haystack", {Family::Own, {0xe8c050, 0xc8a040, 0xb89050}}},
        // buildings
        {"barn", {Family::Own, {0xb83a30, 0xf2f0ea, 0x8e9296, 0x6e4628, 0x2f6fc4}}},
        {"silo", {Family::Own, {0x8e9296, 0xb83a30, 0xf2f0ea, 0x3f7a9a}}},
        {"cabin", {Family::Wood, {}}},
        {"sandcastle", {Family::Own, {0xe8c890, 0xc8a070, 0xf4e0b0}}},
    };
    return t;
}

const std::vector<Rgb>& familyColours(Family f) {
    // Copies the namespace-level hex lists on the first call, so that call must come after this
    // file's globals are initialised, not from another file's global initialiser.
    static const std::map<Family, std::vector<Rgb>> m = {
        {Family::Fixed, {}},
        {Family::Foliage, rgbOf(kFoliage)},
        {Family::Evergreen, rgbOf(kEvergreen)},
        {Family::Blossom, rgbOf(kBlossom)},
        {Family::Fur, rgbOf(kFur)},
        {Family::Feathers, rgbOf(kFeathers)},
        {Family::SeaLife, rgbOf(kSeaLife)},
        {Family::Stone, rgbOf(kStone)},
        {Family::Paint, rgbOf(kPaint)},
        {Family::Sweet, rgbOf(kSweet)},
        {Family::Wood, rgbOf(kWood)},
    };
    // Throws std::out_of_range for Family::Own, which has no row; colourAlternatives deals with
    // Own before coming here.
    return m.at(f);
}

}  // namespace

// The match is exact and case-sensitive. "pine" is listed as Evergreen and gives 4 colours,
// "apple" has 3 of its own, and "car" is not listed and gives the 10 of kPaint. The reference
// points into static storage, so it stays valid between calls and the caller must not free it.
const std::vector<Rgb>& colourAlternatives(const std::string& kind) {
    // Converted up front for every Own row, because the function returns a reference and needs a
    // lasting Rgb vector to refer to.
    static const std::map<std::string, std::vector<Rgb>> own = [] {
        std::map<std::string, std::vector<Rgb>> o;
        for (const auto& [name, e] : table())
            if (e.family == Family::Own) o[name] = rgbOf(e.own);
        return o;
    }();
    // find, unlike operator[], adds nothing for an unknown name, and the table is const anyway.
    auto it = table().find(kind);
    if (it == table().end()) return familyColours(Family::Paint);
    // at cannot miss: own was filled from this same table with every row whose family is Own.
    if (it->second.family == Family::Own) return own.at(kind);
    return familyColours(it->second.family);
}

// An Own row with an empty list would count as fixed too. "sun" gives true; an unlisted name gives
// false, since it falls back to kPaint.
bool hasFixedColour(const std::string& kind) { return colourAlternatives(kind).empty(); }

}  // namespace forge
