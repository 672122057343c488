// Markets: a fruit stall's striped awnings and bunting over tables of fruit and vegetables; the
// same square at night under strings of lanterns; a flower stall of buckets and pots.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// Top of the stalls' table. It is the scene's horizon and the base for the table's rows, the stall
// backs, the posts, the cloth and the cobbles, so moving it shifts them together, but not the rows
// at 665 and 782.
constexpr double kTable = 470;
constexpr double kShelf = 345;
struct Produce {
    const char* kind;
    Pal colours;
};
// Built once on the first call and handed out by reference, so callers share a single list. The
// kinds are string literals, which live as long as the program, so copying the pointers into row
// items is fine.
const std::vector<Produce>& produce() {
    static const std::vector<Produce> p = {
        {"apple", pal({0xF2545B, 0x8AC926, 0xFFCA3A})}, {"pear", pal({0xC5E063, 0xFFD36E})},
        {"orange", pal({0xFF924C})},                    {"banana", pal({0xFFE066})},
        {"grapes", pal({0x9D4EDD, 0x8AC926})},          {"watermelon", pal({0x3E9E5A, 0x5FAF4A})},
        {"carrot", pal({0xFF924C})},                    {"tomato", pal({0xF2545B})},
        {"eggplant", pal({0x7B3FA0, 0x5A2D82})},        {"pumpkin", pal({0xFF8C32, 0xFFB347})},
        {"cheese", pal({0xFFD36E})},                    {"bread", pal({0xE8A15A})},
    };
    return p;
}
const Pal kWood = pal({0xC68B59, 0xB5713F, 0xD9A066});
const Pal kAwnings = pal({0xF2545B, 0x3A86FF, 0x2A9D8F, 0xFF924C, 0x9D4EDD});
}  // namespace

// Place 1 is the night market, place 2 the flower stall, and other values the fruit stall by day.
// The draws come from one shared rng in sequence, so an added draw changes what is placed after it
// for the same seed.
void populateMarket(Scene& s, Rng& rng) {
    s.horizon = kTable;
    s.haze = hex(0xFFF1DE);
    s.shadowCol = hex(0x4A3020);
    s.shadowAlpha = 0.26;
    s.flatDepth = true;
    const int place = s.place;
    spawn(s, rng, {.kind = "cloud", .count = place == 1 ? 0 : rng.irange(1, 2), .layer = kFar, .y0 = 40, .y1 = 80, .size0 = 40,
                   .size1 = 50, .c0 = pal({0xFFFFFF}), .maxOverlap = 0.05});
    if (place == 1) {
        // Lanterns hung along the strings over the stalls, the moon above.
        for (int i = 0; i < 6; ++i)
            put(s, rng, {.kind = "lantern", .layer = kFront, .c0 = pal({0xF2545B, 0xFFCA3A, 0xFF924C}), .partChance = 1},
                110 + i * 196 + rng.range(-15, 15), 132 + 30 * std::sin(i * 1.3), rng.range(56, 62));
        spawn(s, rng, {.kind = "moon", .count = 1, .layer = kFar, .y0 = 150, .y1 = 160, .size0 = 80, .size1 = 84, .x0 = 200, .x1 = 1000,
                       .c0 = pal({0xFFF4C2}), .partChance = 0.8});
    } else {
        fillSky(s, rng, {.birds = rng.irange(5, 6), .kites = 0, .balloons = place == 2 ? rng.irange(1, 2) : 0, .planes = 1,
                         .hotair = 0, .top = 20, .bottom = 120});
    }
    const Pal petals = pal({0xFF6F91, 0xFFD93D, 0xFFFFFF, 0xB388EB, 0xFF8C42});
    if (place == 2) {
        // The flower stall: pots, buckets and bunches on the table, vases on the shelves.
        fillRow(s, rng, {{"plant", pal({0xE07A5F, 0xC97B47, 0xFFFFFF}), petals, petals, 96}, {"flower", petals, pal({0xFFC93C}), pal({0x4CAF50}), 76},
                         {"bucket", pal({0x3A86FF, 0xC9CED9, 0x8AC926}), petals, petals, 64}, {"basket", pal({0xD9A441}), petals, petals, 74},
                         {"jar", pal({0xFFFFFF, 0x9AD0FF}), petals, petals, 70}},
                kMid, kTable + 8, 24, kPicW - 24, 10, 36);
    } else {
        // The day and night fruit markets share this branch, so both lay out the same kinds, at
        // one size of 112.
        std::vector<RowItem> table;
        for (const Produce& p : produce()) table.push_back({p.kind, p.colours, pal({0xF2545B}), pal({0xF2545B}), 112});
        fillRow(s, rng, table, kMid, kTable + 8, 24, kPicW - 24, 4, 26);
    }
    const Pal glass = pal({0xF2545B, 0xFFCA3A, 0x8AC926, 0x9D4EDD, 0xFF924C});
    const std::vector<RowItem> shelf = {
        {"jar", glass, glass, glass, 80}, {"bottle", glass, glass, glass, 92}, {"cheese", pal({0xFFD36E}), glass, glass, 56},
        {"bread", pal({0xE8A15A}), glass, glass, 52}, {"milk", pal({0x3A86FF, 0x2A9D8F}), glass, glass, 78},
    };
    // One row per stall, 10 inside its plank: 440 to 760 on a plank from 430 to 770 for the middle
    // stall. The 400 is written out here and where the planks are drawn, while the awnings use
    // kPicW / 3, so the two agree for a picture 1200 wide.
    for (int i = 0; i < 3; ++i) fillRow(s, rng, shelf, kMid, kShelf, i * 400.0 + 40, i * 400.0 + 360, 6, 30);
    const Pal fruit = pal({0xF2545B, 0xFF924C, 0x8AC926, 0xFFCA3A, 0x9D4EDD});
    const std::vector<RowItem> ground = {
        {"crate", kWood, fruit, fruit, 125}, {"basket", pal({0xD9A441, 0xC68B59}), fruit, fruit, 110},
        {"barrel", kWood, fruit, fruit, 100}, {"crate", kWood, fruit, fruit, 115},
        {"bucket", pal({0x3A86FF, 0xC9CED9}), fruit, fruit, 70}, {"bicycle", pal({0xE63946, 0x1982C4}), pal({0xC97B47}), fruit, 90},
        {"watermelon", pal({0x3E9E5A, 0x5FAF4A}), fruit, fruit, 80},
    };
    fillRow(s, rng, ground, kNear, 665, 16, kPicW - 16, 12, 60);
    std::vector<RowItem> front;
    if (place == 2) {
        front = {{"plant", pal({0xE07A5F, 0xFFFFFF}), petals, petals, 110}, {"flower", petals, pal({0xFFC93C}), pal({0x4CAF50}), 80},
                 {"bucket", pal({0x3A86FF, 0xC9CED9}), petals, petals, 70}, {"bicycle", pal({0xE63946, 0x1982C4}), pal({0xC97B47}), petals, 90}};
    } else {
        // Picks five kinds out of produce() by name to reuse their colours. The std::string makes
        // this compare text; two plain char pointers would compare addresses. A name that is not
        // in the list adds nothing and raises no error.
        for (const char* k : {"watermelon", "pumpkin", "carrot", "eggplant", "apple"})
            for (const Produce& p : produce())
                if (std::string(p.kind) == k) front.push_back({p.kind, p.colours, fruit, fruit, 92});
        front.push_back({"basket", pal({0xD9A441, 0xC68B59}), fruit, fruit, 100});
    }
    fillRow(s, rng, front, kNear, 782, 16, kPicW - 16, 16, 80);
}

void backgroundMarket(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    // Separate from the generator used for placing objects. Each house takes two draws, its height
    // and its colour mix, by day and by night alike, so one seed gives the same roofline in both.
    Rng r(s.bgSeed);
    // Night overrides the mood by forcing case 3. Moods without a case of their own get the
    // default sky.
    switch (s.place == 1 ? 3 : s.mood) {
        case 3: skyGradient3(cr, hex(0x141A3C), hex(0x2C2F6A), hex(0x6A4A8A), 300); break;
        case 0: skyGradient(cr, hex(0x7EC8F2), hex(0xE3F5FF), 300); break;
        case 1: skyGradient(cr, hex(0xF9B97A), hex(0xFFEBD1), 300); break;
        default: skyGradient(cr, hex(0x9FD8E8), hex(0xFCF1DC), 300); break;
    }
    farBackdrop(c, s, 200, hex(0x8A9CC8));
    // Houses behind the stalls.
    for (double x = -20; x < kPicW; x += 190) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 120 + r.range(-20, 20), 180, 300);
        setColor(cr, s.place == 1 ? mix(hex(0x4A3F6A), hex(0x5A4A7A), r.uni()) : mix(hex(0xF4D6B0), hex(0xE9C46A), r.uni()));
        cairo_fill(cr);
        if (s.place == 1) {
            setColor(cr, hex(0xFFE08A));
            // Gives two rows, at 150 and 200, of three windows, at 30, 90 and 150 from the house's
            // left side. The last ends at 174 of 180, and the lower row ends at 230, above the
            // stall backs.
            for (double wy = 150; wy < 240; wy += 50)
                for (double wx = x + 30; wx < x + 160; wx += 60) {
                    cairo_new_path(cr);
                    cairo_rectangle(cr, wx, wy, 24, 30);
                    cairo_fill(cr);
                }
        }
    }
    // Stall backs, posts and striped awnings.
    band(cr, 250, kTable, hex(0xFFF3D6), hex(0xF2DDB5));
    int stalls = 3;
    double w = kPicW / double(stalls);
    for (int i = 0; i < stalls; ++i) {
        double x = i * w;
        // Shifts the seed by three more bits per stall to vary the colours. A bgSeed of 100 gives
        // 100 % 5 = 0, then 12 % 5 = 2, then 1 % 5 = 1. Neighbours may still match. The flower
        // stalls alternate two greens instead.
        Rgb a = s.place == 2 ? (i % 2 ? hex(0x2A9D8F) : hex(0x6A994E)) : kAwnings[size_t((s.bgSeed >> (i * 3)) % kAwnings.size())];
        for (double px : {x + 16, x + w - 28}) {
            cairo_new_path(cr);
            rrect(cr, px, 200, 12, kTable - 200, 3);
            setColor(cr, hex(0x8B5A3C));
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, x + 4, 150);
        cairo_line_to(cr, x + w - 4, 150);
        cairo_line_to(cr, x + w + 6, 250);
        // Eight half circles form the scalloped edge. With y pointing down, an arc from 0 to pi
        // swings below its centre from right to left, so k counts down to begin each one where the
        // last ended. For a stall 400 wide they are 412 / 8 = 51.5 across.
        for (int k = 7; k >= 0; --k) cairo_arc(cr, x - 6 + (k + 0.5) * (w + 12) / 8, 250, (w + 12) / 16, 0, M_PI);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 3);
        setColor(cr, darken(a, 0.4));
        cairo_stroke_preserve(cr);
        setColor(cr, a);
        cairo_fill(cr);
        setColor(cr, hex(0xFFFFFF));
        // Even k gives four white stripes, with the awning's own colour between them. They widen
        // from 49 at the top to 51.5 at the bottom for a 400-wide stall, and stop at 250, so the
        // scallops stay coloured.
        for (int k = 0; k < 8; k += 2) {
            double x0 = x + 4 + k * (w - 8) / 8, x1 = x + 4 + (k + 1) * (w - 8) / 8;
            double b0 = x - 6 + k * (w + 12) / 8, b1 = x - 6 + (k + 1) * (w + 12) / 8;
            cairo_new_path(cr);
            poly(cr, {x0, 152, x1, 152, b1, 250, b0, 250});
            cairo_fill(cr);
        }
    }
    // The lanterns were placed with random offsets from the other generator, which cannot be
    // worked out again here, so the string is given the scene itself.
    if (s.place == 1) {
        // The lanterns' string, through each lantern's hook.
        lanternString(c, s, 60, 60, hex(0x2A2340));
    }
    // Bunting across the top.
    const Rgb flags[4] = {hex(0xF2545B), hex(0xFFCA3A), hex(0x3A86FF), hex(0x8AC926)};
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0x5A4A5A));
    cairo_new_path(cr);
    if (s.place != 1) {
        cairo_move_to(cr, 0, 40);
        cairo_curve_to(cr, 400, 110, 800, 110, kPicW, 40);
        cairo_stroke(cr);
    }
    for (int i = 0; i < (s.place == 1 ? 0 : 16); ++i) {
        double t = (i + 0.5) / 16, x = t * kPicW;
        // Follows the curve stroked above: its control heights 40, 110, 110, 40 give 40 + 70 * 3 *
        // t * (1 - t), and 4 * 0.75 is that 3. The extra 2 hangs the flags just under the string.
        // At the middle y is 40 + 52.5 + 2 = 94.5. Change the curve and this formula together; x =
        // t * kPicW also relies on control points at thirds of the width.
        double y = 40 + 70 * 4 * t * (1 - t) * 0.75 + 2;
        cairo_new_path(cr);
        poly(cr, {x - 18, y, x + 18, y, x, y + 34});
        setColor(cr, flags[i % 4]);
        cairo_fill(cr);
    }
    // A plank shelf in each stall for jars and bottles.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        rrect(cr, i * 400.0 + 30, kShelf, 340, 12, 3);
        cairo_set_line_width(cr, 3);
        setColor(cr, hex(0x7A4B33));
        cairo_stroke_preserve(cr);
        fillVertical(cr, kShelf, hex(0xD9A066), kShelf + 12, hex(0xB5773F));
    }
    // Table with a cloth, then the cobbled square.
    band(cr, kTable, kTable + 70, hex(0xC68B59), hex(0xA8703F));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kTable);
    cairo_line_to(cr, kPicW, kTable);
    cairo_line_to(cr, kPicW, kTable + 40);
    // 24 half circles of 50 make up 1200, drawn right to left to carry on from the corner at
    // kPicW. They hang to 535, leaving a thin edge of wood above the cobbles at 540.
    for (int k = 23; k >= 0; --k) cairo_arc(cr, (k + 0.5) * 50, kTable + 40, 25, 0, M_PI);
    cairo_close_path(cr);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    band(cr, kTable + 70, kPicH, hex(0xD8CFC2), hex(0xC2B6A6));
    setColor(cr, hex(0xB3A797));
    for (int row = 0; row < 7; ++row)
        for (int i = 0; i < 14; ++i) {
            // Odd rows shift by 45, half the step of 90, so the joints do not line up. Stones are
            // 80 by 28 on steps of 90 and 36, which leaves gaps of 10 and 8.
            double y = kTable + 90 + row * 36, x = i * 90 + (row % 2) * 45;
            cairo_new_path(cr);
            rrect(cr, x, y, 80, 28, 10);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
}

}  // namespace forge
