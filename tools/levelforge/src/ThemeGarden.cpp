// Gardens: a vegetable plot in raised beds with the harvest in baskets, and a flower garden by a
// glasshouse with a bird bath. A wooden fence and a hedge close both off.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// Fills a garden scene with plants, animals and furniture and paints the glasshouse, hedge, fence
// and beds they stand among. populateGarden runs first, because it sets the horizon from which
// fenceY and bedY work out the layout. backgroundGarden calls the same two helpers, and that is
// what keeps the crops in the painted beds and the bird bath at the end of the painted path.
// s.place 0 is the vegetable plot and any other value is treated as a flower garden, though the
// glasshouse needs exactly 1.
const Pal kLeaves = pal({0x6CC04A, 0x4FAE4E, 0x8CCB3F});
const Pal kPetals = pal({0xFF6F91, 0xFFD93D, 0xFFFFFF, 0xB388EB, 0xFF8C42, 0x6EC1E4});
const Pal kBright = pal({0xF2545B, 0x3A86FF, 0xFFCA3A, 0x8AC926, 0xFF924C});
// The fence line is derived from the horizon on each call, so it is valid only once s.horizon is
// set. A horizon of 300 gives 340.
double fenceY(const Scene& s) { return s.horizon + 40; }
// Rows of the raised beds, back to front.
const double kBeds[3] = {0.30, 0.55, 0.84};
// Gives the y of a bed's front edge. The index must be 0 to 2, with 0 at the back; nothing here
// checks it.
double bedY(const Scene& s, int i) { return fenceY(s) + (kPicH - fenceY(s)) * kBeds[i]; }
}  // namespace

// Sets the horizon before the first use of fenceY, then requests the shared objects, those of the
// chosen place, and finally the bushes, butterflies and fliers. The draws share one generator, so
// their order matters to the result.
void populateGarden(Scene& s, Rng& rng) {
    s.horizon = rng.range(280, 310);
    s.haze = s.mood == 1 ? hex(0xFFE3C4) : hex(0xE2F4FF);
    s.shadowCol = hex(0x2A3A1A);
    s.shadowAlpha = 0.28;
    const double h = s.horizon, fy = fenceY(s);
    spawn(s, rng, {.kind = "sun", .count = 1, .layer = kFar, .y0 = 110, .y1 = 170, .size0 = 120, .size1 = 130, .x0 = 120,
                   .x1 = 1080, .c0 = pal({0xFFD23F}), .c1 = pal({0xFFB627}), .partChance = 0.7});
    spawn(s, rng, {.kind = "cloud", .count = rng.irange(2, 3), .layer = kFar, .y0 = 70, .y1 = h - 60, .size0 = 50, .size1 = 80,
                   .c0 = pal({0xFFFFFF}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "tree", .count = rng.irange(2, 3), .layer = kMid, .y0 = fy + 6, .y1 = fy + 30, .size0 = 190, .size1 = 220,
                   .c0 = kLeaves, .c1 = pal({0x8B5A3C}), .c2 = pal({0xE8423F, 0xFFB33A}), .partChance = 0.7, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "birdhouse", .count = 1, .layer = kMid, .y0 = fy + 10, .y1 = fy + 40, .size0 = 110, .size1 = 120,
                   .c0 = pal({0xE9C46A, 0xF4A261, 0x8ECAE6}), .c1 = pal({0xE63946, 0x6A4C93}), .maxOverlap = 0.05});
    if (s.place == 0) {
        // The vegetable beds: each row one crop, the harvest waiting at the front.
        const char* crops[3][2] = {{"sunflower", "pumpkin"}, {"carrot", "eggplant"}, {"tomato", "pumpkin"}};
        // The crops have a generator of their own, seeded from the scene, so choosing them does
        // not advance rng and leaves the other placements as they are.
        Rng pick(s.bgSeed ^ 0x6A7D);
        for (int i = 0; i < 3; ++i) {
            const char* crop = crops[i][pick.irange(0, 1)];
            // The names are compared as std::string because comparing the char pointers would
            // compare addresses. Pumpkin has no test of its own and takes the final colours, as
            // would any crop added without a branch. The last value grows with nearness: 60, 85
            // and 110.
            std::vector<RowItem> row = {{crop, std::string(crop) == "sunflower" ? pal({0xFFD23F}) : std::string(crop) == "carrot" ? pal({0xFF924C})
                                                : std::string(crop) == "eggplant" ? pal({0x7B3FA0}) : std::string(crop) == "tomato" ? pal({0xF2545B})
                                                                                                                     : pal({0xFF8C32, 0xFFB347}),
                                         pal({0x4CAF50}), pal({0x4CAF50}), 60.0 + 25 * i}};
            // Four above the bed's front edge puts the row in the soil, and the limits of 140 at
            // each side lie 30 inside the painted bed, which starts at 110.
            fillRow(s, rng, row, kMid, bedY(s, i) - 4, 140, kPicW - 140, 30, 80);
        }
        // The soil of the middle bed begins 36 above bedY(s, 1), so a span of 60 to 40 above it
        // stands the scarecrow just behind that bed.
        spawn(s, rng, {.kind = "scarecrow", .count = 1, .layer = kMid, .y0 = bedY(s, 1) - 60, .y1 = bedY(s, 1) - 40, .size0 = 150,
                       .size1 = 160, .x0 = 100, .x1 = 1100, .c0 = pal({0x3A86FF, 0xD1495B}), .c1 = pal({0xFFCA3A}), .maxOverlap = 0.05,
                       .ignoreKeepOut = true});
        // The harvest uses fixed heights near the bottom edge, so it stays in front whatever the
        // horizon.
        spawn(s, rng, {.kind = "basket", .count = 2, .layer = kNear, .y0 = 770, .y1 = 790, .size0 = 70, .size1 = 76,
                       .c0 = pal({0xD9A441, 0xC68B59}), .c1 = pal({0xF2545B, 0xFF924C, 0x8AC926}), .partChance = 0.9, .maxOverlap = 0.0});
        spawn(s, rng, {.kind = "crate", .count = 1, .layer = kNear, .y0 = 770, .y1 = 790, .size0 = 74, .size1 = 80,
                       .c0 = pal({0xC68B59, 0xB5713F}), .c1 = pal({0xF2545B, 0x8AC926}), .partChance = 0.9, .maxOverlap = 0.0});
        spawn(s, rng, {.kind = "bucket", .count = 1, .layer = kNear, .y0 = 760, .y1 = 790, .size0 = 52, .size1 = 56,
                       .c0 = pal({0x3A86FF, 0x8AC926, 0xC9CED9}), .partsOff = 1, .maxOverlap = 0.0});
        spawn(s, rng, {.kind = "chicken", .count = rng.irange(1, 2), .layer = kNear, .y0 = fy + 60, .y1 = 780, .size0 = 44,
                       .size1 = 56, .c0 = pal({0xFFFFFF, 0xE9B96E, 0xC0703A}), .maxOverlap = 0.0});
        spawn(s, rng, {.kind = "bird", .count = 1, .layer = kNear, .y0 = fy + 60, .y1 = 780, .size0 = 34, .size1 = 40,
                       .c0 = pal({0xF25F5C, 0x5DADE2}), .c1 = pal({0xFFB347}), .maxOverlap = 0.0, .variant = 1});
    } else {
        // The flower garden: beds of flowers round a bird bath, pots along the glasshouse.
        spawn(s, rng, {.kind = "fountain", .count = 1, .layer = kMid, .y0 = bedY(s, 1) + 10, .y1 = bedY(s, 1) + 30, .size0 = 120,
                       .size1 = 130, .x0 = 420, .x1 = 780, .c0 = pal({0xD9D4CC, 0xE9E4DA}), .c1 = pal({0xB8B0A8}), .partChance = 1});
        spawn(s, rng, {.kind = "bench", .count = 1, .layer = kMid, .y0 = bedY(s, 0), .y1 = bedY(s, 0) + 20, .size0 = 64, .size1 = 70,
                       .c0 = pal({0xFFFFFF, 0x2A9D8F}), .c1 = pal({0x4A4E69}), .partChance = 0.85});
        spawn(s, rng, {.kind = "plant", .count = rng.irange(3, 4), .layer = kMid, .y0 = fy + 20, .y1 = fy + 60, .size0 = 70, .size1 = 80,
                       .c0 = pal({0xE07A5F, 0xC97B47, 0xFFFFFF}), .c1 = kPetals, .partChance = 0.8, .maxOverlap = 0.0});
        spawn(s, rng, {.kind = "flower", .count = rng.irange(14, 18), .layer = kNear, .y0 = fy + 80, .y1 = 790, .size0 = 40,
                       .size1 = 62, .c0 = kPetals, .c1 = pal({0xFFC93C, 0x8B5A2B}), .c2 = pal({0x4CAF50}), .maxOverlap = 0.08});
        // The fence meets the grass at fy + 10, so these tall flowers stand right in front of it.
        spawn(s, rng, {.kind = "sunflower", .count = rng.irange(2, 3), .layer = kMid, .y0 = fy + 10, .y1 = fy + 40, .size0 = 130,
                       .size1 = 150, .c0 = pal({0xFFD23F, 0xFFB627}), .maxOverlap = 0.05});
        spawn(s, rng, {.kind = "hedgehog", .count = 1, .layer = kNear, .y0 = fy + 120, .y1 = 780, .size0 = 46, .size1 = 52,
                       .c0 = pal({0x8B5A3C, 0x7A4B33}), .maxOverlap = 0.0});
        spawn(s, rng, {.kind = "bicycle", .count = rng.irange(0, 1), .layer = kMid, .y0 = fy + 30, .y1 = fy + 80, .size0 = 70,
                       .size1 = 76, .c0 = pal({0xE63946, 0x1982C4, 0xFFCA3A}), .c1 = pal({0xC97B47})});
    }
    spawn(s, rng, {.kind = "bush", .count = rng.irange(2, 3), .layer = kMid, .y0 = fy + 10, .y1 = fy + 40, .size0 = 70, .size1 = 90,
                   .c0 = kLeaves, .c2 = pal({0xFF6F91, 0xFFFFFF}), .partChance = 0.5, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "butterfly", .count = rng.irange(2, 3), .layer = kFront, .y0 = fy + 40, .y1 = 700, .size0 = 30,
                   .size1 = 38, .c0 = pal({0xFF6F91, 0x6EC1E4, 0xFFB703, 0xB388EB}), .c1 = pal({0xFFFFFF}), .rotate = 0.3});
    // Of the balloon counts, the flower garden fixes both at one; the vegetable plot has no toy
    // balloons and draws 0 or 1 for the hot-air kind.
    fillSky(s, rng, {.birds = rng.irange(3, 4), .kites = 0, .balloons = s.place == 1 ? 1 : 0,
                     .planes = rng.irange(0, 1), .hotair = s.place == 1 ? 1 : rng.irange(0, 1), .top = 50, .bottom = h - 30,
                     .bright = kBright});
}

// Paints from the sky forward. The grass has to follow the glasshouse, hedge and fence because it
// covers their lower edges, and the beds or path go on top of the grass.
void backgroundGarden(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    const double h = s.horizon, fy = fenceY(s);
    switch (s.mood) {
        case 0: skyGradient(cr, hex(0x6EC6F5), hex(0xE0F4FF), fy); break;
        case 1: skyGradient3(cr, hex(0x7CB8E8), hex(0xFFD3A5), hex(0xFFF0D6), fy); break;
        default: skyGradient(cr, hex(0x9AD8EA), hex(0xF4F6E0), fy); break;
    }
    ridge(c, s.bgSeed + 1, h, 50, 3, mix(hex(0x8BBF6A), s.haze, 0.5), kPicH, false, 1.0);
    if (s.place == 1) {
        // The glasshouse: a pitched frame of panes behind the beds.
        Rng r(s.bgSeed + 5);
        // The centre keeps the 300 wide house between x = 410 and x = 1050. The roof peaks at fy -
        // 190 and the walls begin 60 lower; the base at fy + 20 is later hidden by the grass.
        double gx = r.range(560, 900), gw = 300, top = fy - 190;
        cairo_new_path(cr);
        poly(cr, {gx - gw / 2, fy + 20, gx - gw / 2, top + 60, gx, top, gx + gw / 2, top + 60, gx + gw / 2, fy + 20});
        cairo_set_line_width(cr, 5);
        setColor(cr, hex(0xF4F1EA));
        // Preserving the path lets the same outline be filled next. The fill is slightly
        // transparent, so the inner half of the frame shows through tinted.
        cairo_stroke_preserve(cr);
        setColor(cr, hex(0xCDEBF2), 0.8);
        cairo_fill(cr);
        cairo_set_line_width(cr, 3);
        setColor(cr, hex(0xF4F1EA));
        for (double x = gx - gw / 2 + 50; x < gx + gw / 2; x += 50) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, fy + 20);
            // The bar's top follows the roof slope, 4 below it. The sum reduces to top + 4 plus
            // 0.4 times the distance from the centre: the middle bar starts at top + 4, those 50
            // away at top + 24 and those 100 away at top + 44.
            cairo_line_to(cr, x, top + 60 - (60 - std::abs(x - gx) * 60 / (gw / 2)) + 4);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, gx - gw / 2, top + 130);
        cairo_line_to(cr, gx + gw / 2, top + 130);
        cairo_stroke(cr);
    }
    // The hedge and the fence along the garden's back.
    Rng r(s.bgSeed + 3);
    cairo_new_path(cr);
    // Bumps are at most 52 apart and at least 56 wide, so neighbours overlap and leave no gap.
    for (double x = -20; x < kPicW + 30; x += r.range(36, 52)) {
        // Without a new sub-path cairo would join each arc to the previous one with a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, fy - 24, r.range(28, 36), 0, 2 * M_PI);
    }
    // Fills the body of the hedge below the bumps. It winds the same way as the arcs, so under
    // cairo's default rule the overlaps are filled too.
    cairo_rectangle(cr, -10, fy - 30, kPicW + 20, 40);
    setColor(cr, hex(0x4F9A4E));
    cairo_fill(cr);
    const Rgb wood = s.place == 0 ? hex(0xC68B59) : hex(0xF4F1EA);
    // Pickets are 24 wide and placed every 34, leaving gaps of 10 through which the hedge shows.
    for (double x = 6; x < kPicW; x += 34) {
        cairo_new_path(cr);
        poly(cr, {x, fy + 10, x, fy - 50, x + 12, fy - 60, x + 24, fy - 50, x + 24, fy + 10});
        cairo_set_line_width(cr, 2);
        setColor(cr, darken(wood, 0.35));
        // The outline goes first and the fill covers its inner half, leaving a thin dark edge
        // about 1 wide.
        cairo_stroke_preserve(cr);
        setColor(cr, wood);
        cairo_fill(cr);
    }
    // Starts at the foot of the pickets and covers what hangs lower, such as the hedge's largest
    // bumps, which reach fy + 12.
    band(cr, fy + 10, kPicH, hex(0x86C95F), hex(0x6DB54A));
    speckle(cr, s.bgSeed + 4, 200, 0, fy + 20, kPicW, kPicH, hex(0x5DAE45), 0.5, 3, 6, true);
    if (s.place == 0) {
        // Raised beds of dark soil with plank edges.
        for (int i = 0; i < 3; ++i) {
            // Bed depths are 26, 36 and 46 from back to front, so nearer beds look larger. The y
            // is the one populateGarden used for the crops.
            double y = bedY(s, i), hgt = 26 + 10 * i;
            cairo_new_path(cr);
            rrect(cr, 110, y - hgt, kPicW - 220, hgt + 8, 6);
            cairo_set_line_width(cr, 3);
            setColor(cr, hex(0x7A4B33));
            cairo_stroke_preserve(cr);
            fillVertical(cr, y - hgt, hex(0x8A5A3A), y + 8, hex(0x6B4226));
            cairo_new_path(cr);
            // The plank runs from y to y + 10 and so covers the soil's lower edge at y + 8
            // together with its outline.
            cairo_rectangle(cr, 110, y, kPicW - 220, 10);
            setColor(cr, hex(0xB5773F));
            cairo_fill(cr);
        }
        // A gravel path to the front.
        cairo_new_path(cr);
        poly(cr, {0, kPicH - 40.0, kPicW, kPicH - 40.0, kPicW, double(kPicH), 0, double(kPicH)});
        setColor(cr, hex(0xD9C9A8));
        cairo_fill(cr);
    } else {
        // A stone path winding to the bird bath.
        cairo_new_path(cr);
        // The path narrows from 260 wide at the bottom edge to 80 at the middle bed line, which
        // suggests depth. Its upper end moves with the horizon, while the control points stay at
        // fixed heights.
        cairo_move_to(cr, 470, kPicH + 4);
        cairo_curve_to(cr, 520, 650, 620, 560, 600, bedY(s, 1));
        cairo_line_to(cr, 680, bedY(s, 1));
        cairo_curve_to(cr, 700, 560, 640, 650, 730, kPicH + 4);
        cairo_close_path(cr);
        setColor(cr, hex(0xE8DFD0));
        cairo_fill(cr);
    }
}

}  // namespace forge
