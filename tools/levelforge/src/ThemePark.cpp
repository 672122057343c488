// Parks: a duck pond with a winding path, a windy hill of kites, a city park round a fountain
// under the towers, and a picnic on the lawn. Trees, benches and flowers in all of them.
#include <cmath>

#include "BgKit.h"
#include "Layout.h"
#include "Themes.h"

namespace forge {

namespace {

// A centre with half-widths across and down, in picture coordinates. The pond isn't stored in the
// Scene: populatePark and backgroundPark each get it from pondOf, which is what keeps the ducks on
// the painted water.
struct Pond {
    double cx, cy, rx, ry;
};

// The city park's paved circle, or the picnic blanket.
struct Plaza {
    // Centre and half sizes again. The paved circle uses them as the radii of an ellipse, the
    // blanket as the box round a trapezium.
    double cx, cy, rx, ry;
};
// Derives the plaza from bgSeed, place and horizon alone, so populatePark and backgroundPark get
// the same shape without passing it between them. The horizon must have its final value before the
// call, because the centre hangs from it.
Plaza plazaOf(const Scene& s) {
    // A local generator with its own constant mixed into the seed leaves the caller's random
    // sequence untouched. The braces below draw from left to right, so reordering or adding a draw
    // changes the values that follow it.
    Rng r(s.bgSeed ^ 0x504C415Au);
    if (s.place == 3) return {r.range(420, 780), s.horizon + r.range(250, 290), r.range(180, 210), r.range(50, 58)};
    return {r.range(480, 720), s.horizon + r.range(200, 240), r.range(330, 380), r.range(80, 95)};
}

// Works like plazaOf, with another constant so that the two shapes don't share a sequence. The
// side is drawn first and the middle is left free: centres fall in 230 to 400 or 800 to 970, so
// with the widest radius of 170 the pond's left edge is still at 60 or more.
Pond pondOf(const Scene& s) {
    Rng r(s.bgSeed ^ 0x504F4E44u);
    bool left = r.chance(0.5);
    return {left ? r.range(230, 400) : r.range(800, 970), s.horizon + r.range(190, 250), r.range(130, 170), r.range(36, 48)};
}

// The first four lists here serve populatePark; it takes kAutumn instead of kLeaves when the mood
// is 1.
const Pal kLeaves = pal({0x6CC04A, 0x4FAE4E, 0x8CCB3F, 0x3E9E5A, 0x9ACD32});
const Pal kAutumn = pal({0xF2A03D, 0xE9773A, 0xD9B43A, 0x6CC04A});
const Pal kTrunk = pal({0x8B5A3C, 0x9C6644, 0x7A4B33});
const Pal kPetals = pal({0xFF6F91, 0xFFD93D, 0xFFFFFF, 0xB388EB, 0xFF8C42, 0x6EC1E4});
const Pal kBright = pal({0xFF595E, 0xFFCA3A, 0x8AC926, 0x1982C4, 0x6A4C93});

// Far towers of the city beyond the park's trees.
void cityTowers(Ctx& c, const Scene& s, double base) {
    cairo_t* cr = c.cr;
    Rng r(s.bgSeed + 21);
    Rgb col = mix(hex(0x8FA3CC), s.haze, 0.45);
    for (double x = -20; x < kPicW; x += r.range(60, 120)) {
        double w = r.range(50, 90), top = base - r.range(80, 200);
        cairo_new_path(cr);
        cairo_rectangle(cr, x, top, w, base - top);
        setColor(cr, col);
        cairo_fill(cr);
        setColor(cr, lighten(col, 0.3));
        // The limits keep the windows inside the wall: the last one starts more than 10 before the
        // right edge and is 7 wide, and the lowest starts more than 20 above the base and is 10
        // high.
        for (double wy = top + 10; wy < base - 20; wy += 20)
            for (double wx = x + 8; wx < x + w - 10; wx += 16) {
                cairo_new_path(cr);
                cairo_rectangle(cr, wx, wy, 7, 10);
                cairo_fill(cr);
            }
    }
}

// The paved circle round the fountain, or the checked picnic blanket on the grass.
void plazaGround(Ctx& c, const Scene& s, const Plaza& p) {
    // Place 2 gets the paving and returns; otherwise the blanket is drawn.
    cairo_t* cr = c.cr;
    if (s.place == 2) {
        cairo_new_path(cr);
        ellipse(cr, p.cx, p.cy, p.rx, p.ry);
        cairo_set_line_width(cr, 4);
        setColor(cr, hex(0xA89C8C));
        // Keeps the ellipse as the current path so that the fill can use it too. The fill then
        // covers the inner half of the 4 wide line, and 2 of it stay visible as a rim.
        cairo_stroke_preserve(cr);
        fillVertical(cr, p.cy - p.ry, hex(0xE8DFD0), p.cy + p.ry, hex(0xD2C6B4));
        cairo_set_line_width(cr, 2);
        setColor(cr, hex(0xBFB2A0));
        // Gives four rings, at 0.3, 0.53, 0.76 and 0.99 of the radii, the last almost on the rim.
        for (double k = 0.3; k < 1; k += 0.23) {
            cairo_new_path(cr);
            ellipse(cr, p.cx, p.cy, p.rx * k, p.ry * k);
            cairo_stroke(cr);
        }
        // Paths leading out of the circle.
        cairo_new_path(cr);
        // The path starts 6 above the circle's lowest point, which puts its upper corners inside
        // the ellipse and leaves no gap at the curve. It ends 4 below the picture so that no edge
        // shows there.
        poly(cr, {p.cx - 50, p.cy + p.ry - 6, p.cx + 50, p.cy + p.ry - 6, p.cx + 130, double(kPicH + 4), p.cx - 130, double(kPicH + 4)});
        fillVertical(cr, p.cy, hex(0xE8DFD0), kPicH, hex(0xD2C6B4));
        return;
    }
    const Rgb checks[3] = {hex(0xF2545B), hex(0x3A86FF), hex(0x8AC926)};
    // Takes the colour from bits of the seed, without a random draw.
    Rgb ck = checks[(s.bgSeed >> 6) % 3];
    // The clip set below stays in force until the matching restore. Without this pair, whatever is
    // painted after the blanket would be cut to its shape.
    cairo_save(cr);
    cairo_new_path(cr);
    // The far edge is 40 shorter at both ends than the near one, which makes the blanket lie flat
    // on the grass.
    poly(cr, {p.cx - p.rx + 40, p.cy - p.ry, p.cx + p.rx - 40, p.cy - p.ry, p.cx + p.rx, p.cy + p.ry, p.cx - p.rx, p.cy + p.ry});
    cairo_set_line_width(cr, 3);
    setColor(cr, darken(ck, 0.4));
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    // From here on the stripes may run as plain rectangles over the whole box; the clip trims them
    // to the slanted sides.
    cairo_clip(cr);
    // The paint is partly transparent on purpose of the pattern: one stripe covers 0.55 of the
    // white, and where two cross the cover is 1 - 0.45 * 0.45, about 0.8. That gives the darker
    // squares of the check.
    setColor(cr, ck, 0.55);
    for (double x = p.cx - p.rx; x < p.cx + p.rx; x += 36) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, p.cy - p.ry, 18, 2 * p.ry);
        cairo_fill(cr);
    }
    for (double y = p.cy - p.ry; y < p.cy + p.ry; y += 24) {
        cairo_new_path(cr);
        cairo_rectangle(cr, p.cx - p.rx, y, 2 * p.rx, 12);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace

// Fills the scene with the park's things. Expects place, mood and bgSeed to be set, and fixes the
// horizon before anything else, since the pond, the plaza and the height ranges are measured from
// it. Draws from rng happen in sequence, so a new draw in the middle changes what comes after it
// for the same seed.
void populatePark(Scene& s, Rng& rng) {
    s.horizon = rng.range(300, 350);
    s.haze = s.mood == 1 ? hex(0xFFE3C4) : hex(0xDDF3FF);
    s.shadowCol = hex(0x1F4A2A);
    s.shadowAlpha = 0.3;
    const int place = s.place;
    // Replaces the first horizon, whose draw has already been used up. This has to stay above
    // pondOf and plazaOf, or their shapes would differ from the ones backgroundPark computes.
    if (place == 1) s.horizon = rng.range(380, 420);  // the hill's top fills the middle of the picture
    Pond p = pondOf(s);
    // Boxes are left, top, right, bottom. They are added before the spawns, so that the placing
    // below can take them into account.
    if (place == 0) s.keepOut.push_back({p.cx - p.rx, p.cy - p.ry, p.cx + p.rx, p.cy + p.ry});
    const Plaza pz = plazaOf(s);
    // Covers just the middle where the fountain goes. With rx 340 and ry 80 the box is 306 wide
    // and 80 high, so the paving at the sides stays open for the benches.
    if (place == 2) s.keepOut.push_back({pz.cx - pz.rx * 0.45, pz.cy - pz.ry * 0.5, pz.cx + pz.rx * 0.45, pz.cy + pz.ry * 0.5});
    if (place == 3) s.keepOut.push_back({pz.cx - pz.rx, pz.cy - pz.ry, pz.cx + pz.rx, pz.cy + pz.ry});
    double h = s.horizon;
    // Both choices are lists that live as long as the program, so the reference copies nothing and
    // can't dangle.
    const Pal& leaves = s.mood == 1 ? kAutumn : kLeaves;

    Spawn sun{.kind = "sun", .count = 1, .layer = kFar, .y0 = 150, .y1 = 230, .size0 = 150, .size1 = 170,
              .x0 = 120, .x1 = 1080, .c0 = pal({0xFFD23F}), .c1 = pal({0xFFB627}), .partChance = 0.8};
    spawn(s, rng, sun);
    spawn(s, rng, {.kind = "cloud", .count = rng.irange(3, 5), .layer = kFar, .y0 = 90, .y1 = h - 60, .size0 = 60,
                   .size1 = 95, .c0 = pal({0xFFFFFF, 0xF7FBFF}), .maxOverlap = 0.1});
    // The trees of the far layer are 46 to 60 in size against 140 to 200 for those of the middle
    // layer, and hazed, which gives the picture its depth.
    spawn(s, rng, {.kind = "tree", .count = rng.irange(6, 9), .layer = kFar, .y0 = h + 2, .y1 = h + 26, .size0 = 46,
                   .size1 = 60, .c0 = leaves, .c1 = kTrunk, .partsOff = 3, .haze = 0.4, .maxOverlap = 0.5});
    spawn(s, rng, {.kind = "pine", .count = rng.irange(2, 4), .layer = kFar, .y0 = h + 2, .y1 = h + 22, .size0 = 56,
                   .size1 = 70, .c0 = pal({0x3E8E5A, 0x4FA36A}), .c1 = kTrunk, .partsOff = 3, .haze = 0.4, .maxOverlap = 0.5});
    spawn(s, rng, {.kind = "tree", .count = rng.irange(4, 6), .layer = kMid, .y0 = h + 50, .y1 = h + 150, .size0 = 140,
                   .size1 = 200, .c0 = leaves, .c1 = kTrunk, .c2 = pal({0xE8423F, 0xFFB33A, 0xFF6F91}), .partChance = 0.6,
                   .maxOverlap = 0.25});
    spawn(s, rng, {.kind = "fence", .count = rng.irange(1, 2), .layer = kMid, .y0 = h + 60, .y1 = h + 120, .size0 = 44,
                   .size1 = 56, .c0 = pal({0xFFFFFF, 0xF4E1C1}), .partChance = 0.85, .maxOverlap = 0.2});
    spawn(s, rng, {.kind = "lamp", .count = rng.irange(1, 2), .layer = kMid, .y0 = h + 90, .y1 = h + 260, .size0 = 150,
                   .size1 = 200, .c0 = pal({0x3D405B, 0x2F4858}), .c1 = pal({0xFFF1A8}), .maxOverlap = 0.15});
    spawn(s, rng, {.kind = "bench", .count = rng.irange(1, 2), .layer = kMid, .y0 = h + 90, .y1 = h + 300, .size0 = 55,
                   .size1 = 80, .c0 = pal({0xC97B47, 0xE09F3E, 0x3A86FF}), .c1 = pal({0x4A4E69}), .partChance = 0.85});
    if (place == 2) {
        // The fountain in the middle of its paved circle, benches and lamps around it.
        put(s, rng, {.kind = "fountain", .layer = kMid, .c0 = pal({0xD9D4CC, 0xC9C2D9}), .c1 = pal({0xB8B0A8}), .partChance = 1},
            pz.cx, pz.cy + 10, 130);
        // With rx 350 the benches stand 273 to either side of the fountain, clear of its box,
        // which ends at about 158.
        for (double side : {-1.0, 1.0})
            put(s, rng, {.kind = "bench", .layer = kMid, .c0 = pal({0xC97B47, 0x3A86FF}), .c1 = pal({0x4A4E69}), .partChance = 0.8},
                pz.cx + side * pz.rx * 0.78, pz.cy + 20, 70);
        // The range for these birds crosses the fountain's own keep-out box, hence ignoreKeepOut.
        spawn(s, rng, {.kind = "bird", .count = rng.irange(2, 3), .layer = kNear, .y0 = pz.cy + 30, .y1 = pz.cy + pz.ry - 10,
                       .size0 = 30, .size1 = 34, .x0 = pz.cx - pz.rx * 0.7, .x1 = pz.cx + pz.rx * 0.7,
                       .c0 = pal({0x9AA0B8, 0xB0A8C8}), .c1 = pal({0xFFB347}), .maxOverlap = 0.0, .variant = 1, .ignoreKeepOut = true});
    }
    if (place == 3) {
        // The picnic on its blanket: a basket and what came out of it.
        const Pal cloth = pal({0xFFFFFF, 0xFFF3D6});
        // Positions on the blanket are fractions of its half sizes, so the meal spreads with it.
        // With rx 200 the basket stands 110 left of the centre.
        put(s, rng, {.kind = "basket", .layer = kMid, .c0 = pal({0xD9A441, 0xC68B59}), .c1 = pal({0xF2545B, 0x8AC926}), .partChance = 1},
            pz.cx - pz.rx * 0.55, pz.cy + 6, 64);
        put(s, rng, {.kind = "teapot", .layer = kMid, .c0 = pal({0xFFFFFF, 0x9AD0FF, 0xFF8FB1}), .c1 = cloth, .c2 = cloth},
            pz.cx - pz.rx * 0.1, pz.cy - 8, 44);
        put(s, rng, {.kind = "cake", .layer = kMid, .c0 = pal({0xFFC2D6, 0xFFFFFF}), .c1 = pal({0xF7C59F, 0xE8A15A}),
                     .c2 = pal({0xFF8FB1, 0xFFD36E}), .partChance = 0.9}, pz.cx + pz.rx * 0.3, pz.cy + 2, 54);
        put(s, rng, {.kind = "bread", .layer = kMid, .c0 = pal({0xE8A15A})}, pz.cx + pz.rx * 0.12, pz.cy + pz.ry * 0.55, 30);
        put(s, rng, {.kind = "apple", .layer = kMid, .c0 = pal({0xF2545B, 0x8AC926})}, pz.cx - pz.rx * 0.3, pz.cy + pz.ry * 0.6, 24);
        put(s, rng, {.kind = "mug", .layer = kMid, .c0 = pal({0xFFFFFF, 0xFFD36E}), .c1 = pal({0xF2545B}), .c2 = pal({0x3A86FF})},
            pz.cx + pz.rx * 0.62, pz.cy + pz.ry * 0.4, 30);
    }
    // Places 2 and 3 ask for none: one has its fountain already and the other has the picnic. The
    // random draw is skipped there as well.
    spawn(s, rng, {.kind = "fountain", .count = place == 2 || place == 3 ? 0 : rng.irange(0, 1), .layer = kMid, .y0 = h + 120, .y1 = h + 280, .size0 = 90,
                   .size1 = 120, .c0 = pal({0xD9D4CC, 0xC9C2D9}), .c1 = pal({0xB8B0A8})});
    spawn(s, rng, {.kind = "bin", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 100, .y1 = h + 300, .size0 = 50,
                   .size1 = 66, .c0 = pal({0x2A9D8F, 0x3D405B, 0x6A994E})});
    spawn(s, rng, {.kind = "bicycle", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 120, .y1 = h + 320, .size0 = 60,
                   .size1 = 80, .c0 = pal({0xE63946, 0x1982C4, 0xFFCA3A}), .c1 = pal({0xC97B47})});
    spawn(s, rng, {.kind = "birdhouse", .count = rng.irange(0, 1), .layer = kMid, .y0 = h + 80, .y1 = h + 220, .size0 = 90,
                   .size1 = 110, .c0 = pal({0xE9C46A, 0xF4A261, 0x8ECAE6}), .c1 = pal({0xE63946, 0x6A4C93})});
    spawn(s, rng, {.kind = "bush", .count = rng.irange(4, 6), .layer = kMid, .y0 = h + 70, .y1 = 700, .size0 = 60,
                   .size1 = 100, .c0 = leaves, .c2 = pal({0xFF6F91, 0xFFFFFF, 0xE8423F, 0xFFD93D}), .partChance = 0.6});
    spawn(s, rng, {.kind = "rock", .count = rng.irange(2, 3), .layer = kNear, .y0 = h + 150, .y1 = 790, .size0 = 28,
                   .size1 = 48, .c0 = pal({0xA9A9B8, 0x9A8C98, 0xB5A397}), .c1 = pal({0x7CB342})});
    // Upper limits like 790 are fixed while the lower ones follow the horizon. Even the hill's
    // highest value of 420 gives 620 here, so the range stays the right way round; keep that in
    // mind when changing the horizon.
    spawn(s, rng, {.kind = "mushroom", .count = rng.irange(2, 3), .layer = kNear, .y0 = h + 200, .y1 = 790, .size0 = 36,
                   .size1 = 52, .c0 = pal({0xE63946, 0xF4A261, 0xB5651D}), .c1 = pal({0xFFF1D6})});
    spawn(s, rng, {.kind = "flower", .count = rng.irange(9, 14), .layer = kNear, .y0 = h + 140, .y1 = 795, .size0 = 38,
                   .size1 = 66, .c0 = kPetals, .c1 = pal({0xFFC93C, 0x8B5A2B, 0xFFFFFF}), .c2 = pal({0x4CAF50, 0x3E9142}),
                   .maxOverlap = 0.15});
    spawn(s, rng, {.kind = "grass", .count = rng.irange(5, 8), .layer = kNear, .y0 = h + 120, .y1 = 795, .size0 = 20,
                   .size1 = 34, .c0 = pal({0x5BB04A, 0x4A9E3F})});
    Spawn duck{.kind = "duck", .layer = kNear, .c0 = pal({0xFFD93D, 0xFFFFFF, 0xF6E7B4}), .c1 = pal({0xFF8C42})};
    int nd = place == 0 ? rng.irange(1, 3) : 0;
    // Spreads the ducks evenly about the pond's centre: three sit at -0.6, 0 and 0.6 of rx, two at
    // -0.3 and 0.3, one in the middle. Dividing by 2.0 matters, since whole-number division would
    // push a pair off centre. Even with the jitter of 15 they stay within the ellipse.
    for (int i = 0; i < nd; ++i)
        put(s, rng, duck, p.cx + (i - (nd - 1) / 2.0) * p.rx * 0.6 + rng.range(-15, 15), p.cy + rng.range(0, p.ry * 0.5),
            rng.range(40, 52));
    spawn(s, rng, {.kind = "butterfly", .count = rng.irange(2, 3), .layer = kFront, .y0 = h + 40, .y1 = 700, .size0 = 28,
                   .size1 = 40, .c0 = pal({0xFF6F91, 0x6EC1E4, 0xFFB703, 0xB388EB}), .c1 = pal({0xFFFFFF, 0x3D2E4F}),
                   .rotate = 0.3});
    // The place decides what flies: more kites over the hill, a plane over the city park, balloons
    // in number at the picnic, and hot-air balloons over the hill and the picnic.
    SkyLife sky{.birds = rng.irange(3, 5), .kites = place == 1 ? rng.irange(3, 4) : 0,
                .balloons = place == 3 ? rng.irange(2, 3) : rng.irange(0, 1), .planes = place == 2 ? 1 : 0,
                .hotair = place == 1 || place == 3 ? rng.irange(1, 2) : 0, .top = 50, .bottom = h - 40, .bright = kBright};
    fillSky(s, rng, sky);
}

// Paints from back to front, each layer over the last, so the order of the calls is the depth of
// the picture. It reads the Scene without changing it and needs the horizon that populatePark has
// set.
void backgroundPark(Ctx& c, const Scene& s) {
    cairo_t* cr = c.cr;
    double h = s.horizon;
    switch (s.mood) {
        case 0: skyGradient(cr, hex(0x63BDF2), hex(0xD7F1FF), h + 40); break;
        case 1: skyGradient3(cr, hex(0x7CB8E8), hex(0xFFD3A5), hex(0xFFF0D6), h + 40); break;
        default: skyGradient(cr, hex(0x8ED3E6), hex(0xFDF1DC), h + 40); break;
    }
    farBackdrop(c, s, h - 10, hex(0x7C8DB5));
    // Stands before the ridges so that the hills painted next can cover the towers' feet.
    if (s.place == 2) cityTowers(c, s, h + 10);
    if (s.place == 1) {
        // The windy hill: one broad green rise with a lone path over its top.
        ridge(c, s.bgSeed + 11, h - 20, 40, 2, mix(hex(0x6FAFD8), s.haze, 0.5), kPicH, false, 0.8);
        ridge(c, s.bgSeed + 12, h + 40, 150, 1, hex(0x8CCB5A), kPicH, false, 1.6);
        speckle(cr, s.bgSeed + 13, 300, 0, h - 80, kPicW, kPicH, hex(0x6DB54A), 0.55, 3, 6, true);
        // The hill is finished here; the meadow's ridges and the rest below belong to the other
        // places.
        return;
    }
    // The haze in the colours falls from 0.55 to 0.25 to none as the ridges come nearer. Separate
    // seed offsets give the ridges and speckles different shapes.
    ridge(c, s.bgSeed + 1, h - 10, 90, 3, mix(hex(0x7BBF6A), s.haze, 0.55), kPicH, false, 1.0);
    ridge(c, s.bgSeed + 2, h + 20, 50, 4, mix(hex(0x86C95F), s.haze, 0.25), kPicH, false, 1.2);
    ridge(c, s.bgSeed + 3, h + 48, 26, 5, s.mood == 1 ? hex(0x8CC850) : hex(0x7BC557), kPicH, false, 1.4);
    speckle(cr, s.bgSeed + 4, 260, 0, h + 60, kPicW, kPicH, hex(0x5DAE45), 0.55, 3, 6, true);
    speckle(cr, s.bgSeed + 5, 90, 0, h + 80, kPicW, kPicH, hex(0xA8DD7A), 0.6, 2, 4, false);

    if (s.place == 2 || s.place == 3) {
        plazaGround(c, s, plazaOf(s));
        return;
    }
    // A winding path from the bottom of the picture to the hills.
    Rng r(s.bgSeed + 6);
    // x0 is the middle of the path at the bottom, x1 its middle at the far end, and bend pushes
    // the curve sideways.
    double x0 = r.range(420, 780), x1 = r.range(520, 680), bend = r.range(-160, 160);
    cairo_new_path(cr);
    cairo_move_to(cr, x0 - 170, kPicH + 5);
    // Up the left edge, across the top and back down the right edge, with the control points in
    // reverse order. Both edges get the same shift, so the path bends without pinching: a bend of
    // 100 moves the lower pair 100 to the right and the upper pair 50 to the left. It narrows from
    // 340 to 24.
    cairo_curve_to(cr, x0 - 120 + bend, h + 260, x1 - 20 - bend * 0.5, h + 120, x1 - 12, h + 40);
    cairo_line_to(cr, x1 + 12, h + 40);
    cairo_curve_to(cr, x1 + 20 - bend * 0.5, h + 120, x0 + 120 + bend, h + 260, x0 + 170, kPicH + 5);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0xC9A46B));
    cairo_stroke_preserve(cr);
    fillVertical(cr, h + 40, hex(0xF7E6C0), kPicH, hex(0xEFD19C));

    if (s.place != 0) return;
    Pond p = pondOf(s);
    cairo_new_path(cr);
    // A sandy bank, 8 wider and 6 higher than the water on either side, goes down first and shows
    // as a border.
    ellipse(cr, p.cx, p.cy, p.rx + 8, p.ry + 6);
    setColor(cr, hex(0xB79A6A));
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, p.cx, p.cy, p.rx, p.ry);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x3C7FB0));
    cairo_stroke_preserve(cr);
    fillVertical(cr, p.cy - p.ry, hex(0x5EC4F0), p.cy + p.ry, hex(0x2F8ACB));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0xFFFFFF), 0.6);
    // The ripples step down to the right: from 0.45 of rx left of the centre and 0.3 of ry above
    // it, through the middle, to 0.45 right and 0.2 below.
    for (int i = 0; i < 3; ++i) {
        double wx = p.cx + (i - 1) * p.rx * 0.45, wy = p.cy - p.ry * 0.3 + i * p.ry * 0.25;
        cairo_new_path(cr);
        cairo_move_to(cr, wx - 18, wy);
        cairo_curve_to(cr, wx - 6, wy - 5, wx + 6, wy - 5, wx + 18, wy);
        cairo_stroke(cr);
    }
}

}  // namespace forge
