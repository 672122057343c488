// Outer space: a moon base of domes on the cratered grey-violet surface; the same kind of moon
// under a giant ringed planet; and an alien planet of green hills under a red sky. Planets,
// rockets and friendly aliens in all three.
#include <algorithm>
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// Planets take both of their palettes from this one.
const Pal kBright = pal({0xFF6F91, 0xFFCA3A, 0x4ECDC4, 0xB388EB, 0xFF924C, 0x8AC926, 0x3A86FF});
}

// Sky things come first, in bands that end above h, then the kNear things, in bands that begin at
// least 40 below it. All draw from the one rng, so the order of the calls is part of the result
// for a seed.
void populateSpace(Scene& s, Rng& rng) {
    // At the lowest horizon, 610, the standing rocket still has a band from 690 to 780.
    s.horizon = rng.range(560, 610);
    s.haze = hex(0x3A2A6A);
    s.shadowCol = hex(0x05020F);
    s.shadowAlpha = 0.35;
    const double h = s.horizon;
    spawn(s, rng, {.kind = "planet", .count = rng.irange(3, 5), .layer = kMid, .y0 = 130, .y1 = h - 80, .size0 = 90, .size1 = 150,
                   .c0 = kBright, .c1 = kBright, .partChance = 0.5, .maxOverlap = 0.02});
    // Place 1 gets no moon; backgroundSpace paints its giant planet there instead.
    spawn(s, rng, {.kind = "moon", .count = s.place == 1 ? 0 : 1, .layer = kMid, .y0 = 120, .y1 = 300, .size0 = 90, .size1 = 110,
                   .c0 = pal({0xF4F1DE, 0xE0E1F0}), .partChance = 0.9, .variant = 1});
    // These are the rockets in flight, in front and tilted. The one standing on the ground is
    // spawned separately, larger and without a tilt.
    spawn(s, rng, {.kind = "rocket", .count = rng.irange(1, 2), .layer = kFront, .y0 = 160, .y1 = h - 40, .size0 = 120,
                   .size1 = 160, .c0 = pal({0xFFFFFF, 0xF2545B, 0xFFCA3A}), .c1 = pal({0xF2545B, 0x3A86FF, 0x8E6CF0}),
                   .partChance = 0.8, .maxOverlap = 0.02, .rotate = 0.5});
    spawn(s, rng, {.kind = "ufo", .count = rng.irange(1, 3), .layer = kFront, .y0 = 140, .y1 = h - 60, .size0 = 80, .size1 = 100,
                   .c0 = pal({0xB388EB, 0x4ECDC4, 0xC9CED9}), .c1 = pal({0xFFCA3A, 0xFF6F91}), .partChance = 0.7,
                   .maxOverlap = 0.02, .rotate = 0.2});
    spawn(s, rng, {.kind = "satellite", .count = 1, .layer = kFront, .y0 = 120, .y1 = h - 100, .size0 = 70,
                   .size1 = 90, .c0 = pal({0xC9CED9, 0xFFCA3A}), .c1 = pal({0x3A86FF, 0x4ECDC4}), .maxOverlap = 0.02, .rotate = 0.4});
    spawn(s, rng, {.kind = "asteroid", .count = rng.irange(1, 2), .layer = kFront, .y0 = 100, .y1 = h - 40, .size0 = 56, .size1 = 76,
                   .c0 = pal({0x9A8C98, 0xA58D7F, 0x8D86C9}), .maxOverlap = 0.02});
    spawn(s, rng, {.kind = "comet", .count = rng.irange(2, 3), .layer = kMid, .y0 = 100, .y1 = 360, .size0 = 60, .size1 = 80,
                   .c0 = pal({0xFFF3A0, 0xA0E7E5}), .c1 = pal({0xFFFFFF, 0xA0E7E5}), .maxOverlap = 0.02, .rotate = 0.3});
    // Small and with no overlap allowed, so the twinkles have to find gaps between the sky things
    // placed before them.
    spawn(s, rng, {.kind = "twinkle", .count = rng.irange(12, 15), .layer = kMid, .y0 = 60, .y1 = h - 30, .size0 = 26, .size1 = 40,
                   .c0 = pal({0xFFFFFF, 0xFFF3A0, 0xA0E7E5}), .maxOverlap = 0.0});
    // On the alien planet one astronaut gives way to more aliens: one against four or five, where
    // the other places have two against two or three.
    spawn(s, rng, {.kind = "astronaut", .count = s.place == 2 ? 1 : 2, .layer = kNear, .y0 = h + 60, .y1 = 780, .size0 = 120,
                   .size1 = 150, .c0 = pal({0x3A86FF, 0xF2545B, 0xFFCA3A}), .c1 = pal({0xFFB347, 0x7FD6FF}), .partChance = 0.8,
                   .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "alien", .count = s.place == 2 ? rng.irange(4, 5) : rng.irange(2, 3), .layer = kNear, .y0 = h + 50, .y1 = 790, .size0 = 80, .size1 = 110,
                   .c0 = pal({0x8AC926, 0x4ECDC4, 0xFF6F91, 0xB388EB}), .c1 = pal({0xFFCA3A, 0xFF6F91}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "flag", .count = 2, .layer = kNear, .y0 = h + 40, .y1 = 780, .size0 = 90, .size1 = 110,
                   .c0 = pal({0xF2545B, 0x3A86FF, 0xFFCA3A}), .partChance = 0.8, .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "rocket", .count = 1, .layer = kNear, .y0 = h + 80, .y1 = 780, .size0 = 170, .size1 = 200,
                   .c0 = pal({0xFFFFFF, 0xFFCA3A}), .c1 = pal({0xF2545B, 0x3A86FF}), .partsOff = 2, .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "rock", .count = rng.irange(4, 6), .layer = kNear, .y0 = h + 40, .y1 = 795, .size0 = 34, .size1 = 54,
                   .c0 = pal({0x8D86C9, 0x9A8CB8, 0xB3A9D6}), .c1 = pal({0x4ECDC4}), .partChance = 0.3});
    // This one lies on the ground, unlike the drifting ones above, and is left out on the alien
    // planet, which has no craters either.
    spawn(s, rng, {.kind = "asteroid", .count = s.place == 2 ? 0 : 1, .layer = kNear, .y0 = h + 60, .y1 = 795, .size0 = 40, .size1 = 56,
                   .c0 = pal({0xA58D7F, 0x9A8C98}), .maxOverlap = 0.05});
}

// Paints the sky with its glows and stars, then what belongs to the place, then the ground over
// their lower parts, and last the details on the ground. The alien planet returns before the base
// and the craters. Needs the horizon from populateSpace.
void backgroundSpace(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    const double h = s.horizon;
    // The sky runs well below the horizon: the ground's curve drops away at the picture's sides.
    const double skyEnd = std::min<double>(kPicH, h + 200);
    // The alien planet has its red sky whatever the mood; the other two places follow the mood.
    switch (s.place == 2 ? 3 : s.mood) {
        case 3: skyGradient3(cr, hex(0x2A0B2E), hex(0x7A2B4C), hex(0xE07A5F), skyEnd); break;
        case 0: skyGradient3(cr, hex(0x0F0C2E), hex(0x2A1B5C), hex(0x4A2A7A), skyEnd); break;
        case 1: skyGradient3(cr, hex(0x081A33), hex(0x17375E), hex(0x2B5C8A), skyEnd); break;
        default: skyGradient3(cr, hex(0x1A0B2E), hex(0x4A1B4C), hex(0x7A2B5C), skyEnd); break;
    }
    // One stream serves the glows, the giant planet and then the plants or craters, so an extra
    // draw early on moves what comes later.
    Rng r(s.bgSeed);
    const Rgb nebula[3] = {hex(0xFF6F91), hex(0x4ECDC4), hex(0xB388EB)};
    // Five glows share three colours by i % 3, so the first two colours come up twice and the
    // third once. They go under the stars, which stay crisp.
    for (int i = 0; i < 5; ++i) radialGlow(cr, r.range(0, kPicW), r.range(0, h), r.range(160, 320), nebula[i % 3], 0.16);
    speckle(cr, s.bgSeed + 1, 220, 0, 0, kPicW, h, hex(0xFFFFFF), 0.85, 0.8, 1.8);
    speckle(cr, s.bgSeed + 2, 40, 0, 0, kPicW, h, hex(0xFFF3A0), 0.9, 1.5, 2.5);
    if (s.place == 1) {
        // A giant ringed planet low behind the horizon, too far to be one of the things.
        double px = r.range(250, 950), pr = 260;
        // The halo goes down before the disc, so it shows just around the rim.
        radialGlow(cr, px, h - 40, pr * 1.4, hex(0xFFD6A5), 0.18);
        cairo_new_path(cr);
        cairo_arc(cr, px, h - 40, pr, 0, 2 * M_PI);
        // Both ends are mixed with the sky's violet, which dulls the planet and pushes it back.
        fillVertical(cr, h - 40 - pr, mix(hex(0x7FD1E8), hex(0x2A1B5C), 0.35), h, mix(hex(0x4E7FD0), hex(0x2A1B5C), 0.45));
        cairo_save(cr);
        cairo_translate(cr, px, h - 40);
        cairo_scale(cr, 1, 0.22);
        cairo_new_path(cr);
        // Under the flattened scale, a half circle of radius 416 becomes a half ellipse about 92
        // high. From pi to 2 pi is its upper half, since y grows downwards.
        cairo_arc(cr, 0, 0, pr * 1.6, M_PI, 2 * M_PI);
        // Undoes the scale before the stroke; otherwise the line would be squashed along with the
        // shape. The path survives, as cairo doesn't keep it in the saved state.
        cairo_restore(cr);
        cairo_set_line_width(cr, 10);
        setColor(cr, mix(hex(0xFFE3B0), hex(0x2A1B5C), 0.5));
        cairo_stroke(cr);
    } else if (s.layout == 2 && s.place == 0) {
        // The galaxy's band across the sky.
        cairo_save(cr);
        cairo_translate(cr, kPicW / 2.0, h / 2.0);
        // Turns about the middle of the sky by some 20 degrees, right end up.
        cairo_rotate(cr, -0.35);
        radialGlow(cr, 0, 0, 420, hex(0xB388EB), 0.14);
        // Moves, within the turned frame, to the corner of a strip 120 high centred on the pivot.
        // The strip is 200 longer than the picture at either end, so the tilt doesn't bare its
        // ends.
        cairo_translate(cr, -kPicW / 2.0 - 200, -60);
        speckle(cr, s.bgSeed + 93, 420, 0, 0, kPicW + 400, 120, hex(0xFFFFFF), 0.7, 0.6, 1.4);
        // Without this the ground would be drawn tilted as well.
        cairo_restore(cr);
    }
    // The moon's surface: a vast curved horizon with craters.
    cairo_new_path(cr);
    // With the centre a full radius below h, the top touches h exactly in the middle of the
    // picture. At 600 to either side the ground lies about 76 lower, which is why the sky has to
    // reach past h.
    cairo_arc(cr, kPicW / 2.0, h + 2400, 2400, 0, 2 * M_PI);
    cairo_set_line_width(cr, 4);
    const bool alien = s.place == 2;
    setColor(cr, alien ? hex(0x2F6A4A) : hex(0x5A4A8A));
    cairo_stroke_preserve(cr);
    fillVertical(cr, h, alien ? hex(0x8FD18A) : hex(0xB9B0E0), kPicH, alien ? hex(0x4FA36A) : hex(0x857AB8));
    if (alien) {
        // Rolling green hills with odd round plants instead of craters.
        ridge(c, s.bgSeed + 40, h + 90, 40, 3, hex(0x6FBF7A), kPicH, false, 1.4);
        for (int i = 0; i < 7; ++i) {
            // Comes from the shared stream r; the height puts the plants' feet just below the
            // horizon.
            double x = r.range(0, kPicW), y = r.range(h + 20, h + 80);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y - 40);
            cairo_set_line_width(cr, 4);
            setColor(cr, hex(0x2F6A4A));
            cairo_stroke(cr);
            cairo_new_path(cr);
            // The ball's lower edge is at y - 34 and the stalk ends at y - 40, so they overlap by
            // 6.
            circle(cr, x, y - 46, 12);
            setColor(cr, hex(0xFF8FB1));
            cairo_fill(cr);
        }
        // Leaves before the craters, which belong to the grey moon.
        return;
    }
    if (s.place == 0) {
        // The base: glass domes joined by a tube on the far surface.
        Rng b(s.bgSeed + 41);
        // A stream of its own, so the base takes no draws from the craters. The domes reach 160 to
        // either side, which keeps them between x 40 and 1160.
        double bx = b.range(200, 1000);
        for (int i = 0; i < 3; ++i) {
            // Domes stand at bx - 120, bx and bx + 120, the middle one with radius 60, the others
            // 40. That leaves gaps of 20, which the tube bridges.
            double x = bx + (i - 1) * 120, rad = i == 1 ? 60 : 40;
            cairo_new_path(cr);
            cairo_arc(cr, x, h + 16, rad, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            cairo_set_line_width(cr, 3);
            setColor(cr, hex(0x5A4A8A));
            cairo_stroke_preserve(cr);
            setColor(cr, hex(0xCDEBFF), 0.85);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        // Runs 10 past the outer domes' centres, and its bottom at h + 16 is level with their
        // bases.
        cairo_rectangle(cr, bx - 130, h + 6, 260, 10);
        setColor(cr, hex(0xC9CED9));
        cairo_fill(cr);
    }
    for (int i = 0; i < 9; ++i) {
        // Craters grow towards the viewer: the factor is near 0.5 at the horizon, 1 halfway down
        // and close to 1.5 at the bottom. It uses the y drawn just before, and kPicH has to be
        // greater than h.
        double x = r.range(0, kPicW), y = r.range(h + 30, kPicH - 10), rx = r.range(30, 70) * (0.5 + (y - h) / (kPicH - h));
        cairo_new_path(cr);
        ellipse(cr, x, y, rx, rx * 0.3);
        setColor(cr, hex(0x6E639E));
        cairo_fill(cr);
        cairo_new_path(cr);
        // The floor is smaller and shifted right and down, so the dark rim is thicker at the upper
        // left. With rx 50 the rim is 13 wide on the left and 5 on the right.
        ellipse(cr, x + rx * 0.08, y + rx * 0.05, rx * 0.82, rx * 0.22);
        setColor(cr, hex(0x958AC6));
        cairo_fill(cr);
    }
}

}  // namespace forge
