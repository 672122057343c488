// Under the sea: a coral reef in the light from above; a shipwreck on the dark floor with its
// treasure; a kelp forest where the turtles swim. Fish everywhere.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// The sea floor's top edge is simply s.horizon, so populateSea has to set the horizon before it
// asks for it, and backgroundSea then gets the same value.
double floorY(const Scene& s) { return s.horizon; }
const Pal kFish = pal({0xFFCA3A, 0xFF924C, 0xF2545B, 0x4ECDC4, 0xB388EB, 0x8AC926, 0xFF6F91, 0x3A86FF});
const Pal kCoral = pal({0xFF6F91, 0xFF924C, 0xB388EB, 0xF2545B, 0xFFB3C1});
}  // namespace

// Everything is drawn from one rng in sequence, so adding, removing or moving a call changes what
// later calls get for the same seed. The ground bands are measured from f and the swimmers mostly
// end relative to it.
void populateSea(Scene& s, Rng& rng) {
    // The range keeps the bands below the right way up: at the lowest floor, 570, the chest band
    // still runs from 660 to 790, and at the highest, 520, jellyfish still have 120 to 460.
    s.horizon = rng.range(520, 570);
    // backgroundSea mixes this colour into its far shapes, so mood tints them too, even at the
    // wreck, where the water itself ignores mood.
    s.haze = s.mood == 2 ? hex(0x5BC0BE) : hex(0x4FA3D9);
    s.shadowCol = hex(0x0B2A4A);
    s.shadowAlpha = 0.22;
    const double f = floorY(s);
    // The two kFar kinds sit within 10 of the floor line, washed out by haze and allowed to
    // overlap by 0.4, so they read as a distant thicket.
    spawn(s, rng, {.kind = "coral", .count = rng.irange(2, 4), .layer = kFar, .y0 = f - 10, .y1 = f + 10, .size0 = 80, .size1 = 110,
                   .c0 = pal({0x6C8FC7}), .haze = 0.45, .maxOverlap = 0.4});
    spawn(s, rng, {.kind = "seaweed", .count = rng.irange(3, 5), .layer = kFar, .y0 = f - 10, .y1 = f + 10, .size0 = 110,
                   .size1 = 150, .c0 = pal({0x4A8F8A}), .haze = 0.45, .maxOverlap = 0.4});
    // Place 2 is the kelp forest, so it gets 6 to 8 plants instead of 3 to 5.
    spawn(s, rng, {.kind = "seaweed", .count = s.place == 2 ? rng.irange(6, 8) : rng.irange(3, 5), .layer = kMid, .y0 = f + 20, .y1 = 790, .size0 = 130,
                   .size1 = 200, .c0 = pal({0x3DBE6E, 0x2FA866, 0x6CC04A}), .c1 = pal({0xFFCA3A}), .partChance = 0.4, .maxOverlap = 0.2});
    // Place 0 is the reef and takes most of the coral; the other places keep one or two pieces.
    spawn(s, rng, {.kind = "coral", .count = s.place == 0 ? rng.irange(5, 7) : rng.irange(1, 2), .layer = kMid, .y0 = f + 30, .y1 = 790, .size0 = 90, .size1 = 140,
                   .c0 = kCoral, .c1 = pal({0xFFFFFF, 0xFFCA3A}), .partChance = 0.5, .maxOverlap = 0.15});
    spawn(s, rng, {.kind = "rock", .count = rng.irange(2, 3), .layer = kMid, .y0 = f + 40, .y1 = 790, .size0 = 50, .size1 = 70,
                   .c0 = pal({0x7E8AA8, 0x8C84A8}), .c1 = pal({0x3DBE6E}), .partChance = 0.6});
    if (s.place == 1) {
        // What spilled from the wreck.
        fillRow(s, rng, {{"barrel", pal({0x8B5A3C, 0x9C6644}), kCoral, kCoral, 80}, {"anchor", pal({0x6E7394}), kCoral, kCoral, 96},
                         {"chest", pal({0x9C6644}), kCoral, kCoral, 76}},
                kNear, 770, 120, 1080, 60, 160);
    }
    // The wreck is sure of a chest here besides the row above; elsewhere it is a matter of chance.
    spawn(s, rng, {.kind = "chest", .count = s.place == 1 ? 1 : rng.irange(0, 1), .layer = kNear, .y0 = f + 90, .y1 = 790, .size0 = 80, .size1 = 100,
                   .c0 = pal({0x9C6644, 0x8B5A3C}), .partChance = 0.8, .maxOverlap = 0.05});
    // The wreck's row already lists an anchor, so none is asked for there.
    spawn(s, rng, {.kind = "anchor", .count = s.place == 1 ? 0 : rng.irange(0, 1), .layer = kNear, .y0 = f + 60, .y1 = 790, .size0 = 100, .size1 = 120,
                   .c0 = pal({0x6E7394, 0x8A8FA8}), .maxOverlap = 0.05, .rotate = 0.3});
    spawn(s, rng, {.kind = "starfish", .count = rng.irange(2, 3), .layer = kNear, .y0 = f + 40, .y1 = 795, .size0 = 36, .size1 = 50,
                   .c0 = pal({0xFF924C, 0xF2545B, 0xFFCA3A}), .maxOverlap = 0.05, .rotate = 0.6});
    spawn(s, rng, {.kind = "shell", .count = rng.irange(2, 3), .layer = kNear, .y0 = f + 40, .y1 = 798, .size0 = 28, .size1 = 42,
                   .c0 = pal({0xFFD6E0, 0xFFE5B4, 0xE0C3FC}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "crab", .count = rng.irange(1, 2), .layer = kNear, .y0 = f + 40, .y1 = 795, .size0 = 44, .size1 = 60,
                   .c0 = pal({0xF2545B, 0xFF7B54}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "octopus", .count = rng.irange(0, 1), .layer = kNear, .y0 = f + 60, .y1 = 790, .size0 = 90, .size1 = 110,
                   .c0 = pal({0xB388EB, 0xFF6F91, 0xFF924C}), .c1 = pal({0x3A86FF}), .partChance = 0.4, .maxOverlap = 0.05});
    // The band reaches 60 below the floor line, so some fish pass in front of the sand.
    spawn(s, rng, {.kind = "fish", .count = rng.irange(9, 13), .layer = kFront, .y0 = 90, .y1 = f + 60, .size0 = 60, .size1 = 100,
                   .c0 = kFish, .c1 = kFish, .c2 = pal({0xFFFFFF, 0x3D405B}), .partChance = 0.6, .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "jellyfish", .count = rng.irange(1, 3), .layer = kFront, .y0 = 120, .y1 = f - 60, .size0 = 70,
                   .size1 = 100, .c0 = pal({0xFFB3C1, 0xE0C3FC, 0xA0E7E5}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "turtle", .count = s.place == 2 ? 2 : rng.irange(0, 1), .layer = kFront, .y0 = 150, .y1 = f - 40, .size0 = 90, .size1 = 110,
                   .c0 = pal({0x6CC04A, 0x8CCB3F}), .c1 = pal({0xA3D9A5}), .c2 = pal({0xFFCA3A}), .maxOverlap = 0.05, .rotate = 0.2});
    // A count of 0 keeps the submarine out of the reef and the kelp forest.
    spawn(s, rng, {.kind = "submarine", .count = s.place == 1 ? 1 : 0, .layer = kFront, .y0 = 150, .y1 = 330, .size0 = 90, .size1 = 110,
                   .c0 = pal({0xFFCA3A, 0xFF924C}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "bubbles", .count = rng.irange(4, 7), .layer = kFront, .y0 = 100, .y1 = 700, .size0 = 60, .size1 = 90,
                   .maxOverlap = 0.05});
}

// Paints from back to front: water, rays, distant shapes, ridge, wreck, sand, specks. Random
// shapes take s.bgSeed plus an offset of their own, so a change to one leaves the others as they
// were. Needs the horizon and haze that populateSea sets.
void backgroundSea(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    const double f = floorY(s);
    // The wreck overrides the mood with the darkest water: place 1 with mood 0 goes to case 3,
    // while place 0 with mood 0 stays at case 0.
    switch (s.place == 1 ? 3 : s.mood) {
        case 3: skyGradient3(cr, hex(0x4FA3C8), hex(0x1E5F95), hex(0x123A6A), kPicH); break;
        case 0: skyGradient3(cr, hex(0x7FE0F5), hex(0x2FA7DA), hex(0x1A6FB0), kPicH); break;
        case 1: skyGradient3(cr, hex(0x8DEBE0), hex(0x2FB5C8), hex(0x177F9E), kPicH); break;
        default: skyGradient3(cr, hex(0x9ADCF7), hex(0x4C8FE0), hex(0x3A4FA8), kPicH); break;
    }
    sunRays(cr, kPicW * 0.35, -200, 1100, 14, hex(0xFFFFFF), 0.16, 1.25);
    if (s.layout == 1) {
        // Rock pillars far off in the blue.
        ridge(c, s.bgSeed + 91, f - 20, 300, 4, mix(hex(0x2F5F95), s.haze, 0.55), kPicH, true, 0.6);
    }
    if (s.place == 2) {
        // A kelp forest's far edge.
        Rng k(s.bgSeed + 92);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, mix(hex(0x2E7D6B), s.haze, 0.6));
        // The step is at least 30, so the loop ends, and the uneven spacing keeps the stalks from
        // looking planted in rows.
        for (double x = 10; x < kPicW; x += k.range(30, 55)) {
            double top = f - k.range(150, 330), sway = k.range(-30, 30);
            cairo_set_line_width(cr, k.range(8, 14));
            cairo_new_path(cr);
            cairo_move_to(cr, x, f);
            // The control points lean to opposite sides, which bends the stalk into an S. With x
            // 100, f 540, top 340 and sway 20 they are (120, 470) and (80, 400), and the tip is
            // (110, 340).
            cairo_curve_to(cr, x + sway, f - (f - top) * 0.35, x - sway, f - (f - top) * 0.7, x + sway * 0.5, top);
            cairo_stroke(cr);
        }
    }
    ridge(c, s.bgSeed + 1, f - 40, 120, 3, mix(hex(0x3C6FA5), s.haze, 0.4), kPicH, true, 0.8);
    if (s.place == 1) {
        // The wreck: a broken hull lying tilted on the floor, its mast still standing.
        Rng w(s.bgSeed + 94);
        // The hull reaches 300 to either side, so this range keeps it between x 80 and 1120.
        double wx = w.range(380, 820);
        Rgb hull = mix(hex(0x5A4A3A), s.haze, 0.45);
        cairo_new_path(cr);
        poly(cr, {wx - 300, f - 10, wx - 260, f - 130, wx + 200, f - 170, wx + 300, f - 60, wx + 280, f + 10});
        setColor(cr, hull);
        cairo_fill(cr);
        setColor(cr, darken(hull, 0.2));
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            // Portholes climb 10 per step of 110, close to the deck's own rise of 40 over 460, so
            // the row follows the tilt.
            circle(cr, wx - 180 + i * 110, f - 80 - i * 10, 14);
            cairo_fill(cr);
        }
        cairo_set_line_width(cr, 12);
        cairo_new_path(cr);
        // The foot starts just under the deck line, which is near f - 153 at wx, so no gap shows.
        // The mast and yard keep the portholes' dark colour.
        cairo_move_to(cr, wx, f - 150);
        cairo_line_to(cr, wx + 60, f - 420);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 8);
        cairo_new_path(cr);
        cairo_move_to(cr, wx - 60, f - 330);
        cairo_line_to(cr, wx + 150, f - 360);
        cairo_stroke(cr);
    }
    // Comes after the wreck so that the sand covers its keel.
    ridge(c, s.bgSeed + 2, f + 10, 36, 5, s.place == 1 ? hex(0xC9B48B) : hex(0xF2D49B), kPicH, false, 1.4);
    speckle(cr, s.bgSeed + 3, 150, 0, f + 20, kPicW, kPicH, hex(0xD9B77E), 0.7, 2, 4);
    speckle(cr, s.bgSeed + 4, 40, 0, 30, kPicW, f - 40, hex(0xFFFFFF), 0.25, 2, 4);
}

}  // namespace forge
