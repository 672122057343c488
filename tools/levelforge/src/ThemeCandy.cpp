// Candy land: pastel hills with icing drips, lollipop trees, cupcakes, doughnuts and
// gingerbread people.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
const Pal kPastel = pal({0xFF8FB1, 0xFFD36E, 0x8FE3CF, 0xB8A1FF, 0xFFB38A, 0x9AD0FF});
const Pal kIcing = pal({0xFFC2D6, 0xFFFFFF, 0xB5F0D8, 0xFFE3A3, 0xD9C7FF});
}  // namespace

// Places the sweets from far to near. Haze and shadow are the same for all moods here; only the
// sky in backgroundCandy changes with the mood. Ground heights start from the horizon, so objects
// follow the hills when it moves.
void populateCandy(Scene& s, Rng& rng) {
    s.horizon = rng.range(300, 340);
    s.haze = hex(0xFFE6F0);
    s.shadowCol = hex(0x7A2E5A);
    s.shadowAlpha = 0.22;
    const double h = s.horizon;
    spawn(s, rng, {.kind = "sun", .count = 1, .layer = kFar, .y0 = 130, .y1 = 190, .size0 = 130, .size1 = 140, .x0 = 120,
                   .x1 = 1080, .c0 = pal({0xFFD36E}), .c1 = pal({0xFFB38A}), .partChance = 0.9});
    spawn(s, rng, {.kind = "cloud", .count = rng.irange(3, 4), .layer = kFar, .y0 = 80, .y1 = h - 50, .size0 = 55, .size1 = 85,
                   .c0 = pal({0xFFFFFF, 0xFFE3EE}), .maxOverlap = 0.05});
    // A distant row just under the horizon: 60 to 80 in size and hazed, against 150 to 210 in the
    // next spawn. The contrast gives the hills depth, and the looser overlap lets the row bunch
    // up.
    spawn(s, rng, {.kind = "lollipop", .count = rng.irange(3, 5), .layer = kFar, .y0 = h + 4, .y1 = h + 30, .size0 = 60, .size1 = 80,
                   .c0 = kPastel, .c1 = pal({0xFFFFFF}), .partsOff = 1, .haze = 0.35, .maxOverlap = 0.3});
    spawn(s, rng, {.kind = "lollipop", .count = rng.irange(4, 6), .layer = kMid, .y0 = h + 60, .y1 = h + 200, .size0 = 150,
                   .size1 = 210, .c0 = kPastel, .c1 = pal({0xFFFFFF}), .c2 = kPastel, .partChance = 0.6, .maxOverlap = 0.15});
    spawn(s, rng, {.kind = "candycane", .count = rng.irange(2, 3), .layer = kMid, .y0 = h + 60, .y1 = h + 260, .size0 = 110,
                   .size1 = 140, .c0 = pal({0xF2545B, 0x5ED15A, 0xB388EB}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "cake", .count = rng.irange(1, 2), .layer = kMid, .y0 = h + 100, .y1 = h + 260, .size0 = 110,
                   .size1 = 140, .c0 = kIcing, .c1 = pal({0xF7C59F, 0xE8A15A, 0xFF9EBB}), .c2 = kPastel, .partChance = 0.7,
                   .maxOverlap = 0.05});
    // The near sweets start 150 below the horizon, past the base line of the front hill at 110.
    // With the horizon at 320, cupcakes stand between 470 and 790.
    spawn(s, rng, {.kind = "cupcake", .count = rng.irange(4, 6), .layer = kNear, .y0 = h + 150, .y1 = 790, .size0 = 85,
                   .size1 = 115, .c0 = kIcing, .c1 = kPastel, .partChance = 0.7, .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "donut", .count = rng.irange(3, 5), .layer = kNear, .y0 = h + 150, .y1 = 795, .size0 = 60, .size1 = 85,
                   .c0 = kIcing, .partChance = 0.8, .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "icecream", .count = rng.irange(3, 4), .layer = kNear, .y0 = h + 150, .y1 = 795, .size0 = 95,
                   .size1 = 125, .c0 = kPastel, .c1 = kPastel, .partChance = 0.6, .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "candy", .count = rng.irange(6, 9), .layer = kNear, .y0 = h + 120, .y1 = 798, .size0 = 42, .size1 = 62,
                   .c0 = kPastel, .c1 = kPastel, .partChance = 0.6, .maxOverlap = 0.05, .rotate = 0.4});
    spawn(s, rng, {.kind = "gingerbread", .count = rng.irange(2, 4), .layer = kNear, .y0 = h + 150, .y1 = 790, .size0 = 95,
                   .size1 = 125, .c0 = pal({0xC98A4B, 0xB5713F}), .c1 = pal({0xF2545B, 0x5ED15A, 0xFFFFFF}), .partChance = 0.8,
                   .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "balloon", .count = rng.irange(2, 3), .layer = kFront, .y0 = 220, .y1 = 520, .size0 = 90, .size1 = 110,
                   .c0 = kPastel, .maxOverlap = 0.05});
    // The range starts at the horizon, so butterflies appear over the hills and not high in the
    // sky.
    spawn(s, rng, {.kind = "butterfly", .count = rng.irange(1, 2), .layer = kFront, .y0 = h, .y1 = 700, .size0 = 30, .size1 = 40,
                   .c0 = kPastel, .c1 = pal({0xFFFFFF}), .rotate = 0.3});
}

// Paints the sky, three hills from far to near, the icing on the middle one and the sprinkles on
// the front one. Each hill is filled down to the bottom of the picture, so a nearer hill has to
// come later to cover it.
void backgroundCandy(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    const double h = s.horizon;
    // The sky is carried 40 below the horizon so that it still lies behind the far hill where its
    // outline dips.
    switch (s.mood) {
        case 0: skyGradient(cr, hex(0xFFB8D9), hex(0xFFF0F6), h + 40); break;
        case 1: skyGradient(cr, hex(0xA8D8FF), hex(0xFFF0F6), h + 40); break;
        default: skyGradient3(cr, hex(0xC9B5FF), hex(0xFFC8E0), hex(0xFFF3E0), h + 40); break;
    }
    farBackdrop(c, s, h - 10, hex(0xC58FCF));
    ridge(c, s.bgSeed + 1, h, 90, 3, hex(0xF7B5D2), kPicH, false, 1.2);
    ridge(c, s.bgSeed + 2, h + 40, 50, 4, hex(0xB5F0D8), kPicH, false, 1.4);
    // Icing drips along the near hill's crest.
    Rng r(s.bgSeed + 3);
    setColor(cr, hex(0xFFFFFF), 0.85);
    for (int i = 0; i < 14; ++i) {
        // Drips are 90 apart with up to 40 of random shift, so centres are at least 50 apart and
        // the drips, 20 wide at the top, never touch.
        double x = i * 90 + r.range(0, 40);
        // Looks up the crest with the same seed, base and shape numbers as the second ridge call
        // above. Change both together, or the drips will come away from the hill. The extra 2
        // tucks their tops just under the crest.
        double y = ridgeY(s.bgSeed + 2, h + 40, 50, 4, x) + 2;
        double len = r.range(14, 34);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 10, y);
        cairo_line_to(cr, x - 6, y + len);
        // Runs backwards from the left side to the right through the lowest point, because y grows
        // downwards in cairo. The forward arc would go over the top and cut a notch into the drip
        // instead of rounding its tip.
        cairo_arc_negative(cr, x, y + len, 6, M_PI, 0);
        cairo_line_to(cr, x + 10, y);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // Comes after the drips so that the front hill stands before them.
    ridge(c, s.bgSeed + 4, h + 110, 26, 5, hex(0xFFD3E2), kPicH, false, 1.4);
    const Rgb spr[4] = {hex(0xFF6F91), hex(0xFFD93D), hex(0x4ECDC4), hex(0xB388EB)};
    // One pass per colour with its own seed; with a shared seed the four colours would be
    // scattered from the same random sequence.
    for (int k = 0; k < 4; ++k) speckle(cr, s.bgSeed + 10 + uint32_t(k), 40, 0, h + 130, kPicW, kPicH, spr[k], 0.8, 2, 3.5);
}

}  // namespace forge
