// Camping and woodland things: tents, campfires, log piles, lanterns, owls, foxes, backpacks,
// hedgehogs.
#include <cmath>

#include "Objects.h"
#include "Rng.h"

namespace forge {

namespace {
// Paints woodland objects with cairo, one function per object, by stacking shapes from back to
// front. Paint order is the only depth there is, so moving a call changes what hides what. Objects
// stand on y = 0 and grow towards negative y. The Obj picks the look: variant chooses between
// forms, the bits of parts switch details, and col holds the colours. The lambdas only build a
// path, and the helper they are passed to does the painting. No state is kept between calls.
const Rgb kWood = hex(0x9C6644);
const Rgb kDark = hex(0x3A2330);
}  // namespace

// Variant 0 is a ridge tent, and any other value gives the dome. Bit 2 of parts does not add or
// remove the doorway, it only picks its fill. Bit 1 adds the pennant.
void drawTent(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 80, 7);
    if (o.variant == 0) {
        shape(c, [&] { poly(cr, {-78, 0, 0, -92, 78, 0}); }, o.col[0], Shade::Side);
        shape(c, [&] { poly(cr, {-22, 0, 0, -62, 22, 0}); }, (o.parts & 2) ? kDark : darken(o.col[0], 0.2), Shade::Flat, 0.7);
        line(c, [&] { cairo_move_to(cr, 0, -92); cairo_line_to(cr, 0, -104); }, kWood, 3);
    } else {
        // The control points at y = -110 are not reached. A cubic with both ends at 0 peaks at
        // three quarters of them, so the dome tops out at -82.5.
        shape(c, [&] { cairo_move_to(cr, -80, 0); cairo_curve_to(cr, -80, -110, 80, -110, 80, 0); cairo_close_path(cr); }, o.col[0], Shade::Round);
        flat(c, [&] { cairo_move_to(cr, -80, -10); cairo_curve_to(cr, -40, -60, 40, -60, 80, -10); cairo_line_to(cr, 80, -2); cairo_curve_to(cr, 40, -50, -40, -50, -80, -2); cairo_close_path(cr); },
             o.col[1]);
        shape(c, [&] { cairo_move_to(cr, -24, 0); cairo_curve_to(cr, -24, -50, 24, -50, 24, 0); cairo_close_path(cr); }, (o.parts & 2) ? kDark : darken(o.col[0], 0.2),
              Shade::Flat, 0.7);
    }
    if (o.parts & 1) {
        // Top of the tent per form: the end of the ridge pole at -104, or the dome's crown rounded
        // to -82. The pole starts 12 below it, so on the dome it runs from -70 to -90 and overlaps
        // the fabric without a gap.
        double top = o.variant == 0 ? -104 : -82;
        line(c, [&] { cairo_move_to(cr, 0, top + 12); cairo_line_to(cr, 0, top - 8); }, kWood, 2.5, false);
        shape(c, [&] { poly(cr, {0, top - 8, 22, top - 2, 0, top + 4}); }, o.col[1], Shade::Flat, 0.6);
    }
}

// Bit 1 of parts means lit and is tested twice: the glow has to go down before the stones and
// logs, the flames after them. Unlit, just stones and logs remain.
void drawCampfire(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    if (o.parts & 1) glow(c, [&] { circle(cr, 0, -40, 60); }, hex(0xFFB347), 0.22);
    for (int i = 0; i < 5; ++i) {
        // Angles run from pi to 2 pi, the upper half of a flat ellipse because y points down. The
        // stones land at x = -40, -28, 0, 28 and 40, with y going from -8 to -12 and back, which
        // reads as the far side of a ring.
        double a = M_PI + i * M_PI / 4;
        shape(c, [&] { ellipse(cr, std::cos(a) * 40, -8 + std::sin(a) * 4, 12, 9); }, hex(0x9A8C98), Shade::Round, 0.7);
    }
    // The restore undoes the rotation but keeps the path, as cairo stores path points already
    // transformed. The log stays tilted while later drawing is back in the object's own axes.
    shape(c, [&] { cairo_save(cr); cairo_translate(cr, 0, -14); cairo_rotate(cr, 0.35); rrect(cr, -40, -7, 80, 14, 7); cairo_restore(cr); }, kWood, Shade::Side);
    shape(c, [&] { cairo_save(cr); cairo_translate(cr, 0, -14); cairo_rotate(cr, -0.35); rrect(cr, -40, -7, 80, 14, 7); cairo_restore(cr); }, darken(kWood, 0.1), Shade::Side);
    if (o.parts & 1) {
        shape(c, [&] { cairo_move_to(cr, -26, -18); cairo_curve_to(cr, -34, -50, -6, -60, 0, -96); cairo_curve_to(cr, 10, -70, 34, -52, 26, -18); cairo_close_path(cr); },
              o.col[0], Shade::Flat, 0.7);
        flat(c, [&] { cairo_move_to(cr, -14, -20); cairo_curve_to(cr, -18, -40, -2, -46, 2, -68); cairo_curve_to(cr, 8, -48, 20, -40, 14, -20); cairo_close_path(cr); }, o.col[1]);
    }
}

void drawLogs(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 60, 6);
    // The order of the centres matters: the first two are the bottom row, so the two-log form can
    // simply stop early. The third comes last and overlaps the row by 2, its lower edge at -36
    // against their top at -38.
    const double xs[3] = {-28, 28, 0}, ys[3] = {-20, -20, -54};
    int n = o.variant == 0 ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        shape(c, [&] { rrect(cr, xs[i] - 40, ys[i] - 18, 70, 36, 18); }, o.col[0], Shade::Side);
        shape(c, [&] { circle(cr, xs[i] + 30, ys[i], 17); }, hex(0xF2D0A4), Shade::Flat, 0.8);
        line(c, [&] { cairo_arc(cr, xs[i] + 30, ys[i], 9, 0, 2 * M_PI); }, hex(0xC98A4B), 1.5, false);
    }
    // Sits on the top edge of the lower left log, at -20 - 18 = -38, so it has to follow if that
    // log moves.
    if (o.parts & 1) shape(c, [&] { ellipse(cr, -40, -38, 10, 5); }, hex(0x6CC04A), Shade::Flat, 0.6);
}

void drawLantern(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 22, 4);
    // The same bit also picks the glass colour below, so halo and glass change together.
    if (o.parts & 1) glow(c, [&] { circle(cr, 0, -46, 40); }, hex(0xFFE38A), 0.3);
    line(c, [&] { cairo_arc(cr, 0, -84, 14, M_PI, 2 * M_PI); }, hex(0x3D405B), 3);
    // The glass drawn next fills exactly the gap between these two, from the cap's lower edge at
    // -72 to the base's top at -10.
    shape(c, [&] { rrect(cr, -20, -84, 40, 12, 4); rrect(cr, -22, -10, 44, 10, 4); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, -16, -72, 32, 62, 8); }, (o.parts & 1) ? hex(0xFFE38A) : hex(0xBFD7EA), Shade::Round, 0.8);
    line(c, [&] { cairo_move_to(cr, -16, -41); cairo_line_to(cr, 16, -41); cairo_move_to(cr, 0, -72); cairo_line_to(cr, 0, -10); }, o.col[0], 2, false);
}

void drawOwl(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    // The ears come before the body so that the ellipse hides their lower corners.
    shape(c, [&] { poly(cr, {-24, -78, -20, -98, -8, -84}); poly(cr, {24, -78, 20, -98, 8, -84}); }, o.col[0], Shade::Flat);
    shape(c, [&] { ellipse(cr, 0, -48, 30, 44); }, o.col[0], Shade::Round);
    flat(c, [&] { ellipse(cr, 0, -34, 18, 26); }, lighten(o.col[0], 0.4));
    for (int s = -1; s <= 1; s += 2) {
        shape(c, [&] { circle(cr, s * 13, -66, 13); }, hex(0xFFFFFF), Shade::Flat, 0.6);
        // The shift of 2 is not multiplied by s, so both pupils move to the right, to x = -11 and
        // 15, and the owl looks sideways instead of cross-eyed.
        flat(c, [&] { circle(cr, s * 13 + 2, -66, 6.5); }, kDark);
        flat(c, [&] { circle(cr, s * 13, -68, 2.2); }, hex(0xFFFFFF));
    }
    shape(c, [&] { poly(cr, {-5, -56, 5, -56, 0, -46}); }, hex(0xFFB347), Shade::Flat, 0.6);
    if (o.parts & 1) shape(c, [&] { cairo_move_to(cr, -28, -60); cairo_curve_to(cr, -42, -40, -36, -20, -24, -14); cairo_curve_to(cr, -24, -30, -22, -46, -28, -60); cairo_close_path(cr); },
                           darken(o.col[0], 0.15), Shade::Soft, 0.8);
    line(c, [&] { cairo_move_to(cr, -8, -4); cairo_line_to(cr, -8, 0); cairo_move_to(cr, 8, -4); cairo_line_to(cr, 8, 0); }, hex(0xFFB347), 3);
}

void drawFox(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 44, 5);
    // The fox faces right, so the tail goes first and the head last. The white tip further down
    // starts from the same point, (-58, -80), and must move with the tail.
    shape(c, [&] { cairo_move_to(cr, -30, -30); cairo_curve_to(cr, -70, -30, -76, -70, -58, -80); cairo_curve_to(cr, -50, -56, -40, -46, -24, -44); cairo_close_path(cr); },
          o.col[0], Shade::Round);
    if (o.parts & 1) flat(c, [&] { cairo_move_to(cr, -58, -80); cairo_curve_to(cr, -70, -70, -68, -60, -62, -56); cairo_curve_to(cr, -56, -64, -54, -72, -58, -80); cairo_close_path(cr); }, hex(0xFFFFFF));
    for (double x : {-18.0, -4.0, 14.0, 26.0}) shape(c, [&] { rrect(cr, x - 4, -24, 8, 24, 3); }, kDark, Shade::Flat, 0.6);
    shape(c, [&] { ellipse(cr, 0, -36, 32, 18); }, o.col[0], Shade::Round);
    shape(c, [&] { poly(cr, {18, -70, 24, -92, 34, -72}); poly(cr, {34, -70, 44, -90, 48, -66}); }, o.col[0], Shade::Flat);
    shape(c, [&] { cairo_move_to(cr, 14, -66); cairo_curve_to(cr, 20, -78, 44, -78, 50, -64); cairo_line_to(cr, 66, -52); cairo_curve_to(cr, 50, -44, 24, -44, 14, -54); cairo_close_path(cr); },
          o.col[0], Shade::Round);
    // Reuses the head's nose point (66, -52) and the first control point of its jaw curve, so the
    // white follows the chin.
    flat(c, [&] { cairo_move_to(cr, 30, -52); cairo_line_to(cr, 66, -52); cairo_curve_to(cr, 50, -44, 36, -44, 30, -52); cairo_close_path(cr); }, hex(0xFFFFFF));
    flat(c, [&] { circle(cr, 66, -53, 3); }, kDark);
    flat(c, [&] { circle(cr, 40, -64, 2.8); }, kDark);
}

void drawBackpack(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 36, 5);
    // The handle's ends at y = -82 lie under the body, whose top is at -84, so it must be drawn
    // first.
    line(c, [&] { cairo_arc(cr, 0, -82, 14, M_PI, 2 * M_PI); }, darken(o.col[0], 0.2), 5);
    shape(c, [&] { rrect(cr, -34, -84, 68, 84, 18); }, o.col[0], Shade::Round);
    shape(c, [&] { rrect(cr, -34, -84, 68, 30, 14); }, darken(o.col[0], 0.12), Shade::Flat);
    if (o.parts & 1) shape(c, [&] { rrect(cr, -22, -40, 44, 32, 8); }, o.col[1], Shade::Side, 0.8);
    // Straddles the flap's lower edge at -54, reaching from -60 to -52, so it has to come after
    // the flap.
    flat(c, [&] { rrect(cr, -5, -60, 10, 8, 2); }, hex(0xFFCA3A));
}

void drawHedgehog(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 40, 5);
    shape(c, [&] {
        cairo_move_to(cr, -44, -4);
        for (int i = 0; i <= 10; ++i) {
            double a = M_PI + i * M_PI / 10;
            // Even steps are spine tips and odd steps the notches between them. Starting and
            // ending on an even step puts a tip at ground level on both sides, at x = -52 and x =
            // 40.
            double r = i % 2 ? 34 : 46;
            cairo_line_to(cr, -6 + std::cos(a) * r, -4 + std::sin(a) * r * 0.9);
        }
        cairo_close_path(cr);
    }, o.col[0], Shade::Soft);
    shape(c, [&] { cairo_move_to(cr, 20, -4); cairo_curve_to(cr, 24, -34, 40, -34, 56, -12); cairo_curve_to(cr, 44, -4, 30, -2, 20, -4); cairo_close_path(cr); }, hex(0xF2D0A4), Shade::Round);
    flat(c, [&] { circle(cr, 56, -12, 3.5); circle(cr, 38, -20, 2.6); }, kDark);
    if (o.parts & 1) shape(c, [&] { circle(cr, -14, -50, 8); }, hex(0xF2545B), Shade::Round, 0.6);
}

}  // namespace forge
