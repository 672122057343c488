// Town streets: a shopping street with traffic, the same kind of street at night under the moon,
// a parade marching down the road under bunting, and a cobbled town square round a fountain.
// Each has the skyline far away and a row of houses and shops.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {
// The three heights that both populateTown and backgroundTown measure from, so the houses, curbs
// and cars stand on the ground that is painted for them. They all hang from s.horizon: with a
// horizon of 200 the houses stand at 450, the road starts at 530 and the near sidewalk at 700.
// Changing an offset here moves the objects and the paint together.
double rowY(const Scene& s) { return s.horizon + 250; }
double roadY(const Scene& s) { return rowY(s) + 80; }
double nearWalkY(const Scene& s) { return roadY(s) + 170; }
const Pal kWalls = pal({0xFFD6A5, 0xFDFFB6, 0xCAFFBF, 0x9BF6FF, 0xFFC6FF, 0xF4A261, 0xE9C46A, 0xBDE0FE});
const Pal kRoofs = pal({0xE76F51, 0x8E6CF0, 0x2A9D8F, 0xD1495B, 0x577590});
const Pal kDoors = pal({0x8B5A3C, 0x3A86FF, 0x2A9D8F, 0xD1495B});
const Pal kCars = pal({0xF2545B, 0x3A86FF, 0xFFCA3A, 0x8AC926, 0xFF924C, 0x9D4EDD, 0xFFFFFF});
const Pal kLeaves = pal({0x6CC04A, 0x4FAE4E, 0x8CCB3F});
}  // namespace

// Fills the scene from back to front: sky things, the house row, street furniture, what goes on in
// the road, then the near sidewalk. The draws come from one rng stream, so adding, dropping or
// reordering one changes what the later calls get from the same seed.
void populateTown(Scene& s, Rng& rng) {
    // Must be set before rowY and roadY are called below, since both read it. The range puts the
    // house row at 440 to 470, the road at 520 to 550 and the near sidewalk at 690 to 720.
    s.horizon = rng.range(190, 220);
    s.haze = s.mood == 2 ? hex(0xFFD9C2) : hex(0xDDEEFF);
    s.shadowCol = hex(0x2A2340);
    s.shadowAlpha = 0.26;
    const double row = rowY(s), road = roadY(s);
    const int place = s.place;
    // The rectangle is given by its corners, not by a size: with the road at 530 it runs from 534
    // down to 696. The square has no road, so it reserves nothing. The traffic further down sets
    // ignoreKeepOut to be let in.
    if (place != 3) s.keepOut.push_back({0, road + 4, kPicW, nearWalkY(s) - 4});
    if (place == 1)
        spawn(s, rng, {.kind = "moon", .count = 1, .layer = kFar, .y0 = 100, .y1 = 150, .size0 = 100, .size1 = 110, .x0 = 150,
                       .x1 = 1050, .c0 = pal({0xFFF4C2}), .partChance = 0.8});
    // The condition groups as (mood 1 or place 1) ? 0 : 1, so the sun is left out under mood 1 and
    // wherever the moon is up.
    spawn(s, rng, {.kind = "sun", .count = s.mood == 1 || place == 1 ? 0 : 1, .layer = kFar, .y0 = 120, .y1 = 180, .size0 = 130, .size1 = 140,
                   .x0 = 120, .x1 = 1080, .c0 = pal({0xFFD23F}), .c1 = pal({0xFFB627}), .partChance = 0.7});
    spawn(s, rng, {.kind = "cloud", .count = place == 1 ? 0 : rng.irange(2, 3), .layer = kFar, .y0 = 70, .y1 = s.horizon - 20, .size0 = 50,
                   .size1 = 80, .c0 = pal({0xFFFFFF}), .maxOverlap = 0.05});
    // The row of buildings, packed side by side along the back of the sidewalk.
    double x = rng.range(-30, 30);
    // x is the left edge of the next building. It may start a little off the picture and the loop
    // runs 40 units past the right side, so the row has no bare end. The last building may hang
    // over the edge.
    while (x < kPicW + 40) {
        bool shop = rng.chance(0.35);
        double size = rng.range(200, 260);
        // The width has to come from the kind's own aspect, because shops and houses differ in
        // shape and the next building starts from this width. put gets the middle, x + w / 2, not
        // the left edge.
        double w = size * kindInfo(kindId(shop ? "shop" : "house")).aspect;
        Spawn sp{.kind = shop ? "shop" : "house", .layer = kMid, .c0 = kWalls, .c1 = shop ? kCars : kRoofs, .c2 = kDoors, .partChance = 0.7};
        put(s, rng, sp, x + w / 2, row + rng.range(-4, 4), size);
        // The gap of 20 to 70 is already added when the tree below is placed at x - 20, so the
        // trunk stands 0 to 50 units past the wall of the building just put. Its base at row + 30
        // is lower than the houses' and so nearer to the viewer.
        x += w + rng.range(20, 70);
        // The chance is drawn before x is tested, so the stream advances by the same step whether
        // or not the row has passed the right edge.
        if (rng.chance(0.5) && x < kPicW) {
            put(s, rng, {.kind = "tree", .layer = kMid, .c0 = kLeaves, .c1 = pal({0x8B5A3C}), .c2 = pal({0xE8423F}), .partChance = 0.3},
                x - 20, row + 30, rng.range(170, 210));
        }
    }
    // From here to the bench, the street furniture has its base 2 to 20 units above the road line,
    // at the curb end of the far sidewalk. The sidewalk is 80 deep, which leaves the strip by the
    // houses to the bushes and flowers that follow.
    spawn(s, rng, {.kind = "lamp", .count = rng.irange(2, 3), .layer = kMid, .y0 = road - 12, .y1 = road - 4, .size0 = 150,
                   .size1 = 170, .c0 = pal({0x3D405B}), .c1 = pal({0xFFF1A8}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "hydrant", .count = rng.irange(1, 2), .layer = kMid, .y0 = road - 14, .y1 = road - 4, .size0 = 44,
                   .size1 = 50, .c0 = pal({0xF2545B, 0xFFCA3A}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "mailbox", .count = rng.irange(1, 2), .layer = kMid, .y0 = road - 20, .y1 = road - 8, .size0 = 60,
                   .size1 = 66, .c0 = pal({0x3A86FF, 0xF2545B, 0x2A9D8F}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "sign", .count = rng.irange(1, 2), .layer = kMid, .y0 = road - 10, .y1 = road - 4, .size0 = 100,
                   .size1 = 110, .c0 = pal({0x3A86FF, 0xF2545B, 0xFFCA3A}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "trafficlight", .count = 1, .layer = kMid, .y0 = road - 6, .y1 = road - 2, .size0 = 150, .size1 = 160,
                   .c0 = pal({0x3D405B, 0xFFCA3A}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "bin", .count = rng.irange(0, 1), .layer = kMid, .y0 = road - 14, .y1 = road - 4, .size0 = 56,
                   .size1 = 62, .c0 = pal({0x2A9D8F, 0x3D405B, 0x6A994E})});
    spawn(s, rng, {.kind = "bicycle", .count = rng.irange(0, 1), .layer = kMid, .y0 = road - 16, .y1 = road - 6, .size0 = 62,
                   .size1 = 70, .c0 = pal({0xE63946, 0x1982C4, 0xFFCA3A}), .c1 = pal({0xC97B47})});
    spawn(s, rng, {.kind = "bench", .count = rng.irange(0, 1), .layer = kMid, .y0 = road - 20, .y1 = road - 10, .size0 = 55,
                   .size1 = 60, .c0 = pal({0xC97B47, 0x3A86FF}), .c1 = pal({0x4A4E69}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "bush", .count = rng.irange(2, 4), .layer = kMid, .y0 = row + 6, .y1 = row + 30, .size0 = 50,
                   .size1 = 60, .c0 = kLeaves, .c2 = pal({0xFF6F91, 0xFFFFFF}), .partChance = 0.6, .maxOverlap = 0.25});
    spawn(s, rng, {.kind = "flower", .count = rng.irange(4, 7), .layer = kMid, .y0 = row + 10, .y1 = road - 16, .size0 = 34,
                   .size1 = 40, .c0 = pal({0xFF6F91, 0xFFD93D, 0xB388EB}), .c1 = pal({0xFFC93C}), .c2 = pal({0x4CAF50}), .maxOverlap = 0.2});
    if (place == 2) {
        // The parade down the middle of the road: the band's drums, flags and balloons.
        const Pal band = pal({0xF2545B, 0x3A86FF, 0xFFCA3A, 0x8AC926, 0x9D4EDD});
        // The parade's baseline, road + 120, is inside the painted tarmac, which runs from road +
        // 14 to road + 170, and below the lane dashes centred on road + 92. Drums and flags are
        // listed twice with slightly different sizes so that the repeats don't look identical.
        fillRow(s, rng, {{"drum", band, band, band, 66}, {"flag", band, band, band, 110}, {"drum", band, band, band, 60},
                         {"balloon", band, band, band, 100}, {"flag", band, band, band, 104}},
                kNear, road + 120, 60, kPicW - 60, 40, 110);
    }
    if (place == 3) {
        // The fountain is put at a chosen spot before the benches, birds and bicycle are spawned.
        // Those three ask for a maxOverlap of 0, so the big centrepiece should stay ahead of them
        // in the order.
        put(s, rng, {.kind = "fountain", .layer = kNear, .c0 = pal({0xD9D4CC, 0xC9C2D9}), .c1 = pal({0xB8B0A8}), .partChance = 1},
            rng.range(450, 750), road + 150, 140);
        spawn(s, rng, {.kind = "bench", .count = 2, .layer = kNear, .y0 = road + 140, .y1 = road + 170, .size0 = 70, .size1 = 74,
                       .c0 = pal({0xC97B47, 0x3A86FF}), .c1 = pal({0x4A4E69}), .partChance = 0.85, .maxOverlap = 0.0});
        spawn(s, rng, {.kind = "bird", .count = rng.irange(2, 3), .layer = kNear, .y0 = road + 60, .y1 = road + 200, .size0 = 30,
                       .size1 = 34, .c0 = pal({0x9AA0B8, 0xB0A8C8}), .c1 = pal({0xFFB347}), .maxOverlap = 0.0, .variant = 1});
        spawn(s, rng, {.kind = "bicycle", .count = 1, .layer = kNear, .y0 = road + 60, .y1 = road + 200, .size0 = 72, .size1 = 78,
                       .c0 = pal({0xE63946, 0x1982C4, 0xFFCA3A}), .c1 = pal({0xC97B47}), .maxOverlap = 0.0});
    }
    // Two lanes of traffic.
    for (int lane = 0; lane < (place == 0 || place == 1 ? 2 : 0); ++lane) {
        // The far lane's base is above the dashes at road + 92 and the near lane's is just above
        // the near curb at road + 170. With the 5 units of play the near lane reaches road + 163
        // at most. Its vehicles are 72 in size against 64, because they are closer.
        double y = lane == 0 ? road + 80 : road + 158;
        int n = rng.irange(1, 3);
        // One spawn a vehicle instead of one spawn with a count of n, so that the kind is drawn
        // afresh each time and a lane can mix buses and cars.
        for (int i = 0; i < n; ++i)
            spawn(s, rng, {.kind = rng.chance(0.2) ? "bus" : "car", .count = 1, .layer = kNear, .y0 = y - 5, .y1 = y + 5,
                           .size0 = lane == 0 ? 64.0 : 72.0, .size1 = lane == 0 ? 64.0 : 72.0, .jitter = 0.05, .x0 = 120, .x1 = 1080,
                           .c0 = kCars, .c1 = pal({0xFFFFFF, 0x3D405B}), .partChance = 0.5, .maxOverlap = 0.0, .ignoreKeepOut = true});
    }
    // The near sidewalk along the bottom edge.
    const double nw = nearWalkY(s);
    // The same kinds as on the far sidewalk, but bigger because they are nearer: a hydrant is 66
    // to 70 here and 44 to 50 there. The lower bound must stay above 798 on the page: nw is at
    // most 720, so even the lamp's nw + 50 gives 770.
    spawn(s, rng, {.kind = "bush", .count = rng.irange(2, 3), .layer = kNear, .y0 = nw + 40, .y1 = 798, .size0 = 70, .size1 = 80,
                   .c0 = kLeaves, .c2 = pal({0xFF6F91, 0xFFFFFF, 0xFFD93D}), .partChance = 0.6, .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "flower", .count = rng.irange(3, 5), .layer = kNear, .y0 = nw + 30, .y1 = 798, .size0 = 50, .size1 = 60,
                   .c0 = pal({0xFF6F91, 0xFFD93D, 0xB388EB, 0xFF8C42}), .c1 = pal({0xFFC93C}), .c2 = pal({0x4CAF50}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "hydrant", .count = 1, .layer = kNear, .y0 = nw + 40, .y1 = 798, .size0 = 66, .size1 = 70,
                   .c0 = pal({0xF2545B, 0xFFCA3A}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "lamp", .count = 1, .layer = kNear, .y0 = nw + 50, .y1 = 798, .size0 = 190, .size1 = 200,
                   .c0 = pal({0x3D405B}), .c1 = pal({0xFFF1A8}), .maxOverlap = 0.1});
    spawn(s, rng, {.kind = "mailbox", .count = rng.irange(0, 1), .layer = kNear, .y0 = nw + 40, .y1 = 798, .size0 = 80, .size1 = 86,
                   .c0 = pal({0x3A86FF, 0xF2545B}), .maxOverlap = 0.1});
    const Pal bright = pal({0xFF595E, 0xFFCA3A, 0x8AC926, 0x1982C4, 0x9D4EDD});
    // The lanterns stand 230 apart, at 140, 370, 600, 830 and 1060 before the play of 15. The sine
    // gives them uneven heights: 150, then about 180, 177, 145 and 118. backgroundTown hands the
    // whole scene to lanternString, so the string follows them without a second copy of these
    // numbers.
    if (place == 1) {
        // Lanterns strung across the street for the evening, a late plane over the roofs.
        for (int i = 0; i < 5; ++i)
            put(s, rng, {.kind = "lantern", .layer = kFront, .c0 = pal({0xF2545B, 0xFFCA3A, 0xFF924C}), .partChance = 1},
                140 + i * 230 + rng.range(-15, 15), 150 + 34 * std::sin(i * 1.1), rng.range(56, 62));
        fillSky(s, rng, {.birds = 0, .balloons = 0, .planes = 1, .top = 30, .bottom = 110, .bright = bright});
    }
    else
        fillSky(s, rng, {.birds = rng.irange(4, 6), .kites = 0, .balloons = place == 2 ? rng.irange(3, 4) : rng.irange(0, 1),
                         .planes = place == 2 ? 0 : 1, .hotair = place == 3 ? 1 : 0, .top = 40, .bottom = 220, .bright = bright});
}

// Paints from the sky downwards, each layer covering the lower edge of the one before. It takes
// nothing from the rng used by populateTown: what varies comes from s.bgSeed, so painting the same
// scene again gives the same picture.
void backgroundTown(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    const double row = rowY(s), road = roadY(s);
    // The mood picks the colours of the sky and place 1 swaps in a night set for each mood. The
    // default case takes every mood other than 0 and 1.
    switch (s.mood) {
        case 0:
            if (s.place == 1) {
                skyGradient3(cr, hex(0x141A3C), hex(0x2C2F6A), hex(0x5A4A8A), row);
                break;
            }
            skyGradient(cr, hex(0x5DB7F0), hex(0xD2EEFF), row);
            break;
        case 1: skyGradient3(cr, s.place == 1 ? hex(0x0F1430) : hex(0x6FA8DC), s.place == 1 ? hex(0x24305E) : hex(0xB9E3FF),
                             s.place == 1 ? hex(0x4A3F7A) : hex(0xEAF7FF), row); break;
        default: skyGradient3(cr, s.place == 1 ? hex(0x1A1440) : hex(0x7A8CE0), s.place == 1 ? hex(0x4A2A6A) : hex(0xFFB8A0),
                              s.place == 1 ? hex(0x8A4A6A) : hex(0xFFE3C2), row); break;
    }
    if (s.place == 1) {
        // Stars go down to row - 200, while the tallest tower tops out at row - 229. The towers
        // are painted later and cover the stars that would otherwise shine through them.
        speckle(cr, s.bgSeed + 31, 120, 0, 0, kPicW, row - 200, hex(0xFFFFFF), 0.8, 0.8, 1.8);
        // The lanterns' string, through each lantern's hook.
        lanternString(c, s, 80, 80, hex(0x2A2340));
    }
    farBackdrop(c, s, row - 60, hex(0x8A9CC8));
    // Skyline: blocks of towers in two hazy rows.
    Rng r(s.bgSeed);
    for (int rowi = 0; rowi < 2; ++rowi) {
        // The rear row takes more haze, 0.55 against 0.35, which makes it look further off. At
        // night the next line replaces this colour altogether, so s.haze plays no part there.
        Rgb col = mix(rowi == 0 ? hex(0x9FB3D9) : hex(0x7F95C4), s.haze, rowi == 0 ? 0.55 : 0.35);
        if (s.place == 1) col = mix(rowi == 0 ? hex(0x3A3F6A) : hex(0x2A2F55), hex(0x5A4A8A), rowi == 0 ? 0.4 : 0.2);
        double x = -20;
        while (x < kPicW) {
            // The rear row's towers come out 66 to 209 high and the front row's 48 to 152, so the
            // rear ones show above. The rectangle goes down to row, 20 units below the ground the
            // height is measured from, and the sidewalk band painted afterwards hides that foot.
            double w = r.range(50, 110), h = r.range(60, 190) * (rowi == 0 ? 1.1 : 0.8);
            double top = row - 20 - h;
            cairo_new_path(cr);
            cairo_rectangle(cr, x, top, w, row - top);
            setColor(cr, col);
            cairo_fill(cr);
            // The mast is filled with the tower's own colour, which is still current, so this has
            // to come before the window colour is set.
            if (r.chance(0.3)) {
                cairo_new_path(cr);
                cairo_rectangle(cr, x + w / 2 - 2, top - 22, 4, 22);
                cairo_fill(cr);
            }
            setColor(cr, s.place == 1 ? hex(0xFFE08A) : lighten(col, 0.25));
            // Windows are 7 wide at a pitch of 16, and stopping 10 short of the right wall keeps
            // the last one inside. A tower 50 wide gets two columns, at x + 8 and x + 24, because
            // x + 40 is no longer below x + 40.
            for (double wy = top + 10; wy < row - 40; wy += 18)
                for (double wx = x + 8; wx < x + w - 10; wx += 16) {
                    cairo_new_path(cr);
                    cairo_rectangle(cr, wx, wy, 7, 9);
                    cairo_fill(cr);
                }
            // A negative step lets neighbours overlap by up to 10. Towers are at least 50 wide, so
            // x still moves on by 40 or more and the loop ends.
            x += w + r.range(-10, 12);
        }
    }
    band(cr, row - 20, road, hex(0xDCD6CF), hex(0xC9C2BA));
    // Sidewalk slabs and curb.
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0xB3ACA3));
    for (double x = 20; x < kPicW; x += 90) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, row + 10);
        cairo_line_to(cr, x - 20, road);
        cairo_stroke(cr);
    }
    const double nw = nearWalkY(s);
    if (s.place == 3) {
        // The square's cobbles from the houses to the bottom of the picture.
        band(cr, road, kPicH, hex(0xD8CFC2), hex(0xC2B6A6));
        setColor(cr, hex(0xB3A797));
        cairo_set_line_width(cr, 2);
        // Odd courses shift by half a stone. The first has y - road = 10, and 10 / 32 cuts to 0,
        // so it starts at -40; the second has 42, which gives 1, and starts at 0. Stones of 72 by
        // 26 on a pitch of 80 by 32 leave the joints.
        for (double y = road + 10; y < kPicH; y += 32)
            for (double x = (int((y - road) / 32) % 2) * 40 - 40; x < kPicW; x += 80) {
                cairo_new_path(cr);
                rrect(cr, x, y, 72, 26, 9);
                cairo_stroke(cr);
            }
        // The square is done here. Curbs, tarmac, lane dashes and bunting belong to the streets.
        return;
    }
    band(cr, road, road + 14, hex(0xEFEAE4), hex(0xBDB6AD));
    band(cr, road + 14, nw, hex(0x6B6F80), hex(0x555869));
    band(cr, nw, nw + 14, hex(0xEFEAE4), hex(0xBDB6AD));
    band(cr, nw + 14, kPicH, hex(0xDCD6CF), hex(0xCFC8C0));
    setColor(cr, hex(0xFFFFFF), 0.85);
    // Halfway between the two curbs. The tarmac is 156 deep, so this is road + 92, the line that
    // the two lanes in populateTown are set around.
    double mid = road + 14 + (nw - road - 14) * 0.5;
    for (double x = 30; x < kPicW; x += 140) {
        cairo_new_path(cr);
        rrect(cr, x, mid - 5, 70, 10, 5);
        cairo_fill(cr);
    }
    speckle(cr, s.bgSeed + 9, 90, 0, road + 20, kPicW, nw - 4, hex(0x4A4D5E), 0.5, 1.5, 3);
    if (s.place == 2) {
        // Bunting strung across the street from the rooftops.
        const Rgb flags[5] = {hex(0xF2545B), hex(0xFFCA3A), hex(0x3A86FF), hex(0x8AC926), hex(0x9D4EDD)};
        for (int k = 0; k < 2; ++k) {
            double y0 = 70 + k * 90, sag = 60;
            cairo_set_line_width(cr, 2);
            setColor(cr, hex(0x5A4A5A));
            cairo_new_path(cr);
            cairo_move_to(cr, 0, y0);
            // Both control points lie 78 below the ends, so the string sinks 3 * 78 * t * (1 - t),
            // or 58.5 in the middle. The flags below use 240 * t * (1 - t) + 2, or 62 there, and
            // so hang just under it. Change the two formulas together.
            cairo_curve_to(cr, 400, y0 + sag * 1.3, 800, y0 + sag * 1.3, kPicW, y0);
            cairo_stroke(cr);
            for (int i = 0; i < 18; ++i) {
                double t = (i + 0.5) / 18, x = t * kPicW, y = y0 + sag * 4 * t * (1 - t) + 2;
                cairo_new_path(cr);
                poly(cr, {x - 16, y, x + 16, y, x, y + 30});
                // Adding k moves the second string on by one colour, so flags above each other
                // don't match.
                setColor(cr, flags[(i + k) % 5]);
                cairo_fill(cr);
            }
        }
    }
}

}  // namespace forge
