// Sweets: lollipops, cupcakes, doughnuts, ice creams, wrapped candies, gingerbread, cakes.
#include <cmath>

#include "Objects.h"
#include "Rng.h"

namespace forge {

namespace {
// Paints sweets as stacked vector shapes around a local origin at the foot of each, so y = 0 is
// the ground and heights are negative. Every draw function works back to front: contact shadow
// first, then the large masses, then details. A later call covers an earlier one, so the order of
// calls is part of the picture. Main colours come from o.col, optional details from bits of
// o.parts, and o.seed feeds the scattered sprinkles.
const Rgb kWhite = hex(0xFFFFFF);
const Rgb kSprinkles[5] = {hex(0xFF6F91), hex(0xFFD93D), hex(0x4ECDC4), hex(0xB388EB), hex(0xFFFFFF)};
void sprinkles(Ctx& c, uint32_t seed, double x0, double x1, double y0, double y1, int n) {
    cairo_t* cr = c.cr;
    // The generator is local and starts from the seed, so the same seed and box give the same
    // scatter. Each pass draws x, y, angle and colour in that order; adding or moving a draw
    // rearranges the sprinkles after it.
    Rng r(seed);
    for (int i = 0; i < n; ++i) {
        double x = r.range(x0, x1), y = r.range(y0, y1), a = r.range(0, M_PI);
        Rgb col = kSprinkles[r.irange(0, 4)];
        // Translating before rotating spins the bar about its own middle, as -3.5 and -1.2 are
        // half its 7 by 2.4 size. Cairo transforms points as they join the path, so the restore
        // leaves the bar in place.
        flat(c, [&] { cairo_save(cr); cairo_translate(cr, x, y); cairo_rotate(cr, a); rrect(cr, -3.5, -1.2, 7, 2.4, 1.2); cairo_restore(cr); }, col);
    }
}
}  // namespace

void drawLollipop(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 14, 3);
    line(c, [&] { cairo_move_to(cr, 0, 0); cairo_line_to(cr, 0, -60); }, hex(0xFFFFFF), 5);
    shape(c, [&] { circle(cr, 0, -74, 26); }, o.col[0], Shade::Round);
    // The spiral's radius is 1.4 t and t stops below 5.5 pi, about 17.3, so it makes 2.75 turns
    // and ends near 24, inside the disc of 26. Other variants get four 45-degree wedges, one per
    // quarter turn.
    if (o.variant == 0)
        line(c, [&] { for (double t = 0; t < 5.5 * M_PI; t += 0.2) { double rr = t * 1.4; double x = std::cos(t) * rr, y = -74 + std::sin(t) * rr; if (t == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y); } },
             o.col[1], 3.5, false);
    else
        for (int i = 0; i < 4; ++i) flat(c, [&] { cairo_move_to(cr, 0, -74); cairo_arc(cr, 0, -74, 24, i * M_PI / 2, i * M_PI / 2 + M_PI / 4); cairo_close_path(cr); }, o.col[1]);
    if (o.parts & 1) shape(c, [&] { poly(cr, {0, -50, -12, -42, -12, -56}); poly(cr, {0, -50, 12, -42, 12, -56}); }, o.col[2], Shade::Flat, 0.7);
}

void drawCupcake(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 30, 5);
    shape(c, [&] { poly(cr, {-30, -44, 30, -44, 22, 0, -22, 0}); }, o.col[1], Shade::Side);
    line(c, [&] { for (int i = -2; i <= 2; ++i) { cairo_move_to(cr, i * 11, -42); cairo_line_to(cr, i * 8.5, -2); } }, darken(o.col[1], 0.2), 1.6, false);
    shape(c, [&] {
        cairo_move_to(cr, -34, -42);
        cairo_curve_to(cr, -40, -58, -28, -66, -18, -64);
        cairo_curve_to(cr, -16, -80, 16, -82, 18, -64);
        cairo_curve_to(cr, 28, -66, 40, -58, 34, -42);
        cairo_close_path(cr);
    }, o.col[0], Shade::Round);
    if (o.parts & 2) sprinkles(c, o.seed, -26, 26, -70, -48, 10);
    if (o.parts & 1) shape(c, [&] { circle(cr, 0, -82, 8); }, hex(0xF2545B), Shade::Round, 0.7);
}

void drawDonut(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 40, 5);
    // The inner circle runs the opposite way, so under cairo's default winding rule it cuts a
    // hole. The new sub-paths keep a line from joining the two circles.
    auto ring = [&](double r1, double r2) {
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, -34);
        cairo_scale(cr, 1, 0.72);
        cairo_arc(cr, 0, 0, r1, 0, 2 * M_PI);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, 0, r2, 2 * M_PI, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
    };
    shape(c, [&] { ring(44, 12); }, hex(0xE8A15A), Shade::Round);
    // Shifted up 4, the icing tops out level with the dough (about -65.4 against -65.7) but ends 8
    // higher at the bottom, which leaves a rim of dough in front.
    shape(c, [&] { cairo_save(cr); cairo_translate(cr, 0, -4); ring(38, 15); cairo_restore(cr); }, o.col[0], Shade::Flat, 0.7);
    if (o.parts & 1) sprinkles(c, o.seed, -30, 30, -56, -26, 14);
}

void drawIceCream(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 14, 3);
    shape(c, [&] { poly(cr, {-20, -52, 20, -52, 0, 0}); }, hex(0xE8B06A), Shade::Side);
    line(c, [&] { cairo_move_to(cr, -14, -48); cairo_line_to(cr, 6, -16); cairo_move_to(cr, 14, -48); cairo_line_to(cr, -6, -16); }, hex(0xC98A4B), 1.6, false);
    shape(c, [&] { circle(cr, 0, -62, 20); }, o.col[0], Shade::Round);
    if (o.variant == 1) shape(c, [&] { circle(cr, 0, -88, 16); }, o.col[1], Shade::Round);
    // The cherry centres on the top of the highest scoop: 62 + 20 = 82 for one, 88 + 16 = 104 for
    // variant 1.
    if (o.parts & 1) shape(c, [&] { circle(cr, 6, o.variant ? -104 : -82, 6); }, hex(0xF2545B), Shade::Round, 0.7);
}

void drawCandy(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 34, 4);
    shape(c, [&] { poly(cr, {-22, -40, -46, -56, -46, -24}); poly(cr, {22, -40, 46, -56, 46, -24}); }, o.col[1], Shade::Soft, 0.8);
    shape(c, [&] { ellipse(cr, 0, -40, 26, 20); }, o.col[0], Shade::Round);
    if (o.parts & 1) line(c, [&] { cairo_move_to(cr, -14, -52); cairo_line_to(cr, -4, -28); cairo_move_to(cr, 2, -56); cairo_line_to(cr, 12, -30); }, kWhite, 3, false);
}

void drawGingerbread(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 30, 5);
    shape(c, [&] {
        circle(cr, 0, -78, 18);
        rrect(cr, -20, -64, 40, 40, 12);
        rrect(cr, -38, -60, 24, 14, 7);
        rrect(cr, 14, -60, 24, 14, 7);
        rrect(cr, -22, -30, 16, 30, 8);
        rrect(cr, 6, -30, 16, 30, 8);
    }, o.col[0], Shade::Round);
    flat(c, [&] { circle(cr, -6, -82, 2.4); circle(cr, 6, -82, 2.4); }, hex(0x3A2330));
    smile(c, 0, -74, 6, 2);
    if (o.parts & 1)
        for (int i = 0; i < 3; ++i) shape(c, [&] { circle(cr, 0, -56 + i * 10, 3.2); }, o.col[1], Shade::Flat, 0.5);
    // Icing on the wrists and a bow tie.
    if (o.parts & 2)
        line(c, [&] { cairo_move_to(cr, -34, -56); cairo_line_to(cr, -30, -50); cairo_move_to(cr, 34, -56); cairo_line_to(cr, 30, -50); }, kWhite, 2, false);
    if (o.parts & 4)
        shape(c, [&] { poly(cr, {0, -62, -10, -67, -10, -57}); poly(cr, {0, -62, 10, -67, 10, -57}); }, o.col[1], Shade::Flat, 0.6);
}

void drawCake(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 56, 6);
    shape(c, [&] { rrect(cr, -50, -44, 100, 44, 6); }, o.col[1], Shade::Side);
    shape(c, [&] { rrect(cr, -36, -78, 72, 36, 6); }, o.col[1], Shade::Side);
    for (double y : {-44.0, -78.0}) {
        double hw = y < -60 ? 36 : 50;
        shape(c, [&] {
            cairo_move_to(cr, -hw, y);
            cairo_line_to(cr, hw, y);
            cairo_line_to(cr, hw, y + 8);
            // Five half circles run right to left, since the path has just come down the right
            // side. With hw = 50 the centres are 40, 20, 0, -20 and -40 with radius 10, so each
            // drip starts where the last ended. Angles 0 to pi bulge downward because y grows
            // down.
            for (int i = 4; i >= 0; --i) cairo_arc(cr, -hw + (i + 0.5) * hw * 0.4, y + 8, hw * 0.2, 0, M_PI);
            cairo_close_path(cr);
        }, o.col[0], Shade::Flat, 0.7);
    }
    if (o.parts & 1)
        for (int i = -1; i <= 1; ++i) {
            shape(c, [&] { rrect(cr, i * 18 - 3, -96, 6, 18, 2); }, o.col[2], Shade::Flat, 0.6);
            glow(c, [&] { ellipse(cr, i * 18, -100, 3, 5); }, hex(0xFFD34E), 1);
        }
    if (o.parts & 2) shape(c, [&] { circle(cr, 0, -58, 7); }, hex(0xF2545B), Shade::Round, 0.6);
}

}  // namespace forge
