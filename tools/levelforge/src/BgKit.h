// Building blocks for backgrounds: skies, rolling ridges, ground planes, light and texture.
// Everything is drawn from explicit numbers and a seed, so both pictures of a level match.
#pragma once
#include <cstdint>

#include "Draw.h"
#include "Scene.h"

namespace forge {

void skyGradient(cairo_t* cr, Rgb top, Rgb bottom, double y1, double y0 = 0);
void skyGradient3(cairo_t* cr, Rgb top, Rgb mid, Rgb bottom, double y1);
// A rolling (or peaked) ridge filled down to yBottom, with a soft gradient and a thin outline.
void ridge(Ctx& c, uint32_t seed, double yBase, double amp, int bumps, Rgb col, double yBottom = kPicH,
           bool peaks = false, double outline = 1.6);
// Snow caps on a peaked ridge drawn with the same seed and numbers.
void ridgeSnow(Ctx& c, uint32_t seed, double yBase, double amp, int bumps, Rgb snow);
void band(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
void radialGlow(cairo_t* cr, double cx, double cy, double r, Rgb col, double alpha);
void sunRays(cairo_t* cr, double cx, double cy, double r, int n, Rgb col, double alpha, double rot = 0);
// Small flat marks scattered over a band: grass blades, pebbles, sand specks.
void speckle(cairo_t* cr, uint32_t seed, int n, double x0, double y0, double x1, double y1, Rgb col, double alpha,
             double rmin, double rmax, bool blades = false);
void vignette(cairo_t* cr, double strength);

// What stands far off behind a composition, so each of a theme's compositions has its own
// background: 0 nothing more, 1 a snow-capped range, 2 a line of hazy woods.
void farBackdrop(Ctx& c, const Scene& s, double base, Rgb col);
// Pattern over a wall between two rows, one per composition: 0 plain, 1 stripes, 2 dots.
void wallPattern(cairo_t* cr, const Scene& s, double y0, double y1, Rgb col);
// The string lanterns hang from, across the picture from (0, leftY) to (kPicW, rightY), through
// the hook of every lantern of the front plane. Painted in laid-out units through the camera, it
// meets each lantern where the camera and the composition put it, close-ups too.
void lanternString(Ctx& c, const Scene& s, double leftY, double rightY, Rgb col);
double ridgeY(uint32_t seed, double yBase, double amp, int bumps, double x);

}  // namespace forge
