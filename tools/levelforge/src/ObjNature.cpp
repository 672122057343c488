// Trees, plants, sky things and garden furniture: the objects most outdoor themes share.
#include <cmath>

#include "Objects.h"
#include "Rng.h"

namespace forge {

namespace {
const Rgb kWhite = hex(0xFFFFFF);
const Rgb kInk = hex(0x2B2240);
}  // namespace

void drawTreeRound(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 34, 7);
    // The trunk forks near y = -60. It goes in before the canopy, whose lower edge hides the
    // fork's ends.
    shape(c, [&] { poly(cr, {-9, 0, -6, -46, -14, -58, -10, -60, -3, -52, 3, -52, 12, -62, 15, -58, 6, -46, 9, 0}); },
          o.col[1], Shade::Side);
    // Filled in by the switch, whose default takes every value other than 0 and 1, so it is never
    // left empty. The lambdas capture cr by reference and must not be kept beyond this call.
    PathFn canopy;
    switch (o.variant) {
        case 0:
            // All the circles go into one path and reach shape() in a single call, so the canopy
            // is treated as one mass rather than as separate balls.
            canopy = [&] {
                circle(cr, 0, -70, 27);
                circle(cr, -25, -58, 19);
                circle(cr, 25, -58, 19);
                circle(cr, -14, -84, 15);
                circle(cr, 15, -83, 15);
            };
            break;
        case 1: canopy = [&] { ellipse(cr, 0, -64, 29, 35); }; break;
        default:
            canopy = [&] {
                circle(cr, -19, -55, 21);
                circle(cr, 19, -55, 21);
                circle(cr, 0, -62, 24);
                circle(cr, 0, -83, 17);
            };
    }
    shape(c, canopy, o.col[0], Shade::Round);
    Rng r(o.seed);
    for (int i = 0; i < 4; ++i) {
        // Both numbers are drawn before the path is built. Adding or reordering draws shifts every
        // later mark for the same seed.
        double x = r.range(-20, 10), y = r.range(-86, -55);
        // A thin crescent on the upper left: out along an arc of radius 6, then back along one of
        // radius 4.5 whose centre is shifted by (1, 1).
        flat(c, [&] { cairo_arc(cr, x, y, 6, M_PI * 1.05, M_PI * 1.75); cairo_arc_negative(cr, x + 1, y + 1, 4.5, M_PI * 1.75, M_PI * 1.05); cairo_close_path(cr); },
             lighten(o.col[0], 0.35));
    }
    if (o.parts & 2) shape(c, [&] { ellipse(cr, 2, -25, 3.2, 4.5); }, darken(o.col[1], 0.5), Shade::Flat, 0.5);
    if (o.parts & 1) {
        // Fixed places shared by the three canopy shapes, so a change to one canopy has to be
        // checked against these points.
        const double fx[5] = {-16, 12, -4, 20, -22}, fy[5] = {-62, -70, -50, -54, -76};
        for (int i = 0; i < 5; ++i)
            shape(c, [&] { circle(cr, fx[i], fy[i], 5); }, o.col[2], Shade::Round, 0.7);
    }
}

void drawPine(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 26, 6);
    shape(c, [&] { rrect(cr, -6, -22, 12, 22, 2); }, o.col[1], Shade::Side);
    int tiers = o.variant == 0 ? 3 : 4;
    double top = -100, bottom = -16;
    // Tiers overlap, so the height of 84 is divided by slightly more than their count: 84 / 3.6 is
    // about 23.3 for three tiers and 84 / 4.6 about 18.3 for four.
    double step = (bottom - top) / (tiers + 0.6);
    // Runs from the top tier to the bottom one, so each lower tier is painted over the foot of the
    // tier above.
    for (int t = tiers - 1; t >= 0; --t) {
        double yb = bottom - t * step * 0.95;
        // A tier is 1.7 steps tall but its base is only 0.95 steps above the next. With three
        // tiers the highest apex is 1.9 + 1.7 = 3.6 steps up, exactly y = -100; the clamp below
        // stops other spacings from going higher.
        double yt = yb - step * 1.7;
        if (yt < top) yt = top;
        // Half width at the base, shrinking upward: 30, 24, 18 for three tiers and 30, 25, 20, 15
        // for four.
        double hw = 30 - t * (o.variant == 0 ? 6 : 5);
        auto tier = [&, yb, yt, hw] {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 0, yt);
            cairo_curve_to(cr, hw * 0.4, yt + (yb - yt) * 0.4, hw * 0.8, yb - 6, hw, yb - 2);
            cairo_curve_to(cr, hw * 0.5, yb + 3, -hw * 0.5, yb + 3, -hw, yb - 2);
            cairo_curve_to(cr, -hw * 0.8, yb - 6, -hw * 0.4, yt + (yb - yt) * 0.4, 0, yt);
            cairo_close_path(cr);
        };
        shape(c, tier, o.col[0], Shade::Soft);
        if (o.parts & 1) {  // snow on the tier
            flat(c, [&, yb, yt, hw] {
                // The snow ends 45% of the way down the tier, so the lower part keeps the foliage
                // colour.
                double ys = yt + (yb - yt) * 0.45;
                cairo_move_to(cr, 0, yt + 1);
                cairo_line_to(cr, hw * 0.5, ys);
                // Five half circles form the scalloped lower edge. They run right to left because
                // an arc from 0 to pi starts at its right end and dips below; each is 0.24 hw wide
                // at a spacing of 0.2 hw, so they overlap.
                for (int k = 2; k >= -2; --k) cairo_arc(cr, k * hw * 0.2, ys, hw * 0.12, 0, M_PI);
                cairo_line_to(cr, -hw * 0.5, ys);
                cairo_close_path(cr);
            }, kWhite);
        }
    }
    if (o.parts & 2) {
        Rng r(o.seed);
        for (int i = 0; i < 6; ++i) {
            // y is drawn first because the sideways range depends on it: up to 14.4 from the
            // middle at y = -80 and about 26.7 at y = -24, following the cone.
            double y = r.range(-80, -24), x = r.range(-1, 1) * (10 + (y + 100) * 0.22);
            shape(c, [&] { circle(cr, x, y, 3.6); }, i % 2 ? o.col[2] : hex(0xFFD34E), Shade::Round, 0.6);
        }
    }
}

void drawPalm(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 24, 5);
    for (int i = 0; i < 7; ++i) {
        double t0 = i / 7.0, t1 = (i + 1) / 7.0;
        // Sideways bend of the trunk at height fraction t. The crown position further down uses
        // the same formula with t = 1, so the two must stay equal.
        auto X = [](double t) { return 14 * std::sin(t * 2.2); };
        shape(c, [&] {
            // Half width tapers from 7 at the ground to 4 at the top. Each segment's upper end is
            // 1 unit wider per side and 2 units higher than the next one's start, which gives the
            // ringed look and leaves no gaps.
            double w0 = 7 - 3 * t0, w1 = 7 - 3 * t1;
            poly(cr, {X(t0) - w0, -t0 * 72, X(t1) - w1 - 1, -t1 * 72 - 2, X(t1) + w1 + 1, -t1 * 72 - 2, X(t0) + w0, -t0 * 72});
        }, i % 2 ? o.col[1] : lighten(o.col[1], 0.12), Shade::Side, 0.8);
    }
    // Top of the trunk, about (11.3, -73); the fronds and fruit are all placed from here.
    double tx = 14 * std::sin(2.2), ty = -73;
    const double ang[6] = {-2.9, -2.3, -1.7, -1.2, -0.55, 0.05};
    for (int i = 0; i < 6; ++i) {
        double a = ang[i], len = 34 + (i % 2) * 6;
        shape(c, [&] {
            // The added 14 makes the tip droop. For the first frond, a = -2.9 and len = 34, the
            // tip is near (-21.7, -67), lower than the crown at -73.
            double ex = tx + len * std::cos(a), ey = ty + len * std::sin(a) + 14;
            // A vector 8 long at right angles to the frond. Adding it on the way out and
            // subtracting it on the way back gives the blade its width, while both curves share
            // the same two ends.
            double nx = -std::sin(a) * 8, ny = std::cos(a) * 8;
            cairo_move_to(cr, tx, ty);
            cairo_curve_to(cr, tx + (ex - tx) * 0.3 + nx, ty + (ey - ty) * 0.1 - 12 + ny, ex - (ex - tx) * 0.2 + nx * 0.4, ey - 10 + ny * 0.4, ex, ey);
            cairo_curve_to(cr, ex - (ex - tx) * 0.3 - nx * 0.4, ey - 12 - ny * 0.4, tx + (ex - tx) * 0.3 - nx, ty + (ey - ty) * 0.1 - 10 - ny, tx, ty);
            cairo_close_path(cr);
        }, i % 2 ? o.col[0] : darken(o.col[0], 0.1), Shade::Soft, 0.8);
    }
    if (o.parts & 1)
        for (int i = 0; i < 3; ++i)
            shape(c, [&] { circle(cr, tx - 6 + i * 6, ty + 5 + (i % 2) * 3, 5); }, o.col[2], Shade::Round, 0.7);
}

void drawBush(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -2, 62, 8);
    // Two lambdas have different types, so each is wrapped in PathFn to give the conditional
    // operator one common type. In both shapes the rounded rectangle fills the gaps between the
    // circles and gives a flat foot at y = 0.
    PathFn body = o.variant == 0 ? PathFn([&] {
        circle(cr, -36, -26, 24);
        circle(cr, 36, -26, 24);
        circle(cr, -12, -44, 30);
        circle(cr, 18, -42, 28);
        rrect(cr, -58, -30, 116, 30, 12);
    })
                                 : PathFn([&] {
                                       circle(cr, -30, -34, 30);
                                       circle(cr, 26, -36, 32);
                                       circle(cr, 0, -58, 26);
                                       rrect(cr, -56, -30, 112, 30, 14);
                                   });
    shape(c, body, o.col[0], Shade::Round);
    if (o.parts & 1) {
        Rng r(o.seed);
        for (int i = 0; i < 7; ++i) {
            double x = r.range(-46, 46), y = r.range(-62, -14);
            // The outline is lower at the sides, so a high berry near either end is moved down by
            // 20: (44, -55) becomes (44, -35).
            if (std::abs(x) > 40 && y < -40) y += 20;
            shape(c, [&] { circle(cr, x, y, 5); }, o.col[2], Shade::Round, 0.6);
            flat(c, [&] { circle(cr, x - 1.5, y - 1.5, 1.5); }, kWhite);
        }
    }
}

void drawFlower(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    line(c, [&] { cairo_move_to(cr, 0, 0); cairo_curve_to(cr, -6, -25, 6, -45, 0, -64); }, o.col[2], 5);
    if (o.parts & 1)
        shape(c, [&] {
            cairo_move_to(cr, 0, -22);
            cairo_curve_to(cr, 10, -34, 20, -32, 24, -36);
            cairo_curve_to(cr, 20, -24, 10, -20, 0, -22);
            cairo_close_path(cr);
        }, o.col[2], Shade::Soft, 0.7);
    // Centre of the flower head, 8 units above the end of the stem at y = -64, so that the head
    // painted afterwards covers it.
    double cy = -72;
    switch (o.variant) {
        case 0:
            for (int i = 0; i < 7; ++i) {
                double a = i * 2 * M_PI / 7;
                shape(c, [&] {
                    cairo_save(cr);
                    // Moves to a point 12 from the centre and turns the petal so its long axis
                    // points outward. It then spans 2 to 22 units from the centre, and the disc of
                    // radius 8 painted last hides the inner ends.
                    cairo_translate(cr, std::cos(a) * 12, cy + std::sin(a) * 12);
                    cairo_rotate(cr, a);
                    ellipse(cr, 0, 0, 10, 6);
                    cairo_restore(cr);
                }, o.col[0], Shade::Soft, 0.7);
            }
            shape(c, [&] { circle(cr, 0, cy, 8); }, o.col[1], Shade::Round, 0.8);
            break;
        case 1:
            // Three points with two notches, symmetric about x = 0. The base at cy + 12 = -60
            // reaches below the stem's end. This variant does not use o.col[1].
            shape(c, [&] {
                cairo_move_to(cr, -15, cy - 14);
                cairo_line_to(cr, -7, cy - 6);
                cairo_line_to(cr, 0, cy - 16);
                cairo_line_to(cr, 7, cy - 6);
                cairo_line_to(cr, 15, cy - 14);
                cairo_curve_to(cr, 17, cy + 4, 10, cy + 12, 0, cy + 12);
                cairo_curve_to(cr, -10, cy + 12, -17, cy + 4, -15, cy - 14);
                cairo_close_path(cr);
            }, o.col[0], Shade::Round);
            break;
        default:
            shape(c, [&] {
                for (int i = 0; i < 5; ++i) {
                    // Starting at -pi/2 puts the first petal straight up. The five circles share
                    // one path, unlike the separately painted petals of variant 0.
                    double a = -M_PI / 2 + i * 2 * M_PI / 5;
                    circle(cr, std::cos(a) * 10, cy + std::sin(a) * 10, 9);
                }
            }, o.col[0], Shade::Round);
            shape(c, [&] { circle(cr, 0, cy, 6); }, o.col[1], Shade::Round, 0.7);
    }
}

void drawCloud(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    // Each variant is a row of circles over a rounded bar. The bar alone reaches y = 0 and gives
    // the cloud its flat underside; the circles stop at least 2 units above it.
    PathFn body;
    switch (o.variant) {
        case 0:
            body = [&] {
                circle(cr, -50, -30, 28);
                circle(cr, -12, -56, 40);
                circle(cr, 36, -40, 32);
                circle(cr, 64, -22, 20);
                rrect(cr, -78, -34, 160, 34, 17);
            };
            break;
        case 1:
            body = [&] {
                circle(cr, -40, -36, 34);
                circle(cr, 16, -52, 44);
                circle(cr, 62, -28, 26);
                rrect(cr, -74, -36, 160, 36, 18);
            };
            break;
        default:
            body = [&] {
                circle(cr, -56, -24, 22);
                circle(cr, -22, -46, 34);
                circle(cr, 18, -58, 36);
                circle(cr, 54, -36, 28);
                rrect(cr, -78, -30, 158, 30, 15);
            };
    }
    shape(c, body, o.col[0], Shade::Soft, 0.6);
}

void drawSun(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    double cy = -50;
    // The halo is painted with cairo directly instead of through the shape helpers, so it has to
    // test the silhouette flag and pass its colour through c.col() itself. It goes first to lie
    // behind rays and disc.
    if (!c.silhouette) {
        cairo_pattern_t* g = cairo_pattern_create_radial(0, cy, 20, 0, cy, 60);
        Rgb gc = c.col(o.col[0]);
        cairo_pattern_add_color_stop_rgba(g, 0, gc.r, gc.g, gc.b, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, gc.r, gc.g, gc.b, 0);
        cairo_set_source(cr, g);
        cairo_new_path(cr);
        // The radius equals the outer radius of the gradient, where alpha has reached 0, so no
        // edge shows.
        circle(cr, 0, cy, 60);
        cairo_fill(cr);
        // cairo_set_source holds its own reference, so this gives up the one from the create call;
        // without it the pattern would leak on every draw.
        cairo_pattern_destroy(g);
    }
    if (o.parts & 1)
        shape(c, [&] {
            for (int i = 0; i < 12; ++i) {
                // Each ray is a triangle with its base at radius 30 and its tip at 47. The disc
                // painted next has radius 32 and covers the bases.
                double a = i * M_PI / 6, a1 = a - 0.13, a2 = a + 0.13;
                poly(cr, {std::cos(a1) * 30, cy + std::sin(a1) * 30, std::cos(a) * 47, cy + std::sin(a) * 47, std::cos(a2) * 30,
                          cy + std::sin(a2) * 30});
            }
        }, o.col[1], Shade::Flat, 0.6);
    shape(c, [&] { circle(cr, 0, cy, 32); }, o.col[0], Shade::Round, 0.8);
    if (o.parts & 2) {
        // With y downward, 1.1 pi to 1.9 pi is the upper part of the circle, so the eyes are drawn
        // as closed arches.
        line(c, [&] { cairo_arc(cr, -11, cy - 4, 5, M_PI * 1.1, M_PI * 1.9); }, kInk, 2.5, false);
        line(c, [&] { cairo_arc(cr, 11, cy - 4, 5, M_PI * 1.1, M_PI * 1.9); }, kInk, 2.5, false);
        smile(c, 0, cy + 6, 9, 2.5);
        glow(c, [&] { circle(cr, -18, cy + 7, 5); circle(cr, 18, cy + 7, 5); }, hex(0xFF7A59), 0.5);
    }
}

void drawMoon(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    double cy = -50;
    // Same scheme as the sun's halo, but with a fixed pale yellow instead of a palette colour and
    // an outer radius of 56.
    if (!c.silhouette) {
        cairo_pattern_t* g = cairo_pattern_create_radial(0, cy, 20, 0, cy, 56);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.85, 0);
        cairo_set_source(cr, g);
        cairo_new_path(cr);
        circle(cr, 0, cy, 56);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    if (o.variant == 0) {
        shape(c, [&] {
            cairo_new_sub_path(cr);
            // Crescent open to the right: the outer arc goes round the left side, and a smaller
            // one, shifted 14 right and 6 up, comes back in the opposite direction to cut out the
            // hollow. Cairo joins the arc ends with short straight lines.
            cairo_arc(cr, 0, cy, 32, M_PI * 0.3, M_PI * 1.7);
            cairo_arc_negative(cr, 14, cy - 6, 26, M_PI * 1.62, M_PI * 0.44);
            cairo_close_path(cr);
        }, o.col[0], Shade::Soft, 0.8);
    } else {
        shape(c, [&] { circle(cr, 0, cy, 32); }, o.col[0], Shade::Round, 0.8);
        // Craters belong to the full disc only; the crescent ignores this bit.
        if (o.parts & 1)
            for (int i = 0; i < 3; ++i) {
                const double px[3] = {-10, 12, 2}, py[3] = {-8, 4, 16}, pr[3] = {7, 5, 4};
                shape(c, [&] { circle(cr, px[i], cy + py[i], pr[i]); }, darken(o.col[0], 0.12), Shade::Flat, 0.5);
            }
    }
}

void drawMushroom(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 30, 6);
    // The stalk runs up to y = -48, above the lower edge of either cap, so the cap painted
    // afterwards hides its flat top.
    shape(c, [&] {
        cairo_move_to(cr, -12, 0);
        cairo_curve_to(cr, -14, -20, -10, -40, -9, -48);
        cairo_line_to(cr, 9, -48);
        cairo_curve_to(cr, 10, -40, 14, -20, 12, 0);
        cairo_close_path(cr);
    }, o.col[1], Shade::Soft);
    PathFn cap = o.variant == 0 ? PathFn([&] {
        cairo_move_to(cr, -44, -44);
        cairo_curve_to(cr, -44, -96, 44, -96, 44, -44);
        cairo_curve_to(cr, 30, -38, -30, -38, -44, -44);
        cairo_close_path(cr);
    })
                                : PathFn([&] {
                                      cairo_move_to(cr, -36, -42);
                                      cairo_curve_to(cr, -30, -70, -10, -98, 0, -98);
                                      cairo_curve_to(cr, 10, -98, 30, -70, 36, -42);
                                      cairo_curve_to(cr, 20, -36, -20, -36, -36, -42);
                                      cairo_close_path(cr);
                                  });
    shape(c, cap, o.col[0], Shade::Round);
    if (o.parts & 1) {
        const double sx[4] = {-22, 4, 22, -6}, sy[4] = {-58, -76, -56, -52}, sr[4] = {7, 8, 6, 5};
        // The other cap is narrower (36 against 44 at the rim), so the spots move inward by 0.7: x
        // = -22 becomes -15.4.
        for (int i = 0; i < 4; ++i)
            shape(c, [&] { ellipse(cr, sx[i] * (o.variant ? 0.7 : 1), sy[i], sr[i], sr[i] * 0.8); }, kWhite, Shade::Flat, 0.5);
    }
}

void drawRock(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 70, 9);
    Rng r(o.seed);
    // Room for n points stored as x, y pairs; it must stay at least 2 * n long if n changes.
    double pts[16];
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        // Spreads the points evenly from pi to 2 pi, the upper half of an ellipse, with both ends
        // included because of n - 1. The random radius then moves each point between 0.8 and 1.05
        // of its distance.
        double a = M_PI + i * M_PI / (n - 1);
        double rad = r.range(0.8, 1.05);
        pts[2 * i] = std::cos(a) * 70 * rad;
        pts[2 * i + 1] = std::min(0.0, std::sin(a) * (o.variant ? 70 : 50) * rad);
    }
    // Both end points are pinned to the ground, since sin(pi) and sin(2 pi) are not exactly 0 in
    // floating point. Together with the clamp to 0 above, this keeps the given points on or above
    // the ground line.
    pts[1] = 0;
    pts[2 * n - 1] = 0;
    shape(c, [&] { smoothClosed(cr, pts, n); }, o.col[0], Shade::Round);
    if (o.parts & 1)
        shape(c, [&] {
            double top = o.variant ? -62 : -44;
            ellipse(cr, -14, top, 26, 8);
            ellipse(cr, 8, top - 2, 18, 7);
        }, o.col[1], Shade::Soft, 0.7);
}

void drawBird(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    shape(c, [&] { poly(cr, {-40, -56, -58, -66, -54, -48}); }, darken(o.col[0], 0.1), Shade::Flat, 0.8);
    shape(c, [&] { ellipse(cr, -8, -50, 38, 24); }, o.col[0], Shade::Round);
    shape(c, [&] { circle(cr, 26, -66, 18); }, o.col[0], Shade::Round);
    // Starts at x = 40, inside the head, which reaches 44, and is painted over it so that no gap
    // shows.
    shape(c, [&] { poly(cr, {40, -70, 58, -64, 40, -58}); }, o.col[1], Shade::Soft, 0.8);
    eyes(c, 30, 30, -70, 5, 0.4);
    flat(c, [&] { ellipse(cr, -4, -42, 20, 12); }, lighten(o.col[0], 0.45));
    // The wing is painted last, over body and belly. Variant 0 raises it to about y = -98; any
    // other value swings it down to about -14 from nearly the same shoulder.
    if (o.variant == 0)
        shape(c, [&] {
            cairo_move_to(cr, -20, -54);
            cairo_curve_to(cr, -30, -88, -4, -100, 8, -98);
            cairo_curve_to(cr, 4, -80, 4, -64, -2, -52);
            cairo_close_path(cr);
        }, darken(o.col[0], 0.08), Shade::Soft, 0.9);
    else
        shape(c, [&] {
            cairo_move_to(cr, -20, -50);
            cairo_curve_to(cr, -28, -22, -4, -12, 6, -14);
            cairo_curve_to(cr, 4, -30, 4, -42, -2, -52);
            cairo_close_path(cr);
        }, darken(o.col[0], 0.08), Shade::Soft, 0.9);
}

void drawButterfly(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    // s mirrors the left half into the right by multiplying both the x offsets and the rotation
    // angles, so one set of numbers serves both sides.
    for (int s = -1; s <= 1; s += 2) {
        shape(c, [&] {
            cairo_save(cr);
            cairo_translate(cr, s * 20, -64);
            cairo_rotate(cr, s * -0.5);
            ellipse(cr, 0, 0, 22, 26);
            cairo_restore(cr);
        }, o.col[0], Shade::Round);
        shape(c, [&] {
            cairo_save(cr);
            cairo_translate(cr, s * 16, -32);
            cairo_rotate(cr, s * 0.5);
            ellipse(cr, 0, 0, 14, 18);
            cairo_restore(cr);
        }, darken(o.col[0], 0.12), Shade::Soft);
        if (o.parts & 1) {
            shape(c, [&] { circle(cr, s * 24, -68, 8); }, o.col[1], Shade::Flat, 0.5);
            shape(c, [&] { circle(cr, s * 16, -32, 5); }, o.col[1], Shade::Flat, 0.5);
        }
    }
    // Painted after both pairs of wings to cover the seam where they meet in the middle.
    shape(c, [&] { rrect(cr, -5, -80, 10, 62, 5); }, hex(0x3D2E4F), Shade::Flat, 0.5);
    line(c, [&] { cairo_move_to(cr, -2, -80); cairo_curve_to(cr, -6, -92, -14, -96, -16, -98); }, hex(0x3D2E4F), 2.5, false);
    line(c, [&] { cairo_move_to(cr, 2, -80); cairo_curve_to(cr, 6, -92, 14, -96, 16, -98); }, hex(0x3D2E4F), 2.5, false);
}

void drawGrass(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    Rng r(o.seed);
    shape(c, [&] {
        for (int i = 0; i < 5; ++i) {
            // Blades stand 20 apart. The middle one keeps its full height of 55 to 100 while the
            // others are cut to 0.8 of it, 44 to 80, giving a tuft that peaks in the centre. The
            // tip leans up to 19.6 units sideways.
            double x = -40 + i * 20, h = r.range(55, 100) * (i == 2 ? 1 : 0.8), lean = r.range(-14, 14);
            cairo_move_to(cr, x - 9, 0);
            cairo_curve_to(cr, x - 6, -h * 0.5, x + lean, -h * 0.8, x + lean * 1.4, -h);
            cairo_curve_to(cr, x + lean * 0.6, -h * 0.6, x + 6, -h * 0.3, x + 9, 0);
            cairo_close_path(cr);
        }
    }, o.col[0], Shade::Soft, 0.6);
}

void drawBalloon(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    line(c, [&] { cairo_move_to(cr, 0, -44); cairo_curve_to(cr, -8, -30, 8, -14, 0, 0); }, hex(0x6B6B7B), 1.6, false);
    // The knot covers the upper end of the string, and the balloon, whose lowest point is y = -46,
    // then covers the knot's top.
    shape(c, [&] { poly(cr, {-4, -42, 0, -48, 4, -42}); }, o.col[0], Shade::Flat, 0.6);
    if (o.variant == 0)
        shape(c, [&] {
            cairo_move_to(cr, 0, -46);
            cairo_curve_to(cr, -30, -52, -26, -100, 0, -100);
            cairo_curve_to(cr, 26, -100, 30, -52, 0, -46);
            cairo_close_path(cr);
        }, o.col[0], Shade::Round);
    else
        shape(c, [&] {
            // Heart outline with its notch at (0, -86); the right half mirrors the left control
            // points.
            cairo_move_to(cr, 0, -46);
            cairo_curve_to(cr, -14, -58, -30, -72, -26, -88);
            cairo_curve_to(cr, -22, -102, -4, -100, 0, -86);
            cairo_curve_to(cr, 4, -100, 22, -102, 26, -88);
            cairo_curve_to(cr, 30, -72, 14, -58, 0, -46);
            cairo_close_path(cr);
        }, o.col[0], Shade::Round);
    if (o.parts & 1) flat(c, [&] { ellipse(cr, -10, -84, 4, 8); }, kWhite, 0.85);
}

void drawKite(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    line(c, [&] { cairo_move_to(cr, 0, -40); cairo_curve_to(cr, 14, -28, -14, -14, 6, 0); }, hex(0x5A5A6A), 1.6, false);
    if (o.parts & 1)
        for (int i = 0; i < 3; ++i) {
            double y = -30 + i * 11, x = (i % 2 ? -4 : 4);
            // Two triangles that touch at (x, y) form a bow. The three bows sit at y = -30, -19
            // and -8, switching sides each time.
            shape(c, [&] { poly(cr, {x, y, x - 7, y - 4, x - 7, y + 4}); poly(cr, {x, y, x + 7, y - 4, x + 7, y + 4}); }, o.col[1],
                  Shade::Flat, 0.6);
        }
    shape(c, [&] { poly(cr, {0, -100, 26, -72, 0, -40, -26, -72}); }, o.col[0], Shade::Flat);
    // Two opposite quarters of the diamond, meeting at the crossing point (0, -72). They reuse the
    // corners of the polygon above, so both must change together; the spars drawn next cover the
    // seams.
    flat(c, [&] { poly(cr, {0, -100, 26, -72, 0, -72}); poly(cr, {0, -72, -26, -72, 0, -40}); }, o.col[1]);
    line(c, [&] { cairo_move_to(cr, 0, -100); cairo_line_to(cr, 0, -40); cairo_move_to(cr, -26, -72); cairo_line_to(cr, 26, -72); },
         darken(o.col[0], 0.4), 1.5, false);
}

void drawDuck(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    shape(c, [&] {
        cairo_move_to(cr, -50, -40);
        cairo_curve_to(cr, -52, -10, -30, 0, 0, 0);
        cairo_curve_to(cr, 34, 0, 46, -16, 40, -34);
        cairo_curve_to(cr, 20, -30, -20, -36, -40, -54);
        cairo_close_path(cr);
    }, o.col[0], Shade::Round);
    shape(c, [&] { circle(cr, 26, -58, 20); }, o.col[0], Shade::Round);
    // Triangle and ellipse share one path so that the bill is handled as a single piece.
    shape(c, [&] { poly(cr, {42, -60, 62, -54, 42, -48}); ellipse(cr, 50, -54, 12, 5); }, o.col[1], Shade::Soft, 0.8);
    eyes(c, 30, 30, -62, 5, 0.5);
    if (o.parts & 1)
        shape(c, [&] {
            cairo_move_to(cr, -28, -30);
            cairo_curve_to(cr, -20, -46, 6, -44, 14, -30);
            cairo_curve_to(cr, 2, -16, -20, -16, -28, -30);
            cairo_close_path(cr);
        }, darken(o.col[0], 0.1), Shade::Soft, 0.8);
}

void drawBench(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 86, 8);
    for (double x : {-66.0, 60.0}) shape(c, [&] { rrect(cr, x, -34, 7, 34, 2); }, o.col[1], Shade::Side);
    if (o.parts & 1)
        for (int i = 0; i < 2; ++i)
            shape(c, [&] { rrect(cr, -84, -78 + i * 16, 168, 11, 4); }, o.col[0], Shade::Vertical);
    // The seat reaches down to y = -28 and overlaps the tops of the legs, which start at -34.
    shape(c, [&] { rrect(cr, -88, -40, 176, 12, 4); }, o.col[0], Shade::Vertical);
    // Back posts, painted over the slats and the seat. They are drawn even when the bit for the
    // slats is clear.
    for (double x : {-80.0, 74.0}) shape(c, [&] { rrect(cr, x, -84, 6, 50, 2); }, o.col[1], Shade::Side);
}

void drawLamp(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 16, 4);
    shape(c, [&] { poly(cr, {-10, 0, -7, -10, 7, -10, 10, 0}); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, -3, -80, 6, 72, 2); }, o.col[0], Shade::Side);
    if (o.variant == 0) {
        shape(c, [&] { poly(cr, {-11, -80, 11, -80, 8, -96, -8, -96}); }, o.col[1], Shade::Flat);
        // Lies between glass and roof, so the light tints the glass but the roof stays on top. The
        // globe variant instead puts the glow behind the lamp as a halo.
        if (o.parts & 1) glow(c, [&] { circle(cr, 0, -88, 18); }, hex(0xFFF3A0), 0.35);
        shape(c, [&] { poly(cr, {-12, -96, 12, -96, 0, -104}); }, o.col[0], Shade::Soft);
    } else {
        if (o.parts & 1) glow(c, [&] { circle(cr, 0, -90, 20); }, hex(0xFFF3A0), 0.35);
        shape(c, [&] { circle(cr, 0, -90, 11); }, o.col[1], Shade::Round);
        // Collar over the joint between the post, which ends at y = -80, and the globe, which
        // reaches down to -79.
        shape(c, [&] { rrect(cr, -6, -82, 12, 4, 1); }, o.col[0], Shade::Flat);
    }
}

void drawFence(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 124, 6, 0.16);
    for (double y : {-64.0, -32.0}) shape(c, [&] { rrect(cr, -120, y, 240, 9, 3); }, darken(o.col[0], 0.06), Shade::Vertical, 0.8);
    for (int i = 0; i < 5; ++i) {
        // Here the bit adds the middle picket at x = 0; when it is clear the rails show through
        // the gap. The other four, at x = -112, -56, 56 and 112, do not depend on it.
        if (i == 2 && !(o.parts & 1)) continue;
        double x = -112 + i * 56;
        shape(c, [&] {
            cairo_move_to(cr, x - 8, 0);
            cairo_line_to(cr, x - 8, -74);
            cairo_line_to(cr, x, -86);
            cairo_line_to(cr, x + 8, -74);
            cairo_line_to(cr, x + 8, 0);
            cairo_close_path(cr);
        }, o.col[0], Shade::Side, 0.8);
    }
}

}  // namespace forge
