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

// Things in flight across the upper part of an outdoor picture, so a difference can lie there as
// well as on the ground: a loose flock of birds, kites, balloons, a plane, a hot-air balloon.
struct SkyLife {
    int birds = 0, kites = 0, balloons = 0, planes = 0, hotair = 0;
    double top = 60, bottom = 250;  // rows the flyers' anchors fall between
    Pal bright;
};
void fillSky(Scene& s, Rng& rng, const SkyLife& sky);

// Brings each thing on the ground, a shelf or a table to a size its real height makes plausible
// beside the rest of the scene (a real-world size per kind, varied a little).
void plausibleSizes(Scene& s);

// Approximate drawing box of an object, from its kind's aspect.
Box layoutBox(const Obj& o);

// Depth order as the picture is painted: sky and far planes first, then everything standing on
// the ground from the horizon down (its ground line is its depth), then what flies in front.
int depthPlane(const Obj& o);
bool paintedBefore(const Obj& a, const Obj& b);
// Whether painting front over back hides what a player looks at: the sun or moon, a face, or
// the main part of the object behind.
bool hidesBadly(const Obj& back, const Obj& front);
// A kind a player would name that the picture's edge cuts.
bool cutByFrame(const Obj& o);
// The same judged on what the object really paints, which the layout box only estimates.
bool inkCutByFrame(const Obj& o);
// Whether o can join the scene's visible objects (skip: an index to leave out of the test).
bool fitsAmong(const Scene& s, const Obj& o, int skip = -1);
// Makes a populated scene obey the composition rules: banned kinds and cut objects go, and of
// two objects where one hides the other badly the smaller goes (the sun and moon always stay).
// Ground objects of the near plane join the middle plane, so the ground is painted by depth.
void settle(Scene& s);
// The part of o a player looks at, which nothing in front may cover: its drawn extent (ink,
// inkBox) less the kind's margins (KindTraits' core shares).
Box mainPart(const Obj& o, const Box& ink);

// A thing a player would name keeps kFrameClearance units from the frame, or looks crammed on
// it; scenes are laid out with kFrameRoom, so a small nudge never brings one that close.
constexpr double kFrameClearance = 4;
constexpr double kFrameRoom = 8;
// Of a face's main part, what another object may cover; of any other object's main part.
constexpr double kFaceCover = 0.1;
constexpr double kMainPartCover = 0.25;
// Two or more things each over this share of one object's main part make a pile of them.
constexpr double kPileCover = 0.1;

// One way a scene breaks its composition rules.
struct CompositionFault {
    enum What { Cut, Crammed, OverFace, OverMainPart, Pile, HidesBadly } what;
    int obj = -1;      // the object at fault: the one cut, crammed or piled on; for a cover, the front one
    int other = -1;    // for a cover, the object covered
    double amount = 0; // Crammed: units from the frame; covers: the share covered; Pile: how many cover it
};
// Every fault of the scene's visible objects, judged on what they paint; inks: inkBox of every
// object of s, in order.
std::vector<CompositionFault> compositionFaults(const Scene& s, const std::vector<Box>& inks);
// The same, measuring the inks itself.
std::vector<CompositionFault> compositionFaults(const Scene& s);
// Mends what compositionFaults finds: a thing near the frame moves in to kFrameRoom (or goes,
// when it cannot), and of two things where one covers the other badly or piles on it the
// smaller goes (the sun and moon always stay).
void keepComposition(Scene& s);
// Tops a sparse scene up to a full one with more of what it already has: plants, stones and such
// on open ground at their depth's size, and more of a row's things along the row.
void fillUp(Scene& s, Rng& rng, int want);

}  // namespace forge
