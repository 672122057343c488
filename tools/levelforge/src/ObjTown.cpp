// Street things: houses, shops, cars, buses and street furniture.
#include <cmath>

#include "Objects.h"
#include "Rng.h"

namespace forge {

namespace {
const Rgb kGlass = hex(0xA8DCFF);
const Rgb kDark = hex(0x3A3350);

// The glint and the cross are worked out from the pane's own rectangle, so a window of another
// size keeps the same look. The cross comes last to run over the glint, and frame colours the
// cross alone.
void window(Ctx& c, double x, double y, double w, double h, Rgb frame) {
    cairo_t* cr = c.cr;
    shape(c, [&] { rrect(cr, x, y, w, h, 2.5); }, kGlass, Shade::Flat, 0.7);
    flat(c, [&] { poly(cr, {x + w * 0.15, y + h * 0.85, x + w * 0.55, y + h * 0.15, x + w * 0.75, y + h * 0.15, x + w * 0.35, y + h * 0.85}); },
         hex(0xFFFFFF), 0.6);
    line(c, [&] { cairo_move_to(cr, x + w / 2, y); cairo_line_to(cr, x + w / 2, y + h); cairo_move_to(cr, x, y + h / 2); cairo_line_to(cr, x + w, y + h / 2); },
         frame, 1.6, false);
}

void wheel(Ctx& c, double x, double y, double r, bool hub) {
    cairo_t* cr = c.cr;
    shape(c, [&] { circle(cr, x, y, r); }, hex(0x3A3A48), Shade::Round, 0.8);
    if (hub) shape(c, [&] { circle(cr, x, y, r * 0.45); }, hex(0xD6DAE6), Shade::Round, 0.5);
}
}  // namespace

// Painted back to front, so later parts hide earlier ones. Bits of o.parts add details: 1 the
// chimney, 2 a pane in the door, 4 flower boxes. Variant 2 lifts the wall top from -56 to -78 for
// a second row of windows; chimney and roof follow because they are measured from roofY.
void drawHouse(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 62, 7);
    double roofY = o.variant == 2 ? -78 : -56;
    // Painted before the roof, which has to hide its foot. The gable's slope lies about 27 units
    // above roofY at x 18 and 18 at x 30, so the 30-unit chimney shows by about 3 units on its
    // left edge and 12 on its right.
    if (o.parts & 1) shape(c, [&] { rrect(cr, 18, roofY - 30, 12, 30, 2); }, hex(0xB5523B), Shade::Side);
    shape(c, [&] { rrect(cr, -44, roofY, 88, -roofY, 3); }, o.col[0], Shade::Side);
    switch (o.variant) {
        case 1:  // flat top with a band
            shape(c, [&] { rrect(cr, -50, roofY - 10, 100, 12, 3); }, o.col[1], Shade::Vertical);
            break;
        default:
            shape(c, [&] { poly(cr, {-54, roofY + 2, 0, roofY - 42, 54, roofY + 2}); }, o.col[1], Shade::Side);
            window(c, -7, roofY - 24, 14, 14, o.col[1]);
    }
    // door
    shape(c, [&] { rrect(cr, -11, -32, 22, 32, 3); }, o.col[2], Shade::Side);
    flat(c, [&] { circle(cr, 6, -16, 2); }, hex(0xFFD34E));
    if (o.parts & 2) window(c, -6, -28, 12, 8, o.col[2]);
    window(c, -38, -44, 18, 18, darken(o.col[0], 0.4));
    window(c, 20, -44, 18, 18, darken(o.col[0], 0.4));
    if (o.variant == 2) {
        window(c, -38, -72, 18, 18, darken(o.col[0], 0.4));
        window(c, 20, -72, 18, 18, darken(o.col[0], 0.4));
    }
    // The boxes are 22 wide under 18-wide panes and start 2 units further left, so they stick out
    // equally on both sides. Flowers sit 7 apart: for the box at -40 they are centred at -36, -29
    // and -22.
    if (o.parts & 4)
        for (double x : {-40.0, 18.0}) {
            shape(c, [&] { rrect(cr, x, -24, 22, 6, 2); }, hex(0x9C6644), Shade::Flat, 0.6);
            for (int i = 0; i < 3; ++i) shape(c, [&] { circle(cr, x + 4 + i * 7, -26, 3.2); }, i == 1 ? hex(0xFFD93D) : hex(0xFF6F91), Shade::Flat, 0.5);
        }
}

void drawShop(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 62, 7);
    shape(c, [&] { rrect(cr, -48, -96, 96, 96, 3); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, -52, -100, 104, 10, 3); }, darken(o.col[0], 0.2), Shade::Flat);
    // striped awning
    shape(c, [&] {
        cairo_move_to(cr, -52, -66);
        cairo_line_to(cr, 52, -66);
        cairo_line_to(cr, 56, -50);
        // With y pointing down, an arc from 0 to pi starts at its right end, hangs down and
        // finishes on the left. Counting i down makes one scallop end where the next begins: i = 5
        // ends at x 46 and i = 4 starts there.
        for (int i = 5; i >= 0; --i) cairo_arc(cr, -47 + i * 18.6 + 9.3, -50, 9.3, 0, M_PI);
        cairo_close_path(cr);
    }, o.col[1], Shade::Flat);
    // White stripes for i = 0, 2 and 4, with the awning colour showing between them. The lower end
    // of a stripe is 18.6 wide, the scallop pitch, so it meets one scallop exactly.
    if (o.parts & 1)
        for (int i = 0; i < 6; i += 2)
            flat(c, [&] { poly(cr, {-52 + i * 17.3, -66, -52 + (i + 1) * 17.3, -66, -47 + (i + 1) * 18.6, -50, -47 + i * 18.6, -50}); }, hex(0xFFFFFF));
    window(c, -42, -42, 44, 30, darken(o.col[0], 0.4));
    shape(c, [&] { rrect(cr, 10, -42, 24, 42, 3); }, o.col[2], Shade::Side);
    // sign board with a simple emblem instead of words
    shape(c, [&] { rrect(cr, -30, -88, 60, 16, 5); }, hex(0xFFF3D6), Shade::Flat, 0.7);
    flat(c, [&] {
        if (o.variant == 0) circle(cr, 0, -80, 5);
        else starPath(cr, 0, -80, 6.5, 3, 5);
    }, o.col[1]);
}

// Variant 0 has a low rounded cabin with two panes, any other value a tall body with three. The
// panes are fitted by hand to their outline, so a change to a body has to be carried over to them.
void drawCar(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -2, 92, 8);
    // Both lambdas are wrapped in PathFn because two capturing lambdas have unrelated types and
    // the conditional needs a common one.
    PathFn body = o.variant == 0 ? PathFn([&] {
        cairo_move_to(cr, -96, -14);
        cairo_line_to(cr, -96, -40);
        cairo_curve_to(cr, -96, -48, -90, -52, -80, -52);
        cairo_line_to(cr, -52, -54);
        cairo_curve_to(cr, -40, -84, -28, -86, 0, -86);
        cairo_line_to(cr, 22, -86);
        cairo_curve_to(cr, 40, -86, 50, -70, 60, -54);
        cairo_line_to(cr, 84, -50);
        cairo_curve_to(cr, 96, -48, 98, -40, 98, -30);
        cairo_line_to(cr, 98, -14);
        cairo_close_path(cr);
    })
                                 : PathFn([&] {
                                       cairo_move_to(cr, -96, -14);
                                       cairo_line_to(cr, -96, -80);
                                       cairo_curve_to(cr, -96, -90, -90, -94, -80, -94);
                                       cairo_line_to(cr, 40, -94);
                                       cairo_curve_to(cr, 56, -94, 66, -74, 74, -56);
                                       cairo_line_to(cr, 90, -52);
                                       cairo_curve_to(cr, 98, -50, 98, -40, 98, -30);
                                       cairo_line_to(cr, 98, -14);
                                       cairo_close_path(cr);
                                   });
    shape(c, body, o.col[0], Shade::Round);
    if (o.variant == 0) {
        shape(c, [&] { poly(cr, {-40, -56, -28, -78, -6, -78, -6, -56}); }, kGlass, Shade::Flat, 0.7);
        shape(c, [&] { poly(cr, {2, -56, 2, -78, 22, -78, 44, -56}); }, kGlass, Shade::Flat, 0.7);
    } else {
        shape(c, [&] { rrect(cr, -86, -84, 36, 26, 4); }, kGlass, Shade::Flat, 0.7);
        shape(c, [&] { rrect(cr, -42, -84, 36, 26, 4); }, kGlass, Shade::Flat, 0.7);
        shape(c, [&] { poly(cr, {2, -58, 2, -84, 40, -84, 60, -58}); }, kGlass, Shade::Flat, 0.7);
    }
    if (o.parts & 2) flat(c, [&] { rrect(cr, -90, -38, 186, 7, 3); }, o.col[1]);
    shape(c, [&] { rrect(cr, 88, -44, 10, 9, 3); }, hex(0xFFF3A0), Shade::Flat, 0.6);
    shape(c, [&] { rrect(cr, -98, -44, 8, 9, 3); }, hex(0xFF5C5C), Shade::Flat, 0.6);
    // The bar ends 1 unit above the roof in both cases: at -95 over a roof at -94, or at -87 over
    // one at -86.
    if (o.parts & 1) shape(c, [&] { rrect(cr, -30, o.variant ? -102 : -94, 50, 7, 3); }, hex(0x55557A), Shade::Flat, 0.7);
    wheel(c, -58, -14, 15, true);
    wheel(c, 62, -14, 15, true);
}

void drawBus(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -2, 120, 9);
    shape(c, [&] { rrect(cr, -124, -96, 248, 82, 14); }, o.col[0], Shade::Side);
    flat(c, [&] { rrect(cr, -124, -44, 248, 10, 0); }, o.col[1]);
    // Panes start 40 apart, at -110, -70, -30, 10 and 50. The middle one is left out when bit 1 is
    // clear, which leaves plain wall from -38 to 10.
    for (int i = 0; i < 5; ++i) {
        if (i == 2 && !(o.parts & 1)) continue;
        shape(c, [&] { rrect(cr, -110 + i * 40, -86, 32, 30, 4); }, kGlass, Shade::Flat, 0.7);
    }
    shape(c, [&] { rrect(cr, 92, -86, 24, 60, 4); }, kGlass, Shade::Flat, 0.7);
    shape(c, [&] { rrect(cr, 112, -30, 12, 10, 3); }, hex(0xFFF3A0), Shade::Flat, 0.6);
    wheel(c, -78, -14, 16, true);
    wheel(c, 74, -14, 16, true);
}

void drawHydrant(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 26, 5);
    shape(c, [&] { rrect(cr, -22, -10, 44, 10, 3); }, darken(o.col[0], 0.1), Shade::Side);
    shape(c, [&] { rrect(cr, -15, -72, 30, 64, 6); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, -27, -52, 54, 14, 6); }, o.col[0], Shade::Side);
    // Angles grow clockwise on screen because y points down, so pi to 2 pi is the upper half of
    // the circle. Its flat side rests on the barrel top at -72.
    shape(c, [&] { cairo_arc(cr, 0, -72, 17, M_PI, 2 * M_PI); cairo_close_path(cr); }, o.col[0], Shade::Round);
    shape(c, [&] { rrect(cr, -4, -96, 8, 10, 2); }, darken(o.col[0], 0.1), Shade::Flat);
    if (o.parts & 1) line(c, [&] { cairo_move_to(cr, -24, -44); cairo_curve_to(cr, -18, -24, 8, -24, 14, -40); }, hex(0xC9CED9), 2.5);
}

void drawMailbox(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 20, 4);
    shape(c, [&] { rrect(cr, -5, -54, 10, 54, 2); }, hex(0x8B5A3C), Shade::Side);
    shape(c, [&] {
        cairo_move_to(cr, -30, -50);
        cairo_line_to(cr, -30, -78);
        // The arc starts at -8 - 22 = -30, just where the side wall ended, and comes down at x 14.
        // The line to x 30 then leaves a flat shelf to the right of the hood.
        cairo_arc(cr, -8, -78, 22, M_PI, 2 * M_PI);
        cairo_line_to(cr, 30, -78);
        cairo_line_to(cr, 30, -50);
        cairo_close_path(cr);
    }, o.col[0], Shade::Round);
    if (o.parts & 1) {
        line(c, [&] { cairo_move_to(cr, 26, -60); cairo_line_to(cr, 26, -96); }, hex(0x55557A), 3);
        shape(c, [&] { poly(cr, {26, -96, 44, -90, 26, -84}); }, hex(0xF2545B), Shade::Flat, 0.7);
    }
}

void drawTrafficLight(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 14, 4);
    shape(c, [&] { rrect(cr, -3, -60, 6, 60, 2); }, hex(0x55557A), Shade::Side);
    shape(c, [&] { rrect(cr, -11, -100, 22, 44, 6); }, o.col[0], Shade::Side);
    const Rgb lights[3] = {hex(0xFF5C5C), hex(0xFFD34E), hex(0x5ED15A)};
    // The variant is the index of the burning lamp: 0 red, 1 yellow, 2 green. Another value lights
    // none, since it is compared with i and not used to look up a colour.
    int lit = o.variant;
    for (int i = 0; i < 3; ++i) {
        double y = -92 + i * 14;
        shape(c, [&] { circle(cr, 0, y, 5); }, i == lit ? lights[i] : darken(lights[i], 0.55), Shade::Flat, 0.5);
        // The visor is a crescent. Its inner arc has to come back the other way, or the joining
        // lines would cut across the lamp; raising the inner centre by 1 thins the crescent to 0.5
        // at the top.
        if (o.parts & 1) flat(c, [&] { cairo_arc(cr, 0, y, 7, M_PI * 1.1, M_PI * 1.9); cairo_arc_negative(cr, 0, y - 1, 5.5, M_PI * 1.9, M_PI * 1.1); cairo_close_path(cr); }, kDark);
    }
}

void drawSign(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 12, 3);
    shape(c, [&] { rrect(cr, -3, -70, 6, 70, 2); }, hex(0xC9CED9), Shade::Side);
    if (o.variant == 0)
        shape(c, [&] { circle(cr, 0, -78, 20); }, o.col[0], Shade::Round);
    else
        shape(c, [&] { poly(cr, {0, -100, 22, -78, 0, -56, -22, -78}); }, o.col[0], Shade::Round);
    // Here the clear bit has a picture too: set gives a white bar, clear a triangle pointing
    // right.
    if (o.parts & 1) flat(c, [&] { rrect(cr, -11, -81, 22, 6, 2); }, hex(0xFFFFFF));
    else flat(c, [&] { poly(cr, {-8, -84, 8, -78, -8, -72}); }, hex(0xFFFFFF));
}

}  // namespace forge
