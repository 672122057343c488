// A level picture as data: a themed background and a list of parametric objects. The two
// pictures of a level are the same Scene with five edits, so everything that is not an edit is
// drawn from the same numbers and comes out pixel-identical.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Box.h"
#include "Color.h"
#include "Draw.h"

namespace forge {

constexpr int kPicW = 1200;
constexpr int kPicH = 800;

struct Obj {
    int kind = 0;
    double x = 0, y = 0;  // anchor in picture pixels: bottom centre of the 100-unit drawing box
    double size = 100;    // pixel height of that box
    bool flip = false;
    double rot = 0;       // radians, about the anchor
    int variant = 0;
    uint32_t parts = 0xFFFFFFFFu;  // optional parts shown
    Rgb col[3];
    uint32_t seed = 0;    // private details (spots, leaves) fixed for the object's life
    int layer = 1;
    double haze = 0;      // how far a far-plane object fades toward the sky
    bool visible = true;
    int order = 0;        // tie-break for drawing order, stable between the two pictures
};

using DrawFn = void (*)(Ctx&, const Obj&);

struct KindInfo {
    const char* name;
    DrawFn draw;
    int variants;     // shape variants a "shape" difference can switch between
    int parts;        // optional parts a "part" difference can remove or add
    bool flippable;   // visibly asymmetric, so flipping it is a fair difference
    bool shadow;      // casts a soft drop shadow
    double aspect;    // drawing box width over height, for layout
};

int kindCount();
const KindInfo& kindInfo(int id);
int kindId(const std::string& name);  // -1 when unknown

// What a player makes of a kind, for composing scenes and choosing differences.
struct KindTraits {
    bool face = false;       // has a face that nothing may cover
    bool sky = false;        // sun or moon: one in the sky, never covered
    bool scenery = false;    // trees and bushes: the set may repeat them in any number of levels
    bool cropped = false;    // may run off the picture's edge (trees, fences, weed) like a backdrop
    bool nameable = true;    // a player would name it, so it may be a difference
    double height = 0;       // real-world height in metres, to size it against its neighbours (0: free)
    // Its main part, what nothing in front of it may cover: the drawn extent less these shares
    // of it at each side, where outlines round off, a string or tail trails below or a post
    // holds up the head. A neighbour in a cluster may overlap the rest.
    double coreSide = 0.2, coreTop = 0.15, coreBottom = 0.15;
};
const KindTraits& kindTraits(int id);

enum Layer { kFar = 0, kMid = 1, kNear = 2, kFront = 3, kLayers = 4 };

struct Scene {
    int theme = 0;
    int setting = 0;       // index of the level's place in the set's list of settings (Settings.h)
    int place = 0;         // the theme's own number for that setting: which backdrop, props and focal group
    int level = 1;
    uint32_t bgSeed = 0;
    int mood = 0;          // time of day / colourway of the theme
    int layout = 0;        // which of the theme's compositions: ground plan and background
    std::vector<bool> banned;  // kinds this level leaves out so no kind crowds the whole set
    bool cloudDifference = false;  // whether a cloud may be one of this level's differences
    bool toyScale = false;   // a room of toys: cars, buses and trains are toy sized, not sized as real ones
    bool flatDepth = false;  // things stand on shelves, tables and rows, all as near as each other
    double horizon = 400;  // picture row where the far planes meet the ground
    double layoutHorizon = 400;  // the same row before the camera moved the scene
    Rgb haze{0.8, 0.9, 1};
    Rgb shadowCol{0.1, 0.1, 0.25};
    double shadowAlpha = 0.28;
    double shadowDx = 7, shadowDy = 9;  // drop shadow offset in pixels
    std::vector<Obj> objs;
    std::vector<Box> keepOut;  // ground that standing objects avoid (ponds, roads)

    bool allows(int kind) const { return kind >= 0 && (size_t(kind) >= banned.size() || !banned[size_t(kind)]); }
    bool allows(const char* kind) const { return allows(kindId(kind)); }
};

constexpr int kLayouts = 3;
constexpr int kMoods = 3;

}  // namespace forge
