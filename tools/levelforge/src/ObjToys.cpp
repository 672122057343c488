// Toys: blocks, teddy bears, robots, spinning tops, books, drums, trains, ring stackers, dice.
#include <cmath>

#include "Objects.h"
#include "Rng.h"

namespace forge {

namespace {
const Rgb kWhite = hex(0xFFFFFF);
const Rgb kInk = hex(0x3D405B);
}  // namespace

// Parts: 1 a white dot in the middle of the emblem. The variant picks the emblem.
void drawBlock(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    // The shadow goes down first, here and in the other toys, so that the body painted next covers
    // its upper part.
    contactShadow(c, 0, -1, 46, 4);
    shape(c, [&] { rrect(cr, -40, -80, 80, 80, 10); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, -28, -68, 56, 56, 6); }, lighten(o.col[0], 0.25), Shade::Flat, 0.6);
    // Holds only the path; nothing is painted until the shape call below the switch. The default
    // case gives each variant other than 0 and 1 the triangle, so emblem is never left empty.
    PathFn emblem;
    switch (o.variant) {
        case 0: emblem = [&] { starPath(cr, 0, -40, 20, 9, 5); }; break;
        case 1: emblem = [&] { circle(cr, 0, -40, 17); }; break;
        default: emblem = [&] { poly(cr, {0, -60, 20, -24, -20, -24}); };
    }
    shape(c, emblem, o.col[1], Shade::Flat, 0.6);
    if (o.parts & 1) shape(c, [&] { circle(cr, 0, -40, 5); }, kWhite, Shade::Flat, 0.4);
}

// Parts: 1 the bow, 2 the heart patch, 4 the smile. Uses all three colours: fur, bow, patch. Later
// shapes cover earlier ones, so the order of the calls is the order of depth.
void drawTeddy(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 40, 5);
    Rgb fur = o.col[0], muzzle = lighten(o.col[0], 0.45);
    shape(c, [&] { circle(cr, -22, -12, 14); circle(cr, 22, -12, 14); }, fur, Shade::Round);
    shape(c, [&] { ellipse(cr, 0, -34, 30, 30); }, fur, Shade::Round);
    flat(c, [&] { ellipse(cr, 0, -30, 16, 18); }, muzzle);
    shape(c, [&] { circle(cr, -32, -42, 11); circle(cr, 32, -42, 11); }, fur, Shade::Round);
    // The ears must come before the head: each reaches about 8 units into the head's circle, which
    // hides that part.
    shape(c, [&] { circle(cr, -22, -90, 11); circle(cr, 22, -90, 11); }, fur, Shade::Round);
    flat(c, [&] { circle(cr, -22, -90, 5); circle(cr, 22, -90, 5); }, muzzle);
    shape(c, [&] { circle(cr, 0, -74, 24); }, fur, Shade::Round);
    flat(c, [&] { ellipse(cr, 0, -66, 11, 8); }, muzzle);
    flat(c, [&] { ellipse(cr, 0, -70, 4, 3); }, hex(0x3A2330));
    flat(c, [&] { circle(cr, -9, -80, 3); circle(cr, 9, -80, 3); }, hex(0x3A2330));
    // Painted after the head because the two overlap: the head reaches down to y = -50 and the bow
    // spans -60 to -44.
    if (o.parts & 1) shape(c, [&] { poly(cr, {0, -52, -16, -60, -16, -44}); poly(cr, {0, -52, 16, -60, 16, -44}); circle(cr, 0, -52, 4); }, o.col[1], Shade::Flat, 0.7);
    // A heart-shaped patch sewn on the tummy, and a smile under the nose.
    if (o.parts & 2)
        shape(c, [&] {
            // Two mirrored curves, from the bottom point (0, -20) up the left side to the notch
            // (0, -36) and back down the right. To keep the heart even, change a control point
            // together with its twin of opposite x.
            cairo_move_to(cr, 0, -20);
            cairo_curve_to(cr, -16, -30, -12, -44, 0, -36);
            cairo_curve_to(cr, 12, -44, 16, -30, 0, -20);
            cairo_close_path(cr);
        }, o.col[2], Shade::Flat, 0.6);
    if (o.parts & 4) smile(c, 0, -64, 6, 2);
}

// Parts: 1 the antenna, 2 the buttons, 4 the bolts. The head's lower edge, -90 + 34 = -56, is the
// body's upper edge, so moving one means moving the other.
void drawRobot(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 36, 4);
    shape(c, [&] { rrect(cr, -22, -14, 16, 14, 3); rrect(cr, 6, -14, 16, 14, 3); }, darken(o.col[0], 0.2), Shade::Flat);
    shape(c, [&] { rrect(cr, -42, -50, 12, 30, 6); rrect(cr, 30, -50, 12, 30, 6); }, darken(o.col[0], 0.1), Shade::Side);
    shape(c, [&] { rrect(cr, -30, -56, 60, 44, 8); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, -16, -46, 32, 14, 4); }, o.col[1], Shade::Flat, 0.6);
    shape(c, [&] { rrect(cr, -24, -90, 48, 34, 8); }, o.col[0], Shade::Side);
    // s takes the values -1 and 1, which puts the eyes at x = -10 and 10.
    for (int s = -1; s <= 1; s += 2) {
        shape(c, [&] { circle(cr, s * 10, -74, 6); }, kWhite, Shade::Flat, 0.6);
        flat(c, [&] { circle(cr, s * 10, -74, 3); }, hex(0x4ECDC4));
    }
    flat(c, [&] { rrect(cr, -8, -64, 16, 4, 2); }, kInk);
    if (o.parts & 1) {
        line(c, [&] { cairo_move_to(cr, 0, -90); cairo_line_to(cr, 0, -100); }, kInk, 2.5, false);
        shape(c, [&] { circle(cr, 0, -102, 4); }, hex(0xF2545B), Shade::Flat, 0.6);
    }
    // Three buttons under the chest panel, and bolts on the head's sides.
    if (o.parts & 2)
        for (int i = -1; i <= 1; ++i)
            shape(c, [&] { circle(cr, i * 10, -24, 3.6); }, i == 0 ? hex(0xFFCA3A) : hex(0xF2545B), Shade::Flat, 0.5);
    if (o.parts & 4) shape(c, [&] { rrect(cr, -30, -80, 6, 14, 2); rrect(cr, 24, -80, 6, 14, 2); }, darken(o.col[0], 0.3), Shade::Flat, 0.5);
}

// Parts: 1 the band round the body.
void drawTop(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 24, 3);
    shape(c, [&] { rrect(cr, -4, -96, 8, 20, 3); }, kInk, Shade::Flat, 0.6);
    shape(c, [&] { cairo_move_to(cr, 0, 0); cairo_line_to(cr, -44, -50); cairo_curve_to(cr, -40, -80, 40, -80, 44, -50); cairo_close_path(cr); }, o.col[0], Shade::Round);
    // No clip is needed while the band stays inside the body: at y = -56 it ends at x = 38 where
    // the body reaches about 42, and at y = -44 at 30 against about 39.
    if (o.parts & 1) flat(c, [&] { cairo_move_to(cr, -38, -56); cairo_curve_to(cr, -20, -48, 20, -48, 38, -56); cairo_line_to(cr, 30, -44); cairo_curve_to(cr, 10, -38, -10, -38, -30, -44); cairo_close_path(cr); }, o.col[1]);
}

// Parts: 1 the last book leans. Variant 0 has four books, the others three; the fourth takes the
// first one's colour again through i % 3.
void drawBooks(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 50, 4);
    // Sizes come from the object's own seed, not from a shared generator, so drawing other objects
    // does not change these books.
    Rng r(o.seed);
    const Rgb cols[3] = {o.col[0], o.col[1], o.col[2]};
    int n = o.variant == 0 ? 4 : 3;
    double x = -46;
    for (int i = 0; i < n; ++i) {
        // Width is drawn before height for each book. Another draw from r in this loop would shift
        // the sizes of the books after it.
        double w = r.range(16, 26), h = r.range(70, 96);
        double lean = (i == n - 1 && (o.parts & 1)) ? 0.25 : 0;
        cairo_save(cr);
        // Moves the origin to the book's bottom right corner, and the book is drawn to the left of
        // it. The lean then turns about that corner: the top tips right and the left corner rises,
        // about 5 units for a width of 20, so nothing sinks below the ground.
        cairo_translate(cr, x + w, 0);
        cairo_rotate(cr, lean);
        shape(c, [&] { rrect(cr, -w, -h, w, h, 2); }, cols[i % 3], Shade::Side);
        flat(c, [&] { rrect(cr, -w + 3, -h + 12, w - 6, 5, 1); rrect(cr, -w + 3, -22, w - 6, 5, 1); }, lighten(cols[i % 3], 0.4));
        cairo_restore(cr);
        x += w + 2;
    }
}

// Parts: 1 the drumstick, 2 the cord.
void drawDrum(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 46, 5);
    shape(c, [&] { rrect(cr, -44, -60, 88, 54, 6); }, o.col[0], Shade::Side);
    // The zigzag cord that tightens the heads.
    if (o.parts & 2)
        line(c, [&] { for (int i = 0; i < 5; ++i) { double x = -40 + i * 20; cairo_move_to(cr, x, -56); cairo_line_to(cr, x + 10, -10); cairo_move_to(cr, x + 20, -56); cairo_line_to(cr, x + 10, -10); } },
             hex(0xFFF3D6), 2, false);
    shape(c, [&] { ellipse(cr, 0, -62, 44, 10); }, hex(0xFFF8EC), Shade::Flat, 0.8);
    shape(c, [&] { rrect(cr, -46, -12, 92, 8, 3); }, o.col[1], Shade::Flat, 0.8);
    if (o.parts & 1) {
        line(c, [&] { cairo_move_to(cr, -10, -66); cairo_line_to(cr, -40, -96); }, hex(0xC98A4B), 4);
        shape(c, [&] { circle(cr, -40, -96, 5); }, hex(0xF2545B), Shade::Flat, 0.6);
    }
}

// Parts: 1 the cap on the chimney. Wagon, boiler and cab all end at y = -12, the height of the
// wheel axles.
void drawTrain(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 90, 5);
    shape(c, [&] { rrect(cr, -90, -50, 70, 38, 5); }, o.col[1], Shade::Side);
    shape(c, [&] { rrect(cr, -10, -46, 70, 34, 5); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, 36, -82, 40, 70, 6); }, o.col[0], Shade::Side);
    shape(c, [&] { rrect(cr, 44, -74, 24, 20, 3); }, hex(0xA8DCFF), Shade::Flat, 0.6);
    shape(c, [&] { rrect(cr, 6, -70, 16, 24, 3); }, kInk, Shade::Flat, 0.6);
    if (o.parts & 1) shape(c, [&] { rrect(cr, 2, -76, 24, 8, 3); }, o.col[1], Shade::Flat, 0.6);
    // The coupling spans exactly the gap between the wagon's right edge, -90 + 70 = -20, and the
    // engine's left edge at -10.
    line(c, [&] { cairo_move_to(cr, -20, -28); cairo_line_to(cr, -10, -28); }, kInk, 3, false);
    // Two wheels for the wagon, three for the engine. They come last so that their upper halves
    // cover the bodies' lower edge.
    for (double x : {-74.0, -38.0, 6.0, 36.0, 64.0}) {
        shape(c, [&] { circle(cr, x, -12, 11); }, kInk, Shade::Round, 0.7);
        flat(c, [&] { circle(cr, x, -12, 4); }, hex(0xFFCA3A));
    }
}

// Variant 0 has five rings, the others four; the base, pole and knob stay the same.
void drawStacker(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 36, 4);
    shape(c, [&] { rrect(cr, -36, -10, 72, 10, 4); }, hex(0xC98A4B), Shade::Side);
    shape(c, [&] { rrect(cr, -4, -94, 8, 86, 4); }, hex(0xE8B06A), Shade::Side);
    const Rgb rings[5] = {hex(0xF2545B), hex(0xFF924C), hex(0xFFCA3A), hex(0x8AC926), hex(0x3A86FF)};
    int n = o.variant == 0 ? 5 : 4;
    for (int i = 0; i < n; ++i) {
        // Half the ring's width: 32, 27, 22, 17, 12 from the bottom up. Each ring is 15 high and
        // set 15 above the last, so they stack without gaps.
        double w = 32 - i * 5;
        // The third ring takes the object's colour; it is there with four rings as well as with
        // five.
        Rgb col = i == 2 ? o.col[0] : rings[i];
        shape(c, [&] { rrect(cr, -w, -24 - i * 15, 2 * w, 15, 7); }, col, Shade::Round, 0.8);
    }
    shape(c, [&] { circle(cr, 0, -100, 8); }, o.col[1], Shade::Round, 0.7);
}

void drawDice(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 40, 4);
    shape(c, [&] { rrect(cr, -36, -72, 72, 72, 14); }, o.col[0], Shade::Round);
    // Pip places as steps from the middle of the face, one row per face. Short rows are filled up
    // with {0, 0}, which is also the middle pip, so the loop has to stop at count[face].
    static const int pips[6][6][2] = {{{0, 0}}, {{-1, -1}, {1, 1}}, {{-1, -1}, {0, 0}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
    static const int count[6] = {1, 2, 3, 4, 5, 6};
    // An index from 0, one less than the pips shown: variants 0, 1 and 2 give 2, 4 and 0, so
    // three, five and one pips.
    int face = (o.variant * 2 + 2) % 6;
    for (int i = 0; i < count[face]; ++i)
        flat(c, [&] { circle(cr, pips[face][i][0] * 18, -36 + pips[face][i][1] * 18, 6.5); }, o.col[1]);
}

}  // namespace forge
