// By the sea: a sunny beach of umbrellas and sandcastles; a wooden pier over the water with its
// lamps and lifebuoys; a harbour quay of crates and barrels where the boats lie moored.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// The y where water meets land, used by both the layout and the painting so that props stand on
// the ground that is drawn. With the horizon at 250 to 290 it falls at 380 to 420 for the sand and
// at 500 to 540 for the pier and quay, which show more water.
double shoreY(const Scene& s) { return s.horizon + (s.place == 0 ? 130 : 250); }
const Pal kBright = pal({0xF2545B, 0x3A86FF, 0xFFCA3A, 0x8AC926, 0xFF924C, 0x9D4EDD, 0x4ECDC4});
}  // namespace

void populateBeach(Scene& s, Rng& rng) {
    // Must be set before shoreY is called below, since that reads the horizon from the scene.
    s.horizon = rng.range(250, 290);
    s.haze = s.mood == 1 ? hex(0xFFE0C2) : hex(0xDDF4FF);
    s.shadowCol = hex(0x5A3A1A);
    s.shadowAlpha = 0.25;
    const double h = s.horizon, shore = shoreY(s);
    const int place = s.place;
    const bool sand = place == 0;
    // Place 1 is the pier and any other non-zero place the quay, the same split as in
    // backgroundBeach. This branch returns at its end, so the sand props further down are not
    // added here.
    if (!sand) {
        // Along the pier or the quay: what sailors and anglers leave about.
        const Pal wood = pal({0xC68B59, 0xB5713F, 0xD9A066});
        const Pal bright = kBright;
        if (place == 1) {
            // The back row stands at 560 to 600, just inside the deck, which is painted from the
            // shore down; the next row stands at 788 in front of it.
            fillRow(s, rng, {{"lifebuoy", pal({0xF2545B, 0xFF924C}), bright, bright, 62}, {"bucket", bright, bright, bright, 50},
                             {"lamp", pal({0x3D405B}), pal({0xFFF1A8}), bright, 170}, {"bench", pal({0xC97B47, 0x3A86FF}), pal({0x4A4E69}), bright, 64},
                             {"crab", pal({0xF2545B, 0xFF7B54}), bright, bright, 40}},
                    kNear, shore + 60, 30, kPicW - 30, 40, 120);
            fillRow(s, rng, {{"bucket", bright, bright, bright, 56}, {"crate", wood, bright, bright, 76}, {"basket", pal({0xD9A441}), bright, bright, 64},
                             {"barrel", wood, bright, bright, 90}, {"surfboard", bright, pal({0xFFFFFF}), bright, 150}},
                    kNear, 788, 40, kPicW - 40, 60, 160);
        } else {
            fillRow(s, rng, {{"crate", wood, bright, bright, 80}, {"barrel", wood, bright, bright, 96}, {"anchor", pal({0x6E7394}), bright, bright, 90},
                             {"lifebuoy", pal({0xF2545B}), bright, bright, 60}, {"chest", pal({0x9C6644}), bright, bright, 70},
                             {"bucket", bright, bright, bright, 48}},
                    kNear, 778, 30, kPicW - 30, 24, 80);
            // The paving starts at shore + 50, so shore + 80 puts this row 30 px inside it. It
            // begins at x 340, to the right of the breakwater, which ends at 320.
            fillRow(s, rng, {{"barrel", wood, bright, bright, 80}, {"lantern", pal({0x3D405B, 0x2A9D8F}), bright, bright, 56},
                             {"crate", wood, bright, bright, 66}, {"basket", pal({0xD9A441}), bright, bright, 56},
                             {"bicycle", bright, pal({0xC97B47}), bright, 70}, {"bench", pal({0xC97B47}), pal({0x4A4E69}), bright, 60}},
                    kMid, shore + 80, 340, kPicW - 30, 30, 80);
            spawn(s, rng, {.kind = "bird", .count = rng.irange(2, 3), .layer = kNear, .y0 = shore + 100, .y1 = 760, .size0 = 34,
                           .size1 = 38, .c0 = pal({0xFFFFFF, 0xEDEFF7}), .c1 = pal({0xFFB347}), .maxOverlap = 0.0, .variant = 1});
            // The x range lies within the breakwater that backgroundBeach paints from x 0 to 320;
            // move one and the other has to follow.
            spawn(s, rng, {.kind = "lighthouse", .count = 1, .layer = kMid, .y0 = shore - 40, .y1 = shore - 30, .size0 = 200, .size1 = 210,
                           .x0 = 80, .x1 = 220, .c0 = pal({0xE63946, 0x1982C4}), .ignoreKeepOut = true});
        }
        // The range ends 50 px above the shore, which keeps the boats' positions in the water:
        // with the horizon at 270 it runs from 310 to 470.
        spawn(s, rng, {.kind = "sailboat", .count = 5, .layer = kMid, .y0 = h + 40, .y1 = shore - 50, .size0 = 80,
                       .size1 = 130, .c0 = pal({0xF2545B, 0x3A86FF, 0xFFFFFF, 0xFFCA3A}), .c1 = kBright, .maxOverlap = 0.0, .ignoreKeepOut = true});
        spawn(s, rng, {.kind = "sun", .count = 1, .layer = kFar, .y0 = 110, .y1 = 170, .size0 = 130, .size1 = 140, .x0 = 120,
                       .x1 = 1080, .c0 = pal({0xFFD23F}), .c1 = pal({0xFFB627}), .partChance = 0.7});
        spawn(s, rng, {.kind = "cloud", .count = rng.irange(2, 3), .layer = kFar, .y0 = 60, .y1 = h - 40, .size0 = 50, .size1 = 80,
                       .c0 = pal({0xFFFFFF}), .maxOverlap = 0.05});
        // The quay asks for none here because its near row already offers a lifebuoy.
        spawn(s, rng, {.kind = "lifebuoy", .count = place == 1 ? 2 : 0, .layer = kNear, .y0 = shore + 100, .y1 = 700, .size0 = 56, .size1 = 60,
                       .c0 = pal({0xF2545B, 0xFF924C}), .maxOverlap = 0.0});
        // Draws inside braces run left to right, as C++ guarantees for initialiser lists: birds,
        // then planes, then hotair, which the quay skips. Adding or moving a draw changes what the
        // same seed gives from there on.
        fillSky(s, rng, {.birds = rng.irange(4, 6), .kites = 0, .balloons = 0, .planes = rng.irange(0, 1),
                         .hotair = place == 2 ? 0 : rng.irange(0, 1), .top = 40, .bottom = h - 20, .bright = kBright});
        return;
    }
    spawn(s, rng, {.kind = "sun", .count = 1, .layer = kFar, .y0 = 120, .y1 = 190, .size0 = 140, .size1 = 160, .x0 = 120,
                   .x1 = 1080, .c0 = pal({0xFFD23F}), .c1 = pal({0xFFB627}), .partChance = 0.7});
    spawn(s, rng, {.kind = "cloud", .count = rng.irange(2, 4), .layer = kFar, .y0 = 70, .y1 = h - 40, .size0 = 50, .size1 = 80,
                   .c0 = pal({0xFFFFFF}), .maxOverlap = 0.05});
    // There is less water here than at the pier. The shore is 130 px below the horizon, so the
    // range is 60 px deep, from h + 30 to h + 90, and the boats are smaller to suit.
    spawn(s, rng, {.kind = "sailboat", .count = rng.irange(2, 3), .layer = kMid, .y0 = h + 30, .y1 = shore - 40, .size0 = 70,
                   .size1 = 110, .c0 = pal({0xF2545B, 0x3A86FF, 0xFFFFFF, 0xFFCA3A}), .c1 = kBright, .maxOverlap = 0.05, .ignoreKeepOut = true});
    // Palms frame the beach: one or two on the left up to x 200, then perhaps one on the right
    // from x 1000, which leaves the middle open.
    spawn(s, rng, {.kind = "palm", .count = rng.irange(1, 2), .layer = kNear, .y0 = shore + 120, .y1 = 640, .size0 = 270,
                   .size1 = 320, .x0 = 40, .x1 = 200, .c0 = pal({0x4CAF50, 0x3E9E5A}), .c1 = pal({0xB07A4A, 0x9C6644}),
                   .c2 = pal({0x8B5A3C}), .partChance = 0.8, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "palm", .count = rng.irange(0, 1), .layer = kNear, .y0 = shore + 120, .y1 = 640, .size0 = 270,
                   .size1 = 320, .x0 = 1000, .x1 = 1160, .c0 = pal({0x4CAF50, 0x3E9E5A}), .c1 = pal({0xB07A4A}),
                   .c2 = pal({0x8B5A3C}), .partChance = 0.8, .maxOverlap = 0.1});
    // On the beach the lighthouse stands 20 to 40 px below the waterline, on the sand, and may be
    // absent; at the quay there is always one asked for, out on the breakwater.
    spawn(s, rng, {.kind = "lighthouse", .count = rng.irange(0, 1), .layer = kMid, .y0 = shore + 20, .y1 = shore + 40,
                   .size0 = 130, .size1 = 150, .x0 = 80, .x1 = 300, .c0 = pal({0xE63946, 0x1982C4})});
    // Starting 60 px below the shore keeps umbrellas on the dry sand, whose edge is painted about
    // 34 px below it.
    spawn(s, rng, {.kind = "umbrella", .count = rng.irange(3, 4), .layer = kMid, .y0 = shore + 60, .y1 = 700, .size0 = 120,
                   .size1 = 160, .c0 = kBright, .c1 = pal({0xFFFFFF}), .partChance = 0.8, .maxOverlap = 0.0});
    spawn(s, rng, {.kind = "sandcastle", .count = 2, .layer = kNear, .y0 = shore + 100, .y1 = 780, .size0 = 100,
                   .size1 = 130, .c0 = pal({0xE8C07A, 0xF0CB8A}), .c1 = kBright, .partChance = 0.7, .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "bucket", .count = 3, .layer = kNear, .y0 = shore + 80, .y1 = 790, .size0 = 56,
                   .size1 = 76, .c0 = kBright, .c1 = pal({0xFFFFFF, 0xFFCA3A}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "beachball", .count = 3, .layer = kNear, .y0 = shore + 60, .y1 = 790, .size0 = 56,
                   .size1 = 80, .c0 = pal({0xF2545B, 0x3A86FF}), .c1 = pal({0xFFCA3A, 0x8AC926}), .c2 = pal({0x4ECDC4, 0xFF924C}),
                   .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "surfboard", .count = rng.irange(1, 2), .layer = kMid, .y0 = shore + 60, .y1 = 720, .size0 = 130,
                   .size1 = 160, .c0 = kBright, .c1 = pal({0xFFFFFF, 0x3D405B}), .maxOverlap = 0.05, .rotate = 0.15});
    spawn(s, rng, {.kind = "lifebuoy", .count = rng.irange(1, 2), .layer = kNear, .y0 = shore + 90, .y1 = 790, .size0 = 60,
                   .size1 = 70, .c0 = pal({0xF2545B, 0xFF924C}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "crab", .count = 3, .layer = kNear, .y0 = shore + 40, .y1 = 795, .size0 = 50, .size1 = 70,
                   .c0 = pal({0xF2545B, 0xFF7B54}), .partChance = 0.6, .maxOverlap = 0.05});
    // Shells and starfish may lie higher up than the larger props. From shore + 30 they can touch
    // the wet strip, which is painted between about shore + 10 and shore + 34.
    spawn(s, rng, {.kind = "shell", .count = rng.irange(6, 8), .layer = kNear, .y0 = shore + 30, .y1 = 798, .size0 = 30,
                   .size1 = 50, .c0 = pal({0xFFD6E0, 0xFFE5B4, 0xF4A6A6, 0xE0C3FC}), .maxOverlap = 0.05});
    spawn(s, rng, {.kind = "starfish", .count = rng.irange(4, 5), .layer = kNear, .y0 = shore + 30, .y1 = 798, .size0 = 40,
                   .size1 = 60, .c0 = pal({0xFF924C, 0xF2545B, 0xFFCA3A, 0xB388EB}), .maxOverlap = 0.05, .rotate = 0.6});
    spawn(s, rng, {.kind = "rock", .count = 3, .layer = kNear, .y0 = shore + 60, .y1 = 790, .size0 = 34, .size1 = 52,
                   .c0 = pal({0xA9A9B8, 0x9A8C98}), .c1 = pal({0x7CB342}), .partChance = 0.3});
    fillSky(s, rng, {.birds = rng.irange(3, 5), .kites = rng.irange(1, 2), .balloons = 0, .planes = rng.irange(0, 1),
                     .hotair = 0, .top = 40, .bottom = h - 20, .bright = kBright});
}

// Paints from back to front: sky, far backdrop, island, sea, waves, then the ground of the place.
// Later fills cover the lower edges of earlier ones, so the order matters. It is reached through
// throughCamera in Theme.cpp, which puts the layout's horizon back into the scene first, so shoreY
// gives the layout's value here.
void backgroundBeach(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    const double h = s.horizon, shore = shoreY(s);
    // Mood 1 is the warm sky and goes with the peach haze that populateBeach picks for it; moods
    // other than 0 and 1 share the default.
    switch (s.mood) {
        case 0: skyGradient(cr, hex(0x4FB4F0), hex(0xCDEEFF), h); break;
        case 1: skyGradient3(cr, hex(0x7A9CE0), hex(0xFFC3A0), hex(0xFFE8C8), h); break;
        default: skyGradient(cr, hex(0x7FD6E8), hex(0xEAFBFF), h); break;
    }
    farBackdrop(c, s, h + 2, hex(0x6F8FB0));
    // Seeded from the scene, so painting the same scene again gives the same island and waves. The
    // island takes the first draw; another one put before it would move everything after.
    Rng r(s.bgSeed);
    // A far island.
    double ix = r.range(200, 1000);
    // The curve does not reach its control points: its top is about 41 px above the horizon. The
    // foot is 1 px below the horizon, where the sea painted next covers it and leaves no gap.
    cairo_new_path(cr);
    cairo_move_to(cr, ix - 160, h + 1);
    cairo_curve_to(cr, ix - 100, h - 50, ix + 60, h - 60, ix + 150, h + 1);
    cairo_close_path(cr);
    // Mixed half with the haze so that the island recedes and takes on the mood's light.
    setColor(cr, mix(hex(0x5FA870), s.haze, 0.5));
    cairo_fill(cr);
    // The sea runs 20 px past the shore because the foam edge on the sand dips a little below the
    // shoreline, where a gap would show otherwise. The pier's deck and the quay's wall simply
    // cover the surplus.
    band(cr, h, shore + 20, hex(0x4FC3E8), s.place == 2 ? hex(0x1A6FA0) : hex(0x1E8FCB));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, hex(0xFFFFFF), 0.5);
    for (int i = 0; i < 26; ++i) {
        // Waves widen towards the viewer: at h + 10 the half width is 12.5 px, and at h + 240, the
        // nearest on the pier, it is 70 px.
        double y = r.range(h + 10, shore - 10), x = r.range(0, kPicW), w = 10 + (y - h) * 0.25;
        cairo_new_path(cr);
        cairo_move_to(cr, x - w, y);
        cairo_curve_to(cr, x - w / 3, y - 4, x + w / 3, y - 4, x + w, y);
        cairo_stroke(cr);
    }
    if (s.place != 0) {
        if (s.place == 1) {
            // The pier's deck of planks on its posts, with a rail along the back.
            cairo_set_line_width(cr, 10);
            setColor(cr, hex(0x7A4B33));
            // The posts end 10 px below the shore and are drawn before the deck, which hides their
            // feet. The round line cap set for the waves is still in force and rounds their tops.
            for (double x = 30; x < kPicW; x += 120) {
                cairo_new_path(cr);
                cairo_move_to(cr, x, shore - 40);
                cairo_line_to(cr, x, shore + 10);
                cairo_stroke(cr);
            }
            band(cr, shore, kPicH, hex(0xD9A066), hex(0xB5773F));
            cairo_set_line_width(cr, 2);
            setColor(cr, hex(0x8B5A3C));
            for (double y = shore + 20; y < kPicH; y += 26) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, kPicW, y);
                cairo_stroke(cr);
            }
            cairo_set_line_width(cr, 6);
            setColor(cr, hex(0xF4F1EA));
            cairo_new_path(cr);
            cairo_move_to(cr, 0, shore - 30);
            cairo_line_to(cr, kPicW, shore - 30);
            cairo_stroke(cr);
            // The uprights are drawn after the deck and stop at its back edge, 30 px below the
            // rail.
            for (double x = 10; x < kPicW; x += 60) {
                cairo_new_path(cr);
                cairo_move_to(cr, x, shore - 30);
                cairo_line_to(cr, x, shore);
                cairo_stroke(cr);
            }
        } else {
            // The quay: a stone wall with its edge, then the paved top.
            band(cr, shore, shore + 50, hex(0x9A948A), hex(0x7E786E));
            cairo_set_line_width(cr, 2);
            setColor(cr, hex(0x6E685E));
            for (double x = 0; x < kPicW; x += 70) {
                cairo_new_path(cr);
                cairo_rectangle(cr, x + (int(x / 70) % 2) * 20, shore + 4, 66, 22);
                cairo_stroke(cr);
            }
            band(cr, shore + 50, kPicH, hex(0xD8CFC2), hex(0xC2B6A6));
            // A breakwater running out to the lighthouse.
            cairo_new_path(cr);
            // Painted after the wall, so its lower left corner laps 4 px over the wall's top and
            // joins the two.
            poly(cr, {0, shore - 20, 320, shore - 30, 320, shore, 0, shore + 4});
            setColor(cr, hex(0x8A847A));
            cairo_fill(cr);
        }
        return;
    }
    // Wet sand, foam, dry sand.
    auto shoreline = [&](double dy) {
        // Leaves a closed path for the caller to fill, so each call needs a new path before it.
        // The two control points pull 14 px up and then down, but the edge itself strays only
        // about 4 px from shore + dy. The waves run on to x 1300 and have to pass the right edge
        // of the picture.
        cairo_move_to(cr, -10, shore + dy);
        for (int i = 0; i <= 12; ++i) {
            double x = i * 100.0;
            cairo_curve_to(cr, x + 20, shore + dy - 14, x + 60, shore + dy + 14, x + 100, shore + dy);
        }
        cairo_line_to(cr, kPicW + 10, kPicH + 10);
        cairo_line_to(cr, -10, kPicH + 10);
        cairo_close_path(cr);
    };
    // Each fill reaches the bottom of the picture and the next covers all but its top strip: foam
    // shows for about 10 px and wet sand for about 24 px before the dry sand starts. In another
    // order the strips would vanish.
    cairo_new_path(cr);
    shoreline(0);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_new_path(cr);
    shoreline(10);
    setColor(cr, hex(0xD9B77E));
    cairo_fill(cr);
    cairo_new_path(cr);
    shoreline(34);
    // The gradient starts at shore + 30 because the edge at 34 wobbles up by about 4 px.
    fillVertical(cr, shore + 30, hex(0xF7DFA8), kPicH, hex(0xEBC887));
    // The specks start at shore + 50, clear of the dry sand's edge, which dips to about shore +
    // 38.
    speckle(cr, s.bgSeed + 3, 160, 0, shore + 50, kPicW, kPicH, hex(0xC9A46B), 0.6, 1.5, 3);
}

}  // namespace forge
