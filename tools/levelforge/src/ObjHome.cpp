// Kitchen and market things: pots, mugs, jars, bottles, teapots, clocks, toasters, potted
// plants, plates, bread, cheese, milk, fruit and vegetables, crates, baskets and barrels.
#include <cmath>

#include "Objects.h"
#include "Rng.h"

namespace forge {

namespace {
const Rgb kWhite = hex(0xFFFFFF);
const Rgb kLeaf = hex(0x5FAF4A);
const Rgb kStem = hex(0x7A4B33);

// Draws a leaf that starts at (x, y) and runs len units along ang. Zero points right and negative
// angles point up, since y grows downward: len 24 at -0.4 from (4, -78) puts the tip near (26,
// -87).
void leaf(Ctx& c, double x, double y, double len, double ang) {
    cairo_t* cr = c.cr;
    shape(c, [&] {
        // Cairo does not keep the current path in the saved state, so points placed under this
        // translate and rotate stay put after the restore, and painting goes on in the caller's
        // coordinates.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, ang);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.8, -len * 0.3, len, 0);
        cairo_curve_to(cr, len * 0.7, len * 0.25, len * 0.3, len * 0.25, 0, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
    }, kLeaf, Shade::Soft, 0.7);
}
}  // namespace

// Uses the layout common to these drawers: x is centred on 0, the ground is y = 0 and heights are
// negative. Bits of o.parts switch extras on, and later shapes cover earlier ones.
void drawPot(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 50, 5);
    // The handles span x -58 to -42 and 42 to 58 while the body ends at 46 either way, so the
    // body, painted next, hides the inner 4 units of each.
    for (int s = -1; s <= 1; s += 2) shape(c, [&] { rrect(cr, s > 0 ? 42 : -58, -56, 16, 8, 4); }, hex(0x3D405B), Shade::Flat, 0.8);
    shape(c, [&] { rrect(cr, -46, -64, 92, 64, 10); }, o.col[0], Shade::Side);
    if (o.parts & 2) flat(c, [&] { rrect(cr, -46, -40, 92, 8, 0); }, o.col[1]);
    if (o.parts & 1) {
        shape(c, [&] { cairo_move_to(cr, -50, -64); cairo_curve_to(cr, -44, -86, 44, -86, 50, -64); cairo_close_path(cr); }, darken(o.col[0], 0.08), Shade::Round);
        shape(c, [&] { rrect(cr, -8, -88, 16, 10, 4); }, hex(0x3D405B), Shade::Flat, 0.8);
    }
}

void drawMug(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 32, 4);
    // Right half of a circle centred on the body's edge at x = 30. It comes before the body, which
    // then covers the inner side of the joint.
    if (o.parts & 1)
        line(c, [&] { cairo_arc(cr, 30, -38, 14, -M_PI / 2, M_PI / 2); }, o.col[0], 7);
    shape(c, [&] { rrect(cr, -30, -70, 60, 70, 8); }, o.col[0], Shade::Side);
    if (o.parts & 2) flat(c, [&] { circle(cr, -2, -36, 11); }, o.col[1]);
    if (o.parts & 4) glow(c, [&] { ellipse(cr, -8, -86, 5, 9); ellipse(cr, 8, -94, 5, 9); }, kWhite, 0.55);
}

// Works from back to front. The contents are inset by 4 units and stop at y = -60, leaving empty
// glass below the lid; the highlight comes last because it crosses the label too.
void drawJar(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 32, 4);
    shape(c, [&] { rrect(cr, -30, -78, 60, 78, 12); }, hex(0xDFF3FF), Shade::Flat);
    flat(c, [&] { rrect(cr, -26, -60, 52, 56, 9); }, o.col[0]);
    if (o.parts & 2) shape(c, [&] { rrect(cr, -20, -44, 40, 22, 3); }, hex(0xFFF3D6), Shade::Flat, 0.6);
    if (o.parts & 1) shape(c, [&] { rrect(cr, -26, -92, 52, 16, 5); }, o.col[1], Shade::Side);
    glow(c, [&] { rrect(cr, -22, -70, 6, 50, 3); }, kWhite, 0.7);
}

void drawBottle(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 20, 4);
    // Half the body width. Body and label follow it, while the neck and cap stay fixed, so both
    // widths take the same cap.
    double w = o.variant == 0 ? 20 : 26;
    shape(c, [&] {
        cairo_move_to(cr, -w, 0);
        cairo_line_to(cr, -w, -56);
        cairo_curve_to(cr, -w, -66, -8, -70, -7, -80);
        cairo_line_to(cr, -7, -92);
        cairo_line_to(cr, 7, -92);
        cairo_line_to(cr, 7, -80);
        cairo_curve_to(cr, 8, -70, w, -66, w, -56);
        cairo_line_to(cr, w, 0);
        cairo_close_path(cr);
    }, o.col[0], Shade::Round);
    shape(c, [&] { rrect(cr, -9, -100, 18, 10, 3); }, o.col[1], Shade::Flat, 0.7);
    if (o.parts & 1) shape(c, [&] { rrect(cr, -w + 3, -46, 2 * w - 6, 24, 3); }, hex(0xFFF3D6), Shade::Flat, 0.6);
}

void drawApple(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 30, 4);
    // Runs from the top dip down the left side to the bottom dip and back up the right. The right
    // half repeats the left control points with x negated, in reverse order, so change both sides
    // together.
    shape(c, [&] {
        cairo_move_to(cr, 0, -64);
        cairo_curve_to(cr, -20, -80, -50, -64, -42, -30);
        cairo_curve_to(cr, -36, -4, -14, 4, 0, -6);
        cairo_curve_to(cr, 14, 4, 36, -4, 42, -30);
        cairo_curve_to(cr, 50, -64, 20, -80, 0, -64);
        cairo_close_path(cr);
    }, o.col[0], Shade::Round);
    line(c, [&] { cairo_move_to(cr, 0, -62); cairo_curve_to(cr, 0, -74, 2, -80, 6, -86); }, kStem, 4);
    if (o.parts & 1) leaf(c, 4, -78, 24, -0.4);
}

void drawPear(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 28, 4);
    shape(c, [&] {
        cairo_move_to(cr, 0, -84);
        cairo_curve_to(cr, -14, -84, -14, -56, -24, -44);
        cairo_curve_to(cr, -44, -20, -30, 0, 0, 0);
        cairo_curve_to(cr, 30, 0, 44, -20, 24, -44);
        cairo_curve_to(cr, 14, -56, 14, -84, 0, -84);
        cairo_close_path(cr);
    }, o.col[0], Shade::Round);
    line(c, [&] { cairo_move_to(cr, 0, -82); cairo_line_to(cr, 3, -96); }, kStem, 4);
    if (o.parts & 1) leaf(c, 3, -92, 20, -0.3);
}

void drawOrange(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 30, 4);
    shape(c, [&] { circle(cr, 0, -36, 36); }, o.col[0], Shade::Round);
    // Three columns and two rows: i % 3 picks the column and the integer division i / 3 the row.
    // For i = 4 that is x = -2, y = -28.
    for (int i = 0; i < 6; ++i) flat(c, [&] { circle(cr, -16 + (i % 3) * 14, -48 + (i / 3) * 20, 1.6); }, darken(o.col[0], 0.15));
    if (o.parts & 1) leaf(c, 0, -72, 22, -0.5);
}

void drawBanana(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 44, 4);
    int n = o.variant == 0 ? 1 : 3;
    for (int i = 0; i < n; ++i) {
        // Each further fruit moves 4 right and 12 up and is painted over the one before; the third
        // has dx = 8, dy = -24.
        double dy = -i * 12, dx = i * 4;
        shape(c, [&] {
            cairo_move_to(cr, -50 + dx, -44 + dy);
            cairo_curve_to(cr, -30 + dx, -4 + dy, 30 + dx, -4 + dy, 48 + dx, -40 + dy);
            cairo_curve_to(cr, 30 + dx, -22 + dy, -20 + dx, -20 + dy, -50 + dx, -44 + dy);
            cairo_close_path(cr);
        }, o.col[0], Shade::Round);
    }
    if (o.parts & 1) shape(c, [&] { rrect(cr, -56, -52, 10, 10, 3); }, kStem, Shade::Flat, 0.7);
}

void drawTeapot(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 48, 5);
    // The spout's open end at x = 30 lies inside the body ellipse, so the body must be painted
    // later to hide the joint.
    shape(c, [&] { cairo_move_to(cr, 30, -34); cairo_curve_to(cr, 50, -40, 52, -60, 66, -66); cairo_line_to(cr, 62, -56); cairo_curve_to(cr, 52, -40, 48, -24, 30, -18); cairo_close_path(cr); },
          o.col[0], Shade::Soft);
    line(c, [&] { cairo_arc(cr, -38, -40, 16, M_PI / 2, M_PI * 1.5); }, o.col[0], 7);
    shape(c, [&] { ellipse(cr, 0, -38, 40, 36); }, o.col[0], Shade::Round);
    shape(c, [&] { ellipse(cr, 0, -72, 24, 7); }, darken(o.col[0], 0.08), Shade::Flat);
    shape(c, [&] { circle(cr, 0, -82, 6); }, o.col[1], Shade::Round, 0.7);
    if (o.parts & 1)
        for (int i = -1; i <= 1; ++i) flat(c, [&] { circle(cr, i * 16, -40 + std::abs(i) * 4, 6); }, o.col[1]);
}

void drawClock(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    shape(c, [&] { circle(cr, 0, -50, 46); }, o.col[0], Shade::Round);
    shape(c, [&] { circle(cr, 0, -50, 36); }, kWhite, Shade::Flat, 0.6);
    for (int i = 0; i < 12; ++i) {
        // Angle 0 is three o'clock and angles grow clockwise. Multiples of 3 get the larger mark,
        // so 12, 3, 6 and 9 stand out.
        double a = i * M_PI / 6;
        flat(c, [&] { circle(cr, std::cos(a) * 30, -50 + std::sin(a) * 30, i % 3 ? 1.6 : 3); }, hex(0x3D405B));
    }
    // Subtracting pi/2 makes zero point at twelve. Only the hour hand follows the variant: 0.6 rad
    // (about 34 degrees) for variant 0, 1.7 rad (about 97) for variant 1. The minute hand stays at
    // 2.6 rad, roughly 25 minutes.
    double ha = -M_PI / 2 + o.variant * 1.1 + 0.6, ma = -M_PI / 2 + 2.6;
    line(c, [&] { cairo_move_to(cr, 0, -50); cairo_line_to(cr, std::cos(ha) * 18, -50 + std::sin(ha) * 18); }, hex(0x3D405B), 4, false);
    line(c, [&] { cairo_move_to(cr, 0, -50); cairo_line_to(cr, std::cos(ma) * 27, -50 + std::sin(ma) * 27); }, hex(0x3D405B), 3, false);
    if (o.parts & 1) line(c, [&] { cairo_move_to(cr, 0, -50); cairo_line_to(cr, 0, -22); }, hex(0xF2545B), 1.5, false);
}

void drawToaster(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 50, 5);
    // The slices reach down to y = -54 and the body, painted after them, starts at -66, so their
    // lower 12 units vanish into it. The slots below repeat the same x and width; change them
    // together.
    if (o.parts & 1)
        for (int i = 0; i < 2; ++i) shape(c, [&] { rrect(cr, -30 + i * 30, -84, 26, 30, 8); }, hex(0xE8B06A), Shade::Soft, 0.8);
    shape(c, [&] { rrect(cr, -48, -66, 96, 62, 18); }, o.col[0], Shade::Round);
    for (int i = 0; i < 2; ++i) flat(c, [&] { rrect(cr, -30 + i * 30, -66, 26, 6, 3); }, darken(o.col[0], 0.4));
    shape(c, [&] { rrect(cr, 40, -44, 14, 8, 3); }, hex(0x3D405B), Shade::Flat, 0.6);
    shape(c, [&] { rrect(cr, -40, -6, 14, 6, 2); rrect(cr, 26, -6, 14, 6, 2); }, hex(0x3D405B), Shade::Flat, 0.6);
}

void drawPlant(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 30, 4);
    if (o.variant == 0) {
        // Five leaves fan out from about -27 to -153 degrees; i = 2 gives -pi/2, straight up.
        // Their shared base at y = -40 is just below the pot's rim at -42, so the pot painted
        // afterwards covers it.
        for (int i = 0; i < 5; ++i) leaf(c, 0, -40, 40 + (i % 2) * 12, -M_PI * (0.15 + i * 0.175));
    } else {
        shape(c, [&] { rrect(cr, -10, -96, 20, 62, 10); rrect(cr, -30, -74, 14, 28, 7); rrect(cr, 16, -82, 14, 30, 7); }, hex(0x5FAF4A), Shade::Round);
        if (o.parts & 2) shape(c, [&] { circle(cr, 0, -98, 6); }, hex(0xFF6F91), Shade::Round, 0.6);
    }
    shape(c, [&] { poly(cr, {-26, -42, 26, -42, 20, 0, -20, 0}); }, o.col[0], Shade::Side);
    if (o.parts & 1) flat(c, [&] { rrect(cr, -24, -34, 48, 7, 0); }, o.col[1]);
}

void drawPlates(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 50, 4);
    int n = o.variant == 0 ? 3 : 5;
    for (int i = 0; i < n; ++i) {
        double y = -6 - i * 9;
        shape(c, [&] { ellipse(cr, 0, y, 48, 8); }, i % 2 ? kWhite : o.col[0], Shade::Flat, 0.8);
    }
    // The height follows from n, so the topping rests on either stack: with three plates its
    // centre is y = -39 and its lower edge, -29, overlaps the top plate, which reaches -32.
    if (o.parts & 1) shape(c, [&] { ellipse(cr, 0, -6 - n * 9 - 6, 22, 10); }, hex(0xF2545B), Shade::Round, 0.7);
}

void drawBread(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 50, 5);
    shape(c, [&] { cairo_move_to(cr, -50, -4); cairo_curve_to(cr, -58, -50, 58, -50, 50, -4); cairo_close_path(cr); }, o.col[0], Shade::Round);
    if (o.parts & 1)
        line(c, [&] { for (int i = -1; i <= 1; ++i) { cairo_move_to(cr, i * 24 - 8, -34); cairo_line_to(cr, i * 24 + 8, -22); } }, lighten(o.col[0], 0.3), 3, false);
}

void drawCheese(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 46, 5);
    shape(c, [&] { poly(cr, {-46, 0, 46, 0, 46, -40, -46, -14}); }, o.col[0], Shade::Side);
    // Shares the edge from (-46, -14) to (46, -40) with the side face; both polygons must keep the
    // same two points or a gap opens.
    shape(c, [&] { poly(cr, {-46, -14, 46, -40, 36, -52}); }, lighten(o.col[0], 0.15), Shade::Flat);
    if (o.parts & 1)
        for (int i = 0; i < 3; ++i) flat(c, [&] { circle(cr, -24 + i * 24, -14 - i * 4, 5 - i); }, darken(o.col[0], 0.2));
}

void drawMilk(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 28, 4);
    shape(c, [&] { rrect(cr, -24, -70, 48, 70, 4); }, kWhite, Shade::Side);
    shape(c, [&] { poly(cr, {-24, -70, 0, -92, 24, -70}); }, o.col[0], Shade::Side);
    flat(c, [&] { rrect(cr, -24, -46, 48, 22, 0); }, o.col[0]);
    if (o.parts & 1) shape(c, [&] { circle(cr, 0, -35, 7); }, kWhite, Shade::Flat, 0.5);
}

void drawGrapes(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 28, 4);
    const int rows[4] = {4, 3, 2, 1};
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < rows[r]; ++i) {
            // Subtracting half the index range centres each row, and 2.0 avoids integer division:
            // four berries sit at -24, -8, 8, 24 and three at -16, 0, 16. At 18 wide and 16 apart,
            // neighbours overlap.
            double x = (i - (rows[r] - 1) / 2.0) * 16, y = -70 + r * 15;
            shape(c, [&] { circle(cr, x, y, 9); }, o.col[0], Shade::Round, 0.7);
        }
    line(c, [&] { cairo_move_to(cr, 0, -80); cairo_line_to(cr, 2, -96); }, kStem, 3);
    if (o.parts & 1) leaf(c, 2, -90, 26, -0.3);
}

void drawWatermelon(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 50, 5);
    if (o.variant == 0) {
        shape(c, [&] { ellipse(cr, 0, -36, 50, 36); }, o.col[0], Shade::Round);
        line(c, [&] { for (int i = -2; i <= 2; ++i) { cairo_move_to(cr, i * 16, -70); cairo_curve_to(cr, i * 22, -50, i * 22, -22, i * 16, -2); } }, darken(o.col[0], 0.3), 4, false);
    } else {
        shape(c, [&] { cairo_move_to(cr, -50, -6); cairo_arc_negative(cr, 0, -6, 50, M_PI, 0); cairo_close_path(cr); }, o.col[0], Shade::Flat);
        flat(c, [&] { cairo_move_to(cr, -44, -8); cairo_arc_negative(cr, 0, -8, 44, M_PI, 0); cairo_close_path(cr); }, hex(0xFFF3D6));
        flat(c, [&] { cairo_move_to(cr, -40, -10); cairo_arc_negative(cr, 0, -10, 40, M_PI, 0); cairo_close_path(cr); }, hex(0xFF5C6C));
        for (int i = 0; i < 5; ++i) flat(c, [&] { ellipse(cr, -24 + i * 12, -34 + (i % 2) * 8, 2, 3); }, hex(0x2E2A3A));
    }
    if (o.parts & 1) flat(c, [&] { rrect(cr, -3, o.variant ? -12 : -78, 6, 8, 2); }, kStem);
}

void drawCarrot(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 26, 4);
    int n = o.variant == 0 ? 1 : 3;
    for (int i = 0; i < n; ++i) {
        // The distance from the middle index sets both place and tilt. One carrot gets 0 for both;
        // three get dx -14, 0, 14 and tilts -0.25, 0, 0.25, each turning about its tip at y = 0.
        double dx = (i - (n - 1) / 2.0) * 14, rot = (i - (n - 1) / 2.0) * 0.25;
        // Unlike in leaf(), this transform stays on while the shapes are painted, and leaf() nests
        // its own save inside it. The restore ending each pass keeps the tilts from adding up.
        cairo_save(cr);
        cairo_translate(cr, dx, 0);
        cairo_rotate(cr, rot);
        if (o.parts & 1)
            for (int k = -1; k <= 1; ++k) leaf(c, 0, -74, 26, -M_PI / 2 + k * 0.4);
        shape(c, [&] { cairo_move_to(cr, -12, -74); cairo_curve_to(cr, -10, -40, -4, -10, 0, 0); cairo_curve_to(cr, 4, -10, 10, -40, 12, -74); cairo_close_path(cr); },
              o.col[0], Shade::Round);
        cairo_restore(cr);
    }
}

void drawTomato(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 32, 4);
    shape(c, [&] { ellipse(cr, 0, -30, 36, 30); }, o.col[0], Shade::Round);
    if (o.parts & 1) shape(c, [&] { starPath(cr, 0, -58, 14, 5, 5); }, kLeaf, Shade::Flat, 0.7);
}

void drawEggplant(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 24, 4);
    shape(c, [&] { cairo_move_to(cr, -8, -76); cairo_curve_to(cr, -30, -60, -34, 0, 0, 0); cairo_curve_to(cr, 34, 0, 30, -60, 8, -76); cairo_close_path(cr); }, o.col[0], Shade::Round);
    shape(c, [&] { poly(cr, {-14, -70, 0, -86, 14, -70, 4, -64, -4, -64}); }, kLeaf, Shade::Flat, 0.7);
    if (o.parts & 1) line(c, [&] { cairo_move_to(cr, 0, -84); cairo_line_to(cr, 2, -96); }, kLeaf, 4);
}

void drawCrate(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 62, 5);
    // Fruit heaped above the rim; its kind is the crate's variant.
    for (int i = 0; i < 7; ++i) {
        // Seven pieces across x -44 to 43, alternating between y = -62 and -70. The crate front is
        // painted later and hides whatever lies below the rim at -62.
        double x = -44 + i * 14.5, y = -62 - (i % 2) * 8;
        if (o.variant == 0) shape(c, [&] { circle(cr, x, y, 11); }, o.col[1], Shade::Round, 0.7);
        else if (o.variant == 1) shape(c, [&] { ellipse(cr, x, y, 9, 12); }, o.col[1], Shade::Round, 0.7);
        else shape(c, [&] { rrect(cr, x - 8, y - 10, 16, 20, 6); }, o.col[1], Shade::Round, 0.7);
    }
    shape(c, [&] { rrect(cr, -60, -62, 120, 62, 3); }, o.col[0], Shade::Side);
    for (int i = 0; i < 3; ++i) flat(c, [&] { rrect(cr, -56, -56 + i * 19, 112, 4, 1); }, darken(o.col[0], 0.2));
    if (o.parts & 1) shape(c, [&] { rrect(cr, -20, -40, 40, 22, 3); }, hex(0xFFF3D6), Shade::Flat, 0.6);
}

void drawBasket(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 50, 5);
    // Upper half circle whose ends meet the rim at x -38 and 38. Painted first so that fruit and
    // basket lie in front of it.
    line(c, [&] { cairo_arc(cr, 0, -50, 38, M_PI, 2 * M_PI); }, darken(o.col[0], 0.1), 6);
    if (o.parts & 1)
        for (int i = 0; i < 4; ++i) shape(c, [&] { circle(cr, -24 + i * 16, -52 - (i % 2) * 6, 11); }, o.col[1], Shade::Round, 0.7);
    shape(c, [&] { poly(cr, {-50, -50, 50, -50, 38, 0, -38, 0}); }, o.col[0], Shade::Side);
    // Each line ends 3 units further in than the one above, following the taper: at y = -12 the
    // side is about 41 from the middle and the line stops at 40.
    line(c, [&] { for (int i = 0; i < 3; ++i) { cairo_move_to(cr, -46 + i * 3, -38 + i * 13); cairo_line_to(cr, 46 - i * 3, -38 + i * 13); } }, darken(o.col[0], 0.25), 2, false);
}

void drawBarrel(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 40, 5);
    shape(c, [&] { cairo_move_to(cr, -32, 0); cairo_curve_to(cr, -44, -30, -44, -60, -32, -90); cairo_line_to(cr, 32, -90); cairo_curve_to(cr, 44, -60, 44, -30, 32, 0); cairo_close_path(cr); },
          o.col[0], Shade::Round);
    // The hoops end 38 from the middle, just past the staves, which are about 36.7 out at these
    // two heights.
    for (double y : {-14.0, -76.0}) flat(c, [&] { rrect(cr, -38, y - 4, 76, 8, 2); }, hex(0x6E7394));
    if (o.parts & 1) shape(c, [&] { ellipse(cr, 0, -92, 30, 6); }, darken(o.col[0], 0.15), Shade::Flat, 0.6);
}

}  // namespace forge
