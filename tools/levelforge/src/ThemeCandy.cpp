// Sweets: candy land's pastel hills with icing drips and lollipop trees; a chocolate river
// winding through the same land; and a birthday table indoors, the cake in the middle, presents
// and balloons about it.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
const Pal kPastel = pal({0xFF8FB1, 0xFFD36E, 0x8FE3CF, 0xB8A1FF, 0xFFB38A, 0x9AD0FF});
const Pal kIcing = pal({0xFFC2D6, 0xFFFFFF, 0xB5F0D8, 0xFFE3A3, 0xD9C7FF});
}  // namespace

namespace {
// The y of the table's top, which the layout and the painting share: the cake and its neighbours
// stand 6 px below it, and the cloth hangs from it.
constexpr double kTable = 520;
// Lays out a flat indoor scene by rows instead of scattering it over a landscape: wall decorations
// first, then the table, then the floor. The positions are tied to the wall, cloth and floor that
// backgroundBirthday paints.
void populateBirthday(Scene& s, Rng& rng) {
    // The line where wall meets floor. backgroundBirthday has 640 written out and does not read
    // the horizon, so the two must be changed together.
    s.horizon = 640;
    s.flatDepth = true;
    s.haze = hex(0xFFF0F6);
    s.shadowCol = hex(0x7A2E5A);
    s.shadowAlpha = 0.22;
    const Pal bright = pal({0xF2545B, 0x3A86FF, 0xFFCA3A, 0x8AC926, 0xFF924C, 0x9D4EDD});
    // Balloons tied along the wall's top and pictures between them.
    for (int i = 0; i < 5; ++i)
        put(s, rng, {.kind = "balloon", .layer = kMid, .c0 = bright, .partChance = 0.8}, 110 + i * 245 + rng.range(-20, 20),
            rng.range(230, 260), rng.range(110, 120));
    // The balloons sit at x 110, 355, 600, 845 and 1090, give or take 20. These pictures take the
    // middles of the outer gaps, (110 + 355) / 2 being about 235; the higher pair below takes the
    // inner gaps, at 478 and 722.
    for (double x : {235.0, 965.0})
        put(s, rng, {.kind = "picture", .layer = kMid, .c0 = pal({0xFFCA3A, 0xFFFFFF, 0xFF8FB1}), .c1 = kPastel, .partChance = 0.8},
            x + rng.range(-20, 20), 330, 90);
    // Pictures of the birthday child higher up, between the balloons.
    for (double x : {478.0, 722.0})
        put(s, rng, {.kind = "picture", .layer = kMid, .c0 = pal({0x3A86FF, 0xFFFFFF, 0x8AC926}), .c1 = kPastel, .partChance = 0.8},
            x + rng.range(-20, 20), 200, 84);
    // In the middle of the wall, above the central balloon, whose y is at least 230.
    spawn(s, rng, {.kind = "clock", .count = 1, .layer = kMid, .y0 = 110, .y1 = 112, .size0 = 70, .size1 = 72, .x0 = 560, .x1 = 640,
                   .c0 = kPastel, .partChance = 0.8});
    // The table: the cake in the middle, cupcakes, a teapot and mugs either side.
    put(s, rng, {.kind = "cake", .layer = kMid, .c0 = kIcing, .c1 = pal({0xF7C59F, 0xE8A15A, 0xFF9EBB}), .c2 = kPastel, .partChance = 1},
        kPicW / 2.0 + rng.range(-40, 40), kTable + 6, 130);
    // One list serves both sides of the cake, so the two halves of the table draw on the same
    // things.
    const std::vector<RowItem> side = {
        {"cupcake", kIcing, kPastel, kPastel, 70}, {"teapot", pal({0xFFFFFF, 0x9AD0FF}), kPastel, kPastel, 78},
        {"mug", pal({0xFFFFFF, 0xFFD36E}), kPastel, kPastel, 54}, {"donut", kIcing, kPastel, kPastel, 50},
        {"present", bright, pal({0xFFFFFF, 0xFFD34E}), bright, 62}, {"icecream", kPastel, kPastel, kPastel, 76},
    };
    // The two rows stop at 480 and start again at 720, which leaves the middle of the table to the
    // cake; that may shift 40 px either way.
    fillRow(s, rng, side, kMid, kTable + 6, 60, 480, 8, 30);
    fillRow(s, rng, side, kMid, kTable + 6, 720, 1140, 8, 30);
    // Sweets laid in front along the table's edge.
    fillRow(s, rng, {{"candy", kPastel, kPastel, kPastel, 40}, {"donut", kIcing, kPastel, kPastel, 44}, {"lollipop", kPastel, pal({0xFFFFFF}), kPastel, 70},
                     {"cupcake", kIcing, kPastel, kPastel, 56}},
            kNear, kTable + 60, 80, kPicW - 80, 20, 60);
    // Presents on the floor.
    s.toyScale = true;
    // The toyScale flag set just above belongs to the scene, not to this row, so it is still set
    // when blankScene runs plausibleSizes after the layout. The row's y of 780 is well below the
    // floor line at 640.
    fillRow(s, rng, {{"present", bright, pal({0xFFFFFF, 0xFFD34E}), bright, 74}, {"teddy", pal({0xC98A4B}), bright, bright, 90},
                     {"beachball", bright, bright, bright, 60}, {"drum", bright, bright, bright, 64}, {"train", bright, bright, bright, 60},
                     {"block", bright, bright, bright, 50}, {"robot", bright, bright, bright, 80}},
            kNear, 780, 40, kPicW - 40, 40, 120);
}
// Paints the room from back to front: wall and its pattern, garland, cloth, floor and table legs.
void backgroundBirthday(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    const Rgb walls[3] = {hex(0xFFE3EE), hex(0xE3F1FF), hex(0xFFF3D6)};
    // The remainder keeps the index within the three wall colours however many moods there are;
    // the mood must not be negative.
    Rgb wall = walls[s.mood % 3];
    skyGradient(cr, lighten(wall, 0.3), wall, 640);
    wallPattern(cr, s, 0, 640, darken(wall, 0.08));
    // A garland of paper flags along the top.
    const Rgb flags[4] = {hex(0xF2545B), hex(0xFFCA3A), hex(0x3A86FF), hex(0x8AC926)};
    for (int i = 0; i < 20; ++i) {
        // A parabola for the hanging string: the first flag, with t = 0.025, is at about y 35, and
        // those next to the middle are at about 80. The tips hang 28 px lower.
        double t = (i + 0.5) / 20, x = t * kPicW, y = 30 + 50 * 4 * t * (1 - t);
        cairo_new_path(cr);
        poly(cr, {x - 16, y, x + 16, y, x, y + 28});
        setColor(cr, flags[i % 4]);
        cairo_fill(cr);
    }
    // The table under its cloth, then the floor.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, kTable);
    cairo_line_to(cr, kPicW - 30, kTable);
    cairo_line_to(cr, kPicW - 30, kTable + 90);
    // The hem is sixteen half circles, drawn from right to left because the path arrives at the
    // right corner. An arc from 0 to pi goes through the bottom, as y grows downwards, and ends
    // where the next one starts; counting upwards would add stray lines across the cloth.
    for (int k = 15; k >= 0; --k) cairo_arc(cr, 30 + (k + 0.5) * (kPicW - 60) / 16, kTable + 90, (kPicW - 60) / 32.0, 0, M_PI);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0xE07A9F));
    // Stroked before it is filled: the white covers the inner half of the 3 px outline and leaves
    // 1.5 px around the cloth. The path has to be preserved for the fill.
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    band(cr, 640, kPicH, hex(0xC68B59), hex(0xA8703F));
    for (double x : {80.0, kPicW - 100.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, kTable + 110, 20, 640 - kTable - 110);
        setColor(cr, hex(0x8B5A3C));
        cairo_fill(cr);
    }
}
}  // namespace

// Place 2 is the birthday room and has its own layout. The others share the candy land, in which
// place 1 adds a river and the band kept free for it.
void populateCandy(Scene& s, Rng& rng) {
    if (s.place == 2) {
        populateBirthday(s, rng);
        return;
    }
    s.horizon = rng.range(300, 340);
    s.haze = hex(0xFFE6F0);
    s.shadowCol = hex(0x7A2E5A);
    s.shadowAlpha = 0.22;
    const double h = s.horizon;
    // The band across the full width where backgroundCandy paints the river, whose upper bank
    // rises to about h + 170. It is added ahead of the spawns, because things placed before it
    // could not take it into account, and several ranges below cross it.
    if (s.place == 1) s.keepOut.push_back({0, h + 170, double(kPicW), h + 250});
    spawn(s, rng, {.kind = "sun", .count = 1, .layer = kFar, .y0 = 130, .y1 = 190, .size0 = 130, .size1 = 140, .x0 = 120,
                   .x1 = 1080, .c0 = pal({0xFFD36E}), .c1 = pal({0xFFB38A}), .partChance = 0.9});
    spawn(s, rng, {.kind = "cloud", .count = rng.irange(3, 4), .layer = kFar, .y0 = 80, .y1 = h - 50, .size0 = 55, .size1 = 85,
                   .c0 = pal({0xFFFFFF, 0xFFE3EE}), .maxOverlap = 0.05});
    // Distance is made with size and haze: these stand within 30 px of the horizon at 60 to 80 px
    // and are hazed, while the middle ones below start at h + 60 and are 150 to 210 px.
    spawn(s, rng, {.kind = "lollipop", .count = rng.irange(3, 5), .layer = kFar, .y0 = h + 4, .y1 = h + 30, .size0 = 60, .size1 = 80,
                   .c0 = kPastel, .c1 = pal({0xFFFFFF}), .partsOff = 1, .haze = 0.35, .maxOverlap = 0.3});
    spawn(s, rng, {.kind = "lollipop", .count = rng.irange(4, 6), .layer = kMid, .y0 = h + 60, .y1 = h + 200, .size0 = 150,
                   .size1 = 210, .c0 = kPastel, .c1 = pal({0xFFFFFF}), .c2 = kPastel, .partChance = 0.6, .maxOverlap = 0.15});
    spawn(s, rng, {.kind = "candycane", .count = rng.irange(2, 3), .layer = kMid, .y0 = h + 60, .y1 = h + 260, .size0 = 110,
                   .size1 = 140, .c0 = pal({0xF2545B, 0x5ED15A, 0xB388EB}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "cake", .count = rng.irange(1, 2), .layer = kMid, .y0 = h + 100, .y1 = h + 260, .size0 = 110,
                   .size1 = 140, .c0 = kIcing, .c1 = pal({0xF7C59F, 0xE8A15A, 0xFF9EBB}), .c2 = kPastel, .partChance = 0.7,
                   .maxOverlap = 0.05});
    // Near things start at h + 150, beyond the base height of the nearest ridge at h + 110. With
    // the horizon at 320 that gives a range from 470 to 790.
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
    // The bottom limit is 20 px above the horizon, so the range for flying things ends before the
    // hills' base line.
    fillSky(s, rng, {.birds = rng.irange(4, 5), .kites = 0, .balloons = rng.irange(2, 3), .planes = 0,
                     .hotair = rng.irange(1, 2), .top = 40, .bottom = h - 20, .bright = kPastel});
    spawn(s, rng, {.kind = "butterfly", .count = rng.irange(1, 2), .layer = kFront, .y0 = h, .y1 = 700, .size0 = 30, .size1 = 40,
                   .c0 = kPastel, .c1 = pal({0xFFFFFF}), .rotate = 0.3});
}

// Hands place 2 to the room painter; otherwise it works from the sky down to the nearest hill,
// adds the river for place 1 and ends with the sprinkles.
void backgroundCandy(Ctx& c, const Scene& s) {
    if (s.place == 2) {
        backgroundBirthday(c, s);
        return;
    }
    cairo_t* cr = c.cr;
    const double h = s.horizon;
    switch (s.mood) {
        case 0: skyGradient(cr, hex(0xFFB8D9), hex(0xFFF0F6), h + 40); break;
        case 1: skyGradient(cr, hex(0xA8D8FF), hex(0xFFF0F6), h + 40); break;
        default: skyGradient3(cr, hex(0xC9B5FF), hex(0xFFC8E0), hex(0xFFF3E0), h + 40); break;
    }
    farBackdrop(c, s, h - 10, hex(0xC58FCF));
    // The hills go from far to near, at h, h + 40 and h + 110. Each is given the picture's bottom
    // as its lower limit, so a nearer one has to come later to cover the one behind. Different
    // seed offsets keep their outlines from repeating.
    ridge(c, s.bgSeed + 1, h, 90, 3, hex(0xF7B5D2), kPicH, false, 1.2);
    ridge(c, s.bgSeed + 2, h + 40, 50, 4, hex(0xB5F0D8), kPicH, false, 1.4);
    // Icing drips along the near hill's crest.
    Rng r(s.bgSeed + 3);
    setColor(cr, hex(0xFFFFFF), 0.85);
    for (int i = 0; i < 14; ++i) {
        double x = i * 90 + r.range(0, 40);
        // Takes the same seed offset, base, height and count as the second ridge above, so the
        // drips follow that crest; change one call and the other must match. The nearest ridge is
        // painted afterwards and covers any drip that reaches it.
        double y = ridgeY(s.bgSeed + 2, h + 40, 50, 4, x) + 2;
        double len = r.range(14, 34);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 10, y);
        cairo_line_to(cr, x - 6, y + len);
        // Going from pi down to 0 passes through the bottom, since y grows downwards, and rounds
        // off the drip's tip; cairo_arc would go over the top instead. A drip narrows from 20 px
        // at the crest to 12 px at the tip.
        cairo_arc_negative(cr, x, y + len, 6, M_PI, 0);
        cairo_line_to(cr, x + 10, y);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    ridge(c, s.bgSeed + 4, h + 110, 26, 5, hex(0xFFD3E2), kPicH, false, 1.4);
    if (s.place == 1) {
        // The chocolate river across the land, with a wafer bridge.
        auto bank = [&](double dy) {
            // Starts with a move, so it has to come first in a new path. It leaves the pen at the
            // right edge, where the lower bank takes over.
            cairo_move_to(cr, -10, h + 175 + dy);
            cairo_curve_to(cr, 300, h + 150 + dy, 700, h + 215 + dy, kPicW + 10, h + 180 + dy);
        };
        cairo_new_path(cr);
        bank(0);
        cairo_line_to(cr, kPicW + 10, h + 250);
        // The lower bank runs back from right to left so that the outline closes without crossing
        // itself. Halfway across, the upper bank is at about h + 181 and the lower at about h +
        // 251, a river some 70 px deep.
        cairo_curve_to(cr, 700, h + 285, 300, h + 220, -10, h + 245);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 4);
        setColor(cr, hex(0x5A3420));
        // The outline comes first, so the fill covers its inner half and leaves 2 px of dark edge.
        cairo_stroke_preserve(cr);
        // The gradient spans the highest and lowest control points, h + 150 and h + 285. A curve
        // stays within its control points, so the whole river lies inside that range.
        fillVertical(cr, h + 150, hex(0x9C5A34), h + 285, hex(0x6B3A22));
        setColor(cr, hex(0xC98A5B), 0.7);
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 8; ++i) {
            // The ripples follow a fixed formula and take no random draws: they are 145 px apart
            // and sway up to 12 px about h + 200.
            double x = 80 + i * 145, y = h + 200 + 12 * std::sin(i * 1.7);
            cairo_new_path(cr);
            cairo_move_to(cr, x - 24, y);
            cairo_curve_to(cr, x - 8, y - 5, x + 8, y - 5, x + 24, y);
            cairo_stroke(cr);
        }
        // The bridge has a generator of its own, so changing the number of drips does not move it.
        // With its middle at 250 to 950 and 70 px to either side it spans at most x 180 to 1020,
        // and its height, h + 175 to h + 245, lies inside the band kept free by populateCandy.
        Rng b(s.bgSeed + 51);
        double bx = b.range(250, 950);
        cairo_new_path(cr);
        rrect(cr, bx - 70, h + 175, 140, 70, 8);
        setColor(cr, hex(0xE9B96E));
        cairo_fill(cr);
        setColor(cr, hex(0xC98A4B));
        cairo_set_line_width(cr, 2);
        // Seven grooves, from bx - 60 to bx + 60, each stopping 3 px short of the wafer's upper
        // and lower edges.
        for (double x = bx - 60; x < bx + 70; x += 20) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, h + 178);
            cairo_line_to(cr, x, h + 242);
            cairo_stroke(cr);
        }
    }
    const Rgb spr[4] = {hex(0xFF6F91), hex(0xFFD93D), hex(0x4ECDC4), hex(0xB388EB)};
    // One pass for each colour, with the seed moved on by k so that the four do not share one
    // pattern. Offsets 10 to 13 are also apart from those used for the hills, the drips and the
    // bridge.
    for (int k = 0; k < 4; ++k) speckle(cr, s.bgSeed + 10 + uint32_t(k), 40, 0, h + 130, kPicW, kPicH, spr[k], 0.8, 2, 3.5);
}

}  // namespace forge
