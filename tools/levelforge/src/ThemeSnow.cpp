// Snow: a village of cabins by a frozen pond, a ski slope with its lift and flags, and a wide
// frozen lake where the penguins skate. Peaks with snow caps, pines and snowmen in all three.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// An ellipse of ice, given by its centre and its half width and half height.
struct Ice {
    double cx, cy, rx, ry;
};
// Works the ice out afresh from the scene instead of storing it. populateSnow and backgroundSnow
// get the same ellipse as long as bgSeed, place and horizon don't change between their calls. It
// has its own Rng, so calling it takes nothing from the caller's.
Ice iceOf(const Scene& s) {
    Rng r(s.bgSeed ^ 0x1CE);
    // The lake spans x 90 to 1110 at its widest. The braces matter: members in a braced list are
    // evaluated left to right, which fixes the order of the draws.
    if (s.place == 2) return {r.range(560, 640), s.horizon + r.range(170, 190), r.range(420, 470), r.range(70, 80)};
    bool left = r.chance(0.5);
    // The pond keeps to one half: on the left it ends at 420 + 180 = 600 at most, and on the right
    // it starts at 780 - 180 = 600 at least.
    return {left ? r.range(250, 420) : r.range(780, 950), s.horizon + r.range(200, 260), r.range(140, 180), r.range(38, 50)};
}
const Pal kBright = pal({0xF2545B, 0x3A86FF, 0x8AC926, 0xFFCA3A, 0x9D4EDD, 0xFF924C});
}  // namespace

// The horizon comes first, then the ice and its keep-out box, then the things, so the box is in
// place before anything is spawned. The snowflake check has to stay last, because it compares
// flakes with what is in s.objs at that moment.
void populateSnow(Scene& s, Rng& rng) {
    s.horizon = rng.range(310, 350);
    s.haze = s.mood == 2 ? hex(0xF5D9E8) : hex(0xE8F2FF);
    s.shadowCol = hex(0x3A4A8A);
    s.shadowAlpha = 0.24;
    const int place = s.place;
    // The ski slope needs a higher horizon to fall from, so it replaces the one just drawn. This
    // has to happen before iceOf and h read it.
    if (place == 1) s.horizon = rng.range(230, 260);
    Ice ice = iceOf(s);
    // Reserves the ice's bounding box, corners included. The ski slope has no ice painted, so it
    // reserves nothing.
    if (place != 1) s.keepOut.push_back({ice.cx - ice.rx, ice.cy - ice.ry, ice.cx + ice.rx, ice.cy + ice.ry});
    double h = s.horizon;
    // Mood 2 has the violet and pink dusk sky in backgroundSnow, so a moon takes the sun's place
    // there, in the same band and at the same size.
    if (s.mood == 2)
        spawn(s, rng, {.kind = "moon", .count = 1, .layer = kFar, .y0 = 140, .y1 = 200, .size0 = 120, .size1 = 130, .x0 = 150,
                       .x1 = 1050, .c0 = pal({0xFFF4C2}), .partChance = 0.8});
    else
        spawn(s, rng, {.kind = "sun", .count = 1, .layer = kFar, .y0 = 140, .y1 = 200, .size0 = 120, .size1 = 130, .x0 = 150,
                       .x1 = 1050, .c0 = pal({0xFFE27A}), .c1 = pal({0xFFC94D}), .partChance = 0.5});
    // Even with the ski slope's lowest h of 230 the band stays open, from 80 to 140.
    spawn(s, rng, {.kind = "cloud", .count = rng.irange(2, 4), .layer = kFar, .y0 = 80, .y1 = h - 90, .size0 = 55, .size1 = 85,
                   .c0 = pal({0xFFFFFF}), .maxOverlap = 0.05});
    // The haze does more than fade these pines: the snowflake check at the end skips hazed kFar
    // things.
    spawn(s, rng, {.kind = "pine", .count = rng.irange(7, 10), .layer = kFar, .y0 = h + 4, .y1 = h + 30, .size0 = 50, .size1 = 70,
                   .c0 = pal({0x2F7D6D, 0x3E8E5A}), .c1 = pal({0x7A4B33}), .partsOff = 2, .partsOn = 1, .haze = 0.45, .maxOverlap = 0.5});
    if (place == 2) {
        // Skaters on the lake.
        spawn(s, rng, {.kind = "penguin", .count = rng.irange(3, 4), .layer = kMid, .y0 = ice.cy - ice.ry * 0.3, .y1 = ice.cy + ice.ry * 0.7,
                       .size0 = 58, .size1 = 66, .x0 = ice.cx - ice.rx * 0.8, .x1 = ice.cx + ice.rx * 0.8, .c0 = pal({0x2E3350, 0x3D405B}),
                       .c1 = kBright, .partChance = 0.7, .maxOverlap = 0.0, .ignoreKeepOut = true});
    }
    if (place == 1) {
        // The ski run: flags down the slope, skis and sleds at the bottom.
        for (int i = 0; i < 4; ++i)
            put(s, rng, {.kind = "flag", .layer = kMid, .c0 = pal({0xF2545B, 0x3A86FF}), .partChance = 0.8},
                300 + i * 200 + rng.range(-30, 30), h + 120 + i * 70, 70 + i * 14);
        spawn(s, rng, {.kind = "skis", .count = 2, .layer = kNear, .y0 = 640, .y1 = 780, .size0 = 110, .size1 = 120,
                       .c0 = pal({0xE63946, 0x1982C4, 0xFFCA3A}), .c1 = pal({0x3D405B, 0xFFFFFF}), .maxOverlap = 0.0});
    }
    // The village gets one or two cabins, the ski slope one and the lake none. The draw for the
    // count happens in the village alone.
    spawn(s, rng, {.kind = "cabin", .count = place == 0 ? rng.irange(1, 2) : place == 1 ? 1 : 0, .layer = kMid, .y0 = h + 60, .y1 = h + 120, .size0 = 130,
                   .size1 = 160, .c0 = pal({0xB5713F, 0x9C6644, 0xC68B59}), .c1 = pal({0x7A3E2B, 0x5A4A6A}), .partChance = 0.7,
                   .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "pine", .count = rng.irange(5, 7), .layer = kMid, .y0 = h + 50, .y1 = h + 200, .size0 = 130,
                   .size1 = 190, .c0 = pal({0x2F8F6D, 0x3E9E5A, 0x2E7D5B}), .c1 = pal({0x7A4B33}), .c2 = pal({0xF2545B, 0x3A86FF}),
                   .partChance = 0.5, .partsOn = 1, .maxOverlap = 0.2});
    spawn(s, rng, {.kind = "snowman", .count = rng.irange(2, 3), .layer = kNear, .y0 = h + 150, .y1 = 780, .size0 = 110,
                   .size1 = 160, .c0 = pal({0x3D405B, 0xF2545B, 0x3A86FF}), .c1 = kBright, .c2 = kBright, .partChance = 0.8,
                   .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "igloo", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 90, .y1 = h + 160, .size0 = 70, .size1 = 90,
                   .c0 = pal({0xEAF4FF}), .partChance = 0.9, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "present", .count = rng.irange(2, 4), .layer = kNear, .y0 = h + 170, .y1 = 790, .size0 = 40,
                   .size1 = 60, .c0 = kBright, .c1 = pal({0xFFFFFF, 0xFFD34E}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "skis", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 120, .y1 = h + 260, .size0 = 80,
                   .size1 = 100, .c0 = pal({0xE63946, 0x1982C4, 0xFFCA3A}), .c1 = pal({0x3D405B, 0xFFFFFF})});
    spawn(s, rng, {.kind = "signpost", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 100, .y1 = h + 220, .size0 = 84,
                   .size1 = 96, .c0 = pal({0xC97B47, 0xE9C46A}), .c1 = pal({0xB5651D, 0xF4A261})});
    spawn(s, rng, {.kind = "sled", .count = rng.irange(1, 2), .layer = kNear, .y0 = h + 160, .y1 = 790, .size0 = 45, .size1 = 60,
                   .c0 = pal({0xF2545B, 0x3A86FF, 0xC97B47}), .c1 = kBright, .c2 = pal({0xFFFFFF}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "penguin", .count = rng.irange(2, 3), .layer = kNear, .y0 = h + 140, .y1 = 790, .size0 = 60,
                   .size1 = 80, .c0 = pal({0x2E3350, 0x3D405B}), .c1 = kBright, .partChance = 0.6, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "lamp", .count = rng.irange(1, 2), .layer = kMid, .y0 = h + 100, .y1 = h + 220, .size0 = 140,
                   .size1 = 170, .c0 = pal({0x3D405B}), .c1 = pal({0xFFF1A8}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "fence", .count = rng.irange(1, 2), .layer = kMid, .y0 = h + 60, .y1 = h + 130, .size0 = 40, .size1 = 50,
                   .c0 = pal({0xC68B59, 0xFFFFFF}), .partChance = 0.8, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "candycane", .count = rng.irange(1, 3), .layer = kNear, .y0 = h + 170, .y1 = 790, .size0 = 50,
                   .size1 = 70, .c0 = pal({0xF2545B, 0x5ED15A}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "rock", .count = rng.irange(1, 2), .layer = kNear, .y0 = h + 160, .y1 = 790, .size0 = 28, .size1 = 40,
                   .c0 = pal({0x9FA8C6, 0xB5BCD6}), .c1 = pal({0xFFFFFF}), .partChance = 0.9});
    // The bottom stays 30 above the horizon, and the hot-air balloon is kept for the lake.
    fillSky(s, rng, {.birds = rng.irange(2, 4), .kites = 0, .balloons = 0, .planes = rng.irange(0, 1), .hotair = place == 2 ? 1 : 0,
                     .top = 40, .bottom = h - 30, .bright = kBright});
    // Snowflakes fall in the open sky only: never lying on the snow or stuck on a tree or a face.
    spawn(s, rng, {.kind = "snowflake", .count = rng.irange(5, 7), .layer = kFront, .y0 = 60, .y1 = h - 20, .size0 = 34, .size1 = 44,
                   .c0 = pal({0xFFFFFF}), .maxOverlap = 0.0, .rotate = 0.5});
    // Looked up once, so the loop compares plain ids.
    const int flake = kindId("snowflake");
    // Flakes are hidden, not erased: removing elements would upset the loops running over s.objs.
    // None is replaced, so fewer may show than were spawned.
    for (Obj& f : s.objs) {
        if (f.kind != flake) continue;
        for (const Obj& o : s.objs)
            if (&o != &f && o.visible && !(o.layer == kFar && o.haze > 0) && layoutBox(o).grown(6).intersects(layoutBox(f))) f.visible = false;
    }
}

// Paints from back to front and needs the horizon and haze from populateSnow. The ski slope takes
// its own branch and returns before the ice.
void backgroundSnow(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    double h = s.horizon;
    // The sky runs to h + 40, past the horizon, so that the hills painted next leave no bare
    // strip.
    switch (s.mood) {
        case 0: skyGradient(cr, hex(0x7EC4F2), hex(0xE6F5FF), h + 40); break;
        case 1: skyGradient3(cr, hex(0x8FB8E8), hex(0xCFE4FA), hex(0xF4F9FF), h + 40); break;
        default: skyGradient3(cr, hex(0x6D6CC7), hex(0xE7A8C9), hex(0xFCE3E8), h + 40); break;
    }
    farBackdrop(c, s, h - 40, hex(0x8E9FD0));
    ridge(c, s.bgSeed + 1, h - 10, 170, 3, mix(hex(0x8E9FD0), s.haze, 0.35), kPicH, true, 1.0);
    // Seed, base, height and count repeat those of the ridge just above so that the caps sit on
    // its peaks; change them together.
    ridgeSnow(c, s.bgSeed + 1, h - 10, 170, 3, hex(0xFFFFFF));
    ridge(c, s.bgSeed + 2, h + 10, 60, 4, hex(0xDCE8F8), kPicH, false, 1.2);
    ridge(c, s.bgSeed + 3, h + 50, 30, 5, hex(0xF2F7FF), kPicH, false, 1.4);
    speckle(cr, s.bgSeed + 4, 80, 0, h + 70, kPicW, kPicH, hex(0xC9D8F0), 0.7, 3, 7);
    if (s.place == 1) {
        // The slope falling from the top right, its run groomed in lines, and the lift's cable.
        cairo_new_path(cr);
        // Starts and ends 10 outside the picture so that the outline along the sides and bottom
        // stays out of sight.
        cairo_move_to(cr, kPicW + 10, h - 40);
        cairo_curve_to(cr, 800, h + 20, 500, h + 200, -10, h + 330);
        cairo_line_to(cr, -10, kPicH + 10);
        cairo_line_to(cr, kPicW + 10, kPicH + 10);
        cairo_close_path(cr);
        cairo_set_line_width(cr, 2);
        setColor(cr, hex(0xB9CBE8));
        // Keeps the path for the fill, which then covers the inner half of the line and leaves a
        // thin edge.
        cairo_stroke_preserve(cr);
        fillVertical(cr, h - 40, hex(0xFFFFFF), kPicH, hex(0xE4EEFB));
        setColor(cr, hex(0xD3E0F4));
        for (int i = 1; i < 6; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, kPicW + 10, h - 40 + i * 30);
            // The offsets differ from point to point, so the lines fan out instead of running
            // parallel: the fifth goes from h + 110 on the right to h + 430 on the left.
            cairo_curve_to(cr, 800, h + 20 + i * 40, 500, h + 200 + i * 30, -10, h + 330 + i * 20);
            cairo_stroke(cr);
        }
        cairo_set_line_width(cr, 2.5);
        setColor(cr, hex(0x4A4E69));
        cairo_new_path(cr);
        cairo_move_to(cr, 40, h + 150);
        cairo_line_to(cr, kPicW - 40, h - 120);
        cairo_stroke(cr);
        for (int i = 1; i < 5; ++i) {
            // Places a chair on the cable: 270 is the cable's full rise, from h + 150 to h - 120,
            // and must change with its ends. For i = 2, t is 0.4 and y is h + 42. Dividing by 5.0
            // avoids integer division, which would give 0.
            double t = i / 5.0, x = 40 + t * (kPicW - 80), y = h + 150 - t * 270;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 26);
            cairo_stroke(cr);
            cairo_new_path(cr);
            // Starts 2 above the hanger's lower end, so the two join.
            rrect(cr, x - 14, y + 24, 28, 14, 4);
            setColor(cr, hex(0xF2545B));
            cairo_fill(cr);
            // Back to the cable's colour, or the next hanger would be drawn in the seat's red.
            setColor(cr, hex(0x4A4E69));
        }
        // No ice here, in step with populateSnow, which reserves no box for this place.
        return;
    }
    // Gives the ellipse that populateSnow kept free, as the scene still has the same seed, place
    // and horizon.
    Ice ice = iceOf(s);
    cairo_new_path(cr);
    ellipse(cr, ice.cx, ice.cy, ice.rx, ice.ry);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x8FB3DD));
    cairo_stroke_preserve(cr);
    fillVertical(cr, ice.cy - ice.ry, hex(0xCDEBFF), ice.cy + ice.ry, hex(0x9FD2F5));
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0xFFFFFF), 0.7);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Three glints step right and down across the ice. With rx 160 and ry 44 the first starts
        // at cx - 80, cy - 17.6 and the third at cx + 32, cy - 1.6. Their length is fixed, on pond
        // and lake alike.
        double x = ice.cx - ice.rx * 0.5 + i * ice.rx * 0.35, y = ice.cy - ice.ry * 0.4 + i * 8;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 30, y - 12);
        cairo_stroke(cr);
    }
}

}  // namespace forge
