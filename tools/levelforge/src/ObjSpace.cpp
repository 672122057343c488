// Space things: planets, rockets, flying saucers, astronauts, satellites, asteroids, comets,
// aliens and big twinkles.
#include <cmath>

#include "Objects.h"
#include "Rng.h"

namespace forge {

namespace {
// Paints space objects in the same way for any background: local coordinates with y = 0 as the
// base line and negative y upwards, and layers that cover one another purely by call order.
// Colours come from the Obj's col, while variant, the bits of parts and the seed choose shapes,
// extras and random craters. Most outlines go through shared helpers that take a path lambda; the
// comet's tail talks to cairo directly because it needs a fading gradient, and so has to handle
// the silhouette mode and colour mapping of the Ctx itself.
const Rgb kWhite = hex(0xFFFFFF);
const Rgb kGlass = hex(0x9EE6FF);
}  // namespace

void drawPlanet(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    const double cy = -50, r = 36;
    // Draws half of the ring, so that the planet can be painted between the halves. With y
    // pointing down, 0 to pi is the lower arc, which passes in front, and pi to 2 pi is the upper
    // one behind.
    auto ring = [&](bool front) {
        line(c, [&] {
            cairo_save(cr);
            cairo_translate(cr, 0, cy);
            cairo_rotate(cr, -0.35);
            // Flattens a circle of radius 58 to a height of about 16 each way, tilted by about 20
            // degrees. Cairo keeps the path when the transform is restored, so restoring before
            // the stroke leaves the pen round and the ring evenly thick.
            cairo_scale(cr, 1, 0.28);
            if (front) cairo_arc(cr, 0, 0, 58, 0, M_PI);
            else cairo_arc(cr, 0, 0, 58, M_PI, 2 * M_PI);
            cairo_restore(cr);
        }, o.col[1], 7);
    };
    if (o.variant == 0) ring(false);
    shape(c, [&] { circle(cr, 0, cy, r); }, o.col[0], Shade::Round);
    cairo_save(cr);
    cairo_new_path(cr);
    circle(cr, 0, cy, r);
    cairo_clip(cr);
    if (o.variant == 1)
        for (int i = 0; i < 3; ++i) flat(c, [&] { rrect(cr, -40, cy - 22 + i * 16, 80, 7, 3); }, o.col[1], 0.9);
    // Craters appear for variant 2, or for any variant with bit 1 set. One can lie at (-22, -22)
    // from the centre, about 31 units out, and with a radius of 8 would reach 39, past the disc's
    // 36; the clip set above cuts it off at the edge.
    if (o.variant == 2 || (o.parts & 1)) {
        Rng rr(o.seed);
        for (int i = 0; i < 4; ++i) {
            double x = rr.range(-22, 18), y = cy + rr.range(-22, 18), rad = rr.range(4, 8);
            shape(c, [&] { circle(cr, x, y, rad); }, darken(o.col[0], 0.15), Shade::Flat, 0.4);
        }
    }
    // The clip must end here, before the front of the ring, which extends far beyond the disc.
    cairo_restore(cr);
    if (o.variant == 0) ring(true);
}

void drawRocket(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    if (o.parts & 2)
        shape(c, [&] { cairo_move_to(cr, -12, -16); cairo_curve_to(cr, -14, 4, -4, 10, 0, 20); cairo_curve_to(cr, 4, 10, 14, 4, 12, -16); cairo_close_path(cr); },
              hex(0xFFB347), Shade::Soft, 0.6);
    // Fins are mirrored through s and painted before the hull, which covers their inner edges at x
    // = 14 on either side.
    for (int s = -1; s <= 1; s += 2)
        shape(c, [&] { poly(cr, {s * 14.0, -44, s * 30.0, -20, s * 30.0, -8, s * 14.0, -18}); }, o.col[1], Shade::Soft);
    shape(c, [&] {
        cairo_move_to(cr, -16, -16);
        cairo_curve_to(cr, -20, -60, -12, -86, 0, -100);
        cairo_curve_to(cr, 12, -86, 20, -60, 16, -16);
        cairo_close_path(cr);
    }, o.col[0], Shade::Round);
    flat(c, [&] { cairo_move_to(cr, -8, -88); cairo_curve_to(cr, -4, -94, 4, -94, 8, -88); cairo_line_to(cr, 0, -100); cairo_close_path(cr); }, o.col[1]);
    if (o.parts & 1) {
        shape(c, [&] { circle(cr, 0, -60, 9); }, hex(0xC9CED9), Shade::Flat, 0.8);
        shape(c, [&] { circle(cr, 0, -60, 6); }, kGlass, Shade::Round, 0.4);
    }
    shape(c, [&] { rrect(cr, -12, -20, 24, 6, 2); }, o.col[1], Shade::Flat, 0.7);
}

void drawUfo(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    if (o.parts & 2) glow(c, [&] { poly(cr, {-14, -40, 14, -40, 40, 0, -40, 0}); }, hex(0xFFF3A0), 0.35);
    // Only the upper half circle is traced, and the close gives a flat base at y = -60. The saucer
    // body painted later rises to about -69 in the middle and hides that base.
    shape(c, [&] { cairo_arc(cr, 0, -60, 24, M_PI, 2 * M_PI); cairo_close_path(cr); }, kGlass, Shade::Round, 0.8);
    if (o.parts & 4) {
        shape(c, [&] { ellipse(cr, 0, -66, 10, 11); }, hex(0x8AC926), Shade::Round, 0.6);
        flat(c, [&] { circle(cr, -4, -68, 2); circle(cr, 4, -68, 2); }, hex(0x1E1B2E));
    }
    shape(c, [&] { ellipse(cr, 0, -54, 56, 15); }, o.col[0], Shade::Round);
    if (o.parts & 1)
        for (int i = 0; i < 5; ++i) shape(c, [&] { circle(cr, -36 + i * 18, -52, 4); }, o.col[1], Shade::Flat, 0.5);
}

void drawAstronaut(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    if (o.parts & 1) shape(c, [&] { rrect(cr, -30, -70, 18, 34, 5); }, hex(0xC9CED9), Shade::Side);
    shape(c, [&] { rrect(cr, -20, -40, 15, 36, 7); rrect(cr, 5, -40, 15, 36, 7); }, kWhite, Shade::Round);
    // The torso overlaps the legs by 8 units, and the helmet later overlaps the torso by 8, so no
    // gaps show at the joints.
    shape(c, [&] { rrect(cr, -24, -72, 48, 40, 14); }, kWhite, Shade::Round);
    shape(c, [&] { rrect(cr, -36, -68, 14, 30, 7); rrect(cr, 22, -68, 14, 30, 7); }, kWhite, Shade::Round);
    flat(c, [&] { rrect(cr, -12, -62, 24, 12, 3); }, o.col[0]);
    shape(c, [&] { circle(cr, 0, -84, 20); }, kWhite, Shade::Round);
    shape(c, [&] { rrect(cr, -14, -94, 28, 18, 8); }, o.col[1], Shade::Flat, 0.8);
    glow(c, [&] { ellipse(cr, -6, -90, 5, 3); }, kWhite, 0.8);
}

void drawSatellite(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    for (int s = -1; s <= 1; s += 2) {
        // The left edge is chosen per side instead of multiplied by s, because a rectangle is
        // placed by its left corner. The panels span -58..-18 and 18..58 and touch the body's
        // sides at 18.
        shape(c, [&] { rrect(cr, s > 0 ? 18 : -58, -60, 40, 22, 2); }, o.col[1], Shade::Flat);
        line(c, [&] { for (int i = 1; i < 4; ++i) { double x = (s > 0 ? 18 : -58) + i * 10; cairo_move_to(cr, x, -60); cairo_line_to(cr, x, -38); } },
             lighten(o.col[1], 0.3), 1.2, false);
    }
    shape(c, [&] { rrect(cr, -18, -68, 36, 38, 6); }, o.col[0], Shade::Side);
    if (o.parts & 1) {
        line(c, [&] { cairo_move_to(cr, 0, -68); cairo_line_to(cr, 0, -84); }, hex(0x9CA1BE), 2.5);
        shape(c, [&] { cairo_arc(cr, 0, -88, 10, 0.2, M_PI - 0.2); cairo_close_path(cr); }, hex(0xE9E4DA), Shade::Flat, 0.7);
    }
}

void drawAsteroid(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    Rng r(o.seed);
    double pts[20];
    for (int i = 0; i < 10; ++i) {
        // Ten points at 36 degree steps get random radii of 34 to 46, reduced by a tenth for a
        // non-zero variant. They are stored as x, y pairs, so pts needs two slots per point while
        // smoothClosed receives the point count. The craters continue the same random sequence, so
        // changing the number of points also moves them.
        double a = i * 2 * M_PI / 10, rad = r.range(34, 46) * (o.variant ? 0.9 : 1);
        pts[2 * i] = std::cos(a) * rad;
        pts[2 * i + 1] = -48 + std::sin(a) * rad * 0.85;
    }
    shape(c, [&] { smoothClosed(cr, pts, 10); }, o.col[0], Shade::Round);
    for (int i = 0; i < 3; ++i) {
        double x = r.range(-20, 16), y = -48 + r.range(-16, 14), rad = r.range(5, 9);
        shape(c, [&] { circle(cr, x, y, rad); }, darken(o.col[0], 0.18), Shade::Flat, 0.4);
    }
}

void drawComet(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    // The tail is skipped in silhouette mode, leaving just the head. Otherwise it fades from 0.9
    // opacity near the head to nothing at the far end, and goes first so that the head covers its
    // blunt end.
    if (!c.silhouette) {
        cairo_pattern_t* g = cairo_pattern_create_linear(30, -60, -90, -20);
        Rgb t = c.col(o.col[1]);
        cairo_pattern_add_color_stop_rgba(g, 0, t.r, t.g, t.b, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, t.r, t.g, t.b, 0);
        cairo_new_path(cr);
        cairo_move_to(cr, 30, -74);
        cairo_line_to(cr, -95, -28);
        cairo_line_to(cr, 26, -44);
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the gradient after cairo_set_source, so this
        // releases the one from creation; leaving it out would leak a pattern per comet.
        cairo_pattern_destroy(g);
    }
    shape(c, [&] { circle(cr, 34, -58, 17); }, o.col[0], Shade::Round);
}

void drawAlien(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 26, 5);
    shape(c, [&] { rrect(cr, -14, -18, 10, 18, 4); rrect(cr, 4, -18, 10, 18, 4); }, darken(o.col[0], 0.1), Shade::Flat);
    shape(c, [&] { ellipse(cr, 0, -40, 24, 28); }, o.col[0], Shade::Round);
    line(c, [&] { cairo_move_to(cr, -8, -64); cairo_line_to(cr, -14, -88); cairo_move_to(cr, 8, -64); cairo_line_to(cr, 14, -88); }, o.col[0], 3);
    shape(c, [&] { circle(cr, -14, -90, 5); circle(cr, 14, -90, 5); }, o.col[1], Shade::Round, 0.6);
    // Variant 0 passes the same x for both eyes, giving one large central eye of radius 10; other
    // variants get a pair of 6.5 at x = -8 and 8.
    if (o.variant == 0) eyes(c, 0, 0, -46, 10, 0.2);
    else eyes(c, -8, 8, -46, 6.5, 0.2);
    smile(c, 0, -30, 8, 2.2);
    if (o.parts & 1) shape(c, [&] { ellipse(cr, -26, -36, 6, 12); ellipse(cr, 26, -36, 6, 12); }, o.col[0], Shade::Soft, 0.8);
}

void drawTwinkle(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    glow(c, [&] { circle(cr, 0, -50, 40); }, o.col[0], 0.18);
    shape(c, [&] {
        cairo_move_to(cr, 0, -96);
        // Control points close to the centre (0, -50) pull the four sides inwards, which leaves
        // long thin points at the top, right, bottom and left.
        cairo_curve_to(cr, 4, -56, 6, -54, 44, -50);
        cairo_curve_to(cr, 6, -46, 4, -44, 0, -4);
        cairo_curve_to(cr, -4, -44, -6, -46, -44, -50);
        cairo_curve_to(cr, -6, -54, -4, -56, 0, -96);
        cairo_close_path(cr);
    }, o.col[0], Shade::Flat, 0.6);
}

void drawFlag(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 14, 3);
    line(c, [&] { cairo_move_to(cr, -20, 0); cairo_line_to(cr, -20, -100); }, hex(0xC9CED9), 4);
    // The lower edge is the upper one moved down by 30 and traced backwards, control points
    // included, so the cloth keeps a constant height along its wave. Change both curves together.
    shape(c, [&] { cairo_move_to(cr, -18, -98); cairo_curve_to(cr, 0, -106, 10, -88, 30, -96); cairo_line_to(cr, 30, -66); cairo_curve_to(cr, 10, -58, 0, -76, -18, -68); cairo_close_path(cr); },
          o.col[0], Shade::Flat);
    if (o.parts & 1) flat(c, [&] { starPath(cr, 6, -82, 8, 3.5, 5); }, kWhite);
}

}  // namespace forge
