// Winter things: snowmen, cabins, sleds, presents, penguins, igloos, snowflakes.
#include <cmath>

#include "Objects.h"
#include "Rng.h"

namespace forge {

namespace {
const Rgb kSnow = hex(0xF4F9FF);
const Rgb kCoal = hex(0x2E2A3A);
}  // namespace

// The balls are painted from the bottom up and overlap by 8 units at the lower joint and 5 at the
// neck, so the upper one lies in front. Bits of o.parts: 1 hat, 2 scarf, 4 buttons, 8 nose. The
// scarf comes after the head because it has to cover the neck.
void drawSnowman(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -2, 34, 6);
    shape(c, [&] { circle(cr, 0, -22, 24); }, kSnow, Shade::Round);
    shape(c, [&] { circle(cr, 0, -56, 18); }, kSnow, Shade::Round);
    shape(c, [&] { circle(cr, 0, -82, 13); }, kSnow, Shade::Round);
    // stick arms
    line(c, [&] { cairo_move_to(cr, -16, -60); cairo_line_to(cr, -38, -74); cairo_move_to(cr, -31, -70); cairo_line_to(cr, -36, -80); }, hex(0x7A4B33), 2.5, false);
    line(c, [&] { cairo_move_to(cr, 16, -60); cairo_line_to(cr, 38, -72); }, hex(0x7A4B33), 2.5, false);
    if (o.parts & 2)
        shape(c, [&] {
            rrect(cr, -16, -73, 32, 8, 3);
            poly(cr, {6, -70, 14, -70, 16, -52, 8, -52});
        }, o.col[1], Shade::Soft, 0.8);
    // The buttons land at y -62, -53 and -20: the extra 24 carries the third one past the joint
    // onto the bottom ball.
    if (o.parts & 4)
        for (int i = 0; i < 3; ++i) shape(c, [&] { circle(cr, 0, -62 + i * 9 + (i == 2 ? 24 : 0), 2.6); }, kCoal, Shade::Flat, 0.4);
    flat(c, [&] { circle(cr, -4.5, -86, 2); circle(cr, 4.5, -86, 2); }, kCoal);
    if (o.parts & 8) shape(c, [&] { poly(cr, {0, -83, 14, -80, 0, -78}); }, hex(0xFF8C42), Shade::Flat, 0.6);
    if (o.parts & 1) {
        if (o.variant == 0) {
            shape(c, [&] { rrect(cr, -16, -96, 32, 5, 2); }, o.col[0], Shade::Flat, 0.8);
            shape(c, [&] { rrect(cr, -10, -114, 20, 19, 3); }, o.col[0], Shade::Side, 0.8);
            flat(c, [&] { rrect(cr, -10, -100, 20, 4, 0); }, o.col[2]);
        } else {
            shape(c, [&] { cairo_arc(cr, 0, -92, 13, M_PI, 2 * M_PI); cairo_close_path(cr); }, o.col[0], Shade::Round, 0.8);
            shape(c, [&] { circle(cr, 0, -107, 5); }, o.col[2], Shade::Round, 0.6);
        }
    }
}

void drawCabin(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 62, 7);
    // Chimney and smoke share one bit and go first, so that the roof hides the chimney's foot at y
    // -66; at its right edge, x 34, the slope is at about -70.
    if (o.parts & 1) {
        shape(c, [&] { rrect(cr, 22, -96, 12, 30, 2); }, hex(0x9A8C98), Shade::Side);
        glow(c, [&] { circle(cr, 30, -104, 6); circle(cr, 36, -114, 8); circle(cr, 30, -126, 9); }, hex(0xFFFFFF), 0.6);
    }
    shape(c, [&] { rrect(cr, -46, -58, 92, 58, 2); }, o.col[0], Shade::Side);
    for (int i = 0; i < 5; ++i)
        line(c, [&] { cairo_move_to(cr, -44, -50 + i * 11); cairo_line_to(cr, 44, -50 + i * 11); }, darken(o.col[0], 0.25), 1.5, false);
    shape(c, [&] { poly(cr, {-56, -54, 0, -96, 56, -54}); }, o.col[1], Shade::Side);
    shape(c, [&] {
        cairo_move_to(cr, -58, -52);
        cairo_line_to(cr, 0, -98);
        cairo_line_to(cr, 58, -52);
        // The snow's lower edge is nine half circles walked from right to left, since an arc from
        // 0 to pi ends on its left side. With centres 12.5 apart and a radius of 6.5, neighbours
        // overlap by half a unit and leave no flat piece between them.
        for (int i = 4; i >= -4; --i) cairo_arc(cr, i * 12.5, -54, 6.5, 0, M_PI);
        cairo_close_path(cr);
    }, kSnow, Shade::Soft, 0.8);
    shape(c, [&] { rrect(cr, -10, -36, 20, 36, 3); }, darken(o.col[0], 0.3), Shade::Side);
    Rgb lit = (o.parts & 2) ? hex(0xFFD86B) : hex(0x5A6E96);
    for (double x : {-36.0, 18.0}) {
        shape(c, [&] { rrect(cr, x, -42, 18, 16, 2); }, lit, Shade::Flat, 0.8);
        line(c, [&] { cairo_move_to(cr, x + 9, -42); cairo_line_to(cr, x + 9, -26); }, darken(o.col[0], 0.4), 1.5, false);
    }
}

void drawSled(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 70, 6);
    line(c, [&] { cairo_move_to(cr, -70, -6); cairo_line_to(cr, 56, -6); cairo_curve_to(cr, 76, -6, 80, -20, 70, -28); }, hex(0x9CA1BE), 4);
    for (double x : {-46.0, 34.0}) line(c, [&] { cairo_move_to(cr, x, -6); cairo_line_to(cr, x, -22); }, hex(0x9CA1BE), 4);
    shape(c, [&] { rrect(cr, -64, -34, 124, 14, 4); }, o.col[0], Shade::Vertical);
    if (o.parts & 1) shape(c, [&] { rrect(cr, -40, -58, 44, 26, 4); }, o.col[1], Shade::Side);
    // Tied to the same bit as the box, since the ribbon has nothing to lie on without it. Both are
    // centred on x -18.
    if (o.parts & 1) flat(c, [&] { rrect(cr, -22, -58, 8, 26, 0); }, o.col[2]);
}

void drawPresent(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 44, 5);
    // Lid, ribbon and bow are measured from these two sizes. For variant 0 the lid spans x -44 to
    // 44 and y -74 to -60, overlapping the box by 2 units.
    double hgt = o.variant == 0 ? 62 : 80, wid = o.variant == 0 ? 80 : 58;
    shape(c, [&] { rrect(cr, -wid / 2, -hgt, wid, hgt, 3); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, -wid / 2 - 4, -hgt - 12, wid + 8, 14, 3); }, o.col[0], Shade::Vertical);
    flat(c, [&] { rrect(cr, -5, -hgt - 12, 10, hgt + 12, 0); }, o.col[1]);
    if (o.parts & 1)
        shape(c, [&] {
            ellipse(cr, -11, -hgt - 18, 11, 7);
            ellipse(cr, 11, -hgt - 18, 11, 7);
            circle(cr, 0, -hgt - 16, 5);
        }, o.col[1], Shade::Round, 0.8);
}

// The bird looks right: its belly is 3 units off centre, the beak points right and the single
// flipper is on the left.
void drawPenguin(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 30, 5);
    shape(c, [&] { ellipse(cr, -12, -3, 12, 5); ellipse(cr, 12, -3, 12, 5); }, hex(0xFF9F43), Shade::Flat, 0.7);
    shape(c, [&] { ellipse(cr, 0, -46, 30, 44); }, o.col[0], Shade::Round);
    flat(c, [&] { ellipse(cr, 3, -38, 20, 32); }, hex(0xFFFFFF));
    shape(c, [&] { ellipse(cr, -26, -44, 8, 20); }, o.col[0], Shade::Soft, 0.8);
    eyes(c, -3, 12, -70, 5, 0.4);
    shape(c, [&] { poly(cr, {0, -62, 18, -58, 4, -54}); }, hex(0xFF9F43), Shade::Flat, 0.6);
    if (o.parts & 1) {
        shape(c, [&] { rrect(cr, -24, -60, 48, 8, 4); }, o.col[1], Shade::Flat, 0.7);
        shape(c, [&] { rrect(cr, 8, -56, 9, 18, 3); }, o.col[1], Shade::Flat, 0.7);
    }
}

void drawIgloo(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 80, 7);
    shape(c, [&] { cairo_arc(cr, 0, 0, 76, M_PI, 2 * M_PI); cairo_close_path(cr); }, o.col[0], Shade::Round);
    for (int r = 1; r < 4; ++r) {
        double y = -r * 19;
        // Half the dome's width at height y, by Pythagoras, so that a row ends on the outline:
        // 73.6, 65.8 and 50.3 for y -19, -38 and -57. The 76 has to match the arc's radius, and r
        // stops at 3 because 4 * 19 = 76 is the very top, where the width is 0.
        double hw = std::sqrt(76.0 * 76 - y * y);
        line(c, [&] { cairo_move_to(cr, -hw, y); cairo_line_to(cr, hw, y); }, darken(o.col[0], 0.18), 1.5, false);
    }
    if (o.parts & 1) shape(c, [&] { cairo_arc(cr, 0, 0, 26, M_PI, 2 * M_PI); cairo_close_path(cr); }, hex(0x5A6E96), Shade::Flat, 0.8);
}

void drawSnowflake(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    double cy = -50;
    line(c, [&] {
        for (int i = 0; i < 6; ++i) {
            // Arms lie 60 degrees apart, and one step of variant turns the flake by 0.26, about 15
            // degrees.
            double a = i * M_PI / 3 + o.variant * 0.26;
            double ex = std::cos(a) * 44, ey = cy + std::sin(a) * 44;
            cairo_move_to(cr, 0, cy);
            cairo_line_to(cr, ex, ey);
            double mx = std::cos(a) * 26, my = cy + std::sin(a) * 26;
            for (int s = -1; s <= 1; s += 2) {
                // Twigs branch off about 40 degrees to either side. They reach 26 + 14 * cos(0.7)
                // = 36.7 along the arm, short of its tip at 44.
                double b = a + s * 0.7;
                cairo_move_to(cr, mx, my);
                cairo_line_to(cr, mx + std::cos(b) * 14, my + std::sin(b) * 14);
            }
        }
    }, o.col[0], 7);
}

void drawCandyCane(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    // The hook needs the negative arc, which runs over the top from x 8 to -24; cairo_arc would go
    // underneath.
    auto path = [&] { cairo_move_to(cr, 8, 0); cairo_line_to(cr, 8, -74); cairo_arc_negative(cr, -8, -74, 16, 0, M_PI); };
    line(c, path, hex(0xFFFFFF), 12);
    cairo_save(cr);
    const double dash[2] = {8, 8};
    cairo_set_dash(cr, dash, 2, 0);
    // The stripes are 8-unit dashes over the white cane, so both strokes need the same path and
    // width. A silhouette can skip them because the white stroke already covers the whole shape.
    // The restore keeps the dash away from later strokes.
    if (!c.silhouette) line(c, path, o.col[0], 12, false);
    cairo_restore(cr);
}

}  // namespace forge
