// A kitchen: tiled wall with a window and two shelves, a long counter with cupboards below,
// and the counter crowded with pots, fruit and breakfast things.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// Positions that the placed objects and the painted room must agree on. Both sides get them from
// geoOf instead of storing them in the scene.
struct KitchenGeo {
    // The painted counter top covers 585 to 631, and the two rows of objects stand at 595 and 625,
    // inside that strip.
    double counter = 585;   // counter top row
    double shelf1 = 205, shelf2 = 395;
    double shelfX0 = 0, shelfX1 = 0;  // the shelves' span; the window takes the other side
    double winX = 0;
};
// Depends on bgSeed alone and uses its own generator, so populateKitchen and backgroundKitchen get
// identical answers, and calling it doesn't disturb the caller's rng. Extra draws must go after
// the existing ones to keep the rooms of current seeds unchanged.
KitchenGeo geoOf(const Scene& s) {
    Rng r(s.bgSeed ^ 0x4B17);
    KitchenGeo g;
    bool windowLeft = r.chance(0.5);
    // The ranges leave room for the curtain rod, which reaches 40 beyond the 300-wide window on
    // both sides. On the left it ends at 460 at most, short of the shelves at 480; on the right it
    // begins at 720 at the earliest, just where the shelves end.
    g.winX = windowLeft ? r.range(60, 120) : r.range(760, 840);
    g.shelfX0 = windowLeft ? 480 : 40;
    g.shelfX1 = windowLeft ? 1160 : 720;
    return g;
}
const Pal kPots = pal({0xF2545B, 0x3A86FF, 0x2A9D8F, 0xFFCA3A, 0xC9CED9});
const Pal kCeramic = pal({0xFFFFFF, 0xFF8FB1, 0x8FE3CF, 0xFFD36E, 0x9AD0FF, 0xB8A1FF});
const Pal kFruit = pal({0xF2545B, 0x8AC926, 0xFFCA3A});
}  // namespace

// Puts objects on surfaces that backgroundKitchen paints later, using the same geoOf result for
// both. The horizon is fixed here, unlike in the outdoor themes, because the counter and shelves
// have fixed heights.
void populateKitchen(Scene& s, Rng& rng) {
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
    // The row is inset by 20 at both ends of the board, so shelves spanning 480 to 1160 are filled
    // from 500 to 1140. The second call reuses the list but continues the same rng.
    fillRow(s, rng, shelf, kMid, g.shelf1, g.shelfX0 + 20, g.shelfX1 - 20, 8, 30);
    fillRow(s, rng, shelf, kMid, g.shelf2, g.shelfX0 + 20, g.shelfX1 - 20, 8, 30);
    // shelfX0 is either 40 or 480, so testing it against 100 tells which side the shelves are on.
    // The clock then goes to the other side: 820 to 1100 when the shelves are on the left, 300 to
    // 420 when they are on the right.
    spawn(s, rng, {.kind = "clock", .count = 1, .layer = kMid, .y0 = 75, .y1 = 80, .size0 = 70, .size1 = 74,
                   .x0 = g.shelfX0 < 100 ? 820.0 : 300.0, .x1 = g.shelfX0 < 100 ? 1100.0 : 420.0, .c0 = kPots, .partChance = 0.8});
    // Equal limits pin both plants to 358, the lower edge of the window sill: window top 100, plus
    // height 230, plus a gap of 14, plus the sill's own 14. Moving the window or sill means
    // changing this number too. Zero overlap keeps the pots apart.
    spawn(s, rng, {.kind = "plant", .count = 2, .layer = kMid, .y0 = 358, .y1 = 358, .size0 = 90, .size1 = 95, .x0 = g.winX + 30,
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
    fillRow(s, rng, back, kMid, g.counter + 10, 10, kPicW - 10, 8, 50);
    fillRow(s, rng, front, kNear, g.counter + 40, 20, kPicW - 20, 14, 60);
}

// Paints the room from the wall forward, so the order of the blocks matters: the window covers the
// wall pattern, and the counter covers the foot of the tiles. Calling geoOf again puts shelves and
// window exactly where populateKitchen assumed they were.
void backgroundKitchen(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    KitchenGeo g = geoOf(s);
    const Rgb walls[3] = {hex(0xFFF1D6), hex(0xDDF5EC), hex(0xFFE3EA)};
    // The remainder keeps the index inside the three wall colours when mood is 3 or more.
    Rgb wall = walls[s.mood % 3];
    skyGradient(cr, lighten(wall, 0.3), wall, g.counter);
    wallPattern(cr, s, 0, 440, darken(wall, 0.08));
    // Tiles behind the counter.
    band(cr, 440, g.counter, lighten(wall, 0.5), lighten(wall, 0.3));
    cairo_set_line_width(cr, 2);
    setColor(cr, darken(wall, 0.12));
    // Row parity gives the brick bond. At y = 440, 440 / 35 truncates to 12, so the joints start
    // at 0; at 475 it gives 13 and they start at 17.5.
    for (double y = 440; y < g.counter; y += 35) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kPicW, y);
        cairo_stroke(cr);
        for (double x = (int(y / 35) % 2) * 17.5; x < kPicW; x += 35) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            // The last row starts at 580 and would reach 615, so its joints are cut off at the
            // counter, 585.
            cairo_line_to(cr, x, std::min(y + 35, g.counter));
            cairo_stroke(cr);
        }
    }
    // Window with the garden outside and curtains.
    double wx = g.winX, wy = 100, ww = 300, wh = 230;
    cairo_new_path(cr);
    // A white slab 14 larger on every side goes down first; the pane painted over its middle
    // leaves the rest visible as the frame.
    rrect(cr, wx - 14, wy - 14, ww + 28, wh + 28, 10);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, wx, wy, ww, wh);
    fillVertical(cr, wy, hex(0x7EC8F2), wy + wh, hex(0xD7F1FF));
    // The clip holds the garden hill inside the pane. A cairo clip can only be narrowed until the
    // state is restored, so without the matching restore the rest of the kitchen would be cut to
    // the window as well.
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
    // Curtains and cupboard doors read the seed at different shifts, so their colours vary without
    // taking draws from a generator.
    Rgb cur = curtains[(s.bgSeed >> 3) % 3];
    for (int side = 0; side < 2; ++side) {
        // At the top both curtains are 70 wide and hang 30 beyond the pane: the left covers wx -
        // 30 to wx + 40, the right wx + ww - 40 to wx + ww + 30.
        double x = side == 0 ? wx - 30 : wx + ww - 40;
        cairo_new_path(cr);
        cairo_move_to(cr, x, wy - 24);
        cairo_line_to(cr, x + 70, wy - 24);
        cairo_curve_to(cr, x + 40, wy + 80, x + 60, wy + 160, x + (side == 0 ? 50 : 20), wy + wh + 20);
        cairo_line_to(cr, x + (side == 0 ? 0 : 70), wy + wh + 20);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 3);
        setColor(cr, darken(cur, 0.35));
        cairo_stroke_preserve(cr);
        setColor(cr, cur);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // Drawn after the curtains so that the rod, from 70 to 80, hides their top edge at 76.
    rrect(cr, wx - 40, wy - 30, ww + 80, 10, 5);
    setColor(cr, hex(0x8B5A3C));
    cairo_fill(cr);
    // Window sill.
    cairo_new_path(cr);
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
        // Brackets are 20 wide, so 30 from the left end and 50 from the right end give equal
        // margins of 30.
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
    band(cr, g.counter + 46, kPicH, darken(door, 0.1), darken(door, 0.25));
    for (double x = 10; x < kPicW; x += 200) {
        cairo_new_path(cr);
        // The height takes the door 12 below the picture, which pushes its rounded lower corners
        // and bottom outline out of view. Doors are 180 wide on a pitch of 200, leaving gaps of
        // 20.
        rrect(cr, x, g.counter + 62, 180, kPicH - g.counter - 50, 10);
        cairo_set_line_width(cr, 3);
        setColor(cr, darken(door, 0.4));
        cairo_stroke_preserve(cr);
        fillVertical(cr, g.counter + 62, door, kPicH, darken(door, 0.1));
        cairo_new_path(cr);
        rrect(cr, x + 70, g.counter + 80, 40, 10, 5);
        setColor(cr, hex(0xE9E4DA));
        cairo_fill(cr);
    }
}

}  // namespace forge
