// A snowy valley: peaks with snow caps, white hills, a frozen pond, snowmen, cabins and pines.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// Lays out and paints a snow scene in two passes over one Scene. populateSnow picks the horizon,
// haze and shadow, reserves the pond's area and then requests the objects; backgroundSnow paints
// the sky, ridges and pond from the stored seed, mood and horizon. Both get the pond from iceOf,
// so it lands in the same place without being stored in the Scene. populateSnow has to run first,
// because the pond and the painted hills are measured from the horizon it sets.
struct Ice {
    double cx, cy, rx, ry;
};
// Repeatable for a given bgSeed and horizon, since it uses its own generator and takes nothing
// from the caller's. The horizon must be final before the call: changing it between the two
// callers would move the painted pond away from its reserved box.
Ice iceOf(const Scene& s) {
    Rng r(s.bgSeed ^ 0x1CE);
    bool left = r.chance(0.5);
    // Braced initialisers are evaluated left to right, so the draws happen in field order and
    // reordering them changes existing pictures. The ranges keep the pond in one half: on the left
    // it reaches at most 420 + 180 = 600, on the right it starts no lower than 780 - 180 = 600.
    return {left ? r.range(250, 420) : r.range(780, 950), s.horizon + r.range(200, 260), r.range(140, 180), r.range(38, 50)};
}
const Pal kBright = pal({0xF2545B, 0x3A86FF, 0x8AC926, 0xFFCA3A, 0x9D4EDD, 0xFF924C});
}  // namespace

// Each irange result comes from the shared rng, so adding, removing or moving a request changes
// what later ones get for the same seed. Fields a request leaves out keep the defaults of Spawn.
void populateSnow(Scene& s, Rng& rng) {
    s.horizon = rng.range(310, 350);
    s.haze = s.mood == 2 ? hex(0xF5D9E8) : hex(0xE8F2FF);
    s.shadowCol = hex(0x3A4A8A);
    s.shadowAlpha = 0.24;
    Ice ice = iceOf(s);
    // The box is the ellipse's bounding rectangle, so its corners take in some snow too. A pond at
    // (300, 540) with radii 160 and 44 reserves (140, 496) to (460, 584). It is pushed before the
    // first spawn so that it is in place for all of them.
    s.keepOut.push_back({ice.cx - ice.rx, ice.cy - ice.ry, ice.cx + ice.rx, ice.cy + ice.ry});
    double h = s.horizon;
    // Mood 2 has a moon in place of the sun, to go with the evening sky that backgroundSnow paints
    // for it.
    if (s.mood == 2)
        spawn(s, rng, {.kind = "moon", .count = 1, .layer = kFar, .y0 = 140, .y1 = 200, .size0 = 120, .size1 = 130, .x0 = 150,
                       .x1 = 1050, .c0 = pal({0xFFF4C2}), .partChance = 0.8});
    else
        spawn(s, rng, {.kind = "sun", .count = 1, .layer = kFar, .y0 = 140, .y1 = 200, .size0 = 120, .size1 = 130, .x0 = 150,
                       .x1 = 1050, .c0 = pal({0xFFE27A}), .c1 = pal({0xFFC94D}), .partChance = 0.5});
    // The lower limit follows the horizon: with h = 310 clouds stay between 80 and 220, clear of
    // the hills.
    spawn(s, rng, {.kind = "cloud", .count = rng.irange(2, 4), .layer = kFar, .y0 = 80, .y1 = h - 90, .size0 = 55, .size1 = 85,
                   .c0 = pal({0xFFFFFF}), .maxOverlap = 0.05});
    // Distant trees: small, close to the horizon and hazed, with a loose overlap limit so that
    // they can bunch into a wood. The pines on kMid further down are more than twice as tall and
    // carry no haze setting.
    spawn(s, rng, {.kind = "pine", .count = rng.irange(7, 10), .layer = kFar, .y0 = h + 4, .y1 = h + 30, .size0 = 50, .size1 = 70,
                   .c0 = pal({0x2F7D6D, 0x3E8E5A}), .c1 = pal({0x7A4B33}), .partsOff = 2, .partsOn = 1, .haze = 0.45, .maxOverlap = 0.5});
    spawn(s, rng, {.kind = "cabin", .count = rng.irange(1, 2), .layer = kMid, .y0 = h + 60, .y1 = h + 120, .size0 = 130,
                   .size1 = 160, .c0 = pal({0xB5713F, 0x9C6644, 0xC68B59}), .c1 = pal({0x7A3E2B, 0x5A4A6A}), .partChance = 0.7,
                   .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "pine", .count = rng.irange(5, 7), .layer = kMid, .y0 = h + 50, .y1 = h + 200, .size0 = 130,
                   .size1 = 190, .c0 = pal({0x2F8F6D, 0x3E9E5A, 0x2E7D5B}), .c1 = pal({0x7A4B33}), .c2 = pal({0xF2545B, 0x3A86FF}),
                   .partChance = 0.5, .partsOn = 1, .maxOverlap = 0.2});
    // The pond can span h + 150 to h + 310, so this range and the other foreground ones cross its
    // rows. The reserved box matters most here.
    spawn(s, rng, {.kind = "snowman", .count = rng.irange(2, 3), .layer = kNear, .y0 = h + 150, .y1 = 780, .size0 = 110,
                   .size1 = 160, .c0 = pal({0x3D405B, 0xF2545B, 0x3A86FF}), .c1 = kBright, .c2 = kBright, .partChance = 0.8,
                   .maxOverlap = 0.1});
    // A lower bound of zero makes the igloo optional, as with the skis and the signpost.
    spawn(s, rng, {.kind = "igloo", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 90, .y1 = h + 160, .size0 = 70, .size1 = 90,
                   .c0 = pal({0xEAF4FF}), .partChance = 0.9, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "present", .count = rng.irange(2, 4), .layer = kNear, .y0 = h + 170, .y1 = 790, .size0 = 40,
                   .size1 = 60, .c0 = kBright, .c1 = pal({0xFFFFFF, 0xFFD34E}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "skis", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 120, .y1 = h + 260, .size0 = 80,
                   .size1 = 100, .c0 = pal({0xE63946, 0x1982C4, 0xFFCA3A}), .c1 = pal({0x3D405B, 0xFFFFFF})});
    spawn(s, rng, {.kind = "signpost", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 100, .y1 = h + 220, .size0 = 84,
                   .size1 = 96, .c0 = pal({0xC97B47, 0xE9C46A}), .c1 = pal({0xB5651D, 0xF4A261})});
    spawn(s, rng, {.kind = "sled", .count = rng.irange(1, 2), .layer = kNear, .y0 = h + 160, .y1 = 790, .size0 = 45, .size1 = 60,
                   .c0 = pal({0xF2545B, 0x3A86FF, 0xC97B47}), .c1 = kBright, .c2 = pal({0xFFFFFF}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "penguin", .count = rng.irange(2, 3), .layer = kNear, .y0 = h + 140, .y1 = 790, .size0 = 60,
                   .size1 = 80, .c0 = pal({0x2E3350, 0x3D405B}), .c1 = kBright, .partChance = 0.6, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "lamp", .count = rng.irange(1, 2), .layer = kMid, .y0 = h + 100, .y1 = h + 220, .size0 = 140,
                   .size1 = 170, .c0 = pal({0x3D405B}), .c1 = pal({0xFFF1A8}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "fence", .count = rng.irange(1, 2), .layer = kMid, .y0 = h + 60, .y1 = h + 130, .size0 = 40, .size1 = 50,
                   .c0 = pal({0xC68B59, 0xFFFFFF}), .partChance = 0.8, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "candycane", .count = rng.irange(1, 3), .layer = kNear, .y0 = h + 170, .y1 = 790, .size0 = 50,
                   .size1 = 70, .c0 = pal({0xF2545B, 0x5ED15A}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "rock", .count = rng.irange(1, 2), .layer = kNear, .y0 = h + 160, .y1 = 790, .size0 = 28, .size1 = 40,
                   .c0 = pal({0x9FA8C6, 0xB5BCD6}), .c1 = pal({0xFFFFFF}), .partChance = 0.9});
    spawn(s, rng, {.kind = "bird", .count = rng.irange(1, 2), .layer = kFront, .y0 = 100, .y1 = h, .size0 = 32, .size1 = 40,
                   .c0 = pal({0xF25F5C, 0x5DADE2}), .c1 = pal({0xFFB347}), .maxOverlap = 0.05});
    // Flakes range over nearly the whole height on the front layer, with an overlap limit of zero.
    spawn(s, rng, {.kind = "snowflake", .count = rng.irange(8, 12), .layer = kFront, .y0 = 60, .y1 = 760, .size0 = 18, .size1 = 30,
                   .c0 = pal({0xFFFFFF}), .maxOverlap = 0.0, .rotate = 0.5});
}

// Paints back to front, each step covering part of the one before, so the order of the calls is
// the depth order.
void backgroundSnow(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    double h = s.horizon;
    switch (s.mood) {
        // The gradient runs 40 past the horizon, so there is sky behind the dips of ridges based
        // near h.
        case 0: skyGradient(cr, hex(0x7EC4F2), hex(0xE6F5FF), h + 40); break;
        case 1: skyGradient3(cr, hex(0x8FB8E8), hex(0xCFE4FA), hex(0xF4F9FF), h + 40); break;
        default: skyGradient3(cr, hex(0x6D6CC7), hex(0xE7A8C9), hex(0xFCE3E8), h + 40); break;
    }
    farBackdrop(c, s, h - 40, hex(0x8E9FD0));
    // This call and ridgeSnow must share seed, base line, height and the 3 that follows, or the
    // caps would not sit on these peaks. The lower hills use other seed offsets so that their
    // outlines differ.
    ridge(c, s.bgSeed + 1, h - 10, 170, 3, mix(hex(0x8E9FD0), s.haze, 0.35), kPicH, true, 1.0);
    ridgeSnow(c, s.bgSeed + 1, h - 10, 170, 3, hex(0xFFFFFF));
    ridge(c, s.bgSeed + 2, h + 10, 60, 4, hex(0xDCE8F8), kPicH, false, 1.2);
    ridge(c, s.bgSeed + 3, h + 50, 30, 5, hex(0xF2F7FF), kPicH, false, 1.4);
    speckle(cr, s.bgSeed + 4, 80, 0, h + 70, kPicW, kPicH, hex(0xC9D8F0), 0.7, 3, 7);
    // Recomputed from the same seed and horizon as in populateSnow, which gives the identical
    // ellipse.
    Ice ice = iceOf(s);
    cairo_new_path(cr);
    ellipse(cr, ice.cx, ice.cy, ice.rx, ice.ry);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x8FB3DD));
    // The path is kept so that the fill can reuse it. The fill then covers the inner half of the 3
    // wide stroke, leaving a rim of 1.5.
    cairo_stroke_preserve(cr);
    fillVertical(cr, ice.cy - ice.ry, hex(0xCDEBFF), ice.cy + ice.ry, hex(0x9FD2F5));
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0xFFFFFF), 0.7);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Three short glints step right and down across the ice. With radii 160 and 44 they start
        // 80 left, 24 left and 32 right of the centre, at 17.6, 9.6 and 1.6 above it. Even at the
        // smallest radii both ends of each stroke stay inside the pond.
        double x = ice.cx - ice.rx * 0.5 + i * ice.rx * 0.35, y = ice.cy - ice.ry * 0.4 + i * 8;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 30, y - 12);
        cairo_stroke(cr);
    }
}

}  // namespace forge
