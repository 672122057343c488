// Play outside: a playground with swings, a slide and a sand pit; and a schoolyard's sports
// day, the school behind, flags and a finish line on the painted court.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// The unnamed namespace keeps these lists apart from those of the same names in the other themes.
const Pal kLeaves = pal({0x6CC04A, 0x4FAE4E, 0x8CCB3F});
const Pal kBright = pal({0xF2545B, 0x3A86FF, 0xFFCA3A, 0x8AC926, 0xFF924C, 0x9D4EDD, 0x4ECDC4});
// The line where the ground begins. Both functions below measure from it, so moving it shifts the
// painted fixtures and the things placed round them together.
double groundY(const Scene& s) { return s.horizon + 60; }
// Centre and radii of the sand pit, worked out afresh by pitOf wherever they are needed.
struct Pit {
    double cx, cy, rx, ry;
};
// Depends on bgSeed and the horizon alone, so placing and painting agree on the pit. Its centre
// falls in 260 to 380 or 820 to 940, well off the middle, and the code below relies on that to
// choose the side for the swings.
Pit pitOf(const Scene& s) {
    Rng r(s.bgSeed ^ 0x5A4D);
    bool left = r.chance(0.5);
    return {left ? r.range(260, 380) : r.range(820, 940), s.horizon + r.range(290, 320), r.range(170, 200), r.range(48, 56)};
}
}  // namespace

// Sets the horizon first, because groundY and pitOf read it, then places the things shared by both
// places and the ones for the chosen place. It expects place and bgSeed to be set already.
void populatePlayground(Scene& s, Rng& rng) {
    s.horizon = rng.range(290, 320);
    s.haze = hex(0xDDF3FF);
    s.shadowCol = hex(0x2A3A4A);
    s.shadowAlpha = 0.27;
    // With a horizon of 290 to 320 the ground starts at 350 to 380, which leaves room below for
    // the ranges that end at fixed heights such as 790.
    const double h = s.horizon, g = groundY(s);
    spawn(s, rng, {.kind = "sun", .count = 1, .layer = kFar, .y0 = 110, .y1 = 170, .size0 = 120, .size1 = 130, .x0 = 120, .x1 = 1080,
                   .c0 = pal({0xFFD23F}), .c1 = pal({0xFFB627}), .partChance = 0.7});
    spawn(s, rng, {.kind = "cloud", .count = rng.irange(2, 3), .layer = kFar, .y0 = 70, .y1 = h - 60, .size0 = 50, .size1 = 80,
                   .c0 = pal({0xFFFFFF}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "tree", .count = rng.irange(2, 3), .layer = kMid, .y0 = g, .y1 = g + 40, .size0 = 180, .size1 = 210,
                   .c0 = kLeaves, .c1 = pal({0x8B5A3C}), .c2 = pal({0xE8423F}), .partChance = 0.5, .maxOverlap = 0.1});
    if (s.place == 0) {
        Pit p = pitOf(s);
        // The pit's box is added before the spawns of this branch, so that benches, balls and the
        // like can keep out of the sand.
        s.keepOut.push_back({p.cx - p.rx, p.cy - p.ry, p.cx + p.rx, p.cy + p.ry});
        // Nothing stands in the swings' and the slide's way.
        const bool left = p.cx > kPicW / 2;
        // These numbers must match sx, sy and lx in backgroundPlayground, where the swings and the
        // slide are painted. Note that left means the fixtures' side here, the opposite of its
        // meaning in pitOf: a pit on the right puts the swings at 180 and the slide at 500.
        const double sx = left ? 180 : 760, sy = g + 140, lx = left ? 500 : 430;
        // The swings' feet reach from sx to sx + 300, so the box leaves 20 spare at both ends. The
        // slide runs from lx to lx + 230 and gets the same margin.
        s.keepOut.push_back({sx - 20, g - 10, sx + 320, sy + 20});
        s.keepOut.push_back({lx - 20, g - 10, lx + 250, sy + 20});
        // Buckets and a sandcastle in the pit.
        put(s, rng, {.kind = "sandcastle", .layer = kMid, .c0 = pal({0xE8C07A, 0xF0CB8A}), .c1 = kBright, .partChance = 0.9},
            p.cx + rng.range(-40, 40), p.cy + 10, 80);
        put(s, rng, {.kind = "bucket", .layer = kMid, .c0 = kBright, .c1 = pal({0xFFFFFF, 0xFFCA3A}), .partChance = 0.9},
            p.cx - p.rx * 0.65, p.cy + 20, 48);
        put(s, rng, {.kind = "bucket", .layer = kMid, .c0 = kBright, .c1 = pal({0xFFFFFF, 0xFFCA3A}), .partChance = 0.9},
            p.cx + p.rx * 0.62, p.cy + 26, 46);
        // An overlap of 0.0 is asked for here, unlike the trees and bushes, which may cover one
        // another a little.
        spawn(s, rng, {.kind = "bench", .count = 2, .layer = kMid, .y0 = g + 20, .y1 = g + 60, .size0 = 64, .size1 = 70,
                       .c0 = pal({0xC97B47, 0x3A86FF}), .c1 = pal({0x4A4E69}), .partChance = 0.85, .maxOverlap = 0.0});
        spawn(s, rng, {.kind = "bin", .count = 1, .layer = kMid, .y0 = g + 20, .y1 = g + 60, .size0 = 60, .size1 = 64,
                       .c0 = pal({0x2A9D8F, 0x6A994E})});
        spawn(s, rng, {.kind = "bicycle", .count = 1, .layer = kMid, .y0 = g + 80, .y1 = g + 160, .size0 = 70, .size1 = 80,
                       .c0 = kBright, .c1 = pal({0xC97B47})});
        spawn(s, rng, {.kind = "beachball", .count = rng.irange(1, 2), .layer = kNear, .y0 = g + 150, .y1 = 790, .size0 = 50, .size1 = 60,
                       .c0 = pal({0xF2545B, 0x3A86FF}), .c1 = pal({0xFFCA3A}), .c2 = pal({0x4ECDC4}), .maxOverlap = 0.0});
        spawn(s, rng, {.kind = "lamp", .count = 1, .layer = kMid, .y0 = g + 40, .y1 = g + 100, .size0 = 170, .size1 = 180,
                       .c0 = pal({0x3D405B}), .c1 = pal({0xFFF1A8})});
    } else {
        // Sports day: flags along the finish line, drums for the band, bags by the school wall.
        const double line = g + 170;
        // Base positions are 180, 460, 740 and 1020. With a shift of up to 30 each way,
        // neighbouring flags stay at least 220 apart.
        for (int i = 0; i < 4; ++i)
            put(s, rng, {.kind = "flag", .layer = kMid, .c0 = kBright, .partChance = 0.8}, 180 + i * 280 + rng.range(-30, 30),
                line + rng.range(-4, 4), 120);
        // The drums get the stretch from 420 to 780 and the bags below get 60 to 380, so the two
        // rows don't run into each other.
        fillRow(s, rng, {{"drum", kBright, kBright, kBright, 64}, {"drum", kBright, kBright, kBright, 58}}, kMid, g + 30, 420, 780, 60, 120);
        fillRow(s, rng, {{"backpack", kBright, kBright, kBright, 62}, {"bicycle", kBright, pal({0xC97B47}), kBright, 66},
                         {"bin", pal({0x2A9D8F}), kBright, kBright, 56}}, kMid, g + 10, 60, 380, 40, 90);
        // Starts 60 below the flags' line, on the near part of the court.
        spawn(s, rng, {.kind = "beachball", .count = rng.irange(2, 3), .layer = kNear, .y0 = line + 60, .y1 = 790, .size0 = 50,
                       .size1 = 60, .c0 = pal({0xF2545B, 0x3A86FF}), .c1 = pal({0xFFCA3A}), .c2 = pal({0x4ECDC4}), .maxOverlap = 0.0});
        spawn(s, rng, {.kind = "bucket", .count = 1, .layer = kNear, .y0 = line + 60, .y1 = 790, .size0 = 48, .size1 = 52,
                       .c0 = kBright, .c1 = pal({0xFFFFFF}), .maxOverlap = 0.0});
    }
    spawn(s, rng, {.kind = "bush", .count = rng.irange(2, 3), .layer = kMid, .y0 = g + 10, .y1 = 760, .size0 = 60, .size1 = 80,
                   .c0 = kLeaves, .c2 = pal({0xFF6F91, 0xFFFFFF}), .partChance = 0.5, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "flower", .count = rng.irange(4, 6), .layer = kNear, .y0 = g + 60, .y1 = 790, .size0 = 36, .size1 = 46,
                   .c0 = pal({0xFF6F91, 0xFFD93D, 0xB388EB}), .c1 = pal({0xFFC93C}), .c2 = pal({0x4CAF50}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "butterfly", .count = 1, .layer = kFront, .y0 = g, .y1 = 700, .size0 = 30, .size1 = 36,
                   .c0 = pal({0xFF6F91, 0x6EC1E4}), .c1 = pal({0xFFFFFF}), .rotate = 0.3});
    // The sky's lower limit is 20 above the horizon. Sports day has two or three balloons, the
    // playground one.
    fillSky(s, rng, {.birds = rng.irange(4, 6), .kites = rng.irange(1, 2), .balloons = s.place == 1 ? rng.irange(2, 3) : 1,
                     .planes = rng.irange(0, 1), .hotair = 0, .top = 50, .bottom = h - 20, .bright = kBright});
}

// Paints sky, then school or hedge, then the ground, then what stands on it. The ground hides the
// lower ends of what was painted before it, so it can't move up. The horizon and bgSeed must be
// the ones populatePlayground worked with.
void backgroundPlayground(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    const double h = s.horizon, g = groundY(s);
    switch (s.mood) {
        // The gradient runs down to the ground line, where the band takes over.
        case 0: skyGradient(cr, hex(0x5DB7F0), hex(0xD7F1FF), g); break;
        case 1: skyGradient3(cr, hex(0x7CB8E8), hex(0xFFD3A5), hex(0xFFF0D6), g); break;
        default: skyGradient(cr, hex(0x8ED3E6), hex(0xFDF1DC), g); break;
    }
    Rng r(s.bgSeed + 1);
    if (s.place == 1) {
        // The school: a long brick front with rows of windows, a clock over the door.
        double top = h - 150;
        cairo_new_path(cr);
        // The front is 210 high: 150 above the horizon and 60 below it, down to the ground line.
        cairo_rectangle(cr, 60, top, kPicW - 120, g - top);
        setColor(cr, hex(0xD98A6A));
        cairo_fill(cr);
        cairo_new_path(cr);
        // The roof sticks out 20 past the wall on the left and dips 4 below its top, so no sky
        // shows through the joint.
        poly(cr, {40, top + 4, kPicW / 2.0, top - 60, kPicW - 40.0, top + 4});
        setColor(cr, hex(0x8E5A4A));
        cairo_fill(cr);
        // Three rows fit, starting 24, 88 and 152 below the top; the last ends at 192, above the
        // ground line at 210.
        for (double y = top + 24; y < g - 50; y += 64)
            for (double x = 100; x < kPicW - 140; x += 90) {
                // Leaves room for the door. Half the door is 45 and half a window 25, so a window
                // whose middle is less than 70 from the centre would cut into it. The door starts
                // 110 below the top, and the first row ends at 64, so that row stays complete.
                if (std::abs(x + 25 - kPicW / 2.0) < 70 && y > top + 60) continue;
                cairo_new_path(cr);
                cairo_rectangle(cr, x, y, 50, 40);
                setColor(cr, hex(0xFFFFFF));
                cairo_fill(cr);
                cairo_new_path(cr);
                cairo_rectangle(cr, x + 4, y + 4, 42, 32);
                setColor(cr, hex(0x9AD0FF));
                cairo_fill(cr);
            }
        cairo_new_path(cr);
        rrect(cr, kPicW / 2.0 - 45, g - 100, 90, 100, 8);
        setColor(cr, hex(0x3A86FF));
        cairo_fill(cr);
        // Bunting from the roof to the trees.
        const Rgb flags[4] = {hex(0xF2545B), hex(0xFFCA3A), hex(0x3A86FF), hex(0x8AC926)};
        // Two strings, from 40 to 560 and from 640 to 1160, with ten flags on each.
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 10; ++i) {
                // The half step puts the flags at 0.05, 0.15 and so on to 0.95 of the string,
                // clear of its ends.
                double t = (i + 0.5) / 10, x = side == 0 ? 40 + t * 520 : 640 + t * 520;
                // A parabola makes the string sag: t * (1 - t) is at most 0.25, so the factor 4
                // turns 60 into the greatest depth, in the middle. The first flag hangs about 11
                // down.
                double y = top + 10 + 60 * 4 * t * (1 - t);
                cairo_new_path(cr);
                poly(cr, {x - 14, y, x + 14, y, x, y + 26});
                // Adding side starts the second string one colour further on.
                setColor(cr, flags[(i + side) % 4]);
                cairo_fill(cr);
            }
    } else {
        ridge(c, s.bgSeed + 2, h, 60, 3, mix(hex(0x7BBF6A), s.haze, 0.5), kPicH, false, 1.0);
        cairo_new_path(cr);
        // The hedge's circles gather in one path and are filled together.
        for (double x = -20; x < kPicW + 30; x += r.range(40, 60)) {
            // Without a new sub-path cairo would join each circle to the one before with a
            // straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, g - 20, r.range(26, 40), 0, 2 * M_PI);
        }
        setColor(cr, mix(hex(0x4F9A4E), s.haze, 0.3));
        cairo_fill(cr);
    }
    // The hedge's circles are centred 20 above this line with radii of at least 26, so they dip
    // below it and the band cuts them off flat.
    band(cr, g, kPicH, s.place == 1 ? hex(0xC9D7B0) : hex(0x86C95F), s.place == 1 ? hex(0xAFC08E) : hex(0x6DB54A));
    if (s.place == 1) {
        // The court's painted lanes and the finish line.
        cairo_set_line_width(cr, 5);
        setColor(cr, hex(0xFFFFFF), 0.9);
        // Four lines, 60 apart; each drops by 20 towards the right, which tilts the court a
        // little.
        for (int i = 0; i < 4; ++i) {
            double y = g + 70 + i * 60;
            cairo_new_path(cr);
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, kPicW, y + 20);
            cairo_stroke(cr);
        }
        return;
    }
    speckle(cr, s.bgSeed + 4, 200, 0, g + 10, kPicW, kPicH, hex(0x5DAE45), 0.5, 3, 6, true);
    // Swings and a slide, drawn as the playground's fixtures.
    bool left = pitOf(s).cx > kPicW / 2;
    double sx = left ? 180 : 760, sy = g + 140;
    // The round cap stays set for the frame, the ropes and the slide.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 12);
    setColor(cr, hex(0xE63946));
    cairo_new_path(cr);
    // One open line forms the frame: up a slanted leg, along the bar and down the other leg, 220
    // high.
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx + 40, sy - 220);
    cairo_line_to(cr, sx + 260, sy - 220);
    cairo_line_to(cr, sx + 300, sy);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x5A5A6A));
    // The ropes come in pairs, 90 with 130 and 180 with 220. The seats below are centred between
    // them at 110 and 200.
    for (double x : {sx + 90, sx + 130, sx + 180, sx + 220}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, sy - 218);
        cairo_line_to(cr, x, sy - 70);
        cairo_stroke(cr);
    }
    for (double x : {sx + 110, sx + 200}) {
        cairo_new_path(cr);
        // A seat is 52 wide and sticks out 6 past its ropes. Painted after them, it covers their
        // ends, which lie 4 below its top.
        rrect(cr, x - 26, sy - 74, 52, 10, 4);
        setColor(cr, hex(0xFFCA3A));
        cairo_fill(cr);
    }
    Pit p = pitOf(s);
    double lx = left ? 500 : 430;
    cairo_set_line_width(cr, 8);
    setColor(cr, hex(0x3A86FF));
    cairo_new_path(cr);
    cairo_move_to(cr, lx, sy + 10);
    cairo_line_to(cr, lx, sy - 170);
    // A second move within the path lets one stroke draw both posts without a line between them.
    cairo_move_to(cr, lx + 36, sy + 10);
    cairo_line_to(cr, lx + 36, sy - 170);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, lx + 36, sy - 170);
    // The chute leaves the top of the second post and flattens out at sy + 6, that is g + 146. The
    // pit's top edge is at g + 174 or lower, so the slide ends short of the sand.
    cairo_curve_to(cr, lx + 120, sy - 160, lx + 140, sy, lx + 230, sy + 6);
    cairo_set_line_width(cr, 22);
    setColor(cr, hex(0xFFCA3A));
    cairo_stroke(cr);
    cairo_new_path(cr);
    ellipse(cr, p.cx, p.cy, p.rx, p.ry);
    cairo_set_line_width(cr, 6);
    setColor(cr, hex(0xB5773F));
    // The fill covers the inner half of this line and leaves 3 of it as the pit's wooden edge.
    cairo_stroke_preserve(cr);
    fillVertical(cr, p.cy - p.ry, hex(0xF7DFA8), p.cy + p.ry, hex(0xEBC887));
}

}  // namespace forge
