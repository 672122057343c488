// Things in the air and on the walls, so the upper part of a picture has as much to look at as
// the ground: a little propeller plane, a hot-air balloon, a framed picture.
#include <cmath>

#include "Objects.h"

namespace forge {

namespace {
const Rgb kInkLine = hex(0x3D2E4F);
const Rgb kWicker = hex(0xB5773F);
const Rgb kWhite = hex(0xFFFFFF);
}  // namespace

// Parts: 1 the propeller, 2 the stripe along the body, 4 the pilot's window.
void drawPlane(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    // The tail fin and the far wing behind the body.
    shape(c, [&] { poly(cr, {-66, -52, -78, -88, -62, -88, -46, -56}); }, o.col[1], Shade::Soft);
    shape(c, [&] { poly(cr, {-6, -56, 14, -84, 28, -84, 18, -56}); }, darken(o.col[1], 0.12), Shade::Flat);
    shape(c, [&] {
        cairo_move_to(cr, -74, -52);
        cairo_curve_to(cr, -60, -64, 30, -66, 56, -56);
        cairo_curve_to(cr, 70, -50, 70, -38, 56, -34);
        cairo_curve_to(cr, 20, -28, -50, -34, -74, -46);
        cairo_close_path(cr);
    }, o.col[0], Shade::Round);
    if (o.parts & 2) flat(c, [&] { poly(cr, {-70, -48, 60, -47, 60, -42, -66, -44}); }, o.col[1]);
    if (o.parts & 4) shape(c, [&] { rrect(cr, 20, -60, 22, 10, 4); }, hex(0x9AD0FF), Shade::Flat, 0.6);
    flat(c, [&] { for (int i = 0; i < 3; ++i) circle(cr, -34 + i * 14, -52, 3.4); }, lighten(hex(0x9AD0FF), 0.3));
    // The near wing over the body.
    shape(c, [&] { poly(cr, {-10, -42, 22, -42, 6, -10, -12, -10}); }, o.col[1], Shade::Side);
    shape(c, [&] { circle(cr, 68, -45, 5); }, kInkLine, Shade::Flat, 0.5);
    if (o.parts & 1) shape(c, [&] { rrect(cr, 70, -72, 5, 54, 2.5); }, hex(0x8A8FA8), Shade::Flat, 0.6);
}

// Parts: 1 the envelope's stripes, 2 the sandbags on the basket.
void drawHotAirBalloon(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    auto envelope = [&] {
        cairo_move_to(cr, -14, -30);
        cairo_curve_to(cr, -30, -46, -40, -62, -40, -78);
        cairo_curve_to(cr, -40, -94, -22, -100, 0, -100);
        cairo_curve_to(cr, 22, -100, 40, -94, 40, -78);
        cairo_curve_to(cr, 40, -62, 30, -46, 14, -30);
        cairo_close_path(cr);
    };
    line(c, [&] { cairo_move_to(cr, -13, -30); cairo_line_to(cr, -10, -14); cairo_move_to(cr, 13, -30); cairo_line_to(cr, 10, -14); },
         hex(0x6B5A4A), 1.4, false);
    shape(c, envelope, o.col[0], Shade::Round);
    if (o.parts & 1) {
        cairo_save(cr);
        envelope();
        cairo_clip(cr);
        flat(c, [&] {
            for (double x : {-24.0, 4.0})
                poly(cr, {x, -102, x + 12, -102, x * 0.4 + 6, -28, x * 0.4 + 1, -28});
        }, o.col[1]);
        cairo_restore(cr);
    }
    shape(c, [&] { rrect(cr, -14, -33, 28, 6, 2); }, darken(o.col[0], 0.25), Shade::Flat, 0.6);
    shape(c, [&] { rrect(cr, -11, -15, 22, 15, 3); }, kWicker, Shade::Side);
    line(c, [&] { cairo_move_to(cr, -10, -8); cairo_line_to(cr, 10, -8); }, darken(kWicker, 0.3), 1.2, false);
    if (o.parts & 2)
        for (double x : {-15.0, 15.0}) shape(c, [&] { ellipse(cr, x, -6, 4, 5); }, hex(0xE9D8A6), Shade::Round, 0.5);
}

// A framed picture hanging from a nail. Variants: hills under a sun, a boat on the sea, flowers
// in a vase. Parts: 1 the sun, boat's flag or the middle flower.
void drawPicture(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    line(c, [&] { cairo_move_to(cr, -30, -78); cairo_line_to(cr, 0, -100); cairo_line_to(cr, 30, -78); }, hex(0x6B5A4A), 1.4, false);
    shape(c, [&] { circle(cr, 0, -100, 2.5); }, hex(0x8A8FA8), Shade::Flat, 0.4);
    shape(c, [&] { rrect(cr, -60, -84, 120, 84, 4); }, o.col[0], Shade::Side);
    const double x0 = -50, y0 = -74, w = 100, h = 64;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_clip(cr);
    if (o.variant == 0) {
        flat(c, [&] { cairo_rectangle(cr, x0, y0, w, h); }, hex(0xBDE6FF));
        if (o.parts & 1) flat(c, [&] { circle(cr, 26, -58, 9); }, hex(0xFFCA3A));
        flat(c, [&] { ellipse(cr, -20, -14, 50, 26); }, o.col[1]);
        flat(c, [&] { ellipse(cr, 30, -8, 46, 20); }, darken(o.col[1], 0.15));
    } else if (o.variant == 1) {
        flat(c, [&] { cairo_rectangle(cr, x0, y0, w, h); }, hex(0xFFE3C2));
        flat(c, [&] { cairo_rectangle(cr, x0, -30, w, 20); }, hex(0x3A86FF));
        flat(c, [&] { poly(cr, {-14, -30, 18, -30, 12, -22, -10, -22}); }, o.col[1]);
        flat(c, [&] { poly(cr, {2, -32, 2, -64, 20, -34}); }, kWhite);
        if (o.parts & 1) flat(c, [&] { poly(cr, {2, -64, -10, -60, 2, -56}); }, hex(0xF2545B));
    } else {
        flat(c, [&] { cairo_rectangle(cr, x0, y0, w, h); }, hex(0xF4EBD9));
        flat(c, [&] { poly(cr, {-12, -10, 12, -10, 8, -30, -8, -30}); }, o.col[1]);
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && !(o.parts & 1)) continue;
            double fx = -16 + i * 16, fy = -50 + (i == 1 ? -8 : 0);
            flat(c, [&] { cairo_rectangle(cr, fx - 1, fy, 2, -30 - fy); }, hex(0x4CAF50));
            flat(c, [&] { circle(cr, fx, fy, 7); }, i == 1 ? hex(0xF2545B) : hex(0xFFCA3A));
        }
    }
    cairo_restore(cr);
    line(c, [&] { cairo_rectangle(cr, x0, y0, w, h); }, darken(o.col[0], 0.35), 1.5, false);
}

}  // namespace forge
