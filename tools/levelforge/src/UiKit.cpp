/*
 * Turns path callbacks into finished cairo artwork: a helper runs the callback to lay down a path,
 * then strokes or fills it in the house palette. One shape may run its callback several times,
 * because a cairo fill or stroke uses the path up, so the callback must add the same path on each
 * run. Line settings, colours and the matrix set by unitBox stay on the context, so a caller that
 * needs the old state has to save it first.
 */
#include "UiKit.h"

#include <algorithm>
#include <cmath>

#include "Draw.h"

namespace forge::ui {

const Rgb kOutline = hex(0x3B1F6B);
const Rgb kGold = hex(0xFFD23F), kGoldDark = hex(0xF29A1F), kWhite = hex(0xFFFFFF), kCream = hex(0xE4E9F7),
          kGreen = hex(0x5ED15A), kRed = hex(0xF2545B), kBlue = hex(0x4DA8FF), kPurple = hex(0x8E6CF0),
          kOrange = hex(0xFF9F43), kGrey = hex(0xB9BDD6);

// Leaves the new matrix in place, so call it once per context. The shorter side sets the scale:
// 1080 x 200 gives s = 2 and moves the box right by 440 pixels.
void unitBox(cairo_t* cr, int w, int h) {
    double s = std::min(w, h) / 100.0;
    cairo_translate(cr, (w - 100 * s) / 2, (h - 100 * s) / 2);
    cairo_scale(cr, s, s);
}

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) { rrect(cr, x, y, w, h, r); }

void starShape(cairo_t* cr, double cx, double cy, double ro, double ri) {
    // Rounded points: each tip is a short arc, which reads as friendlier than sharp spikes.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // The first vertex points straight up and the others follow every 36 degrees, on the outer
        // and inner radius in turn.
        double a = -M_PI / 2 + i * M_PI / 5;
        double r = i % 2 ? ri : ro;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void fillPath(cairo_t* cr, const Path& p, Rgb c, double alpha) {
    cairo_new_path(cr);
    p(cr);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_fill(cr);
}

void strokePath(cairo_t* cr, const Path& p, Rgb c, double width, double alpha) {
    cairo_new_path(cr);
    p(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_stroke(cr);
}

void sticker(cairo_t* cr, const Path& p, Rgb top, Rgb bottom, double outline, bool shadow, bool gloss) {
    double x1, y1, x2, y2;
    cairo_new_path(cr);
    p(cr);
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (shadow) {
        cairo_save(cr);
        cairo_translate(cr, 0, outline * 0.9);
        cairo_new_path(cr);
        p(cr);
        cairo_set_line_width(cr, outline * 2);
        cairo_set_source_rgba(cr, kOutline.r * 0.5, kOutline.g * 0.5, kOutline.b * 0.5, 0.35);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    p(cr);
    if (outline > 0) {
        // The stroke is centred on the path and the fill then hides its inner half, so exactly
        // outline units show outside the shape.
        cairo_set_line_width(cr, outline * 2);
        cairo_set_source_rgb(cr, kOutline.r, kOutline.g, kOutline.b);
        cairo_stroke_preserve(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Bottom inner shade and top gloss, clipped to the shape.
    double h = y2 - y1;
    cairo_save(cr);
    cairo_new_path(cr);
    p(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Under the even-odd rule, this box minus the shape moved up by a tenth of its height leaves a
    // crescent at the bottom: 8 units deep for a shape 80 high.
    cairo_rectangle(cr, x1 - 1, y1 - 1, x2 - x1 + 2, h + 2);
    cairo_translate(cr, 0, -h * 0.1);
    p(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Rgb d = darken(bottom, 0.18);
    cairo_set_source_rgba(cr, d.r, d.g, d.b, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    if (gloss) {
        cairo_save(cr);
        cairo_new_path(cr);
        p(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        double gx = x1 + (x2 - x1) * 0.12, gw = (x2 - x1) * 0.76, gy = y1 + h * 0.08, gh = h * 0.3;
        rounded(cr, gx, gy, gw, gh, gh / 2);
        cairo_pattern_t* gg = cairo_pattern_create_linear(0, gy, 0, gy + gh);
        cairo_pattern_add_color_stop_rgba(gg, 0, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(gg, 1, 1, 1, 1, 0.05);
        cairo_set_source(cr, gg);
        cairo_fill(cr);
        cairo_pattern_destroy(gg);
        cairo_restore(cr);
    }
}

void glyph(cairo_t* cr, const Path& p, Rgb fill, double outline) {
    // Only near-white fills get the full weight towards kCream: kWhite sums to 3 and passes 2.9,
    // while other fills pass 0.
    sticker(cr, p, fill, mix(fill, kCream, fill.r + fill.g + fill.b > 2.9 ? 1.0 : 0.0), outline, true, false);
}

void lineGlyph(cairo_t* cr, const Path& p, double width, Rgb fill, double outline) {
    auto stroke = [&](double w, Rgb c, double a, double dy) {
        cairo_save(cr);
        cairo_translate(cr, 0, dy);
        strokePath(cr, p, c, w, a);
        cairo_restore(cr);
    };
    // The outline widens the stroke on both sides: width 7 with outline 4.5 lays a 16-unit band
    // under the 7-unit fill.
    stroke(width + 2 * outline, darken(kOutline, 0.5), 0.35, outline * 0.9);
    stroke(width + 2 * outline, kOutline, 1, 0);
    stroke(width, fill, 1, 0);
}

}  // namespace forge::ui
