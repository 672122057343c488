// Placing objects in a scene: groups of one kind scattered over a band of the picture, sized by
// depth (small near the horizon, big at the bottom), kept from piling onto each other.
#pragma once
#include <initializer_list>
#include <vector>

#include "Rng.h"
#include "Scene.h"

namespace forge {

using Pal = std::vector<Rgb>;
Pal pal(std::initializer_list<uint32_t> hexes);

struct Spawn {
    const char* kind = "";
    int count = 1;
    int layer = kMid;
    double y0 = 400, y1 = 800;        // anchor rows
    double size0 = 60, size1 = 120;   // size at y0 and at y1
    double jitter = 0.15;             // random size spread
    double x0 = 20, x1 = kPicW - 20;  // anchor columns
    Pal c0, c1, c2;
    double partChance = 0.75;         // each optional part shown with this chance
    uint32_t partsOff = 0;            // parts never shown in this theme
    uint32_t partsOn = 0;             // parts always shown
    double haze = 0;
    double maxOverlap = 0.3;          // of the smaller box
    int variant = -1;                 // -1: any
    double rotate = 0;                // random tilt range, radians
    bool ignoreKeepOut = false;
};

// Places up to s.count objects; returns how many fitted.
int spawn(Scene& scene, Rng& rng, const Spawn& s);
// One object at a given spot, no overlap test.
Obj& put(Scene& scene, Rng& rng, const Spawn& s, double x, double y, double size);
// Things standing side by side on a shelf, table or counter: packed left to right with small
// random gaps, each a random pick from the items.
struct RowItem {
    const char* kind;
    Pal c0, c1, c2;
    double size = 100;
    uint32_t partsOff = 0;
};
int fillRow(Scene& scene, Rng& rng, const std::vector<RowItem>& items, int layer, double y, double x0, double x1,
            double gapMin, double gapMax, double jitter = 0.1);

// Approximate drawing box of an object, from its kind's aspect.
Box layoutBox(const Obj& o);

}  // namespace forge
