// Woods: a campsite among the pines, tents and the woodland animals who came to see; autumn woods
// of orange and red trees, mushrooms and fallen leaves; and the campfire at night under the moon.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// Fills a woodland scene with objects and paints the sky, tree line and ground behind them.
// populateForest has to run before backgroundForest, which depends on the horizon and haze it
// stores in the Scene and, at night, on the lanterns it has placed. s.place picks the variant: 0
// is the camp, 1 the autumn wood and 2 the night, and s.mood varies the camp's light. The
// background uses a generator seeded from s.bgSeed, so painting does not disturb the object
// placement.
const Pal kTent = pal({0xFF924C, 0x3A86FF, 0x8AC926, 0xF2545B, 0xFFCA3A});
const Pal kPines = pal({0x2F7D5B, 0x3E8E5A, 0x2E6B4F});
}  // namespace

// Stores the scene settings first, then requests objects at heights measured from the horizon. The
// random draws run in sequence through one generator, so a new or moved draw alters the choices
// after it.
void populateForest(Scene& s, Rng& rng) {
    s.horizon = rng.range(330, 370);
    s.haze = s.mood == 2 ? hex(0xF6C9B5) : hex(0xD9EEE8);
    s.shadowCol = hex(0x1A2A1A);
    s.shadowAlpha = 0.3;
    const double h = s.horizon;
    const int place = s.place;
    // The moon belongs to the night and to the camp in mood 2, whose sky is the dusk one. The
    // autumn wood shares that dusk sky but keeps the sun in every mood.
    if (place == 2 || (place == 0 && s.mood == 2))
        spawn(s, rng, {.kind = "moon", .count = 1, .layer = kFar, .y0 = 120, .y1 = 180, .size0 = 110, .size1 = 120, .x0 = 150,
                       .x1 = 1050, .c0 = pal({0xFFF4C2}), .partChance = 0.7});
    else
        spawn(s, rng, {.kind = "sun", .count = 1, .layer = kFar, .y0 = 120, .y1 = 180, .size0 = 120, .size1 = 130, .x0 = 150,
                       .x1 = 1050, .c0 = pal({0xFFD23F}), .c1 = pal({0xFFB627}), .partChance = 0.5});
    spawn(s, rng, {.kind = "cloud", .count = place == 2 ? 0 : rng.irange(2, 3), .layer = kFar, .y0 = 70, .y1 = h - 120, .size0 = 50, .size1 = 80,
                   .c0 = pal({0xFFFFFF}), .maxOverlap = 0.05});
    // Far pines are 70 to 100 in size and hazed, the middle ones below are 190 to 250, so size and
    // colour both suggest distance.
    spawn(s, rng, {.kind = "pine", .count = rng.irange(8, 11), .layer = kFar, .y0 = h + 4, .y1 = h + 30, .size0 = 70, .size1 = 100,
                   .c0 = kPines, .c1 = pal({0x7A4B33}), .partsOff = 3, .haze = 0.4, .maxOverlap = 0.5});
    const Pal autumn = pal({0xF2A03D, 0xE9773A, 0xD9B43A, 0xC0392B});
    // These come in addition to the 1 to 3 mixed trees requested further down, so the autumn wood
    // asks for 6 to 9 broad trees, while its middle pines drop to 1 or 2.
    if (place == 1)
        spawn(s, rng, {.kind = "tree", .count = rng.irange(5, 6), .layer = kMid, .y0 = h + 50, .y1 = h + 170, .size0 = 180, .size1 = 230,
                       .c0 = autumn, .c1 = pal({0x8B5A3C, 0x6B4226}), .c2 = pal({0xE8423F}), .partChance = 0.3, .maxOverlap = 0.15});
    spawn(s, rng, {.kind = "pine", .count = place == 1 ? rng.irange(1, 2) : rng.irange(4, 6), .layer = kMid, .y0 = h + 50, .y1 = h + 160, .size0 = 190,
                   .size1 = 250, .c0 = kPines, .c1 = pal({0x7A4B33}), .partsOff = 3, .maxOverlap = 0.15});
    spawn(s, rng, {.kind = "tree", .count = rng.irange(1, 3), .layer = kMid, .y0 = h + 60, .y1 = h + 180, .size0 = 170, .size1 = 210,
                   .c0 = pal({0x6CC04A, 0x8CCB3F, 0xE9A23B}), .c1 = pal({0x8B5A3C}), .c2 = pal({0xE8423F}), .partChance = 0.4,
                   .maxOverlap = 0.15});
    spawn(s, rng, {.kind = "signpost", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 120, .y1 = h + 250, .size0 = 80,
                   .size1 = 100, .c0 = pal({0xC97B47, 0xE9C46A}), .c1 = pal({0xB5651D, 0xF4A261})});
    spawn(s, rng, {.kind = "birdhouse", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 80, .y1 = h + 200, .size0 = 90,
                   .size1 = 110, .c0 = pal({0xE9C46A, 0xF4A261, 0x8ECAE6}), .c1 = pal({0xE63946, 0x6A4C93})});
    // The autumn wood gets neither tent nor campfire; the camp and the night get one or two tents
    // and exactly one fire.
    spawn(s, rng, {.kind = "tent", .count = place == 1 ? 0 : rng.irange(1, 2), .layer = kMid, .y0 = h + 110, .y1 = h + 230, .size0 = 120, .size1 = 150,
                   .c0 = kTent, .c1 = kTent, .partChance = 0.6, .maxOverlap = 0.05});
    // The spans are chosen to fit the clearing backgroundForest paints. With h = 350 the fire
    // stands between 570 and 720, and the clearing covers 570 to 730. The two positions are drawn
    // separately, so changing one span calls for a look at the other.
    spawn(s, rng, {.kind = "campfire", .count = place == 1 ? 0 : 1, .layer = kNear, .y0 = h + 220, .y1 = 720, .size0 = 90, .size1 = 110, .x0 = 300,
                   .x1 = 900, .c0 = pal({0xFF924C}), .c1 = pal({0xFFE066}), .partChance = 0.9, .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "logs", .count = rng.irange(1, 2), .layer = kNear, .y0 = h + 200, .y1 = 790, .size0 = 60, .size1 = 80,
                   .c0 = pal({0x9C6644, 0x8B5A3C}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "lantern", .count = rng.irange(1, 2), .layer = kNear, .y0 = h + 200, .y1 = 790, .size0 = 70, .size1 = 90,
                   .c0 = pal({0x3D405B, 0xF2545B, 0x2A9D8F}), .partChance = 0.7, .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "backpack", .count = rng.irange(1, 2), .layer = kNear, .y0 = h + 200, .y1 = 790, .size0 = 70, .size1 = 90,
                   .c0 = kTent, .c1 = kTent, .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "fox", .count = place == 1 ? 1 : rng.irange(0, 1), .layer = kNear, .y0 = h + 180, .y1 = 790, .size0 = 80, .size1 = 100,
                   .c0 = pal({0xFF8C42, 0xE9773A}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "hedgehog", .count = rng.irange(1, 2), .layer = kNear, .y0 = h + 180, .y1 = 795, .size0 = 50, .size1 = 66,
                   .c0 = pal({0x8B5A3C, 0x7A4B33}), .maxOverlap = 0.05});
    // These owls sit on the near ground in each place; the night adds one more high up at the end.
    spawn(s, rng, {.kind = "owl", .count = rng.irange(1, 2), .layer = kNear, .y0 = h + 150, .y1 = 790, .size0 = 70, .size1 = 90,
                   .c0 = pal({0xA0785A, 0x8D6E63, 0xB08968}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "mushroom", .count = place == 1 ? rng.irange(5, 7) : rng.irange(2, 3), .layer = kNear, .y0 = h + 150, .y1 = 795, .size0 = 40, .size1 = 60,
                   .c0 = pal({0xE63946, 0xF4A261, 0xB5651D}), .c1 = pal({0xFFF1D6}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "rock", .count = rng.irange(2, 3), .layer = kNear, .y0 = h + 150, .y1 = 795, .size0 = 36, .size1 = 54,
                   .c0 = pal({0xA9A9B8, 0x9A8C98}), .c1 = pal({0x7CB342}), .partChance = 0.6});
    spawn(s, rng, {.kind = "bush", .count = rng.irange(2, 4), .layer = kMid, .y0 = h + 80, .y1 = 760, .size0 = 60, .size1 = 90,
                   .c0 = pal({0x4FAE4E, 0x3E9E5A}), .c2 = pal({0xE8423F, 0x3A86FF}), .partChance = 0.5, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "flower", .count = rng.irange(4, 7), .layer = kNear, .y0 = h + 140, .y1 = 798, .size0 = 36, .size1 = 54,
                   .c0 = pal({0xFFFFFF, 0xB388EB, 0xFFD93D}), .c1 = pal({0xFFC93C}), .c2 = pal({0x4CAF50}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "butterfly", .count = rng.irange(1, 2), .layer = kFront, .y0 = h, .y1 = 700, .size0 = 28, .size1 = 36,
                   .c0 = pal({0x6EC1E4, 0xFFB703}), .c1 = pal({0xFFFFFF}), .rotate = 0.3});
    // The night asks for none of the fliers. By day the autumn wood has a certain hot-air balloon,
    // where the camp may have none.
    if (place == 2)
        fillSky(s, rng, {.birds = 0, .kites = 0, .balloons = 0, .planes = 0, .hotair = 0, .top = 40, .bottom = h - 60});
    else
        fillSky(s, rng, {.birds = rng.irange(3, 5), .kites = 0, .balloons = 0, .planes = rng.irange(0, 1),
                         .hotair = place == 1 ? 1 : rng.irange(0, 1), .top = 40, .bottom = h - 80});
    if (place == 2) {
        // Night: owls up in the dark and lanterns hung from a line between the pines.
        for (int i = 0; i < 4; ++i)
            put(s, rng, {.kind = "lantern", .layer = kFront, .c0 = pal({0xF2545B, 0xFFCA3A, 0x2A9D8F}), .partChance = 1},
                220 + i * 250 + rng.range(-20, 20), 150 + 22 * std::sin(i * 1.7), 58);
        // The height is fixed between 180 and 220, unlike the ground objects, and so keeps clear
        // of the horizon, which is at least 330.
        spawn(s, rng, {.kind = "owl", .count = 1, .layer = kFront, .y0 = 180, .y1 = 220, .size0 = 70, .size1 = 74, .x0 = 150,
                       .x1 = 1050, .c0 = pal({0xA0785A, 0x8D6E63}), .maxOverlap = 0.0});
    }
}

// Paints from the sky forward. The tree rows, ridge, speckles and clearing each cover part of what
// came before, so the calls cannot be reordered freely.
void backgroundForest(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    const double h = s.horizon;
    // Folds place and mood into one sky choice. Night takes 3 and autumn takes 2, which lands in
    // the default dusk sky; the camp passes its own mood through.
    switch (s.place == 2 ? 3 : s.place == 1 ? 2 : s.mood) {
        case 3: skyGradient3(cr, hex(0x0F1430), hex(0x24305E), hex(0x4A3F7A), h + 40); break;
        case 0: skyGradient(cr, hex(0x79C7E8), hex(0xE2F6F2), h + 40); break;
        case 1: skyGradient3(cr, hex(0x8CC6E8), hex(0xCFEFE0), hex(0xF2FBF2), h + 40); break;
        default: skyGradient3(cr, hex(0x6A5ACD), hex(0xF3A683), hex(0xFFE0B5), h + 40); break;
    }
    farBackdrop(c, s, h - 40, hex(0x6F86A8));
    if (s.place == 2) {
        // The stars stop 100 above the horizon and are painted before the pines, so the tree tops
        // cover any behind them.
        speckle(cr, s.bgSeed + 31, 140, 0, 0, kPicW, h - 100, hex(0xFFFFFF), 0.8, 0.8, 1.8);
        // The lanterns' line between the pines, through each lantern's hook.
        lanternString(c, s, 70, 70, hex(0x1A1A2A));
    }
    // Rows of pine silhouettes, paler with distance.
    Rng r(s.bgSeed);
    // Row 0 is the farther one: its base is 25 higher, its trees are scaled by 0.9 instead of 1.1,
    // and it takes more haze.
    for (int row = 0; row < 2; ++row) {
        Rgb col = mix(row == 0 ? hex(0x5C9C84) : hex(0x3F8A66), s.haze, row == 0 ? 0.6 : 0.4);
        // Night replaces the daytime colour and blends towards the violet at the foot of the night
        // sky, not towards s.haze. Autumn replaces it as well but keeps the haze.
        if (s.place == 2) col = mix(row == 0 ? hex(0x2A3A5A) : hex(0x1F3A3A), hex(0x4A3F7A), 0.3);
        if (s.place == 1) col = mix(row == 0 ? hex(0xC98A5A) : hex(0xB5713F), s.haze, row == 0 ? 0.6 : 0.4);
        double base = h - 30 + row * 25;
        setColor(cr, col);
        // The step is random, so the number of trees varies with the seed. Starting at -30 and
        // running past the right edge avoids gaps at the sides.
        for (double x = -30; x < kPicW + 40; x += r.range(26, 44)) {
            // Heights come to 54 to 108 in the back row and 66 to 132 in the front one. Each
            // triangle is 0.44 of its height wide and reaches 40 below the base, where the ridge
            // painted next meets its foot.
            double ht = r.range(60, 120) * (row == 0 ? 0.9 : 1.1);
            cairo_new_path(cr);
            poly(cr, {x - ht * 0.22, base + 40, x, base - ht, x + ht * 0.22, base + 40});
            cairo_fill(cr);
        }
    }
    ridge(c, s.bgSeed + 2, h + 30, 30, 4, s.place == 2 ? hex(0x3F6A4A) : s.place == 1 ? hex(0xB5A24A) : hex(0x7BBF5A), kPicH, false, 1.3);
    if (s.place == 1) {
        // Fallen leaves.
        const Rgb leaves[3] = {hex(0xE9773A), hex(0xD9B43A), hex(0xC0392B)};
        // A separate seed for each colour scatters the three sets differently; with a shared seed
        // they would fall on the same spots.
        for (int k = 0; k < 3; ++k) speckle(cr, s.bgSeed + 60 + uint32_t(k), 90, 0, h + 60, kPicW, kPicH, leaves[k], 0.8, 3, 6);
    }
    speckle(cr, s.bgSeed + 4, 200, 0, h + 60, kPicW, kPicH, hex(0x5A9E45), 0.55, 3, 6, true);
    // A worn clearing around the fire.
    cairo_new_path(cr);
    // This draw follows those of both pine rows, so a change to the tree loop also shifts the
    // clearing sideways.
    ellipse(cr, kPicW / 2.0 + r.range(-100, 100), h + 300, 360, 80);
    setColor(cr, hex(0xC9A46B), 0.6);
    cairo_fill(cr);
}

}  // namespace forge
