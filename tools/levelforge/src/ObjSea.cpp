// Beach and sea things: umbrellas, balls, buckets, sandcastles, shells, crabs, boats, fish,
// seaweed, coral, jellyfish, octopus, turtles, chests and submarines.
#include <cmath>

#include "Objects.h"
#include "Rng.h"

namespace forge {

namespace {
// Paints beach and sea objects from fixed outlines in local units, with y = 0 as the base and
// heights as negative y. Functions layer back to front, so poles, legs and tentacles go down
// before the bodies that cover their roots. Where a pattern must follow a curved outline, the
// outline is built a second time and used as a clip between cairo_save and cairo_restore, and the
// pattern is painted larger than needed. o.variant picks a form or a turn, bits of o.parts add
// extras, and o.seed drives the seaweed and bubbles.
const Rgb kWhite = hex(0xFFFFFF);
const Rgb kSand = hex(0xF2D49B);
}  // namespace

const Rgb kTassel = hex(0xFFFFFF);

void drawUmbrella(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 10, -1, 60, 7, 0.18);
    line(c, [&] { cairo_move_to(cr, 0, 0); cairo_line_to(cr, 6, -70); }, hex(0xE9E4DA), 4);
    auto canopy = [&] {
        cairo_move_to(cr, -60, -62);
        cairo_curve_to(cr, -54, -104, 66, -112, 72, -72);
        for (int i = 3; i >= 0; --i) {
            // Scallops run right to left from where the top curve ended: i = 3 goes from x = 72 to
            // 39, and i = 0 from -27 to -60.
            double x0 = -60 + (i + 1) * 33, x1 = -60 + i * 33;
            // For i = 0 the y becomes -64 + 2 = -62, the height the path began at, so the closing
            // line has no length; the other points stay at -64.
            cairo_curve_to(cr, x0 - 8, -74, x1 + 8, -74, x1, -64 - (i == 0 ? -2 : 0));
        }
        cairo_close_path(cr);
    };
    shape(c, canopy, o.col[0], Shade::Round);
    if (o.parts & 1) {
        cairo_save(cr);
        // Clearing the path first keeps leftover segments out of the clip. The clip lasts until
        // the matching restore, so without that pair the later drawing would be cut to the canopy
        // as well.
        cairo_new_path(cr);
        canopy();
        cairo_clip(cr);
        // Stepping by 2 colours alternate panels: i = 0 covers x from -60 to -27 and i = 2 from 6
        // to 39. Apex and base lie beyond the canopy's edge, and the clip trims them.
        for (int i = 0; i < 4; i += 2)
            flat(c, [&] { poly(cr, {6.0, -108.0, -60.0 + i * 33, -60.0, -60.0 + (i + 1) * 33, -60.0}); }, o.col[1]);
        cairo_restore(cr);
    }
    shape(c, [&] { circle(cr, 6, -104, 4); }, o.col[1], Shade::Flat, 0.6);
    // Tassels hanging from the canopy's points.
    if (o.parts & 2)
        for (int i = 0; i <= 4; ++i) shape(c, [&] { circle(cr, -60 + i * 33, -60, 5); }, kTassel, Shade::Flat, 0.5);
}

void drawBeachBall(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 34, 5);
    const double r = 38, cy = -40;
    shape(c, [&] { circle(cr, 0, cy, r); }, kWhite, Shade::Round);
    cairo_save(cr);
    cairo_new_path(cr);
    circle(cr, 0, cy, r);
    cairo_clip(cr);
    const Rgb cols[3] = {o.col[0], o.col[1], o.col[2]};
    for (int i = 0; i < 3; ++i) {
        // Starts are a third of a turn apart but each sector spans only a sixth, so white shows
        // between them. The variant turns the whole pattern by 0.5 radians a step.
        double a = i * 2 * M_PI / 3 + o.variant * 0.5;
        flat(c, [&] {
            cairo_move_to(cr, 0, cy);
            cairo_arc(cr, 0, cy, r + 2, a, a + M_PI / 3);
            cairo_close_path(cr);
        }, cols[i]);
    }
    cairo_restore(cr);
    if (o.parts & 1) shape(c, [&] { circle(cr, 0, cy, 7); }, kWhite, Shade::Flat, 0.6);
    glow(c, [&] { ellipse(cr, -14, cy - 16, 9, 6); }, kWhite, 0.6);
}

void drawBucket(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 32, 5);
    if (o.parts & 1) {
        line(c, [&] { cairo_move_to(cr, 16, -40); cairo_line_to(cr, 36, -96); }, hex(0xFFCA3A), 5);
        shape(c, [&] { poly(cr, {10, -44, 20, -26, 34, -34, 24, -52}); }, hex(0xFFCA3A), Shade::Flat, 0.7);
    }
    shape(c, [&] { poly(cr, {-30, -64, 30, -64, 22, 0, -22, 0}); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, -33, -70, 66, 10, 4); }, darken(o.col[0], 0.08), Shade::Flat);
    // The arc from 1.1 pi to 1.9 pi passes over the top and ends near x = -26.6 and 26.6 at y =
    // -70.7, just at the rim's upper edge of -70.
    line(c, [&] { cairo_arc(cr, 0, -62, 28, M_PI * 1.1, M_PI * 1.9); }, hex(0x55557A), 3, false);
    flat(c, [&] { starPath(cr, 0, -32, 10, 4.5, 5); }, o.col[1]);
}

void drawSandcastle(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 60, 6);
    auto tower = [&](double x, double w, double h) {
        shape(c, [&] {
            cairo_move_to(cr, x - w / 2, 0);
            cairo_line_to(cr, x - w / 2, -h);
            // Each pass draws one tooth and one gap, each a sixth of the width. For the tower at x
            // = 38 with w = 30, teeth cover 23 to 28, 33 to 38 and 43 to 48, and the last gap ends
            // at the right wall, 53, ready for the line down.
            for (int i = 0; i < 3; ++i) {
                double bx = x - w / 2 + i * w / 3;
                cairo_line_to(cr, bx, -h - 8);
                cairo_line_to(cr, bx + w / 6, -h - 8);
                cairo_line_to(cr, bx + w / 6, -h);
                cairo_line_to(cr, bx + w / 3, -h);
            }
            cairo_line_to(cr, x + w / 2, 0);
            cairo_close_path(cr);
        }, o.col[0], Shade::Side);
    };
    tower(0, 56, 60);
    // Side towers come after the middle one and overlap it by 5 units (23 against 28), so no gap
    // shows. Variant 0 makes them equal; any other gives 50 on the left and 30 on the right.
    tower(-38, 30, o.variant == 0 ? 40 : 50);
    tower(38, 30, o.variant == 0 ? 40 : 30);
    shape(c, [&] { cairo_move_to(cr, -10, 0); cairo_line_to(cr, -10, -20); cairo_arc(cr, 0, -20, 10, M_PI, 2 * M_PI); cairo_line_to(cr, 10, 0); cairo_close_path(cr); },
          darken(o.col[0], 0.35), Shade::Flat, 0.6);
    if (o.parts & 1) {
        line(c, [&] { cairo_move_to(cr, 0, -68); cairo_line_to(cr, 0, -96); }, hex(0x7A4B33), 2.5, false);
        shape(c, [&] { poly(cr, {0, -96, 20, -90, 0, -84}); }, o.col[1], Shade::Flat, 0.7);
    }
    if (o.parts & 2) shape(c, [&] { rrect(cr, -6, -48, 12, 12, 3); }, darken(o.col[0], 0.35), Shade::Flat, 0.5);
}

void drawShell(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    if (o.variant == 0) {
        shape(c, [&] {
            cairo_move_to(cr, 0, -6);
            for (int i = 0; i <= 6; ++i) {
                double a = M_PI + i * M_PI / 6;
                // The y terms add up to -10 + 44 sin a, so the fan is centred on (0, -10), the
                // same centre the ribs use with radius 36. At i = 3 the edge is at -54 and the rib
                // ends at -46.
                cairo_line_to(cr, std::cos(a) * 44, -40 + std::sin(a) * 44 + 30);
            }
            cairo_close_path(cr);
        }, o.col[0], Shade::Round);
        line(c, [&] {
            for (int i = 1; i < 6; ++i) {
                double a = M_PI + i * M_PI / 6;
                cairo_move_to(cr, 0, -8);
                cairo_line_to(cr, std::cos(a) * 36, -10 + std::sin(a) * 36);
            }
        }, darken(o.col[0], 0.25), 2, false);
        shape(c, [&] { rrect(cr, -10, -10, 20, 10, 3); }, o.col[0], Shade::Flat, 0.7);
    } else {
        shape(c, [&] {
            cairo_move_to(cr, -36, -4);
            cairo_curve_to(cr, -40, -60, 20, -80, 40, -40);
            cairo_curve_to(cr, 30, -20, 10, -4, -36, -4);
            cairo_close_path(cr);
        }, o.col[0], Shade::Round);
        // Both arcs share a centre and the second starts at the angle where the first stops, so
        // the line cairo adds between them runs straight inward from radius 14 to 7, and the two
        // read as one spiral.
        line(c, [&] { cairo_arc(cr, 4, -36, 14, 0, M_PI * 1.6); cairo_arc(cr, 4, -36, 7, M_PI * 1.6, M_PI * 3); }, darken(o.col[0], 0.3), 2, false);
    }
}

void drawStarfish(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    shape(c, [&] {
        cairo_new_sub_path(cr);
        for (int i = 0; i < 10; ++i) {
            double a = -M_PI / 2 + i * M_PI / 5;
            double r = i % 2 ? 18 : 46;
            double x = std::cos(a) * r, y = -46 + std::sin(a) * r;
            if (i == 0) cairo_move_to(cr, x, y);
            else {
                double pa = -M_PI / 2 + (i - 1) * M_PI / 5;
                double pr = (i - 1) % 2 ? 18 : 46;
                // Both control points are the edge's midpoint pushed 8 percent away from the
                // centre, which rounds the arm outward. For i = 1 the ends are (0, -92) and (10.6,
                // -60.6), so the control point is about (5.7, -78.7).
                double mx = (std::cos(pa) * pr + x) / 2 * 1.08, my = -46 + ((std::sin(pa) * pr + std::sin(a) * r) / 2) * 1.08;
                cairo_curve_to(cr, mx, my, mx, my, x, y);
            }
        }
        cairo_close_path(cr);
    }, o.col[0], Shade::Round);
    if (o.parts & 1) {
        for (int i = 0; i < 5; ++i) {
            double a = -M_PI / 2 + i * 2 * M_PI / 5;
            flat(c, [&] { circle(cr, std::cos(a) * 24, -46 + std::sin(a) * 24, 3.2); circle(cr, std::cos(a) * 12, -46 + std::sin(a) * 12, 2.6); }, lighten(o.col[0], 0.5));
        }
    }
}

void drawCrab(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 40, 5);
    // s is -1 for the left side and 1 for the right. All of this is drawn before the body, which
    // covers the inner ends of the limbs.
    for (int s = -1; s <= 1; s += 2) {
        for (int i = 0; i < 3; ++i)
            line(c, [&] { cairo_move_to(cr, s * 20, -18 - i * 6); cairo_line_to(cr, s * (40 + i * 3), -6 + i * 2); }, o.col[0], 4);
        line(c, [&] { cairo_move_to(cr, s * 22, -34); cairo_line_to(cr, s * 34, -52); }, o.col[0], 5);
        shape(c, [&] {
            cairo_move_to(cr, s * 34, -52);
            // The arc covers 1.8 pi and the line back to its centre leaves out a 36-degree wedge,
            // which forms the opening of the claw.
            cairo_arc(cr, s * 36, -62, 12, M_PI * 0.5, M_PI * 2.3);
            cairo_line_to(cr, s * 36, -62);
            cairo_close_path(cr);
        }, o.col[0], Shade::Round, 0.8);
    }
    shape(c, [&] { ellipse(cr, 0, -28, 30, 20); }, o.col[0], Shade::Round);
    line(c, [&] { cairo_move_to(cr, -8, -44); cairo_line_to(cr, -10, -56); cairo_move_to(cr, 8, -44); cairo_line_to(cr, 10, -56); }, o.col[0], 3);
    eyes(c, -10, 10, -58, 5, 0.2);
    if (o.parts & 1) smile(c, 0, -24, 8, 2);
}

void drawSailboat(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    line(c, [&] { cairo_move_to(cr, 0, -22); cairo_line_to(cr, 0, -100); }, hex(0x7A4B33), 3);
    shape(c, [&] { poly(cr, {4, -96, 50, -30, 4, -30}); }, kWhite, Shade::Soft);
    shape(c, [&] { poly(cr, {-4, -84, -36, -30, -4, -30}); }, o.col[1], Shade::Soft);
    if (o.parts & 1) shape(c, [&] { poly(cr, {0, -100, 16, -95, 0, -90}); }, hex(0xF2545B), Shade::Flat, 0.6);
    shape(c, [&] { poly(cr, {-56, -28, 60, -28, 40, 0, -40, 0}); }, o.col[0], Shade::Side);
    flat(c, [&] { rrect(cr, -50, -20, 96, 5, 2); }, kWhite);
}

void drawLifebuoy(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    shape(c, [&] {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -50, 44, 0, 2 * M_PI);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, -50, 22, 2 * M_PI, 0);
        cairo_close_path(cr);
    }, kWhite, Shade::Round);
    for (int i = 0; i < 4; ++i) {
        // Bands sit on the diagonals by default; a nonzero variant adds another eighth turn and
        // puts them at the top, bottom and sides.
        double a = i * M_PI / 2 + M_PI / 4 + (o.variant ? M_PI / 4 : 0);
        flat(c, [&] {
            // The outer arc runs forward and the inner one back, and cairo joins their ends with
            // straight lines. There is no move first, so the path must be empty on entry or a
            // stray line would lead into the band.
            cairo_arc(cr, 0, -50, 44, a - 0.35, a + 0.35);
            cairo_arc_negative(cr, 0, -50, 22, a + 0.35, a - 0.35);
            cairo_close_path(cr);
        }, o.col[0]);
    }
}

void drawSurfboard(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 20, 4);
    shape(c, [&] {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -20, -4, -22, -70, 0, -100);
        cairo_curve_to(cr, 22, -70, 20, -4, 0, 0);
        cairo_close_path(cr);
    }, o.col[0], Shade::Round);
    flat(c, [&] { cairo_move_to(cr, -3, -6); cairo_curve_to(cr, -12, -40, -8, -76, 0, -94); cairo_curve_to(cr, -4, -70, -6, -40, 3, -6); cairo_close_path(cr); }, o.col[1]);
    if (o.parts & 1) flat(c, [&] { circle(cr, 2, -50, 6); }, o.col[1]);
}

void drawFish(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    // len is the half length and ht scales the half height; the body curve reaches about 0.96 of
    // ht. Variant 1 is long and low, 2 is tall, any other is 48 by 32.
    double len = o.variant == 1 ? 62 : 48, ht = o.variant == 1 ? 22 : (o.variant == 2 ? 40 : 32);
    double cy = -50;
    shape(c, [&] { poly(cr, {-len + 10, cy, -len - 22, cy - ht * 0.8, -len - 16, cy, -len - 22, cy + ht * 0.8}); }, o.col[1], Shade::Soft, 0.8);
    // Variant 2 always gets fins above and below, so the 2 bit of o.parts matters only for the
    // other forms.
    if (o.variant == 2) {
        shape(c, [&] { poly(cr, {-10, cy - ht + 4, 10, cy - ht - 34, 24, cy - ht + 6}); poly(cr, {-10, cy + ht - 4, 8, cy + ht + 30, 22, cy + ht - 6}); },
              o.col[1], Shade::Soft, 0.8);
    } else if (o.parts & 2) {
        shape(c, [&] { cairo_move_to(cr, -20, cy - ht + 4); cairo_curve_to(cr, -10, cy - ht - 20, 16, cy - ht - 16, 20, cy - ht + 4); cairo_close_path(cr); },
              o.col[1], Shade::Soft, 0.8);
    }
    auto body = [&] {
        cairo_move_to(cr, len, cy);
        cairo_curve_to(cr, len * 0.6, cy - ht * 1.35, -len * 0.7, cy - ht * 1.2, -len + 6, cy);
        cairo_curve_to(cr, -len * 0.7, cy + ht * 1.2, len * 0.6, cy + ht * 1.35, len, cy);
        cairo_close_path(cr);
    };
    shape(c, body, o.col[0], Shade::Round);
    if (o.parts & 1) {
        cairo_save(cr);
        cairo_new_path(cr);
        body();
        cairo_clip(cr);
        for (int i = 0; i < 2; ++i) flat(c, [&] { rrect(cr, -len * 0.35 + i * len * 0.4, cy - ht * 1.2, len * 0.16, ht * 2.4, 4); }, o.col[2]);
        cairo_restore(cr);
    }
    // The floor of 4.5 matters for the low form, where 22 * 0.2 gives only 4.4; the others get 6.4
    // and 8.
    eyes(c, len * 0.55, len * 0.55, cy - ht * 0.25, std::max(4.5, ht * 0.2), 0.4);
    shape(c, [&] { cairo_move_to(cr, 0, cy + 2); cairo_curve_to(cr, 8, cy + 10, 2, cy + 18, -8, cy + 14); cairo_close_path(cr); }, darken(o.col[0], 0.15), Shade::Flat, 0.6);
}

void drawSeaweed(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    Rng r(o.seed);
    int blades = o.variant == 0 ? 3 : 2;
    for (int b = 0; b < blades; ++b) {
        // Subtracting (blades - 1) / 2 centres the row: three blades stand at -16, 0 and 16, two
        // at -8 and 8. The sign of sway alternates, so neighbours bend opposite ways.
        double x0 = (b - (blades - 1) / 2.0) * 16, h = r.range(70, 100), sway = r.range(8, 16) * (b % 2 ? 1 : -1);
        shape(c, [&] {
            cairo_move_to(cr, x0 - 6, 0);
            cairo_curve_to(cr, x0 - 6 + sway, -h * 0.35, x0 - 6 - sway, -h * 0.7, x0 + sway * 0.5, -h);
            // The right edge uses the left edge's sway offsets in reverse order because it runs
            // downward, so both edges bend together as they close on the tip.
            cairo_curve_to(cr, x0 + 6 - sway, -h * 0.7, x0 + 6 + sway, -h * 0.35, x0 + 6, 0);
            cairo_close_path(cr);
        }, b % 2 ? o.col[0] : darken(o.col[0], 0.1), Shade::Soft, 0.8);
    }
    if (o.parts & 1)
        for (int i = 0; i < 3; ++i) shape(c, [&] { circle(cr, r.range(-14, 14), r.range(-80, -30), 4); }, o.col[1], Shade::Round, 0.5);
}

void drawCoral(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 40, 5);
    if (o.variant == 0) {
        // All branches share one stroke 13 wide, and each starts on or close to an earlier one, so
        // they merge at the joints.
        line(c, [&] {
            cairo_move_to(cr, 0, 0); cairo_line_to(cr, 0, -50);
            cairo_move_to(cr, 0, -30); cairo_curve_to(cr, -20, -40, -28, -60, -26, -84);
            cairo_move_to(cr, 0, -40); cairo_curve_to(cr, 20, -50, 30, -66, 28, -92);
            cairo_move_to(cr, 0, -50); cairo_line_to(cr, 2, -96);
            cairo_move_to(cr, -14, -50); cairo_line_to(cr, -40, -62);
        }, o.col[0], 13);
    } else if (o.variant == 1) {
        shape(c, [&] {
            cairo_move_to(cr, -6, 0);
            cairo_curve_to(cr, -60, -40, -50, -100, 0, -96);
            cairo_curve_to(cr, 50, -100, 60, -40, 6, 0);
            cairo_close_path(cr);
        }, o.col[0], Shade::Round);
        line(c, [&] {
            for (int i = -2; i <= 2; ++i) {
                cairo_move_to(cr, 0, -4);
                cairo_line_to(cr, i * 18, -86 + std::abs(i) * 8);
            }
        }, darken(o.col[0], 0.2), 2, false);
    } else {
        shape(c, [&] { circle(cr, -22, -28, 26); circle(cr, 22, -30, 28); circle(cr, 0, -50, 30); rrect(cr, -46, -24, 92, 24, 8); }, o.col[0], Shade::Round);
        line(c, [&] {
            for (int i = 0; i < 4; ++i) { cairo_move_to(cr, -30 + i * 8, -60 + i * 10); cairo_curve_to(cr, -10, -70 + i * 12, 10, -54 + i * 10, 30, -62 + i * 10); }
        }, darken(o.col[0], 0.2), 2.2, false);
    }
    if (o.parts & 1) shape(c, [&] { circle(cr, 16, -74, 5); circle(cr, -20, -60, 4); }, o.col[1], Shade::Round, 0.6);
}

void drawBubbles(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    Rng r(o.seed);
    for (int i = 0; i < 5; ++i) {
        // Heights climb 18 a step from -10 to -82, and only x and radius are random. The variant
        // scales the radius after it is drawn, so it never shifts the sequence.
        double x = r.range(-20, 20), y = -10 - i * 18, rad = r.range(5, 11) * (o.variant ? 1.2 : 1);
        shape(c, [&] { circle(cr, x, y, rad); }, hex(0xCFF3FF), Shade::Flat, 0.5);
        // Offset and radius together reach at most 0.8 of rad, so the glint stays within the
        // bubble at any size.
        glow(c, [&] { circle(cr, x - rad * 0.35, y - rad * 0.35, rad * 0.3); }, kWhite, 0.9);
    }
}

void drawJellyfish(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    for (int i = 0; i < 5; ++i) {
        double x = -24 + i * 12;
        line(c, [&] { cairo_move_to(cr, x, -56); cairo_curve_to(cr, x - 8, -40, x + 8, -24, x + (i % 2 ? 4 : -4), -6); }, lighten(o.col[0], 0.2), 3.5);
    }
    shape(c, [&] {
        cairo_move_to(cr, -36, -56);
        cairo_curve_to(cr, -36, -104, 36, -104, 36, -56);
        // Centres run 27, 9, -9, -27 with radius 9, so the first arc starts at x = 36, where the
        // bell curve ended, and the last ends at -36, where it began.
        for (int i = 3; i >= 0; --i) cairo_arc(cr, -27 + i * 18, -56, 9, 0, M_PI);
        cairo_close_path(cr);
    }, o.col[0], Shade::Round);
    if (o.parts & 1) {
        flat(c, [&] { circle(cr, -12, -76, 2.6); circle(cr, 12, -76, 2.6); }, hex(0x3A2330));
        smile(c, 0, -70, 6, 2);
    }
}

void drawOctopus(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    for (int i = 0; i < 4; ++i) {
        double x = -30 + i * 20;
        // Roots gather at 0.6 x under the body and tips spread to 1.6 x plus 6 outward: x = -30
        // runs from -18 to -54.
        line(c, [&] { cairo_move_to(cr, x * 0.6, -44); cairo_curve_to(cr, x, -20, x * 1.4, -18, x * 1.6 + (i < 2 ? -6 : 6), -4); }, o.col[0], 10);
    }
    shape(c, [&] { ellipse(cr, 0, -66, 34, 32); }, o.col[0], Shade::Round);
    eyes(c, -12, 12, -64, 7, 0.2);
    smile(c, 0, -52, 7, 2.2);
    if (o.parts & 1) {
        shape(c, [&] { rrect(cr, -24, -100, 48, 8, 3); rrect(cr, -14, -118, 28, 20, 3); }, o.col[1], Shade::Side, 0.8);
    }
}

void drawTurtle(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    for (int s = -1; s <= 1; s += 2) {
        shape(c, [&] { ellipse(cr, s * 28, -30, 14, 7); }, o.col[1], Shade::Soft, 0.8);
        shape(c, [&] { ellipse(cr, s * 22, -70, 16, 8); }, o.col[1], Shade::Soft, 0.8);
    }
    shape(c, [&] { circle(cr, 48, -52, 14); }, o.col[1], Shade::Round);
    eyes(c, 52, 52, -56, 3.5, 0.4);
    shape(c, [&] { ellipse(cr, 0, -50, 40, 28); }, o.col[0], Shade::Round);
    line(c, [&] {
        cairo_move_to(cr, -14, -72); cairo_line_to(cr, -8, -50); cairo_line_to(cr, -14, -28);
        cairo_move_to(cr, 14, -72); cairo_line_to(cr, 8, -50); cairo_line_to(cr, 14, -28);
        cairo_move_to(cr, -8, -50); cairo_line_to(cr, 8, -50);
    }, darken(o.col[0], 0.3), 2.2, false);
    if (o.parts & 1) shape(c, [&] { circle(cr, -24, -52, 5); }, o.col[2], Shade::Flat, 0.5);
}

void drawChest(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 52, 6);
    if (o.parts & 2)
        for (int i = 0; i < 5; ++i) shape(c, [&] { circle(cr, -30 + i * 15, -46 - (i % 2) * 6, 8); }, hex(0xFFD23F), Shade::Round, 0.6);
    shape(c, [&] { rrect(cr, -48, -44, 96, 44, 4); }, o.col[0], Shade::Side);
    shape(c, [&] { cairo_move_to(cr, -50, -42); cairo_curve_to(cr, -50, -80, 50, -80, 50, -42); cairo_close_path(cr); }, o.col[0], Shade::Round);
    for (double x : {-30.0, 30.0}) flat(c, [&] { rrect(cr, x - 4, -70, 8, 70, 1); }, hex(0xD9A441));
    flat(c, [&] { rrect(cr, -50, -44, 100, 6, 1); }, hex(0xD9A441));
    if (o.parts & 1) shape(c, [&] { rrect(cr, -8, -50, 16, 18, 3); }, hex(0xFFD23F), Shade::Flat, 0.7);
}

void drawSubmarine(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    shape(c, [&] { rrect(cr, -14, -86, 34, 22, 6); }, o.col[0], Shade::Side);
    if (o.parts & 1) line(c, [&] { cairo_move_to(cr, 10, -86); cairo_line_to(cr, 10, -104); cairo_line_to(cr, 22, -104); }, hex(0x8A8FA8), 3);
    shape(c, [&] { ellipse(cr, 0, -48, 76, 30); }, o.col[0], Shade::Round);
    shape(c, [&] { poly(cr, {-72, -48, -92, -70, -92, -26}); }, darken(o.col[0], 0.1), Shade::Flat);
    for (int i = 0; i < 3; ++i) {
        shape(c, [&] { circle(cr, -30 + i * 28, -50, 9); }, hex(0xFFFFFF), Shade::Flat, 0.8);
        flat(c, [&] { circle(cr, -30 + i * 28, -50, 6); }, hex(0x8ED8FF));
    }
}

void drawAnchor(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    line(c, [&] {
        cairo_new_sub_path(cr);
        // The ring's lowest point is -88 + 9 = -79, exactly where the shank starts. Each later
        // move_to opens a new piece, so one stroke draws the whole anchor.
        cairo_arc(cr, 0, -88, 9, 0, 2 * M_PI);
        cairo_move_to(cr, 0, -79); cairo_line_to(cr, 0, -10);
        cairo_move_to(cr, -20, -64); cairo_line_to(cr, 20, -64);
        cairo_move_to(cr, -36, -36); cairo_curve_to(cr, -34, -10, -14, -8, 0, -8); cairo_curve_to(cr, 14, -8, 34, -10, 36, -36);
    }, o.col[0], 8);
}

}  // namespace forge
