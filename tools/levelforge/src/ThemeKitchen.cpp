// Kitchens and tables: the stove wall, pans hanging over the counter and shelves of jars; a dining
// table laid for breakfast under the family's pictures; a bakery's counter of cakes before its
// shelves of loaves.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// Positions that the painted background and the placed objects of the kitchen must agree on. Both
// sides read them from geoOf, which sets the values in use, so a shelf moved there takes its plank
// and its jars along.
struct KitchenGeo {
    double counter = 585;   // counter top row
    double shelf1 = 205, shelf2 = 395;
    double shelfX0 = 0, shelfX1 = 0;  // the shelves' span; the window takes the other side
    double winX = 0;
};
// Works the layout out from bgSeed with a generator of its own, so populateKitchen and
// backgroundKitchen can both call it and get the same numbers, and the caller's rng is not
// advanced. The side is drawn before the window's x; adding or reordering draws here changes the
// layout that an existing seed gives.
KitchenGeo geoOf(const Scene& s) {
    Rng r(s.bgSeed ^ 0x4B17);
    KitchenGeo g;
    // The counter sits low, so the cupboard doors under it are a strip, not a quarter of the picture.
    g.counter = 655;
    g.shelf1 = 250;
    g.shelf2 = 440;
    bool windowLeft = r.chance(0.5);
    // The curtain rod runs from winX - 40 to winX + 340. With the window on the left it ends at
    // 460 at most, short of the shelves' start at 480; on the right it begins at 720 at the
    // lowest, just where the shelves end. A wider range would push the rod over the planks.
    g.winX = windowLeft ? r.range(60, 120) : r.range(760, 840);
    g.shelfX0 = windowLeft ? 480 : 40;
    g.shelfX1 = windowLeft ? 1160 : 720;
    return g;
}
const Pal kPots = pal({0xF2545B, 0x3A86FF, 0x2A9D8F, 0xFFCA3A, 0xC9CED9});
const Pal kCeramic = pal({0xFFFFFF, 0xFF8FB1, 0x8FE3CF, 0xFFD36E, 0x9AD0FF, 0xB8A1FF});
const Pal kFruit = pal({0xF2545B, 0x8AC926, 0xFFCA3A});
}  // namespace

namespace {
// Declared here because the two kitchen functions call them above their definitions. Unnamed
// namespace blocks in one source file are the same namespace, so these match the definitions
// further down.
void populateTable(Scene& s, Rng& rng);
void backgroundTable(Ctx& c, const Scene& s);
}  // namespace

// Place 0 is the kitchen itself; other places go to populateTable. flatDepth is set before that
// branch so it holds for them too, while the horizon, haze and shadow settings after it are
// repeated with other values in populateTable.
void populateKitchen(Scene& s, Rng& rng) {
    s.flatDepth = true;
    if (s.place != 0) {
        populateTable(s, rng);
        return;
    }
    s.horizon = 560;
    s.haze = hex(0xFFF6E8);
    s.shadowCol = hex(0x4A3020);
    s.shadowAlpha = 0.26;
    s.shadowDx = 8;
    s.shadowDy = 5;
    KitchenGeo g = geoOf(s);
    const std::vector<RowItem> shelf = {
        {"jar", kCeramic, kPots, kPots, 130}, {"bottle", kPots, kCeramic, kPots, 150}, {"mug", kCeramic, kPots, kPots, 100},
        {"plates", kCeramic, kPots, kPots, 90}, {"plant", kCeramic, kPots, kPots, 135}, {"teapot", kCeramic, kPots, kPots, 105},
        {"milk", pal({0x3A86FF, 0xF2545B, 0x2A9D8F}), kPots, kPots, 125},
    };
    // The y passed is the one at which backgroundKitchen draws the plank's top edge. The span is
    // 20 shorter than the plank at both ends: with the window on the left, 500 to 1140 on a plank
    // from 480 to 1160.
    fillRow(s, rng, shelf, kMid, g.shelf1, g.shelfX0 + 20, g.shelfX1 - 20, 8, 30);
    fillRow(s, rng, shelf, kMid, g.shelf2, g.shelfX0 + 20, g.shelfX1 - 20, 8, 30);
    // The clock over the window.
    spawn(s, rng, {.kind = "clock", .count = 1, .layer = kMid, .y0 = 110, .y1 = 115, .size0 = 76, .size1 = 80,
                   .x0 = g.winX + 110, .x1 = g.winX + 190, .c0 = kPots, .partChance = 0.8});
    // The sill is painted from wy + wh + 14 = 434 down to 448, and 448 is the y given to these
    // plants, so moving the window means changing this number by hand. The x range stays 30 inside
    // the 300-wide opening.
    spawn(s, rng, {.kind = "plant", .count = 2, .layer = kMid, .y0 = 448, .y1 = 448, .size0 = 90, .size1 = 95, .x0 = g.winX + 30,
                   .x1 = g.winX + 270, .c0 = kCeramic, .c1 = kPots, .maxOverlap = 0.0});
    // Back row of the counter, then the front row, so both read with depth.
    const std::vector<RowItem> back = {
        {"pot", kPots, kCeramic, kPots, 120},     {"toaster", kPots, kCeramic, kPots, 110}, {"teapot", kCeramic, kPots, kPots, 110},
        {"jar", kCeramic, kPots, kPots, 130},     {"bottle", kPots, kCeramic, kPots, 160},  {"bread", pal({0xE8A15A}), kPots, kPots, 80},
        {"plant", kCeramic, kPots, kPots, 130},   {"plates", kCeramic, kPots, kPots, 90},
        {"saucepan", kPots, kCeramic, kPots, 70},
    };
    const std::vector<RowItem> front = {
        {"apple", pal({0xF2545B, 0x8AC926, 0xFFCA3A}), kFruit, kFruit, 86}, {"pear", pal({0xC5E063, 0xFFD36E}), kFruit, kFruit, 101},
        {"orange", pal({0xFF924C, 0xFFB347}), kFruit, kFruit, 82},          {"banana", pal({0xFFE066}), kFruit, kFruit, 74},
        {"mug", kCeramic, kPots, kPots, 91},                                {"cheese", pal({0xFFD36E}), kFruit, kFruit, 77},
        {"grapes", pal({0x9D4EDD, 0x8AC926}), kFruit, kFruit, 101},          {"tomato", pal({0xF2545B}), kFruit, kFruit, 72},
    };
    // The counter's top edge is at 655. The back row goes 20 above it, at 635 in kMid, and the
    // front row 30 below it, at 685 in kNear, which is still on the counter's band, as that ends
    // at 701.
    fillRow(s, rng, back, kMid, g.counter - 20, 10, kPicW - 10, 8, 50);
    fillRow(s, rng, front, kNear, g.counter + 30, 20, kPicW - 20, 14, 60);
}

// Paints from back to front, as later cairo shapes cover earlier ones: wall, tiles, window,
// curtains, shelves, counter, doors. The test on place has to match the one in populateKitchen, or
// the objects would stand in another room's picture.
void backgroundKitchen(Ctx& c, const Scene& s) {
    if (s.place != 0) {
        backgroundTable(c, s);
        return;
    }
    cairo_t* cr = c.cr;
    KitchenGeo g = geoOf(s);
    const Rgb walls[3] = {hex(0xFFF1D6), hex(0xDDF5EC), hex(0xFFE3EA)};
    Rgb wall = walls[s.mood % 3];
    skyGradient(cr, lighten(wall, 0.3), wall, g.counter);
    // The wall's gradient runs on down to the counter, but the pattern stops at 470, where the
    // band of tiles takes over.
    wallPattern(cr, s, 0, 470, darken(wall, 0.08));
    // Tiles behind the counter.
    band(cr, 470, g.counter, lighten(wall, 0.5), lighten(wall, 0.3));
    cairo_set_line_width(cr, 2);
    setColor(cr, darken(wall, 0.12));
    // Rows start at 470, 505, 540, 575, 610 and 645. As y grows by exactly one tile, int(y / 35)
    // goes 13, 14, 15 and so on, so its parity flips from row to row and shifts the joints by half
    // a tile: 17.5 at 470, 0 at 505.
    for (double y = 470; y < g.counter; y += 35) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kPicW, y);
        cairo_stroke(cr);
        for (double x = (int(y / 35) % 2) * 17.5; x < kPicW; x += 35) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            // The last row starts at 645 and would reach 680; the minimum cuts its joints at the
            // counter's 655.
            cairo_line_to(cr, x, std::min(y + 35, g.counter));
            cairo_stroke(cr);
        }
    }
    // Window with the garden outside and curtains.
    double wx = g.winX, wy = 190, ww = 300, wh = 230;
    cairo_new_path(cr);
    rrect(cr, wx - 14, wy - 14, ww + 28, wh + 28, 10);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, wx, wy, ww, wh);
    fillVertical(cr, wy, hex(0x7EC8F2), wy + wh, hex(0xD7F1FF));
    // The hill is drawn across the scene, so the pane's rectangle becomes the clip that keeps it
    // behind the glass. A cairo clip can only shrink until it is restored; without the restore
    // below, the glazing bars would be cut at the pane and the curtains, shelves and counter would
    // be lost outside it.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_clip(cr);
    ridge(c, s.bgSeed + 5, wy + wh - 40, 40, 2, hex(0x86C95F), wy + wh, false, 0);
    cairo_restore(cr);
    cairo_set_line_width(cr, 8);
    setColor(cr, hex(0xFFFFFF));
    cairo_new_path(cr);
    cairo_move_to(cr, wx + ww / 2, wy);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_move_to(cr, wx, wy + wh / 2);
    cairo_line_to(cr, wx + ww, wy + wh / 2);
    cairo_stroke(cr);
    const Rgb curtains[3] = {hex(0xFF8FB1), hex(0x8FE3CF), hex(0xFFD36E)};
    // The curtains take the seed's bits from 3 up and the doors those from 5 up, so the two
    // colours can vary apart. For a bgSeed of 40, 40 >> 3 is 5 and gives curtain 2, while 40 >> 5
    // is 1 and gives door 1.
    Rgb cur = curtains[(s.bgSeed >> 3) % 3];
    for (int side = 0; side < 2; ++side) {
        // Both curtains are 70 wide at the top and stand out 30 beyond the opening: the left one
        // from wx - 30 to wx + 40, the right one from wx + 260 to wx + 330.
        double x = side == 0 ? wx - 30 : wx + ww - 40;
        cairo_new_path(cr);
        cairo_move_to(cr, x, wy - 24);
        cairo_line_to(cr, x + 70, wy - 24);
        cairo_curve_to(cr, x + 40, wy + 80, x + 60, wy + 160, x + (side == 0 ? 50 : 20), wy + wh + 20);
        cairo_line_to(cr, x + (side == 0 ? 0 : 70), wy + wh + 20);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 3);
        setColor(cr, darken(cur, 0.35));
        // The outline goes first and keeps the path for the fill, which then covers the inner half
        // of the stroke. Of the 3 units, about 1.5 stay visible around the shape. The shelves and
        // doors are drawn the same way.
        cairo_stroke_preserve(cr);
        setColor(cr, cur);
        cairo_fill(cr);
    }
    // Painted after the curtains so it hides their top edge: the rod covers 160 to 170 and the
    // curtains begin at 166.
    cairo_new_path(cr);
    rrect(cr, wx - 40, wy - 30, ww + 80, 10, 5);
    setColor(cr, hex(0x8B5A3C));
    cairo_fill(cr);
    // Window sill.
    cairo_new_path(cr);
    // Starts at 434, exactly where the white frame ends. The curtains hang to 440, so the sill has
    // to come after them to lie over their hems.
    rrect(cr, wx - 24, wy + wh + 14, ww + 48, 14, 4);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    // Shelves with brackets.
    for (double y : {g.shelf1, g.shelf2}) {
        cairo_new_path(cr);
        rrect(cr, g.shelfX0, y, g.shelfX1 - g.shelfX0, 14, 3);
        cairo_set_line_width(cr, 3);
        setColor(cr, hex(0x7A4B33));
        cairo_stroke_preserve(cr);
        fillVertical(cr, y, hex(0xD9A066), y + 14, hex(0xB5773F));
        // The brackets are 20 wide, so the offsets of 30 and 50 leave the same 30 free at both
        // ends of the plank.
        for (double x : {g.shelfX0 + 30, g.shelfX1 - 50}) {
            cairo_new_path(cr);
            poly(cr, {x, y + 14, x + 20, y + 14, x + 20, y + 40});
            setColor(cr, hex(0x9C6644));
            cairo_fill(cr);
        }
    }
    // Counter top and cupboards.
    band(cr, g.counter, g.counter + 46, hex(0xF3EDE4), hex(0xD8CFC2));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, g.counter);
    cairo_line_to(cr, kPicW, g.counter);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0xB5AA9A));
    cairo_stroke(cr);
    const Rgb doors[3] = {hex(0x7FB7E6), hex(0xF4A261), hex(0x8FD1A8)};
    Rgb door = doors[(s.bgSeed >> 5) % 3];
    // Continues from 701, where the counter's band ends, and shows as the darker gap between the
    // doors.
    band(cr, g.counter + 46, kPicH, darken(door, 0.1), darken(door, 0.25));
    for (double x = 10; x < kPicW; x += 200) {
        cairo_new_path(cr);
        // The height is chosen so that the door ends at kPicH + 8. Its lower outline and most of
        // its rounded corners fall outside the picture, and the cupboards seem to run on below it.
        rrect(cr, x, g.counter + 58, 180, kPicH - g.counter - 50, 10);
        cairo_set_line_width(cr, 3);
        setColor(cr, darken(door, 0.4));
        cairo_stroke_preserve(cr);
        fillVertical(cr, g.counter + 62, door, kPicH, darken(door, 0.1));
        cairo_new_path(cr);
        // Centred on the door: 70 + 40 + 70 makes the door's width of 180.
        rrect(cr, x + 70, g.counter + 70, 40, 10, 5);
        setColor(cr, hex(0xE9E4DA));
        cairo_fill(cr);
    }
}

namespace {
// Shared by populateTable and backgroundTable, which place their rows and bands as offsets from
// it. The shelf heights below are likewise read by both, for the bakery's planks and for what
// stands on them.
constexpr double kTableTop = 520;  // the dining table's or the bakery counter's top
constexpr double kShelves[2] = {190, 350};

// Handles place 1 as the dining room and returns early; whatever else arrives here becomes the
// bakery. backgroundTable makes the same split and must keep doing so.
void populateTable(Scene& s, Rng& rng) {
    s.horizon = kTableTop;
    s.haze = hex(0xFFF6E8);
    s.shadowCol = hex(0x4A3020);
    s.shadowAlpha = 0.24;
    s.shadowDx = 8;
    s.shadowDy = 5;
    const Pal frames = pal({0xC68B59, 0xFFCA3A, 0xFFFFFF, 0x3A86FF});
    if (s.place == 1) {
        // Pictures of the family's trips along the wall, the clock between them.
        for (double x : {150.0, 420.0, 780.0, 1050.0})
            put(s, rng, {.kind = "picture", .layer = kMid, .c0 = frames, .c1 = pal({0x8AC926, 0x6CC04A, 0xFF924C}), .partChance = 0.8},
                x + rng.range(-20, 20), rng.range(200, 230), rng.range(95, 110));
        // The pictures leave their widest gap in the middle. With the jitter of 20 the inner two
        // are centred no nearer than 440 and 760, and the clock's range of 560 to 640 lies between
        // them.
        spawn(s, rng, {.kind = "clock", .count = 1, .layer = kMid, .y0 = 140, .y1 = 145, .size0 = 84, .size1 = 88, .x0 = 560,
                       .x1 = 640, .c0 = kPots, .partChance = 0.8});
        spawn(s, rng, {.kind = "plant", .count = 2, .layer = kMid, .y0 = 400, .y1 = 402, .size0 = 110, .size1 = 120, .x0 = 60, .x1 = 1140,
                       .c0 = kCeramic, .c1 = kPots, .maxOverlap = 0.0});
        // Breakfast laid on the table: the teapot and the bread in the middle.
        const std::vector<RowItem> back = {
            {"teapot", kCeramic, kPots, kPots, 100}, {"milk", pal({0x3A86FF, 0xF2545B}), kPots, kPots, 104},
            {"bread", pal({0xE8A15A}), kPots, kPots, 70}, {"jar", kCeramic, kPots, kPots, 86},
            {"plates", kCeramic, kPots, kPots, 84},   {"basket", pal({0xD9A441}), kFruit, kFruit, 80},
        };
        const std::vector<RowItem> front = {
            {"mug", kCeramic, kPots, kPots, 64},  {"apple", pal({0xF2545B, 0x8AC926}), kFruit, kFruit, 48},
            {"cheese", pal({0xFFD36E}), kFruit, kFruit, 52}, {"orange", pal({0xFF924C}), kFruit, kFruit, 48},
            {"banana", pal({0xFFE066}), kFruit, kFruit, 50}, {"pear", pal({0xC5E063}), kFruit, kFruit, 56},
        };
        // The cloth is painted from 500 to 700, and from 80 to kPicW - 80. Rows at 536 and 590,
        // with spans starting at 120 and 140, therefore stay on it.
        fillRow(s, rng, back, kMid, kTableTop + 16, 120, kPicW - 120, 16, 50);
        fillRow(s, rng, front, kNear, kTableTop + 70, 140, kPicW - 140, 30, 80);
        // At 782 this row is below the cloth's lower edge of 700, so it stands on the floor in
        // front of the table.
        fillRow(s, rng, {{"basket", pal({0xD9A441}), kFruit, kFruit, 80}, {"plant", kCeramic, kPots, kPots, 120},
                         {"teddy", pal({0xC98A4B}), kPots, kPots, 90}}, kNear, 782, 30, kPicW - 30, 300, 500);
        return;
    }
    // The bakery: loaves and jars on the shelves, cakes on the counter, the board of prices.
    const std::vector<RowItem> shelf = {
        {"bread", pal({0xE8A15A, 0xD98A4B}), kPots, kPots, 84}, {"bread", pal({0xF2B46A}), kPots, kPots, 78},
        {"jar", kCeramic, kPots, kPots, 96}, {"bottle", kPots, kCeramic, kPots, 112}, {"basket", pal({0xD9A441}), kFruit, kFruit, 90},
    };
    // The planks run from 410 to 1160, so the goods keep 10 clear at both ends. The price board
    // takes the wall to the left, up to 360.
    for (double y : kShelves) fillRow(s, rng, shelf, kMid, y, 420, 1150, 8, 30);
    spawn(s, rng, {.kind = "clock", .count = 1, .layer = kMid, .y0 = 90, .y1 = 92, .size0 = 72, .size1 = 76, .x0 = 700, .x1 = 900,
                   .c0 = kPots, .partChance = 0.8});
    const Pal icing = pal({0xFFC2D6, 0xFFFFFF, 0xB5F0D8, 0xFFE3A3});
    const Pal pastel = pal({0xFF8FB1, 0xFFD36E, 0x8FE3CF, 0xB8A1FF});
    const std::vector<RowItem> counter = {
        {"cake", icing, pal({0xF7C59F, 0xE8A15A}), pastel, 130}, {"cupcake", icing, pastel, pastel, 90},
        {"donut", icing, pastel, pastel, 72},                   {"bread", pal({0xE8A15A}), kPots, kPots, 78},
        {"cake", icing, pal({0xFF9EBB, 0xE8A15A}), pastel, 120}, {"teapot", kCeramic, kPots, kPots, 84},
    };
    fillRow(s, rng, counter, kMid, kTableTop + 14, 40, kPicW - 40, 14, 50);
    // More of the same behind the counter's glass.
    const std::vector<RowItem> display = {
        {"cupcake", icing, pastel, pastel, 80}, {"donut", icing, pastel, pastel, 64}, {"bread", pal({0xF2B46A}), kPots, kPots, 70},
        {"cheese", pal({0xFFD36E}), kFruit, kFruit, 64}, {"jar", kCeramic, kPots, kPots, 76},
    };
    // The glass panels reach from 564 to 714, and this row's y is 706, just above their lower
    // edge.
    fillRow(s, rng, display, kMid, kTableTop + 186, 40, kPicW - 40, 24, 70);
}

void backgroundTable(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    if (s.place == 1) {
        const Rgb walls[3] = {hex(0xE9F1DA), hex(0xFFE9D6), hex(0xE3ECFA)};
        Rgb wall = walls[s.mood % 3];
        skyGradient(cr, lighten(wall, 0.3), wall, 620);
        // Painted over the whole wall first; the wainscot then covers it from 420 down, so the
        // pattern shows above that line.
        wallPattern(cr, s, 0, 620, darken(wall, 0.08));
        // Wainscot panels, then the table with its cloth and the chairs' backs.
        band(cr, 420, 620, darken(wall, 0.06), darken(wall, 0.12));
        cairo_set_line_width(cr, 3);
        setColor(cr, darken(wall, 0.2));
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 420);
        cairo_line_to(cr, kPicW, 420);
        cairo_stroke(cr);
        // Chair backs span 400 to 580, and the cloth painted later starts at 500, so the top 100
        // units show as if behind the table. The 260 is the 200 margin plus the chair's own width
        // of 60.
        for (double x : {200.0, kPicW - 260.0}) {
            cairo_new_path(cr);
            rrect(cr, x, 400, 60, 180, 10);
            setColor(cr, hex(0xB5773F));
            cairo_fill(cr);
        }
        band(cr, 620, kPicH, hex(0xC68B59), hex(0xA8703F));
        const Rgb cloths[3] = {hex(0xF2545B), hex(0x3A86FF), hex(0x8AC926)};
        Rgb cl = cloths[(s.bgSeed >> 5) % 3];
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, 80, kTableTop - 20, kPicW - 160, 200);
        setColor(cr, hex(0xFFFFFF));
        // The white fill keeps its path so that the same rectangle becomes the clip. The vertical
        // stripes are looped up to kPicW, past the cloth's edge at kPicW - 80, and the clip trims
        // them.
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        // Both sets of stripes use this see-through colour, and the weave comes from their
        // overlap: one stripe covers 0.45, and a crossing covers 1 - 0.55 * 0.55, about 0.70.
        setColor(cr, cl, 0.45);
        for (double x = 80; x < kPicW; x += 44) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x, kTableTop - 20, 22, 200);
            cairo_fill(cr);
        }
        for (double y = kTableTop - 20; y < kTableTop + 180; y += 44) {
            cairo_new_path(cr);
            cairo_rectangle(cr, 80, y, kPicW - 160, 22);
            cairo_fill(cr);
        }
        // Needed before the legs: they start at 700, right where the clip ends, and would not show
        // at all inside it.
        cairo_restore(cr);
        for (double x : {110.0, kPicW - 130.0}) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x, kTableTop + 180, 20, kPicH - kTableTop - 200);
            setColor(cr, hex(0x8B5A3C));
            cairo_fill(cr);
        }
        return;
    }
    // The bakery's wall: painted brick, a chalk board of prices, shelves on the right.
    skyGradient(cr, hex(0xF4E1C8), hex(0xE8CBA8), kTableTop);
    setColor(cr, hex(0xDDB88E), 0.6);
    cairo_set_line_width(cr, 2);
    for (double y = 20; y < kTableTop; y += 30) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kPicW, y);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    rrect(cr, 60, 80, 300, 300, 8);
    setColor(cr, hex(0x8B5A3C));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 74, 94, 272, 272);
    setColor(cr, hex(0x2F4A3A));
    cairo_fill(cr);
    setColor(cr, hex(0xFFFFFF), 0.75);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 5; ++i) {
        double y = 130 + i * 50;
        cairo_new_path(cr);
        cairo_move_to(cr, 100, y);
        // Odd rows are 30 shorter, ending at 190 instead of 220, so the chalk lines look like
        // names of different lengths; the short stroke from 270 to 320 stands for the price.
        cairo_line_to(cr, 220 - (i % 2) * 30, y);
        cairo_move_to(cr, 270, y);
        cairo_line_to(cr, 320, y);
        cairo_stroke(cr);
    }
    for (double y : kShelves) {
        cairo_new_path(cr);
        rrect(cr, 410, y, 750, 14, 3);
        setColor(cr, hex(0x9C6644));
        cairo_fill(cr);
    }
    // The glass-fronted counter.
    band(cr, kTableTop, kTableTop + 24, hex(0xF3EDE4), hex(0xD8CFC2));
    band(cr, kTableTop + 24, kPicH, hex(0xB5773F), hex(0x8B5A3C));
    for (double x = 20; x < kPicW; x += 290) {
        cairo_new_path(cr);
        rrect(cr, x, kTableTop + 44, 270, 150, 8);
        setColor(cr, hex(0xCDEBF2), 0.7);
        cairo_fill(cr);
    }
    // Comes last because the counter's front was painted right down to kPicH; this floor covers it
    // from 730, leaving the front 186 high.
    band(cr, kTableTop + 210, kPicH, hex(0xD8CFC2), hex(0xC2B6A6));
}
}  // namespace

}  // namespace forge
