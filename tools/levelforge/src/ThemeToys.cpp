// Toys: a wide bookcase of toys against starry wallpaper; a playroom whose floor is the place to
// play, a low shelf under the window and pictures on the wall; a toy shop's window seen from the
// street, toys on its glass shelves.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// The top edges of the bookcase's boards. populateToys stands the toys on these heights and
// backgroundToys paints the boards at them, so one edit here moves both.
const double kShelves[3] = {205, 395, 585};
const Pal kToy = pal({0xF2545B, 0x3A86FF, 0xFFCA3A, 0x8AC926, 0xFF924C, 0x9D4EDD, 0x4ECDC4});
const Pal kFur = pal({0xC98A4B, 0xE8B06A, 0xB5713F, 0xF2D0A4});
}  // namespace

// Chooses the toys by place: 0 fills a bookcase, 1 a playroom and anything else the shop window.
// backgroundToys treats place 2 as the shop and other values as the bookcase, so a new place needs
// a branch in both.
void populateToys(Scene& s, Rng& rng) {
    s.horizon = 650;
    s.haze = hex(0xF3ECFF);
    s.shadowCol = hex(0x3A2A50);
    s.shadowAlpha = 0.26;
    s.shadowDx = 8;
    s.shadowDy = 4;
    const Pal yellow = pal({0xFFE066});
    // The number after the palettes is the size, which the shop branch scales down. It has to fit
    // between the boards: the rocket at 140 is the largest, and the lowest opening in the bookcase
    // is the top one, from 38 to 205, or 167 units.
    const std::vector<RowItem> shelf = {
        {"block", kToy, kToy, kToy, 100},       {"teddy", kFur, kToy, kToy, 125},     {"robot", kToy, kToy, kToy, 120},
        {"top", kToy, kToy, kToy, 100},         {"books", kToy, kToy, kToy, 120},     {"drum", kToy, kToy, kToy, 95},
        {"stacker", kToy, kToy, kToy, 125},     {"dice", kToy, pal({0xFFFFFF}), kToy, 80},
        {"duck", yellow, pal({0xFF924C}), kToy, 85}, {"beachball", kToy, kToy, kToy, 95},
        {"rocket", kToy, kToy, kToy, 140, 2},   {"car", kToy, pal({0xFFFFFF}), kToy, 62}, {"plant", kToy, kToy, kToy, 110},
    };
    s.flatDepth = true;
    s.toyScale = true;
    if (s.place == 0) {
        for (double y : kShelves) fillRow(s, rng, shelf, kMid, y, 60, 1140, 8, 40);
    } else if (s.place == 1) {
        // Pictures and a kite on the wall, one low shelf, the rest is floor.
        for (double x : {130.0, 1070.0})
            put(s, rng, {.kind = "picture", .layer = kMid, .c0 = pal({0xFFCA3A, 0xFFFFFF, 0x3A86FF}), .c1 = kToy, .partChance = 0.8},
                x + rng.range(-20, 20), rng.range(200, 230), 100);
        spawn(s, rng, {.kind = "clock", .count = 1, .layer = kMid, .y0 = 120, .y1 = 124, .size0 = 76, .size1 = 80, .x0 = 280, .x1 = 340,
                       .c0 = kToy, .partChance = 0.8});
        // 470 is the top of the low shelf that backgroundToys paints from 240 to 960. Filling from
        // 260 to 940 keeps the row 20 units in from both ends.
        fillRow(s, rng, shelf, kMid, 470, 260, 940, 8, 40);
        // Small toys strewn along the front of the rug.
        fillRow(s, rng, {{"block", kToy, kToy, kToy, 56}, {"dice", kToy, pal({0xFFFFFF}), kToy, 46}, {"car", kToy, pal({0xFFFFFF}), kToy, 44},
                         {"duck", yellow, pal({0xFF924C}), kToy, 50}, {"top", kToy, kToy, kToy, 56}},
                kNear, 786, 40, kPicW - 40, 30, 90);
    } else {
        // Glass shelves in the shop window, the toys a little smaller than a bookcase's.
        std::vector<RowItem> small = shelf;
        // Scales a copy, which leaves the shared list as it was. The rocket drops from 140 to
        // about 115, and the top shelf at 290 has 124 units below the awning, whose scallops reach
        // down to 166.
        for (RowItem& it : small) it.size *= 0.82;
        // These heights are repeated in backgroundShopWindow, where the glass shelves are drawn.
        // The two lists must stay the same or the toys float or sink.
        for (double y : {290.0, 480.0, 660.0}) fillRow(s, rng, small, kMid, y, 130, 1070, 6, 24);
    }
    const char* floorKinds[] = {"train", "teddy", "block", "beachball", "drum", "robot", "dice", "car", "stacker"};
    // No loose toys for the shop, which gets a row on the pavement instead; 9 to 11 for the
    // playroom, where the floor is the main place to look; 6 to 8 in front of the bookcase.
    int nf = s.place == 2 ? 0 : s.place == 1 ? rng.irange(9, 11) : rng.irange(6, 8);
    for (int i = 0; i < nf; ++i) {
        // The 8 is the last index of floorKinds, so it has to change with the list. Holding the
        // name in a std::string makes the == tests below compare text and not addresses.
        std::string k = floorKinds[rng.irange(0, 8)];
        // Cars and trains get a smaller base size than the other toys. The spawn lets it grow by a
        // tenth, so a teddy is 125 to 137.5. Toys start at 600 in the playroom, whose floor begins
        // at 588, and at 690 below the bookcase.
        double size = k == "car" ? 80 : (k == "train" ? 95 : 125);
        spawn(s, rng, {.kind = k.c_str(), .count = 1, .layer = kNear, .y0 = s.place == 1 ? 600.0 : 690.0, .y1 = 790, .size0 = size, .size1 = size * 1.1,
                       .c0 = k == "teddy" ? kFur : kToy, .c1 = kToy, .c2 = kToy, .partChance = 0.7, .maxOverlap = 0.1});
    }
    if (s.place == 2) {
        // Outside the shop: the pavement with what passers-by set down.
        fillRow(s, rng, {{"bicycle", kToy, pal({0xC97B47}), kToy, 80}, {"plant", pal({0xE07A5F}), kToy, kToy, 120},
                         {"bin", pal({0x2A9D8F}), kToy, kToy, 76}, {"hydrant", pal({0xF2545B}), kToy, kToy, 66}},
                kFront, 785, 40, kPicW - 40, 120, 300);
        // Leaves before the sky is filled: the balloons and kite belong to a room, and this view
        // is from the street.
        return;
    }
    // A balloon and a kite loose under the ceiling, clear of the pictures and the clock.
    fillSky(s, rng, {.birds = 0, .kites = s.place == 1 ? 1 : rng.irange(0, 1), .balloons = rng.irange(1, 2), .top = 10, .bottom = 300,
                     .bright = kToy});
}

namespace {
// Paints the shop front in layers: wall, sign, window, shelves, and then the awning over the
// window's top edge, with the glare last so that it lies across the shelves as well.
void backgroundShopWindow(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    const Rgb fronts[3] = {hex(0x2A9D8F), hex(0xD1495B), hex(0x3A86FF)};
    // Shifting out the low four bits before the remainder picks one of three colours: a bgSeed of
    // 100 gives 6, and 6 % 3 is 0, the first. The rugs in backgroundToys are picked in the same
    // way.
    Rgb front = fronts[(s.bgSeed >> 4) % 3];
    skyGradient(cr, front, darken(front, 0.1), kPicH);
    // The shop's sign, its striped awning, and the window.
    cairo_new_path(cr);
    rrect(cr, 300, 16, 600, 50, 10);
    setColor(cr, hex(0xFFF3D6));
    cairo_fill(cr);
    setColor(cr, darken(front, 0.3));
    for (int i = 0; i < 8; ++i) {
        cairo_new_path(cr);
        starPath(cr, 360 + i * 68, 41, 12, 5, 5, 0.3 * i);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, 100, 110, 1000, 560);
    fillVertical(cr, 110, hex(0xFFF7E6), 670, hex(0xFBE7C6));
    cairo_set_line_width(cr, 14);
    setColor(cr, darken(front, 0.35));
    cairo_stroke(cr);
    for (double y : {290.0, 480.0, 660.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 110, y, 980, 10);
        setColor(cr, hex(0xCDEBF2));
        cairo_fill(cr);
    }
    // Ten strips of 100 cover the window's width from 100 to 1100. In cairo y grows downwards, so
    // an arc from 0 to pi bulges down: it starts at the strip's right side, ends at its left and
    // makes a scallop that reaches 116 + 50 = 166.
    for (int i = 0; i < 10; ++i) {
        double x = 100 + i * 100;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 76);
        cairo_line_to(cr, x + 100, 76);
        cairo_line_to(cr, x + 100, 116);
        cairo_arc(cr, x + 50, 116, 50, 0, M_PI);
        cairo_close_path(cr);
        setColor(cr, i % 2 ? hex(0xFFFFFF) : hex(0xF2545B));
        cairo_fill(cr);
    }
    // Glare on the glass.
    setColor(cr, hex(0xFFFFFF), 0.25);
    cairo_new_path(cr);
    poly(cr, {160, 660, 260, 660, 420, 120, 320, 120});
    cairo_fill(cr);
    band(cr, 690, kPicH, hex(0xD8CFC2), hex(0xC2B6A6));
}
}  // namespace

void backgroundToys(Ctx& c, const Scene& s) {
    if (s.place == 2) {
        backgroundShopWindow(c, s);
        return;
    }
    cairo_t* cr = c.cr;
    const Rgb walls[3] = {hex(0xCFE3FF), hex(0xFFE0EC), hex(0xE3F7D9)};
    Rgb wall = walls[s.mood % 3];
    // The wall is painted down to 640, past the top of the floor in both rooms (588 and 612). The
    // floor is painted later and covers the rest, which leaves no gap between them.
    skyGradient(cr, lighten(wall, 0.3), wall, 640);
    wallPattern(cr, s, 0, 640, darken(wall, 0.1));
    // Wallpaper stars.
    Rng r(s.bgSeed);
    setColor(cr, hex(0xFFFFFF), 0.6);
    for (int i = 0; i < 60; ++i) {
        cairo_new_path(cr);
        starPath(cr, r.range(0, kPicW), r.range(0, 640), r.range(6, 12), 3, 5, r.range(0, 1));
        cairo_fill(cr);
    }
    if (s.place == 1) {
        // The low shelf under a window, then the floor.
        cairo_new_path(cr);
        rrect(cr, 440, 120, 320, 240, 10);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, 456, 136, 288, 208);
        fillVertical(cr, 136, hex(0x7EC8F2), 344, hex(0xD7F1FF));
        cairo_set_line_width(cr, 8);
        setColor(cr, hex(0xFFFFFF));
        // Both window bars go into one path and one stroke. They cross at (600, 240), the middle
        // of the pane, which spans 456 to 744 and 136 to 344.
        cairo_new_path(cr);
        cairo_move_to(cr, 600, 136);
        cairo_line_to(cr, 600, 344);
        cairo_move_to(cr, 456, 240);
        cairo_line_to(cr, 744, 240);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // The board's top, 470, is the baseline that populateToys gives to the low shelf's row.
        // The cabinet below fills 488 to 588 and so meets the floor exactly.
        rrect(cr, 240, 470, 720, 18, 4);
        setColor(cr, hex(0xB5773F));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, 250, 488, 700, 100);
        setColor(cr, hex(0xE9C48F));
        cairo_fill(cr);
        band(cr, 588, kPicH, hex(0xC68B59), hex(0xA8703F));
        const Rgb rugs[3] = {hex(0x9D7CFF), hex(0x4ECDC4), hex(0xFF8FB1)};
        Rgb rug = rugs[(s.bgSeed >> 4) % 3];
        cairo_new_path(cr);
        rrect(cr, 120, 640, kPicW - 240, 140, 30);
        setColor(cr, rug);
        cairo_fill(cr);
        // A track loop on the rug.
        cairo_new_path(cr);
        // The loop spans 665 to 755, which keeps it inside the rug's 640 to 780.
        ellipse(cr, kPicW / 2.0, 710, 380, 45);
        cairo_set_line_width(cr, 8);
        setColor(cr, hex(0x8B5A3C));
        cairo_stroke(cr);
        return;
    }
    // Bookcase: sides, back, shelves.
    cairo_new_path(cr);
    rrect(cr, 30, 20, kPicW - 60, 592, 10);
    setColor(cr, hex(0x7A4B33));
    cairo_set_line_width(cr, 4);
    // Stroking first and filling the kept path afterwards covers the inner half of the line, so 2
    // of its 4 units remain as an outline outside the shape. The shelves and the rug below use the
    // same order.
    cairo_stroke_preserve(cr);
    // Each composition has its own bookcase: pine, white-painted or cherry.
    const Rgb caseTop[3] = {hex(0xF6D7A7), hex(0xF4F1EA), hex(0xE6A98A)}, caseBottom[3] = {hex(0xE8BE85), hex(0xDCD6CA), hex(0xC9826A)};
    fillVertical(cr, 20, caseTop[s.layout % 3], 612, caseBottom[s.layout % 3]);
    for (int i = 0; i < 3; ++i) {
        double y = kShelves[i];
        cairo_new_path(cr);
        // The back panel of one opening, from just under the board above down to this board: 38 to
        // 205, then 221 to 395 and 411 to 585. Each starts 16 below a board that is 18 thick, so
        // it laps over the board's lower edge.
        cairo_rectangle(cr, 50, (i == 0 ? 38 : kShelves[i - 1] + 16), kPicW - 100, y - (i == 0 ? 38 : kShelves[i - 1] + 16));
        fillVertical(cr, y - 150, hex(0xE9C48F), y, hex(0xD9AE74));
        cairo_new_path(cr);
        // The board is painted after its panel and is 10 wider at both ends, so it covers the
        // panel's bottom edge and runs into the sides of the case.
        rrect(cr, 40, y, kPicW - 80, 18, 4);
        setColor(cr, hex(0x7A4B33));
        cairo_stroke_preserve(cr);
        fillVertical(cr, y, hex(0xD9A066), y + 18, hex(0xB5773F));
    }
    // Floor and rug.
    band(cr, 612, kPicH, hex(0xC68B59), hex(0xA8703F));
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x8B5A3C), 0.6);
    for (double x = -40; x < kPicW; x += 120) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 612);
        cairo_line_to(cr, x - 60, kPicH);
        cairo_stroke(cr);
    }
    const Rgb rugs[3] = {hex(0x9D7CFF), hex(0x4ECDC4), hex(0xFF8FB1)};
    Rgb rug = rugs[(s.bgSeed >> 4) % 3];
    cairo_new_path(cr);
    ellipse(cr, kPicW / 2.0, 730, 540, 62);
    cairo_set_line_width(cr, 4);
    setColor(cr, darken(rug, 0.35));
    cairo_stroke_preserve(cr);
    setColor(cr, rug);
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, kPicW / 2.0, 730, 460, 44);
    setColor(cr, lighten(rug, 0.35));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

}  // namespace forge
