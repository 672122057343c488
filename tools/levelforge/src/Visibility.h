// Whether a change between two pictures can be seen, by a typical player and by players with
// each kind of dichromacy. A change a protan, deutan or tritan player cannot see is unfair.
#pragma once
#include <string>

#include "Color.h"
#include "Image.h"

namespace forge {

struct PixelBox {  // half-open, in picture units (pixels of a one-pixel-a-unit picture)
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct ChangeStats {
    int differing = 0;             // pixels that differ at all
    int seen[4] = {0, 0, 0, 0};    // pixels whose colour distance exceeds the threshold, per Vision
    double meanDeltaE = 0;         // over the pixels seen with normal vision
    PixelBox bounds;               // of the differing pixels (empty when none)
    bool touchesEdge = false;      // a differing pixel on the region's border (picture edges aside)
};

constexpr double kSeenDeltaE = 10.0;

// Region, bounds and pixel counts are in units, whatever the pictures' density: a count is the
// changed area in unit pixels, so rules and reports read the same at any picture resolution.
ChangeStats measureChange(const Image& a, const Image& b, PixelBox region);

struct VisibilityRule {
    int minSeen = 300;           // pixels that must visibly change
    double keepUnderCvd = 0.4;   // share of those that must stay visible under each simulation
};

// Empty when fair; otherwise why not, e.g. "vanishes under deutan vision".
std::string judgeVisibility(const ChangeStats& s, const VisibilityRule& rule);

}  // namespace forge
