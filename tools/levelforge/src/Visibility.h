// Whether a change between two pictures can be seen, by a typical player and by players with
// each kind of dichromacy. A change a protan, deutan or tritan player cannot see is unfair.
#pragma once
#include <string>

#include "Color.h"
#include "Image.h"

namespace forge {

constexpr int kPicUnitsWide = 1200;  // every level picture, whatever its pixels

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

// How a phone shows a level: a 1080x1920 screen at fit draws the 1200-unit picture about
// 1037 pixels wide, so each screen pixel averages about 2.5x2.5 picture pixels. A difference is
// fair when, so averaged, enough screen pixels change by a plain step in some colour channel:
// small or faint edits that read at full size blur away there.
constexpr double kPhonePictureWidth = 1037;
constexpr int kPhoneClearStep = 40;     // levels of 255 in one channel
constexpr int kPhoneMinClear = 300;     // screen pixels that must change that much
// Screen pixels a unit of picture covers across, at fit.
constexpr double kPhonePixelsPerUnit = kPhonePictureWidth / kPicUnitsWide;

// Screen pixels inside region (in units) whose colour, averaged as the phone shows the picture,
// moves by at least kPhoneClearStep in some channel between a and b.
int phoneClearPixels(const Image& a, const Image& b, PixelBox region);

// How busy a picture is around a spot: the share of its pixels on a drawn edge (0 plain ground,
// about 0.15 and up a crowded shelf). A change among many edges takes longer to find.
// step > 1 looks at every step-th unit across and down only: a cheaper estimate.
double clutterAround(const Image& img, PixelBox region, int step = 1);

// What makes one difference harder to find than another, as measured on the pictures.
struct Hardness {
    int seen = 0;            // clearly changed pixels
    double meanDeltaE = 0;   // how far their colours moved
    double objectSide = 0;   // square root of the edited object's drawn area, in pixels
    double kind = 0;         // 0 for an object gone, up to 1 for a part or a mirror image
    double clutter = 0;      // clutterAround the change
};
// 0 (huge, bold, alone) to 100 (tiny, faint, in a crowd).
double hardnessScore(const Hardness& h);

}  // namespace forge
