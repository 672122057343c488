// Rooms of a school: a classroom with the blackboard, pictures the children painted and the
// teacher's desk; and the library, tall cases of books round a reading table.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// These heights tie the placed things to the painted furniture. Both functions use them, so a
// change here moves a shelf or table along with what stands on it.
constexpr double kDesk = 560;   // top of the teacher's desk or the reading table
constexpr double kFloor = 650;
// The two boards of the classroom's bookcase, and the two lower boards of the library's cases.
constexpr double kShelfY[2] = {330, 470};
const Pal kBright = pal({0xF2545B, 0x3A86FF, 0xFFCA3A, 0x8AC926, 0xFF924C, 0x9D4EDD, 0x4ECDC4});
const Pal kFrames = pal({0xC68B59, 0xFFCA3A, 0x3A86FF, 0xF2545B, 0xFFFFFF});
const Pal kHills = pal({0x8AC926, 0x6CC04A, 0xFF924C, 0x9D4EDD});
// The side the bookcase (classroom) or the window (library) stands on.
bool leftSide(const Scene& s) { return (s.bgSeed >> 7) & 1; }
}  // namespace

// Places things on furniture at fixed positions, so most numbers here are twins of ones in
// backgroundSchool and have to change with them. It expects place and bgSeed to be set.
void populateSchool(Scene& s, Rng& rng) {
    // The horizon is the foot of the wall and, unlike the outdoor themes, isn't drawn at random.
    s.horizon = kFloor;
    s.flatDepth = true;
    s.haze = hex(0xFFF6E8);
    s.shadowCol = hex(0x3A2A20);
    s.shadowAlpha = 0.24;
    s.shadowDx = 7;
    s.shadowDy = 5;
    const bool left = leftSide(s);
    // Pictures along the upper wall and the clock.
    const double cx0 = s.place == 0 ? 330 : 380, cx1 = s.place == 0 ? 870 : 820;
    const bool library = s.place == 1;
    // In the library the clock goes into the gap between the arched window, which ends at 380, and
    // the table at 560.
    spawn(s, rng, {.kind = "clock", .count = 1, .layer = kMid, .y0 = library ? 480.0 : 130.0, .y1 = library ? 484.0 : 134.0,
                   .size0 = 78, .size1 = 80, .x0 = 560, .x1 = 640, .c0 = kBright, .partChance = 0.9, .maxOverlap = 0.0});
    // In the library the pictures hang between the cases and the window.
    const std::vector<double> frames = library ? std::vector<double>{400, 800} : std::vector<double>{cx0 - 180, cx0 + 20, cx1 - 20, cx1 + 180};
    for (double x : frames)
        if (x > 90 && x < kPicW - 90)
            put(s, rng, {.kind = "picture", .layer = kMid, .c0 = kFrames, .c1 = kHills, .partChance = 0.8},
                library ? x + (x < 600 ? -5 : 5) : x + rng.range(-15, 15), library ? rng.range(470, 490) : rng.range(170, 200),
                library ? 62 : rng.range(84, 96));
    // The entries hold a kind, three palettes and a size. The sizes stop at 86, since the
    // bookcase's top at 240 is 90 above its first board.
    const std::vector<RowItem> shelf = {
        {"books", kBright, kBright, kBright, 80}, {"plant", pal({0xE07A5F, 0xFFFFFF}), kBright, kBright, 86},
        {"jar", pal({0xFFFFFF, 0x9AD0FF}), kBright, kBright, 70}, {"books", kBright, kBright, kBright, 76},
        {"stacker", kBright, kBright, kBright, 70}, {"teddy", pal({0xC98A4B, 0xE8B06A}), kBright, kBright, 80},
    };
    const std::vector<RowItem> desk = {
        {"books", kBright, kBright, kBright, 80},    {"apple", pal({0xF2545B, 0x8AC926}), kBright, kBright, 42},
        {"mug", pal({0xFFFFFF, 0xFFD36E}), kBright, kBright, 48}, {"plant", pal({0xE07A5F}), kBright, kBright, 84},
        {"jar", pal({0xFFFFFF, 0x9AD0FF}), kBright, kBright, 60},  {"teapot", pal({0xFFFFFF, 0x9AD0FF}), kBright, kBright, 62},
    };
    if (s.place == 0) {
        // The same left edge and width as the bookcase in backgroundSchool; the rows keep 10 away
        // from its sides.
        double x0 = left ? 40 : kPicW - 300, x1 = x0 + 260;
        for (double y : kShelfY) fillRow(s, rng, shelf, kMid, y, x0 + 10, x1 - 10, 6, 24);
        // The table top runs from 340 to 860, so this row stays 40 inside both ends.
        fillRow(s, rng, desk, kMid, kDesk, 380, 820, 10, 40);
    } else {
        // Books along both cases' lower shelves, the reading table in the middle.
        for (double y : kShelfY) {
            // The cases reach from 30 to 320 and from 880 to 1170. The two rows stay 20 inside
            // them.
            fillRow(s, rng, {{"books", kBright, kBright, kBright, 88}, {"plant", pal({0xE07A5F}), kBright, kBright, 84}}, kMid, y, 50, 300, 4, 20);
            fillRow(s, rng, {{"books", kBright, kBright, kBright, 88}, {"jar", pal({0xFFFFFF}), kBright, kBright, 64}}, kMid, y, 900, 1150, 4, 20);
        }
        fillRow(s, rng, desk, kMid, kDesk, 360, 840, 14, 50);
    }
    // What lies on the floor: bags, a ball, a stack of books.
    const std::vector<RowItem> floor = {
        {"backpack", kBright, kBright, kBright, 90}, {"beachball", kBright, kBright, kBright, 70},
        {"books", kBright, kBright, kBright, 70},    {"basket", pal({0xD9A441}), kBright, kBright, 70},
        {"drum", kBright, kBright, kBright, 70},      {"teddy", pal({0xC98A4B, 0xE8B06A}), kBright, kBright, 80},
    };
    // This row goes to the near layer at 772, well below the one by the wall at 666, so the floor
    // gets a front and a back.
    fillRow(s, rng, floor, kNear, 772, 40, kPicW - 40, 30, 100);
    // A second row of bags and boxes by the wall.
    fillRow(s, rng, {{"backpack", kBright, kBright, kBright, 70}, {"crate", pal({0xC68B59}), kBright, kBright, 60},
                     {"books", kBright, kBright, kBright, 56}, {"basket", pal({0xD9A441}), kBright, kBright, 54}},
            kMid, kFloor + 16, 60, kPicW - 60, 60, 180);
    // The plant goes to the side away from the classroom's bookcase.
    spawn(s, rng, {.kind = "plant", .count = 1, .layer = kNear, .y0 = 700, .y1 = 720, .size0 = 140, .size1 = 150,
                   .x0 = left ? 1060.0 : 80.0, .x1 = left ? 1120.0 : 140.0, .c0 = pal({0xE07A5F, 0xFFFFFF}), .c1 = kBright});
}

// Paints the wall, then the furniture for the chosen room, then the table and at last the floor,
// which covers whatever reaches below it. The results of leftSide and the shared heights keep it
// in step with populateSchool.
void backgroundSchool(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    const bool left = leftSide(s);
    const Rgb walls[3] = {hex(0xFFF1D6), hex(0xE3F1FF), hex(0xE9F7E1)};
    // The library has one wall colour; the classroom takes one of three by mood, and the remainder
    // keeps larger moods inside the array.
    Rgb wall = s.place == 1 ? hex(0xE9D3B5) : walls[s.mood % 3];
    // The sky's gradient serves as the wall here, lighter at the top and ending at the floor.
    skyGradient(cr, lighten(wall, 0.25), wall, kFloor);
    if (s.place == 0) {
        // Letters strung along the top of the wall.
        const Rgb flags[4] = {hex(0xF2545B), hex(0xFFCA3A), hex(0x3A86FF), hex(0x8AC926)};
        for (int i = 0; i < 18; ++i) {
            // The cards start 64 apart and are 44 wide, leaving gaps of 20. The last starts at
            // 1128 and ends at 1172. The sine lifts or lowers them by up to 10, like a slack
            // string.
            double x = 40 + i * 64, y = 40 + 10 * std::sin(i * 0.9);
            cairo_new_path(cr);
            rrect(cr, x, y, 44, 44, 6);
            setColor(cr, flags[i % 4], 0.85);
            cairo_fill(cr);
            cairo_new_path(cr);
            circle(cr, x + 22, y + 22, 9);
            setColor(cr, hex(0xFFFFFF), 0.9);
            cairo_fill(cr);
        }
        // The blackboard with a sum and a drawing in chalk.
        double bx = 370, by = 250, bw = 460, bh = 220;
        cairo_new_path(cr);
        // The wooden frame is a larger board underneath; the green one painted over it leaves 14
        // showing all round.
        rrect(cr, bx - 14, by - 14, bw + 28, bh + 28, 8);
        setColor(cr, hex(0xB5773F));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, bx, by, bw, bh);
        fillVertical(cr, by, hex(0x3F6F5A), by + bh, hex(0x2F5A48));
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, hex(0xFFFFFF), 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, bx + 40, by + 60);  // 1 + 2
        cairo_line_to(cr, bx + 40, by + 110);
        cairo_move_to(cr, bx + 70, by + 85);
        cairo_line_to(cr, bx + 100, by + 85);
        cairo_move_to(cr, bx + 85, by + 70);
        cairo_line_to(cr, bx + 85, by + 100);
        cairo_stroke(cr);
        cairo_new_path(cr);
        circle(cr, bx + 330, by + 90, 40);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // Eight rays, 45 degrees apart, run from 52 to 66 from the centre of the circle. Its
        // radius is 40, so a gap of 12 stays between them. For k = 1 the inner end lies about 37
        // to the right and 37 down.
        for (int k = 0; k < 8; ++k) {
            double a = k * M_PI / 4;
            cairo_move_to(cr, bx + 330 + 52 * std::cos(a), by + 90 + 52 * std::sin(a));
            cairo_line_to(cr, bx + 330 + 66 * std::cos(a), by + 90 + 66 * std::sin(a));
        }
        cairo_stroke(cr);
        cairo_new_path(cr);
        rrect(cr, bx - 4, by + bh + 10, bw + 8, 10, 3);
        setColor(cr, hex(0x9C6644));
        cairo_fill(cr);
        // The bookcase at the side.
        double x0 = left ? 40 : kPicW - 300;
        cairo_new_path(cr);
        rrect(cr, x0, 240, 260, kFloor - 240, 6);
        setColor(cr, hex(0xD9A066));
        cairo_fill(cr);
        for (double y : kShelfY) {
            cairo_new_path(cr);
            // The boards are 12 wider than the case and stick out 6 at both sides.
            rrect(cr, x0 - 6, y, 272, 14, 3);
            setColor(cr, hex(0x9C6644));
            cairo_fill(cr);
        }
        // The window on the other side.
        double wx = left ? kPicW - 290 : 60;
        cairo_new_path(cr);
        rrect(cr, wx - 10, 250, 250, 260, 8);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
        cairo_new_path(cr);
        // The glass sits 10 inside the white frame on all sides, and the bars below cross at its
        // middle.
        cairo_rectangle(cr, wx, 260, 230, 240);
        fillVertical(cr, 260, hex(0x7EC8F2), 500, hex(0xD7F1FF));
        cairo_set_line_width(cr, 7);
        setColor(cr, hex(0xFFFFFF));
        cairo_new_path(cr);
        cairo_move_to(cr, wx + 115, 260);
        cairo_line_to(cr, wx + 115, 500);
        cairo_move_to(cr, wx, 380);
        cairo_line_to(cr, wx + 230, 380);
        cairo_stroke(cr);
    } else {
        // Tall cases packed with books on both sides, an arched window between them.
        Rng r(s.bgSeed + 3);
        // Both cases draw from the same generator in turn, so the right one continues the sequence
        // and isn't a copy of the left.
        for (double x0 : {30.0, 880.0}) {
            cairo_new_path(cr);
            rrect(cr, x0, 20, 290, kFloor - 20, 6);
            setColor(cr, hex(0x7A4B33));
            cairo_fill(cr);
            // Three rows, at 40, 128 and 216. A row is 78 for the books and 10 for the board,
            // which makes the step of 88.
            for (double y = 40; y < 300; y += 88) {
                double x = x0 + 14;
                // Packs books until the row is full. They are at least 10 wide, so the loop ends,
                // and at most 74 high, so they stay below the board above.
                while (x < x0 + 276) {
                    double w = r.range(10, 20), hgt = r.range(50, 74);
                    // A book that would cross the right edge is dropped and ends the row, which
                    // leaves a small gap there. Its two draws are used up all the same.
                    if (x + w > x0 + 276) break;
                    cairo_new_path(cr);
                    cairo_rectangle(cr, x, y + 78 - hgt, w, hgt);
                    // The last index is size minus one because irange includes its upper end.
                    // Mixing in the case's brown dulls the colours, so the placed books stand out.
                    setColor(cr, mix(kBright[size_t(r.irange(0, int(kBright.size()) - 1))], hex(0x7A4B33), 0.35));
                    cairo_fill(cr);
                    x += w + 1;
                }
                cairo_new_path(cr);
                cairo_rectangle(cr, x0 + 6, y + 78, 278, 10);
                setColor(cr, hex(0xB5773F));
                cairo_fill(cr);
            }
            cairo_new_path(cr);
            // The back of the open lower part. It starts at 300 and covers the last 4 of the third
            // row's board, which ends at 304.
            cairo_rectangle(cr, x0 + 10, 300, 270, kFloor - 310);
            setColor(cr, hex(0x9C6644));
            cairo_fill(cr);
            for (double y : kShelfY) {
                cairo_new_path(cr);
                rrect(cr, x0 + 4, y, 282, 14, 3);
                setColor(cr, hex(0xC68B59));
                cairo_fill(cr);
            }
        }
        double wx = 470, ww = 260;
        cairo_new_path(cr);
        cairo_move_to(cr, wx, 380);
        cairo_line_to(cr, wx, 170);
        // In cairo y grows downwards, so going from pi to 2 pi passes over the top. The radius is
        // 130 and the centre is at 170, so the arch peaks at 40, where the gradient and the
        // upright bar start too.
        cairo_arc(cr, wx + ww / 2, 170, ww / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, wx + ww, 380);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 12);
        setColor(cr, hex(0xFFFFFF));
        // The fill hides the inner half of the line, so 6 of the white frame remain outside the
        // glass.
        cairo_stroke_preserve(cr);
        // Mood 1 shows a dusky sky of deep blue and violet; other moods show daylight.
        fillVertical(cr, 40, s.mood == 1 ? hex(0x3A3F7A) : hex(0x7EC8F2), 380, s.mood == 1 ? hex(0x8A6FB0) : hex(0xD7F1FF));
        cairo_set_line_width(cr, 6);
        cairo_new_path(cr);
        cairo_move_to(cr, wx + ww / 2, 40);
        cairo_line_to(cr, wx + ww / 2, 380);
        cairo_move_to(cr, wx, 260);
        cairo_line_to(cr, wx + ww, 260);
        cairo_stroke(cr);
    }
    // The desk or reading table, then the floor boards.
    cairo_new_path(cr);
    rrect(cr, 340, kDesk, 520, 22, 4);
    setColor(cr, hex(0x8B5A3C));
    cairo_fill(cr);
    for (double x : {370.0, 810.0}) {
        cairo_new_path(cr);
        // The legs start 2 above the underside of the top, so no gap shows, and run 20 past the
        // floor line, where the band painted next cuts them off.
        cairo_rectangle(cr, x, kDesk + 20, 20, kFloor - kDesk);
        setColor(cr, hex(0x7A4B33));
        cairo_fill(cr);
    }
    // Has to come after the furniture, as it trims the table's legs at the floor.
    band(cr, kFloor, kPicH, s.place == 1 ? hex(0xA8703F) : hex(0xD9B98A), s.place == 1 ? hex(0x8B5A3C) : hex(0xC49A66));
    cairo_set_line_width(cr, 2);
    setColor(cr, darken(s.place == 1 ? hex(0xA8703F) : hex(0xD9B98A), 0.2));
    // Board lines start 30 below the wall and repeat at 36 until the picture ends.
    for (double y = kFloor + 30; y < kPicH; y += 36) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kPicW, y);
        cairo_stroke(cr);
    }
    if (s.place == 1) {
        const Rgb rug = hex(0xB5485A);
        cairo_new_path(cr);
        // The rug spans 690 to 790 in height, so it lies wholly below the wall's foot at 650. The
        // row placed at 772 stands on it.
        ellipse(cr, kPicW / 2.0, 740, 500, 50);
        setColor(cr, rug);
        cairo_fill(cr);
        cairo_new_path(cr);
        ellipse(cr, kPicW / 2.0, 740, 430, 36);
        cairo_set_line_width(cr, 5);
        setColor(cr, hex(0xFFD36E));
        cairo_stroke(cr);
    }
}

}  // namespace forge
