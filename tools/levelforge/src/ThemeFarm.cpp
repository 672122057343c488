// Farms: the barnyard with its barn, silo and animals; a pumpkin patch below an orchard with the
// harvest in crates; golden fields round a windmill at the end of the day.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// Fills a farm scene with things to look at and paints the sky and ground behind them.
// populateFarm runs first: it stores the horizon, haze and shadow settings in the Scene, then
// requests the objects at heights measured from that horizon. backgroundFarm reads the horizon and
// haze back and paints from far to near, so the two agree on where the ground begins. Both branch
// on s.place, where 0 is the yard, 1 the pumpkin patch and 2 the golden fields. The background
// draws its random numbers from s.bgSeed and leaves the object generator alone.
const Pal kLeaves = pal({0x6CC04A, 0x4FAE4E, 0x8CCB3F});
}

// Expects s.place and s.mood to be set already. Calls share one generator, so adding, removing or
// reordering a draw changes the random choices that come after it, and a conditional count may
// draw in one place and not in another.
void populateFarm(Scene& s, Rng& rng) {
    s.horizon = rng.range(290, 330);
    s.haze = s.mood == 1 ? hex(0xFFE3C4) : hex(0xDDF3FF);
    s.shadowCol = hex(0x3A3A1A);
    s.shadowAlpha = 0.28;
    // The offsets below hang on this value, which lies between 290 and 330. Spans that end at a
    // fixed y still have room: h + 150 is at most 480, well above an end of 780.
    double h = s.horizon;
    const int place = s.place;
    const bool yard = place == 0;
    spawn(s, rng, {.kind = "sun", .count = 1, .layer = kFar, .y0 = 130, .y1 = 200, .size0 = 140, .size1 = 150, .x0 = 120,
                   .x1 = 1080, .c0 = pal({0xFFD23F}), .c1 = pal({0xFFB627}), .partChance = 0.7});
    spawn(s, rng, {.kind = "cloud", .count = rng.irange(3, 4), .layer = kFar, .y0 = 80, .y1 = h - 60, .size0 = 55, .size1 = 90,
                   .c0 = pal({0xFFFFFF}), .maxOverlap = 0.05});
    // The far trees are 44 to 56 in size against 140 to 190 for the middle ones, and stand within
    // 24 of the horizon, so they read as distant.
    spawn(s, rng, {.kind = "tree", .count = rng.irange(4, 7), .layer = kFar, .y0 = h + 2, .y1 = h + 24, .size0 = 44, .size1 = 56,
                   .c0 = kLeaves, .c1 = pal({0x8B5A3C}), .partsOff = 3, .haze = 0.4, .maxOverlap = 0.4});
    if (place == 1) {
        // The orchard's rows of fruit trees behind the patch, the harvest in front.
        spawn(s, rng, {.kind = "tree", .count = rng.irange(4, 5), .layer = kMid, .y0 = h + 40, .y1 = h + 70, .size0 = 150, .size1 = 170,
                       .c0 = kLeaves, .c1 = pal({0x8B5A3C}), .c2 = pal({0xE8423F, 0xFFB33A}), .partsOn = 2, .maxOverlap = 0.1});
        // The harvest stands on a fixed line at 776, not one tied to the horizon, which keeps it
        // at the front of the picture wherever the horizon falls.
        fillRow(s, rng, {{"crate", pal({0xC68B59, 0xB5713F}), pal({0xF2545B, 0x8AC926}), pal({0xF2545B}), 74},
                         {"basket", pal({0xD9A441}), pal({0xF2545B, 0xFF924C}), pal({0xF2545B}), 66},
                         {"pumpkin", pal({0xFF8C32, 0xFFB347}), pal({0x4CAF50}), pal({0x4CAF50}), 60}},
                kNear, 776, 200, 1000, 30, 80);
    }
    // Yard objects stay in the common sequence and get a count of 0 elsewhere, so one list serves
    // all three places.
    spawn(s, rng, {.kind = "barn", .count = yard ? 1 : 0, .layer = kMid, .y0 = h + 70, .y1 = h + 110, .size0 = 170, .size1 = 190, .x0 = 150,
                   .x1 = 1050, .c0 = pal({0xD1495B, 0xC0392B, 0xE76F51}), .c1 = pal({0xFFFFFF, 0xFFF3D6}), .partChance = 0.8});
    // The generator is consulted for the silo only in the yard. The other places skip that draw,
    // so their later random values do not line up with the yard's.
    spawn(s, rng, {.kind = "silo", .count = yard ? rng.irange(0, 1) : 0, .layer = kMid, .y0 = h + 70, .y1 = h + 100, .size0 = 170, .size1 = 190,
                   .c0 = pal({0xC9CED9, 0xE9C46A}), .c1 = pal({0x8E6CF0, 0xD1495B, 0x577590}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "windmill", .count = place == 2 ? 1 : 0, .layer = kMid, .y0 = h + 60, .y1 = h + 80, .size0 = 230,
                   .size1 = 250, .x0 = 250, .x1 = 950, .c0 = pal({0xFFF3D6, 0xE9C46A}), .c1 = pal({0xD1495B, 0x577590}), .c2 = pal({0xFFFFFF}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "tree", .count = rng.irange(2, 4), .layer = kMid, .y0 = h + 50, .y1 = h + 160, .size0 = 140,
                   .size1 = 190, .c0 = kLeaves, .c1 = pal({0x8B5A3C, 0x9C6644}), .c2 = pal({0xE8423F, 0xFFB33A}), .partChance = 0.6,
                   .maxOverlap = 0.15});
    spawn(s, rng, {.kind = "fence", .count = rng.irange(2, 3), .layer = kMid, .y0 = h + 110, .y1 = h + 200, .size0 = 48, .size1 = 60,
                   .c0 = pal({0xFFFFFF, 0xC68B59}), .partChance = 0.85, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "signpost", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 100, .y1 = h + 240, .size0 = 80,
                   .size1 = 96, .c0 = pal({0xC97B47, 0xE9C46A}), .c1 = pal({0xB5651D, 0xF4A261})});
    spawn(s, rng, {.kind = "bicycle", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 140, .y1 = h + 320, .size0 = 60,
                   .size1 = 80, .c0 = pal({0xE63946, 0x1982C4, 0xFFCA3A}), .c1 = pal({0xC97B47})});
    spawn(s, rng, {.kind = "haystack", .count = rng.irange(1, 3), .layer = kMid, .y0 = h + 90, .y1 = h + 240, .size0 = 60,
                   .size1 = 90, .c0 = pal({0xF2C14E, 0xE9B949}), .partChance = 0.5, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "tractor", .count = rng.irange(0, 1), .layer = kNear, .y0 = h + 180, .y1 = h + 300, .size0 = 120,
                   .size1 = 140, .c0 = pal({0xF2545B, 0x5ED15A, 0x3A86FF}), .c1 = pal({0xFFCA3A, 0xFFFFFF}), .maxOverlap = 0.05});
    // The nested choice reads as one or two cows in the yard, exactly one in the golden fields and
    // none in the patch.
    spawn(s, rng, {.kind = "cow", .count = yard ? rng.irange(1, 2) : place == 2 ? 1 : 0, .layer = kNear, .y0 = h + 150, .y1 = 780, .size0 = 100, .size1 = 140,
                   .c0 = pal({0x3A3350, 0x8B5A3C}), .partChance = 0.85, .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "sheep", .count = yard ? rng.irange(2, 3) : place == 2 ? rng.irange(2, 3) : 0, .layer = kNear, .y0 = h + 130, .y1 = 780, .size0 = 75, .size1 = 110,
                   .c0 = pal({0xFFFFFF, 0xF5EFE6, 0xFFFFFF}), .c1 = pal({0x3A3350, 0x5A4A5A}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "pig", .count = yard ? rng.irange(1, 2) : 0, .layer = kNear, .y0 = h + 150, .y1 = 780, .size0 = 75, .size1 = 105,
                   .c0 = pal({0xFFB3C1, 0xF7A1B5}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "chicken", .count = rng.irange(3, 5), .layer = kNear, .y0 = h + 150, .y1 = 790, .size0 = 50,
                   .size1 = 70, .c0 = pal({0xFFFFFF, 0xE9B96E, 0xC0703A}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "sunflower", .count = place == 2 ? rng.irange(4, 6) : rng.irange(1, 3), .layer = kNear, .y0 = h + 120, .y1 = 795, .size0 = 70,
                   .size1 = 110, .c0 = pal({0xFFD23F, 0xFFB627}), .maxOverlap = 0.1});
    // In the patch these 6 to 8 loose pumpkins come on top of those the front row may hold.
    spawn(s, rng, {.kind = "pumpkin", .count = place == 1 ? rng.irange(6, 8) : rng.irange(1, 2), .layer = kNear, .y0 = h + 170, .y1 = 795, .size0 = 46, .size1 = 66,
                   .c0 = pal({0xFF8C32, 0xF77F00, 0xFFB347}), .maxOverlap = 0.1, .variant = 0});
    spawn(s, rng, {.kind = "scarecrow", .count = place == 1 ? 1 : rng.irange(0, 1), .layer = kMid, .y0 = h + 100, .y1 = h + 200, .size0 = 120,
                   .size1 = 140, .c0 = pal({0x3A86FF, 0xD1495B}), .c1 = pal({0xFFCA3A}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "flower", .count = rng.irange(4, 8), .layer = kNear, .y0 = h + 140, .y1 = 795, .size0 = 34, .size1 = 50,
                   .c0 = pal({0xFF6F91, 0xFFFFFF, 0xB388EB}), .c1 = pal({0xFFC93C}), .c2 = pal({0x4CAF50}), .maxOverlap = 0.1});
    // No c1 is given here, so that colour keeps whatever default the spec has.
    spawn(s, rng, {.kind = "bush", .count = rng.irange(2, 4), .layer = kMid, .y0 = h + 80, .y1 = 760, .size0 = 55, .size1 = 85,
                   .c0 = kLeaves, .c2 = pal({0xE8423F, 0xFFFFFF}), .partChance = 0.5, .maxOverlap = 0.15});
    spawn(s, rng, {.kind = "rock", .count = rng.irange(1, 3), .layer = kNear, .y0 = h + 150, .y1 = 790, .size0 = 30, .size1 = 44,
                   .c0 = pal({0xA9A9B8, 0xB5A397}), .c1 = pal({0x7CB342})});
    // The golden fields get a fixed plane and hot-air balloon, while the other places draw 0 or 1
    // of each. The lower limit stays 30 above the horizon.
    fillSky(s, rng, {.birds = rng.irange(4, 6), .kites = 0, .balloons = 0, .planes = place == 2 ? 1 : rng.irange(0, 1),
                     .hotair = place == 2 ? 1 : rng.irange(0, 1), .top = 40, .bottom = h - 30});
}

// Paints back to front, each layer covering part of the one before, so the order of the calls is
// the depth order. The offsets added to s.bgSeed give each layer its own random shape, repeatable
// for the same scene.
void backgroundFarm(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    double h = s.horizon;
    // This branch returns before the mood switch, so here the mood shows only through s.haze in
    // the far ridge.
    if (s.place == 2) {
        // Golden fields at the end of the day.
        skyGradient3(cr, hex(0x6A7FD0), hex(0xFFB38A), hex(0xFFE6B0), h + 40);
        radialGlow(cr, kPicW * 0.7, h - 20, 300, hex(0xFFE08A), 0.35);
        // The far ridge is blended with the haze and the nearer one below keeps its full colour,
        // which sets them apart in depth.
        ridge(c, s.bgSeed + 1, h, 60, 3, mix(hex(0xC9A24A), s.haze, 0.45), kPicH, false, 1.0);
        ridge(c, s.bgSeed + 3, h + 40, 24, 4, hex(0xE9C46A), kPicH, false, 1.4);
        cairo_set_line_width(cr, 3);
        setColor(cr, hex(0xC99A3A), 0.6);
        for (int i = 0; i < 14; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, kPicW / 2.0 + (i - 7) * 30, h + 60);
            cairo_line_to(cr, kPicW / 2.0 + (i - 7) * 190, kPicH + 4);
            cairo_stroke(cr);
        }
        return;
    }
    switch (s.mood) {
        // The sky reaches 40 below the horizon so that dips in the ridge painted over it still
        // show sky. A mood other than 0 or 1 takes the default.
        case 0: skyGradient(cr, hex(0x6EC6F5), hex(0xDDF3FF), h + 40); break;
        case 1: skyGradient3(cr, hex(0x7CB8E8), hex(0xFFD3A5), hex(0xFFF0D6), h + 40); break;
        default: skyGradient(cr, hex(0x94D2E8), hex(0xF7F3DE), h + 40); break;
    }
    farBackdrop(c, s, h - 5, hex(0x7C8DB5));
    ridge(c, s.bgSeed + 1, h, 80, 3, mix(hex(0x9BC96A), s.haze, 0.45), kPicH, false, 1.0);
    // Patchwork fields: stripes clipped to the middle hills.
    Rng r(s.bgSeed + 7);
    // The clip keeps the ridge and the fields inside the strip from h - 60 to h + 80. It has to be
    // undone by the matching restore, or the nearer ground and the yard would be cut to the same
    // strip.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h - 60, kPicW, 140);
    cairo_clip(cr);
    ridge(c, s.bgSeed + 2, h + 30, 50, 3, hex(0x9ACD5B), kPicH, false, 1.2);
    const Rgb fields[4] = {hex(0xE9C46A), hex(0x8CC850), hex(0xC7DB6A), hex(0xB5D56A)};
    // Six slanted patches from four colours, so patches 4 and 5 reuse colours 0 and 1. Each starts
    // 220 further right, shifted by up to 30 either way; the lower corners reach h + 110 and are
    // trimmed by the clip.
    for (int i = 0; i < 6; ++i) {
        double x0 = i * 220 + r.range(-30, 30);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, h + 10);
        cairo_line_to(cr, x0 + 200, h - 10);
        cairo_line_to(cr, x0 + 260, h + 90);
        cairo_line_to(cr, x0 + 40, h + 110);
        cairo_close_path(cr);
        setColor(cr, fields[i % 4], 0.55);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    ridge(c, s.bgSeed + 3, h + 70, 24, 5, hex(0x86C95F), kPicH, false, 1.4);
    speckle(cr, s.bgSeed + 4, 220, 0, h + 80, kPicW, kPicH, hex(0x5DAE45), 0.5, 3, 6, true);
    if (s.place == 1) {
        // The patch: dark furrows across the field.
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, hex(0x8A6A3A), 0.55);
        // One furrow every 56 down to the bottom edge. The control points sit 14 above and 14
        // below the line, giving a gentle wave, and the ends lie 10 outside the picture, which
        // hides the round caps of radius 4.
        for (double y = h + 150; y < kPicH; y += 56) {
            cairo_new_path(cr);
            cairo_move_to(cr, -10, y);
            cairo_curve_to(cr, 400, y - 14, 800, y + 14, kPicW + 10, y);
            cairo_stroke(cr);
        }
        return;
    }
    // A dirt yard in front of the barn.
    cairo_new_path(cr);
    // The centre comes from the same generator as the six field offsets, so changing the number of
    // fields also moves the yard.
    ellipse(cr, r.range(450, 750), h + 250, 330, 70);
    setColor(cr, hex(0xD9B77E), 0.8);
    cairo_fill(cr);
}

}  // namespace forge
