// Farm things: barn, silo, windmill, hay, animals, tractor, sunflowers, pumpkins, scarecrow.
#include <cmath>

#include "Objects.h"
#include "Rng.h"

namespace forge {

namespace {
// Paints farm buildings, animals and plants from hard-coded outlines that stand on y = 0, with
// heights as negative y. Each function is a small painter's stack: parts that should look behind,
// such as legs and the pumpkin's side lobes, are drawn before the mass that hides their inner
// ends. The Obj supplies colours, a variant for alternative forms and a bit mask in o.parts that
// switches extras on. Only the haystack uses random numbers, seeded from the object.
const Rgb kWhite = hex(0xFFFFFF);
const Rgb kPink = hex(0xFFB3C1);
}  // namespace

void drawBarn(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 70, 8);
    shape(c, [&] { poly(cr, {-56, 0, -56, -58, -34, -86, 34, -86, 56, -58, 56, 0}); }, o.col[0], Shade::Side);
    // The roof is a closed band: four points along the outer edge, then back along the inner edge.
    // It reaches 6 units past the walls on each side, 62 against 56, and is drawn after them to
    // cover their upper edge.
    shape(c, [&] { poly(cr, {-62, -56, -36, -92, 36, -92, 62, -56, 54, -54, 32, -82, -32, -82, -54, -54}); }, o.col[1], Shade::Flat);
    shape(c, [&] { rrect(cr, -24, -46, 48, 46, 2); }, o.col[1], Shade::Flat);
    line(c, [&] { cairo_move_to(cr, -22, -44); cairo_line_to(cr, 22, -2); cairo_move_to(cr, 22, -44); cairo_line_to(cr, -22, -2); }, o.col[0], 4, false);
    if (o.parts & 1) {
        shape(c, [&] { rrect(cr, -12, -74, 24, 18, 2); }, hex(0xFFE9A8), Shade::Flat, 0.8);
        line(c, [&] { cairo_move_to(cr, 0, -74); cairo_line_to(cr, 0, -56); }, o.col[1], 2, false);
    }
    if (o.parts & 2) shape(c, [&] { poly(cr, {-8, -92, 0, -104, 8, -92}); }, hex(0x9CA1BE), Shade::Flat, 0.7);
}

void drawSilo(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 26, 5);
    shape(c, [&] { rrect(cr, -20, -80, 40, 80, 2); }, o.col[0], Shade::Side);
    // Bands at 16, 32, 48 and 64 split the 80-unit wall into five equal rings; starting at 1 and
    // stopping below 5 keeps them off the base and the roof joint.
    for (int i = 1; i < 5; ++i) line(c, [&] { cairo_move_to(cr, -20, -i * 16); cairo_line_to(cr, 20, -i * 16); }, darken(o.col[0], 0.2), 1.5, false);
    // Pi to 2 pi is the upper half because y grows down, and closing the path draws the flat base.
    // Radius 21 overhangs the wall by 1 on each side.
    shape(c, [&] { cairo_arc(cr, 0, -80, 21, M_PI, 2 * M_PI); cairo_close_path(cr); }, o.col[1], Shade::Round);
    if (o.parts & 1) shape(c, [&] { rrect(cr, -6, -64, 12, 14, 2); }, hex(0x5A4A5A), Shade::Flat, 0.7);
}

void drawWindmill(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 30, 5);
    shape(c, [&] { poly(cr, {-20, 0, -12, -62, 12, -62, 20, 0}); }, o.col[0], Shade::Side);
    shape(c, [&] { poly(cr, {-16, -60, 0, -76, 16, -60}); }, o.col[1], Shade::Flat);
    shape(c, [&] { rrect(cr, -6, -20, 12, 20, 5); }, darken(o.col[0], 0.35), Shade::Flat);
    // The four sails repeat every quarter turn and each variant adds an eighth, so only an odd or
    // even variant changes the angles; variant 2 stands like variant 0.
    double rot = o.variant * M_PI / 4 + 0.2;
    for (int i = 0; i < 4; ++i) {
        double a = rot + i * M_PI / 2;
        shape(c, [&] {
            cairo_save(cr);
            cairo_translate(cr, 0, -66);
            cairo_rotate(cr, a);
            // The bar starts 4 out from the hub and ends at 42, so the lowest a sail can reach is
            // about y = -24, above the ground.
            rrect(cr, 4, -6, 38, 12, 2);
            cairo_restore(cr);
        }, o.col[2], Shade::Flat, 0.7);
    }
    shape(c, [&] { circle(cr, 0, -66, 5); }, o.col[1], Shade::Round, 0.7);
}

void drawHaystack(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 56, 6);
    if (o.variant == 0) {
        // The middle of this cubic reaches three quarters of its control height, so control points
        // at -90 give a mound about 67.5 high.
        shape(c, [&] { cairo_move_to(cr, -54, 0); cairo_curve_to(cr, -54, -90, 54, -90, 54, 0); cairo_close_path(cr); }, o.col[0], Shade::Round);
    } else {
        shape(c, [&] { rrect(cr, -50, -52, 100, 52, 8); }, o.col[0], Shade::Side);
        for (double x : {-22.0, 22.0}) flat(c, [&] { rrect(cr, x - 3, -52, 6, 52, 0); }, darken(o.col[0], 0.25));
    }
    Rng r(o.seed);
    line(c, [&] {
        for (int i = 0; i < 9; ++i) {
            // Starts stay in a box that fits both forms: at y = -50 the mound still extends about
            // 37.7 to each side, against the limit of 36. The numbers are drawn inside the
            // callback, so repeatable strokes depend on line running it a fixed number of times.
            double x = r.range(-36, 36), y = r.range(-50, -10);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + r.range(-6, 6), y - 8);
        }
    }, darken(o.col[0], 0.2), 1.5, false);
    if (o.parts & 1) line(c, [&] { cairo_move_to(cr, 40, -4); cairo_line_to(cr, 58, -70); }, hex(0x8B5A3C), 3);
}

void drawSheep(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 44, 5);
    for (double x : {-26.0, -12.0, 14.0, 28.0}) shape(c, [&] { rrect(cr, x - 4, -26, 8, 26, 3); }, hex(0x3A3350), Shade::Flat, 0.6);
    shape(c, [&] {
        // Alternate circles sit 6 lower, giving the fleece its bumpy top. Centres are 10 apart
        // with radius 15, so neighbours overlap and no gap opens.
        for (int i = 0; i < 7; ++i) circle(cr, -30 + i * 10, -50 + (i % 2) * 6, 15);
        for (int i = 0; i < 6; ++i) circle(cr, -26 + i * 10.5, -32, 13);
    }, o.col[0], Shade::Round);
    shape(c, [&] { ellipse(cr, 40, -52, 14, 17); }, o.col[1], Shade::Round);
    shape(c, [&] { ellipse(cr, 30, -62, 8, 4); }, o.col[1], Shade::Flat, 0.7);
    flat(c, [&] { circle(cr, 44, -56, 2.6); }, hex(0xFFFFFF));
    // The pupil is offset 0.8 forward and 0.4 down from the middle of the white, so the sheep
    // looks ahead.
    flat(c, [&] { circle(cr, 44.8, -55.6, 1.4); }, hex(0x1E1B2E));
    if (o.parts & 1) shape(c, [&] { circle(cr, 36, -70, 6); circle(cr, 44, -70, 6); }, o.col[0], Shade::Flat, 0.6);
}

void drawChicken(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 26, 4);
    line(c, [&] { cairo_move_to(cr, -6, -20); cairo_line_to(cr, -8, 0); cairo_move_to(cr, 6, -20); cairo_line_to(cr, 8, 0); }, hex(0xFF9F43), 3);
    shape(c, [&] { poly(cr, {-34, -52, -46, -76, -26, -60}); }, darken(o.col[0], 0.08), Shade::Flat, 0.8);
    shape(c, [&] { ellipse(cr, -4, -40, 30, 24); }, o.col[0], Shade::Round);
    shape(c, [&] { circle(cr, 20, -66, 15); }, o.col[0], Shade::Round);
    if (o.parts & 1) shape(c, [&] { circle(cr, 14, -82, 5); circle(cr, 21, -84, 5); circle(cr, 27, -80, 4); }, hex(0xF2545B), Shade::Flat, 0.6);
    shape(c, [&] { poly(cr, {32, -68, 44, -64, 32, -60}); }, hex(0xFFB347), Shade::Flat, 0.6);
    shape(c, [&] { ellipse(cr, 30, -56, 3, 5); }, hex(0xF2545B), Shade::Flat, 0.5);
    // Both x arguments are equal for a face in profile; faces turned to the viewer pass a spread
    // pair, such as the cow's 46 and 56.
    eyes(c, 24, 24, -70, 4, 0.4);
    shape(c, [&] { ellipse(cr, -8, -40, 14, 10); }, darken(o.col[0], 0.1), Shade::Soft, 0.7);
}

void drawPig(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 44, 5);
    for (double x : {-26.0, -12.0, 14.0, 28.0}) shape(c, [&] { rrect(cr, x - 5, -22, 10, 22, 3); }, darken(o.col[0], 0.1), Shade::Flat, 0.6);
    shape(c, [&] { ellipse(cr, 0, -38, 42, 24); }, o.col[0], Shade::Round);
    shape(c, [&] { circle(cr, 36, -48, 18); }, o.col[0], Shade::Round);
    shape(c, [&] { poly(cr, {26, -62, 30, -78, 40, -64}); }, darken(o.col[0], 0.08), Shade::Flat, 0.7);
    shape(c, [&] { ellipse(cr, 52, -44, 8, 7); }, darken(o.col[0], 0.12), Shade::Flat, 0.7);
    flat(c, [&] { circle(cr, 50, -44, 1.6); circle(cr, 55, -44, 1.6); }, hex(0x8A4A5A));
    eyes(c, 38, 38, -54, 4, 0.4);
    if (o.parts & 1) line(c, [&] { cairo_move_to(cr, -42, -44); cairo_curve_to(cr, -54, -46, -50, -58, -44, -54); }, o.col[0], 3);
}

void drawCow(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 50, 6);
    for (double x : {-34.0, -18.0, 20.0, 34.0}) shape(c, [&] { rrect(cr, x - 5, -30, 10, 30, 3); }, hex(0xF2F2F2), Shade::Flat, 0.6);
    shape(c, [&] { rrect(cr, -46, -64, 92, 40, 18); }, hex(0xFFFFFF), Shade::Round);
    if (o.parts & 1) {
        // No clip is set, so positions and radii have to keep the patches within the body, x from
        // -46 to 46 and y from -64 to -24. The rightmost ends at 26 + 8 = 34.
        flat(c, [&] { ellipse(cr, -22, -50, 12, 9); ellipse(cr, 10, -40, 9, 7); ellipse(cr, 26, -56, 8, 6); }, o.col[0]);
    }
    shape(c, [&] { rrect(cr, 38, -80, 26, 30, 10); }, hex(0xFFFFFF), Shade::Round);
    shape(c, [&] { rrect(cr, 44, -60, 26, 16, 7); }, kPink, Shade::Flat, 0.7);
    shape(c, [&] { poly(cr, {40, -80, 34, -94, 46, -82}); poly(cr, {60, -80, 66, -94, 56, -82}); }, hex(0xE9D8B4), Shade::Flat, 0.6);
    eyes(c, 46, 56, -70, 3.5, 0.3);
    line(c, [&] { cairo_move_to(cr, -46, -56); cairo_curve_to(cr, -56, -50, -54, -36, -58, -28); }, hex(0xFFFFFF), 3);
    if (o.parts & 2) shape(c, [&] { circle(cr, 38, -46, 5); }, hex(0xFFD34E), Shade::Round, 0.6);
}

void drawTractor(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -2, 80, 8);
    shape(c, [&] { rrect(cr, -10, -56, 84, 30, 6); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, -62, -92, 54, 66, 6); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, -54, -86, 38, 28, 3); }, hex(0xA8DCFF), Shade::Flat, 0.7);
    if (o.parts & 1) shape(c, [&] { rrect(cr, 48, -80, 8, 26, 2); }, hex(0x55557A), Shade::Side, 0.7);
    // Wheels come last so they cover the chassis, and each centre sits one radius above zero (30
    // with 30, 18 with 18), so both touch the ground. Changing a radius means moving its centre
    // too.
    shape(c, [&] { circle(cr, -40, -30, 30); }, hex(0x3A3A48), Shade::Round, 0.8);
    shape(c, [&] { circle(cr, -40, -30, 14); }, o.col[1], Shade::Round, 0.6);
    shape(c, [&] { circle(cr, 52, -18, 18); }, hex(0x3A3A48), Shade::Round, 0.8);
    shape(c, [&] { circle(cr, 52, -18, 8); }, o.col[1], Shade::Round, 0.6);
}

void drawSunflower(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    line(c, [&] { cairo_move_to(cr, 0, 0); cairo_curve_to(cr, -4, -30, 4, -50, 0, -70); }, hex(0x4CAF50), 5);
    if (o.parts & 1)
        for (int s = -1; s <= 1; s += 2)
            shape(c, [&] { cairo_move_to(cr, 0, -30); cairo_curve_to(cr, s * 10, -44, s * 22, -40, s * 26, -44); cairo_curve_to(cr, s * 22, -30, s * 10, -26, 0, -30); cairo_close_path(cr); },
                  hex(0x4CAF50), Shade::Soft, 0.7);
    shape(c, [&] {
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            cairo_save(cr);
            // Petal centres lie 16 from the flower's middle and reach 10 either way, so each petal
            // runs from 6 to 26. The centre disc of radius 11, drawn afterwards, hides the inner
            // ends. Rotating by the same angle makes each petal point outward.
            cairo_translate(cr, std::cos(a) * 16, -78 + std::sin(a) * 16);
            cairo_rotate(cr, a);
            ellipse(cr, 0, 0, 10, 5);
            cairo_restore(cr);
        }
    }, o.col[0], Shade::Soft, 0.7);
    shape(c, [&] { circle(cr, 0, -78, 11); }, hex(0x7A4B33), Shade::Round, 0.7);
}

void drawPumpkin(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 46, 5);
    shape(c, [&] { ellipse(cr, -22, -32, 24, 32); ellipse(cr, 22, -32, 24, 32); }, darken(o.col[0], 0.1), Shade::Round);
    shape(c, [&] { ellipse(cr, 0, -33, 22, 33); }, o.col[0], Shade::Round);
    shape(c, [&] { poly(cr, {-4, -62, -2, -80, 6, -80, 5, -62}); }, hex(0x6E8B3D), Shade::Flat, 0.7);
    if (o.parts & 1)
        shape(c, [&] { cairo_move_to(cr, 4, -76); cairo_curve_to(cr, 18, -88, 30, -80, 28, -70); cairo_curve_to(cr, 20, -74, 12, -74, 4, -72); cairo_close_path(cr); },
              hex(0x5FAF4A), Shade::Soft, 0.7);
    if (o.variant == 1) {
        flat(c, [&] { poly(cr, {-22, -40, -12, -52, -4, -40}); poly(cr, {22, -40, 12, -52, 4, -40}); }, hex(0x3A2330));
        // Two curves between the same corners make the grin: the lower one sags to y = -13.5 in
        // the middle and the upper one to -19.5, leaving a mouth 6 units thick.
        flat(c, [&] { cairo_move_to(cr, -24, -24); cairo_curve_to(cr, -10, -10, 10, -10, 24, -24); cairo_curve_to(cr, 10, -18, -10, -18, -24, -24); cairo_close_path(cr); }, hex(0x3A2330));
    }
}

void drawScarecrow(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 20, 4);
    line(c, [&] { cairo_move_to(cr, 0, 0); cairo_line_to(cr, 0, -70); cairo_move_to(cr, -38, -58); cairo_line_to(cr, 38, -58); }, hex(0x8B5A3C), 5);
    shape(c, [&] { poly(cr, {-18, -64, 18, -64, 24, -28, -24, -28}); }, o.col[0], Shade::Side);
    if (o.parts & 2) flat(c, [&] { rrect(cr, -6, -50, 10, 10, 1); }, o.col[1]);  // a patch on the shirt
    shape(c, [&] { circle(cr, 0, -76, 13); }, hex(0xF5DEB3), Shade::Round);
    flat(c, [&] { circle(cr, -4, -78, 1.8); circle(cr, 4, -78, 1.8); }, hex(0x3A2330));
    smile(c, 0, -72, 5, 1.5);
    if (o.parts & 1) {
        shape(c, [&] { ellipse(cr, 0, -86, 24, 5); }, hex(0xD9A441), Shade::Flat, 0.7);
        shape(c, [&] { cairo_arc(cr, 0, -87, 12, M_PI, 2 * M_PI); cairo_close_path(cr); }, hex(0xD9A441), Shade::Round, 0.7);
    }
}

}  // namespace forge
