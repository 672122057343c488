// The house style of every scene object: thick darker outline, a base fill, a dark crescent away
// from the light and a thin light crescent toward it (light comes from the top left of the
// picture, whatever way an object is flipped). Shapes are given as path builders so the same
// outline can be filled, clipped and offset.
#pragma once
#include <cairo.h>

#include <functional>
#include <initializer_list>

#include "Color.h"

namespace forge {

using PathFn = std::function<void()>;

enum class Shade {
    Flat,      // base fill only
    Round,     // dark crescent bottom right, light crescent top left
    Soft,      // dark crescent only
    Side,      // dark band on the right, for boxes and buildings
    Vertical,  // light-to-dark gradient, top to bottom
};

struct Ctx {
    cairo_t* cr = nullptr;
    bool silhouette = false;  // shadow pass: plain shapes, colours ignored
    double outlinePx = 3;     // outline width in device pixels
    Rgb haze{};               // far planes fade toward this
    double hazeAmt = 0;
    bool fixedOutline = false;
    Rgb outline{};            // used when fixedOutline
    double shadeStrength = 1;

    Rgb col(Rgb c) const { return hazeAmt > 0 ? mix(c, haze, hazeAmt) : c; }
    Rgb outlineFor(Rgb base) const;
};

// Path helpers, in the current user space.
void rrect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void poly(cairo_t* cr, std::initializer_list<double> xy, bool close = true);
void starPath(cairo_t* cr, double cx, double cy, double ro, double ri, int n, double rot = 0);
// Smooth closed curve through the points (Catmull-Rom turned into Béziers).
void smoothClosed(cairo_t* cr, const double* xy, int n);
void smoothOpen(cairo_t* cr, const double* xy, int n);

void setColor(cairo_t* cr, Rgb c, double a = 1);

// A review mark: the box outlined in pink over a dark edge, its number white on a pink badge at
// the top-left corner, for the contact sheets and the import's candidate picture. Uses the
// current font face.
void numberedBox(cairo_t* cr, double x, double y, double w, double h, int number, double edgeWidth,
                 double badgeRadius, double fontSize);

// The styled shape: outline, fill and shading.
void shape(Ctx& c, const PathFn& path, Rgb base, Shade shade = Shade::Round, double outline = 1);
// Plain fill without outline (details inside a shape: stripes, windows' glints, spots).
void flat(Ctx& c, const PathFn& path, Rgb color, double alpha = 1);
// A stroked line with an outline casing (stems, strings, poles); width in user units.
void line(Ctx& c, const PathFn& path, Rgb color, double width, bool casing = true);
// Semi-transparent glow or tint, skipped in the shadow pass.
void glow(Ctx& c, const PathFn& path, Rgb color, double alpha);
// Soft oval contact shadow under a standing object, skipped in the shadow pass.
void contactShadow(Ctx& c, double cx, double cy, double rx, double ry, double alpha = 0.22);
// Pair of cartoon eyes, used by every creature.
void eyes(Ctx& c, double x1, double x2, double y, double r, double look = 0.3);
void smile(Ctx& c, double cx, double cy, double w, double width = 2.5);

// Linear gradient helper for backgrounds.
void fillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);

}  // namespace forge
