// Things that give the parks, streets, shores, woods, slopes and kitchens more to look at.
#include <cmath>

#include "Objects.h"

namespace forge {

namespace {
// Paints street, garden, shore and kitchen objects with cairo, building them up from back to front
// so that later shapes hide the joints of earlier ones. The base is at y = 0 and heights are
// negative. Bit 1 of parts adds an optional detail in each drawing, the colours come from col, and
// only the bin looks at variant. Mirrored pairs are made by looping over two x values or over a
// side of -1 and 1. The lighthouse is the one that changes the cairo clip, and it puts it back
// before going on.
const Rgb kInkLine = hex(0x3D2E4F);
const Rgb kWater = hex(0x8FD8FF);
const Rgb kWood = hex(0x9C6644);
}  // namespace

void drawFountain(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 64, 7);
    // The jets come first so that the dish covers where they start. Multiplying x by side mirrors
    // them, and they come down at x = -46 and 46, within the basin's half-width of 62.
    if (o.parts & 1)
        for (double side : {-1.0, 1.0})
            line(c, [&] {
                cairo_move_to(cr, side * 4, -78);
                cairo_curve_to(cr, side * 20, -100, side * 40, -80, side * 46, -44);
            }, kWater, 4, false);
    shape(c, [&] { rrect(cr, -8, -72, 16, 44, 3); }, o.col[0], Shade::Side);
    shape(c, [&] { ellipse(cr, 0, -74, 24, 7); }, o.col[0], Shade::Round);
    glow(c, [&] { ellipse(cr, 0, -76, 18, 4); }, kWater, 0.8);
    // The basin is drawn after the column and hides its foot. Its top edge and the rim ellipse
    // below share y = -34 and a half-width of 62, so they have to change together.
    shape(c, [&] {
        cairo_move_to(cr, -62, -34);
        cairo_line_to(cr, 62, -34);
        cairo_line_to(cr, 54, 0);
        cairo_line_to(cr, -54, 0);
        cairo_close_path(cr);
    }, o.col[0], Shade::Side);
    shape(c, [&] { ellipse(cr, 0, -34, 62, 10); }, o.col[1], Shade::Flat);
    glow(c, [&] { ellipse(cr, 0, -35, 52, 6); }, kWater, 0.9);
}

void drawBin(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 26, 5);
    shape(c, [&] { poly(cr, {-26, -78, 26, -78, 20, 0, -20, 0}); }, o.col[0], Shade::Side);
    // Scaling x by 0.8 makes the slats converge like the tapering sides, for example from x = 10
    // at the top to 8 at the bottom. Other variants get a plain panel instead.
    if (o.variant == 0)
        for (double x : {-10.0, 0.0, 10.0}) line(c, [&] { cairo_move_to(cr, x, -70); cairo_line_to(cr, x * 0.8, -8); }, darken(o.col[0], 0.25), 2.5, false);
    else
        flat(c, [&] { rrect(cr, -14, -56, 28, 20, 4); }, lighten(o.col[0], 0.5));
    // Overlaps the body's top edge by 2 and stands out 4 on both sides. The optional knob ends
    // exactly on its upper edge at -86.
    shape(c, [&] { rrect(cr, -30, -86, 60, 10, 4); }, darken(o.col[0], 0.1), Shade::Vertical);
    if (o.parts & 1) shape(c, [&] { rrect(cr, -9, -96, 18, 10, 4); }, darken(o.col[0], 0.1), Shade::Flat);
}

void drawBirdhouse(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 12, 3);
    shape(c, [&] { rrect(cr, -4, -50, 8, 50, 2); }, kWood, Shade::Side);
    // Covers the top 2 units of the post, so the box looks mounted on it.
    shape(c, [&] { rrect(cr, -20, -84, 40, 36, 3); }, o.col[0], Shade::Side);
    shape(c, [&] { poly(cr, {-26, -82, 0, -100, 26, -82}); }, o.col[1], Shade::Soft);
    flat(c, [&] { circle(cr, 0, -70, 6); }, kInkLine);
    if (o.parts & 1) line(c, [&] { cairo_move_to(cr, 0, -58); cairo_line_to(cr, 0, -52); }, kWood, 3);
}

void drawLighthouse(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 26, 5);
    // Kept as a lambda because the same outline is used twice, once to paint the tower and once to
    // clip its bands.
    auto tower = [&] { poly(cr, {-18, 0, -11, -72, 11, -72, 18, 0}); };
    shape(c, tower, hex(0xFFFFFF), Shade::Side);
    // The bands are plain rectangles 40 wide, while the tower is at most 36, so the clip gives
    // them slanted ends. In cairo a clip can only shrink until a restore; without the one below,
    // the gallery, beams and roof would be cut to the tower's outline too.
    cairo_save(cr);
    // Drops whatever path is left over, which would otherwise become part of the clip.
    cairo_new_path(cr);
    tower();
    cairo_clip(cr);
    for (double y : {-16.0, -48.0}) flat(c, [&] { cairo_rectangle(cr, -20, y - 14, 40, 14); }, o.col[0]);
    cairo_restore(cr);
    shape(c, [&] { rrect(cr, -15, -78, 30, 6, 2); }, darken(o.col[0], 0.2), Shade::Flat);
    // Both beams start at (0, -86), and the lamp room drawn next covers that point, so the light
    // seems to come out of it.
    if (o.parts & 1) glow(c, [&] { poly(cr, {0, -86, -44, -96, -44, -76}); poly(cr, {0, -86, 44, -96, 44, -76}); }, hex(0xFFF3A0), 0.55);
    shape(c, [&] { rrect(cr, -8, -92, 16, 14, 2); }, hex(0xFFF3A0), Shade::Flat);
    shape(c, [&] { poly(cr, {-11, -92, 0, -100, 11, -92}); }, o.col[0], Shade::Soft);
}

void drawSaucepan(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    // Shifted left to lie under the pan, since the handle reaches out to x = 70 without touching
    // the ground.
    contactShadow(c, -16, -1, 36, 5);
    shape(c, [&] { rrect(cr, 26, -50, 44, 9, 4); }, darken(o.col[1], 0.2), Shade::Vertical);
    shape(c, [&] { rrect(cr, -50, -58, 76, 58, 10); }, o.col[0], Shade::Side);
    flat(c, [&] { cairo_rectangle(cr, -46, -40, 68, 5); }, lighten(o.col[0], 0.35));
    if (o.parts & 1) {
        // Centred on the pan's own middle, (-50 + 26) / 2 = -12, and 4 wider on both sides. The
        // knob shares that centre.
        shape(c, [&] { ellipse(cr, -12, -62, 42, 8); }, darken(o.col[0], 0.12), Shade::Round);
        shape(c, [&] { rrect(cr, -20, -76, 16, 8, 3); }, o.col[1], Shade::Flat);
    }
}

void drawSkis(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 22, 4);
    for (double x : {-9.0, 9.0})
        shape(c, [&] {
            cairo_move_to(cr, x - 5, 0);
            cairo_line_to(cr, x - 5, -86);
            // The uneven control points bend both tips the same way instead of mirroring them.
            cairo_curve_to(cr, x - 5, -96, x + 5, -100, x + 5, -90);
            cairo_line_to(cr, x + 5, 0);
            cairo_close_path(cr);
        }, o.col[0], Shade::Side, 0.8);
    // Spans both skis, whose outer edges are at -14 and 14, and so ties them into a pair.
    flat(c, [&] { cairo_rectangle(cr, -15, -46, 30, 6); }, o.col[1]);
    if (o.parts & 1)
        for (double side : {-1.0, 1.0}) {
            line(c, [&] { cairo_move_to(cr, side * 22, 0); cairo_line_to(cr, side * 26, -80); }, hex(0x55557A), 3);
            // The pole leans outwards by 4 over its height of 80, so at y = -10 it is at 22.5,
            // where the disc is centred.
            shape(c, [&] { circle(cr, side * 22.5, -10, 5); }, o.col[1], Shade::Flat, 0.6);
        }
}

void drawBicycle(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 70, 5);
    for (double x : {-50.0, 50.0}) {
        line(c, [&] { cairo_arc(cr, x, -28, 27, 0, 2 * M_PI); }, hex(0x3D3D4F), 6);
        flat(c, [&] { circle(cr, x, -28, 4); }, hex(0x9A9AB0));
    }
    // The frame is one path with jumps for the separate tubes. It begins at the rear hub (-50,
    // -28) and ends at the front hub (50, -28), so moving a wheel means moving these points as
    // well.
    line(c, [&] {
        cairo_move_to(cr, -50, -28);
        cairo_line_to(cr, -10, -28);
        cairo_line_to(cr, 34, -62);
        cairo_line_to(cr, -20, -62);
        cairo_line_to(cr, -10, -28);
        cairo_move_to(cr, -20, -62);
        cairo_line_to(cr, -50, -28);
        cairo_move_to(cr, 34, -62);
        cairo_line_to(cr, 50, -28);
    }, o.col[0], 5);
    line(c, [&] { cairo_move_to(cr, -22, -62); cairo_line_to(cr, -26, -74); }, hex(0x3D3D4F), 4, false);
    // Centred on x = -26, the top of the seat post, and low enough to cover its end.
    shape(c, [&] { rrect(cr, -38, -80, 24, 7, 3); }, hex(0x3D3D4F), Shade::Flat);
    line(c, [&] { cairo_move_to(cr, 34, -62); cairo_line_to(cr, 30, -82); cairo_line_to(cr, 42, -84); }, hex(0x3D3D4F), 4, false);
    if (o.parts & 1) shape(c, [&] { poly(cr, {40, -78, 70, -78, 66, -58, 44, -58}); }, o.col[1], Shade::Side);
}

void drawSignpost(Ctx& c, const Obj& o) {
    cairo_t* cr = c.cr;
    contactShadow(c, 0, -1, 14, 4);
    shape(c, [&] { rrect(cr, -5, -94, 10, 94, 2); }, kWood, Shade::Side);
    shape(c, [&] { poly(cr, {-8, -88, 26, -88, 36, -78, 26, -68, -8, -68}); }, o.col[0], Shade::Side);
    flat(c, [&] { cairo_rectangle(cr, -2, -80, 22, 4); }, lighten(o.col[0], 0.45));
    if (o.parts & 1) {
        // The first board mirrored in x and moved down by 26, so its tip goes from (36, -78) to
        // (-36, -52).
        shape(c, [&] { poly(cr, {8, -62, -26, -62, -36, -52, -26, -42, 8, -42}); }, o.col[1], Shade::Side);
        flat(c, [&] { cairo_rectangle(cr, -22, -54, 22, 4); }, lighten(o.col[1], 0.45));
    }
}

}  // namespace forge
