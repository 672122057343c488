/*
 * Builds cairo paths and paints them in the common style of the scene objects. The path helpers
 * only append to the current path in the caller's user space; shape, flat, line and glow clear
 * that path, run the caller's builder and then fill or stroke the result. Ctx carries the style
 * and the pass through all of them: in the silhouette pass solid parts turn black, while glows,
 * contact shadows and translucent details are left out. A builder may run several times for one
 * shape, so it must add the same path each time and leave the matrix as it found it.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace forge {

// Haze is applied here, so base must be the plain colour; passing one already sent through col
// would fade it twice.
Rgb Ctx::outlineFor(Rgb base) const {
    if (fixedOutline) return col(outline);
    return col(darken(base, 0.55));
}

void rrect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so the corner arcs cannot overlap: a 40 by 10 box
    // with r = 8 gets 5 and becomes a pill. cairo joins the arcs with the straight sides.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale cannot be inverted and would put the cairo context into an error state, which
    // stops all later drawing on it.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path is not part of the saved state, so the ellipse survives the restore while the scale
    // goes. A later stroke thus keeps an even width.
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void numberedBox(cairo_t* cr, double x, double y, double w, double h, int number, double edgeWidth,
                 double badgeRadius, double fontSize) {
    const Rgb pink = hex(0xFF3EA5);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_line_width(cr, edgeWidth);
    setColor(cr, hex(0x000000), 0.6);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    setColor(cr, pink);
    cairo_stroke(cr);
    // Set in by its radius, the badge touches the top and left edges of the box from inside.
    const double cx = x + badgeRadius, cy = y + badgeRadius;
    cairo_new_path(cr);
    circle(cr, cx, cy, badgeRadius);
    setColor(cr, pink);
    cairo_fill(cr);
    const std::string num = std::to_string(number);
    cairo_set_font_size(cr, fontSize);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, num.c_str(), &ext);
    setColor(cr, hex(0xFFFFFF));
    // Centres the ink of the digits, not their advance. With cx = 50, width 10 and x_bearing 1 the
    // text starts at 44, so its ink covers 45 to 55.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_show_text(cr, num.c_str());
}

void poly(cairo_t* cr, std::initializer_list<double> xy, bool close) {
    const double* p = xy.begin();
    // Coordinates come in x, y pairs; an odd one left at the end is ignored.
    size_t n = xy.size() / 2;
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        if (i == 0)
            cairo_move_to(cr, p[0], p[1]);
        else
            cairo_line_to(cr, p[2 * i], p[2 * i + 1]);
    }
    if (close) cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double ro, double ri, int n, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * n; ++i) {
        // The quarter turn back puts the first tip straight up, as y grows downward. With n = 5
        // the points are 36 degrees apart, outer and inner in turn.
        double a = rot - M_PI / 2 + i * M_PI / n;
        double r = (i % 2) ? ri : ro;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

namespace {
void catmull(cairo_t* cr, const double* xy, int n, bool closed) {
    auto P = [&](int i) {
        // C++ keeps the sign in a remainder, hence the second modulo: with n = 5, index -1 becomes
        // 4. An open curve repeats its end points instead.
        if (closed) i = ((i % n) + n) % n;
        else i = std::clamp(i, 0, n - 1);
        return std::pair<double, double>{xy[2 * i], xy[2 * i + 1]};
    };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, xy[0], xy[1]);
    int segs = closed ? n : n - 1;
    for (int i = 0; i < segs; ++i) {
        auto [x0, y0] = P(i - 1);
        auto [x1, y1] = P(i);
        auto [x2, y2] = P(i + 1);
        auto [x3, y3] = P(i + 2);
        // Each control point lies a sixth of the distance between the neighbours away from its
        // end. For x values 0, 30, 60, 90 the piece from 30 to 60 gets controls at 40 and 50, and
        // neighbouring pieces meet without a kink.
        cairo_curve_to(cr, x1 + (x2 - x0) / 6, y1 + (y2 - y0) / 6, x2 - (x3 - x1) / 6, y2 - (y3 - y1) / 6, x2, y2);
    }
    if (closed) cairo_close_path(cr);
}
}  // namespace

void smoothClosed(cairo_t* cr, const double* xy, int n) { catmull(cr, xy, n, true); }
void smoothOpen(cairo_t* cr, const double* xy, int n) { catmull(cr, xy, n, false); }

void setColor(cairo_t* cr, Rgb c, double a) {
    if (a >= 1)
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
    else
        cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

namespace {

// Length in device pixels of the shorter side, also under rotation: a 50 by 20 box at scale 2
// gives 40.
double deviceSize(cairo_t* cr, double w, double h) {
    double ax = w, ay = 0, bx = 0, by = h;
    cairo_user_to_device_distance(cr, &ax, &ay);
    cairo_user_to_device_distance(cr, &bx, &by);
    return std::min(std::hypot(ax, ay), std::hypot(bx, by));
}

// Adds the shape, shifted by a device-space vector, to the current path.
void shiftedPath(cairo_t* cr, const PathFn& path, double ddx, double ddy) {
    // Converting the shift keeps the light on the same side of the picture when the object is
    // mirrored: at an x scale of -2, a device shift of -6 becomes +3 in user units.
    double ux = ddx, uy = ddy;
    cairo_device_to_user_distance(cr, &ux, &uy);
    cairo_translate(cr, ux, uy);
    path();
    cairo_translate(cr, -ux, -uy);
}

}  // namespace

void shape(Ctx& c, const PathFn& path, Rgb base, Shade shade, double outline) {
    cairo_t* cr = c.cr;
    cairo_new_path(cr);
    path();
    if (c.silhouette) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
        return;
    }
    if (outline > 0) {
        cairo_save(cr);
        // cairo has already stored the path in device space, so resetting the matrix leaves it in
        // place and only makes the line width count in pixels. The width is doubled because the
        // fill later covers the inner half: outlinePx 3 strokes 6 and shows 3.
        cairo_identity_matrix(cr);
        cairo_set_line_width(cr, 2 * outline * c.outlinePx);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, c.outlineFor(base));
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
    }
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    double dev = deviceSize(cr, x2 - x1, y2 - y1);
    if (shade == Shade::Vertical) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
        Rgb top = c.col(lighten(base, 0.22)), bot = c.col(darken(base, 0.12));
        cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(g, 1, bot.r, bot.g, bot.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        return;
    }
    // Below 5 pixels the crescents would be thinner than a pixel. Vertical has returned by now, so
    // its gradient is used at every size.
    if (shade == Shade::Flat || dev < 5) {
        setColor(cr, c.col(base));
        cairo_fill(cr);
        return;
    }
    // Shading by clipping rather than by path arithmetic, so unions of overlapping circles
    // (clouds, tree tops) shade as one body.
    double s = c.shadeStrength;
    // The whole body is painted dark first. The second clip intersects the first, so what the
    // shifted copy does not cover stays dark: for dev = 100, 13 pixels right and down, or a band
    // of 22 on the right for Side.
    cairo_save(cr);
    cairo_clip(cr);
    setColor(cr, c.col(darken(base, 0.2 * s)));
    cairo_paint(cr);
    double d = shade == Shade::Side ? dev * 0.22 : dev * 0.13;
    cairo_new_path(cr);
    shiftedPath(cr, path, -d, shade == Shade::Side ? 0 : -d);
    cairo_clip(cr);
    if (shade == Shade::Round) {
        setColor(cr, c.col(mix(base, lighten(base, 0.4), 0.75 * s)));
        cairo_paint(cr);
        // The light tone fills the lit area, then the base colour goes on top, shifted right and
        // down by k. What remains is a light rim at the top left, 6 pixels for dev = 100 and at
        // least 1.
        double k = std::max(1.0, dev * 0.06);
        cairo_new_path(cr);
        shiftedPath(cr, path, k, k);
        setColor(cr, c.col(base));
        cairo_fill(cr);
    } else {
        setColor(cr, c.col(base));
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

void flat(Ctx& c, const PathFn& path, Rgb color, double alpha) {
    cairo_t* cr = c.cr;
    cairo_new_path(cr);
    path();
    if (c.silhouette) {
        if (alpha < 1) {
            // Drops the path just built, so it cannot leak into the caller's next drawing.
            cairo_new_path(cr);
            return;
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
    } else {
        setColor(cr, c.col(color), alpha);
    }
    cairo_fill(cr);
}

void line(Ctx& c, const PathFn& path, Rgb color, double width, bool casing) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    path();
    if (c.silhouette) {
        cairo_set_line_width(cr, width);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    if (casing) {
        // Turns the outline of both sides into user units, measured along the device x axis. At
        // scale 2 with outlinePx 3, 6 pixels are 3 units, so a line of width 4 gets a casing of 7.
        double ux = c.outlinePx * 2, uy = 0;
        cairo_device_to_user_distance(cr, &ux, &uy);
        cairo_set_line_width(cr, width + std::hypot(ux, uy));
        setColor(cr, c.outlineFor(color));
        cairo_stroke_preserve(cr);
    }
    cairo_set_line_width(cr, width);
    setColor(cr, c.col(color));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void glow(Ctx& c, const PathFn& path, Rgb color, double alpha) {
    if (c.silhouette) return;
    cairo_new_path(c.cr);
    path();
    setColor(c.cr, c.col(color), alpha);
    cairo_fill(c.cr);
}

void contactShadow(Ctx& c, double cx, double cy, double rx, double ry, double alpha) {
    if (c.silhouette || rx <= 0 || ry <= 0) return;
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The pattern is defined in the scaled space, so a round gradient on a unit circle comes out
    // as an oval that fades to nothing exactly at its rim.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.05, 0.15, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.05, 0.05, 0.15, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.05, 0.15, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void eyes(Ctx& c, double x1, double x2, double y, double r, double look) {
    for (double x : {x1, x2}) {
        shape(c, [&] { circle(c.cr, x, y, r); }, hex(0xFFFFFF), Shade::Flat, 0.6);
        // look moves the pupil sideways as a share of r: for r = 10 and look = 0.3 its centre is 3
        // to the right and its edge at 8.5, still within the white.
        flat(c, [&] { circle(c.cr, x + r * look, y + r * 0.1, r * 0.55); }, hex(0x1E1B2E));
        flat(c, [&] { circle(c.cr, x + r * look - r * 0.18, y - r * 0.15, r * 0.2); }, hex(0xFFFFFF));
    }
}

void smile(Ctx& c, double cx, double cy, double w, double width) {
    // With y downward, 45 to 135 degrees is the bottom of the circle. For w = 20 the ends lie
    // about 14 to either side and 4 below cy, the lowest point 10 below.
    line(c, [&] { cairo_arc(c.cr, cx, cy - w * 0.5, w, M_PI * 0.25, M_PI * 0.75); }, hex(0x3A2330), width, false);
}

// Fills and consumes the path the caller has set. Above y0 and below y1 the end colours continue,
// as cairo pads gradients by default.
void fillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

}  // namespace forge
