/*
 * Paints the background parts of a level picture with cairo: gradients, ridges, light, scattered
 * marks, wall patterns and the lantern string. Parts are painted over what is already on the
 * surface, so callers work from far to near. Chance comes only from generators seeded by the
 * caller or the scene, and the order of the draws is part of the result. The ridge functions
 * rebuild their outline from one shared point routine, so they line up only when given the same
 * seed and numbers. No state is kept here between calls, but the context's source and line width
 * may be left changed.
 */
#include "BgKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Camera.h"
#include "Rng.h"

namespace forge {

// Mind the order: y1 is the lower edge and comes before the upper edge y0, while band takes the
// upper edge first.
void skyGradient(cairo_t* cr, Rgb top, Rgb bottom, double y1, double y0) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, y0, kPicW, y1 - y0);
    fillVertical(cr, y0, top, y1, bottom);
}

// The middle colour sits a little below halfway: with y1 at 800 it is reached at row 440.
void skyGradient3(cairo_t* cr, Rgb top, Rgb mid, Rgb bottom, double y1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kPicW, y1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

namespace {
// Returns x and y alternately in one flat list. With 4 bumps there are 9 points: even ones are
// crests, odd ones valleys, and y grows downwards, so height is subtracted. bumps must be at least
// 1, or the step divides by zero.
std::vector<double> ridgePoints(uint32_t seed, double yBase, double amp, int bumps, bool peaks) {
    Rng r(seed);
    std::vector<double> pts;
    int n = bumps * 2 + 1;
    double step = (kPicW + 200.0) / (n - 1);
    for (int i = 0; i < n; ++i) {
        // The row runs from about 100 left of the picture to 100 right of it. A shift of at most a
        // fifth of a step keeps x ascending, which the search in ridgeY relies on.
        double x = -100 + i * step + r.range(-0.2, 0.2) * step;
        double h = (i % 2 == 0) ? r.range(0.55, 1.0) : r.range(0.0, 0.3);
        // This draws again after the draw above, so a peaked ridge uses three random numbers per
        // point and a rolling one two. Removing the first draw would reshape every peaked ridge.
        if (peaks) h = (i % 2 == 0) ? r.range(0.6, 1.0) : r.range(0.05, 0.35);
        pts.push_back(x);
        pts.push_back(yBase - amp * h);
    }
    return pts;
}
}  // namespace

// Height of a rolling ridge at x, eased between the two points around it. Between (100, 500) and
// (200, 400), x = 125 gives t = 0.25, eased to 0.156, so y is about 484. Outside the points it is
// yBase.
double ridgeY(uint32_t seed, double yBase, double amp, int bumps, double x) {
    auto pts = ridgePoints(seed, yBase, amp, bumps, false);
    for (size_t i = 0; i + 3 < pts.size(); i += 2)
        if (x >= pts[i] && x <= pts[i + 2]) {
            double t = (x - pts[i]) / (pts[i + 2] - pts[i]);
            t = t * t * (3 - 2 * t);
            return pts[i + 1] + (pts[i + 3] - pts[i + 1]) * t;
        }
    return yBase;
}

void ridge(Ctx& c, uint32_t seed, double yBase, double amp, int bumps, Rgb col, double yBottom, bool peaks,
           double outline) {
    cairo_t* cr = c.cr;
    auto pts = ridgePoints(seed, yBase, amp, bumps, peaks);
    int n = int(pts.size() / 2);
    auto path = [&] {
        if (peaks) {
            cairo_move_to(cr, pts[0], pts[1]);
            for (int i = 1; i < n; ++i) {
                double px = pts[2 * i - 2], py = pts[2 * i - 1], x = pts[2 * i], y = pts[2 * i + 1];
                // The control points keep the ends flat and the middle steep: from (0, 0) to (100,
                // -50) they are (45, -5) and (55, -45).
                cairo_curve_to(cr, px + (x - px) * 0.45, py + (y - py) * 0.1, px + (x - px) * 0.55, y - (y - py) * 0.1, x, y);
            }
        } else {
            smoothOpen(cr, pts.data(), n);
        }
        cairo_line_to(cr, kPicW + 120, yBottom + 10);
        cairo_line_to(cr, -120, yBottom + 10);
        cairo_close_path(cr);
    };
    cairo_new_path(cr);
    path();
    // The stroke goes first at double width, and the fill then covers its inner half, leaving the
    // asked width outside the shape. The path is preserved for that fill.
    if (outline > 0) {
        cairo_set_line_width(cr, outline * 2);
        setColor(cr, darken(col, 0.28));
        cairo_stroke_preserve(cr);
    }
    fillVertical(cr, yBase - amp, lighten(col, 0.12), yBottom, darken(col, 0.1));
}

void ridgeSnow(Ctx& c, uint32_t seed, double yBase, double amp, int bumps, Rgb snow) {
    cairo_t* cr = c.cr;
    auto pts = ridgePoints(seed, yBase, amp, bumps, true);
    // Four entries are two points, so this visits crests only. Snow reaches down 35% of the
    // crest's height, and crests lower than about 34 units get none.
    for (size_t i = 0; i < pts.size(); i += 4) {
        double x = pts[i], y = pts[i + 1];
        double depth = (yBase - y) * 0.35;
        if (depth < 12) continue;
        // The first and last crests lack a neighbour on one side, so a valley 80 units away at
        // yBase stands in.
        double lx = i >= 2 ? pts[i - 2] : x - 80, ly = i >= 1 ? pts[i - 1] : yBase;
        double rx = i + 2 < pts.size() ? pts[i + 2] : x + 80, ry = i + 3 < pts.size() ? pts[i + 3] : yBase;
        // The share of each slope the snow covers: 53 deep on a drop of 120 is 0.44, and the 0.55
        // below narrows that to 0.24 of the way to the valley.
        double tl = depth / std::max(1.0, ly - y), tr = depth / std::max(1.0, ry - y);
        double ax = x + (lx - x) * tl * 0.55, bx = x + (rx - x) * tr * 0.55;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 1);
        cairo_line_to(cr, bx, y + depth);
        cairo_line_to(cr, x + (bx - x) * 0.5, y + depth * 0.75);
        cairo_line_to(cr, x, y + depth * 1.05);
        cairo_line_to(cr, x + (ax - x) * 0.5, y + depth * 0.7);
        cairo_line_to(cr, ax, y + depth);
        cairo_close_path(cr);
        setColor(cr, snow);
        cairo_fill(cr);
    }
}

void band(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, y0, kPicW, y1 - y0);
    fillVertical(cr, y0, top, y1, bottom);
}

void radialGlow(cairo_t* cr, double cx, double cy, double r, Rgb col, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void sunRays(cairo_t* cr, double cx, double cy, double r, int n, Rgb col, double alpha, double rot) {
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        double a = rot + i * 2 * M_PI / n;
        cairo_move_to(cr, cx, cy);
        // Each ray fills half of its share of the circle: 12 rays are 15 degrees wide with gaps of
        // 15.
        cairo_arc(cr, cx, cy, r, a, a + M_PI / n);
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void speckle(cairo_t* cr, uint32_t seed, int n, double x0, double y0, double x1, double y1, Rgb col, double alpha,
             double rmin, double rmax, bool blades) {
    Rng r(seed);
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        double x = r.range(x0, x1), y = r.range(y0, y1);
        // Marks grow from half size at the top of the area to one and a half at the bottom, which
        // reads as nearness. An area without height uses 1.
        double t = y1 > y0 ? (y - y0) / (y1 - y0) : 1;
        double rad = (rmin + (rmax - rmin) * r.uni()) * (0.5 + t);
        if (blades) {
            cairo_move_to(cr, x - rad * 0.6, y);
            cairo_line_to(cr, x - rad * 0.1, y - rad * 2.2);
            cairo_line_to(cr, x + rad * 0.1, y);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rad * 0.7, y - rad * 1.8);
            cairo_line_to(cr, x + rad * 0.6, y);
        } else {
            cairo_new_sub_path(cr);
            // Points are transformed as they are added, so the flattened ellipse stays in the path
            // after the restore.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, rad, rad * 0.6);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
        }
    }
    // One fill for all marks, so overlapping ones do not add up their alpha.
    setColor(cr, col, alpha);
    cairo_fill(cr);
}

void vignette(cairo_t* cr, double strength) {
    cairo_pattern_t* g = cairo_pattern_create_radial(kPicW / 2.0, kPicH / 2.0, kPicH * 0.45, kPicW / 2.0, kPicH / 2.0, kPicW * 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.05, 0.2, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.05, 0.2, strength);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kPicW, kPicH);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void farBackdrop(Ctx& c, const Scene& s, double base, Rgb col) {
    cairo_t* cr = c.cr;
    if (s.layout == 1) {
        // Seed, base, height and bumps must equal those of the ridgeSnow call, or the caps miss
        // the peaks.
        ridge(c, s.bgSeed + 91, base, 190, 4, mix(col, s.haze, 0.5), kPicH, true, 0.8);
        ridgeSnow(c, s.bgSeed + 91, base, 190, 4, mix(hex(0xFFFFFF), s.haze, 0.2));
    } else if (s.layout == 2) {
        Rng r(s.bgSeed + 92);
        Rgb wood = mix(hex(0x4E8F5E), s.haze, 0.55);
        cairo_new_path(cr);
        for (double x = -30; x < kPicW + 40; x += r.range(34, 58)) {
            double rad = r.range(26, 44);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, base - rad * 0.6, rad, 0, 2 * M_PI);
        }
        cairo_rectangle(cr, -10, base - 20, kPicW + 20, 60);
        setColor(cr, wood);
        cairo_fill(cr);
    }
}

void wallPattern(cairo_t* cr, const Scene& s, double y0, double y1, Rgb col) {
    if (s.layout == 0) return;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, y0, kPicW, y1 - y0);
    // Keeps dots near the lower edge from spilling off the wall; the restore at the end lifts the
    // clip.
    cairo_clip(cr);
    cairo_new_path(cr);
    if (s.layout == 1) {
        for (double x = 0; x < kPicW; x += 60) cairo_rectangle(cr, x, y0, 26, y1 - y0);
    } else {
        // Every other row is shifted by half a spacing: rows at 20, 64 and 108 below y0 start at x
        // = 10, 36 and 10.
        for (double y = y0 + 20; y < y1; y += 44)
            for (double x = (int((y - y0) / 44) % 2) * 26 + 10; x < kPicW; x += 52) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
            }
    }
    setColor(cr, col, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

void lanternString(Ctx& c, const Scene& s, double leftY, double rightY, Rgb col) {
    // The objects stand where the camera put them; the string is painted before the camera
    // moves it, so each hook is taken back to laid-out units.
    const Camera cam = cameraOf(s);
    const int lantern = kindId("lantern");
    std::vector<std::pair<double, double>> hooks;
    for (const Obj& o : s.objs) {
        if (o.kind != lantern || o.layer != kFront) continue;
        // Undoes applyCamera in reverse, mirror first and then zoom, so it must already have run
        // on the scene. The handle is subtracted before unzooming because o.size is already the
        // size in the picture. With zoom 1.12 and cx 600, x = 712 goes back to 700.
        const double vx = cam.mirror ? kPicW - o.x : o.x;
        const double vy = o.y - 0.97 * o.size;  // the top of the handle
        hooks.push_back({cam.cx + (vx - cam.cx) / cam.zoom, kPicH / 2.0 + (vy - kPicH / 2.0) / cam.zoom});
    }
    // Left to right, so the string does not double back. Without hooks it is one straight line.
    std::sort(hooks.begin(), hooks.end());
    cairo_t* cr = c.cr;
    cairo_set_line_width(cr, 2);
    setColor(cr, col);
    cairo_new_path(cr);
    cairo_move_to(cr, -2, leftY);
    for (const auto& [x, y] : hooks) cairo_line_to(cr, x, y);
    cairo_line_to(cr, kPicW + 2, rightY);
    cairo_stroke(cr);
}
}  // namespace forge
