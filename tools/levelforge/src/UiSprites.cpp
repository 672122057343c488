// Every UI sprite the scenes use, drawn in one friendly style (see UiKit.h).
#include <algorithm>
#include <cmath>

#include "Manifest.h"
#include "UiKit.h"

namespace forge {

using namespace ui;

namespace {

void setRgba(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// --- stars, ticks, marks -------------------------------------------------------------------

void drawStar(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // The tip is at y 9 and the lower points near y 88.6. With the 4.5 outline and the shadow 4.05
    // below it, the drawing spans about 4.5 to 97.2, so the 100-unit box holds it all.
    sticker(cr, [](cairo_t* c) { starShape(c, 50, 53, 44, 21); }, hex(0xFFE873), hex(0xF7A823), 4.5);
    fillPath(cr, [](cairo_t* c) { starShape(c, 36, 36, 6, 2.2); }, kWhite, 0.9);
}

void drawStarEmpty(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // Same geometry and outline as drawStar, so an empty slot and a won star cover the same pixels
    // and can replace each other without a jump. Only the colours, the gloss and the sparkle
    // differ.
    sticker(cr, [](cairo_t* c) { starShape(c, 50, 53, 44, 21); }, hex(0xB3A9D6), hex(0x7C6FAE), 4.5, true, false);
}

void drawTickEmpty(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    sticker(cr, [](cairo_t* c) { cairo_arc(c, 50, 50, 38, 0, 2 * M_PI); }, hex(0xD8D2EE), hex(0xB2A8D8), 5, true, false);
    // Half-transparent and set 2 units below the centre of the disc, so the slot looks hollowed
    // out.
    fillPath(cr, [](cairo_t* c) { cairo_arc(c, 50, 52, 26, 0, 2 * M_PI); }, hex(0x9F93CC), 0.5);
}

void drawTickFilled(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // Centre, radius and outline must match drawTickEmpty, or the slot would shift when its state
    // changes.
    sticker(cr, [](cairo_t* c) { cairo_arc(c, 50, 50, 38, 0, 2 * M_PI); }, hex(0x8EEA6A), hex(0x3DB04A), 5);
    lineGlyph(cr, [](cairo_t* c) { cairo_move_to(c, 31, 51); cairo_line_to(c, 45, 64); cairo_line_to(c, 70, 36); }, 9, kWhite, 3.5);
}

// Adds two bars of length 2r and thickness t, turned by 45 and 135 degrees, to the current path.
// Restoring the context resets the matrix but keeps the points already added, since a cairo path
// is not part of the saved state. Both bars wind the same way, so the default winding rule fills
// the crossing instead of cutting a hole there.
void crossPath(cairo_t* c, double cx, double cy, double r, double t) {
    for (int i = 0; i < 2; ++i) {
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_rotate(c, M_PI / 4 + i * M_PI / 2);
        rounded(c, -r, -t / 2, 2 * r, t, t / 2);
        cairo_restore(c);
    }
}

void drawCross(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // Two bars as one outline: stroke both, then fill both, so the crossing has no seam.
    auto p = [](cairo_t* c) { crossPath(c, 50, 50, 40, 20); };
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    // The shadow uses the same stroke and fill as the cross itself, moved down 4 units, so it has
    // the same silhouette.
    strokePath(cr, p, darken(kOutline, 0.5), 10, 0.35);
    fillPath(cr, p, darken(kOutline, 0.5), 0.35);
    cairo_restore(cr);
    strokePath(cr, p, kOutline, 10);
    fillPath(cr, p, hex(0xFF5C6C));
    // A thinner, shorter cross moved 1 unit left and 3 up, so the light seems to fall from the top
    // as on the other sprites.
    fillPath(cr, [](cairo_t* c) { crossPath(c, 49, 47, 34, 7); }, hex(0xFF9AA5), 0.8);
}

void drawFoundRing(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    auto ring = [](cairo_t* c) { cairo_arc(c, 50, 50, 40, 0, 2 * M_PI); };
    // Ring widths are centred on radius 40: 15 covers 32.5 to 47.5 and the green 10 covers 35 to
    // 45, which leaves a dark rim of 2.5 on both sides. Nothing is filled, so the picture shows
    // through the middle.
    strokePath(cr, ring, kOutline, 15, 0.9);
    strokePath(cr, ring, hex(0x7CF05A), 10);
    // Cairo angles grow clockwise on screen from the right, so this arc runs from 189 to 261
    // degrees, over the upper left. The short one below goes from 279 to 297, just past the top.
    strokePath(cr, [](cairo_t* c) { cairo_arc(c, 50, 50, 40, M_PI * 1.05, M_PI * 1.45); }, kWhite, 3.5, 0.9);
    strokePath(cr, [](cairo_t* c) { cairo_arc(c, 50, 50, 40, M_PI * 1.55, M_PI * 1.65); }, kWhite, 3.5, 0.9);
}

// A difference the player missed, shown after time ran out: magenta, which no vision type
// mistakes for the found ring's green, and dashed, so it differs in shape as well.
void drawMissedRing(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    auto ring = [](cairo_t* c) { cairo_arc(c, 50, 50, 40, 0, 2 * M_PI); };
    strokePath(cr, ring, kOutline, 15, 0.9);
    strokePath(cr, ring, hex(0xFF4FD8), 10);
    // One dash and gap take 14.7 units, and the circle is about 251.3 long, so 17 repeats leave
    // roughly 1.4 units. That rest starts a new dash which runs into the first one, so the seam
    // shows no odd gap. The round caps set by strokePath add 1.5 to both ends of a dash, leaving
    // visible gaps of about 2.2.
    const double dash[] = {9.5, 5.2};
    // strokePath sets caps and joins but not the dash pattern, so the dash reaches its stroke;
    // without the save and restore it would also stay on for later strokes.
    cairo_save(cr);
    cairo_set_dash(cr, dash, 2, 0);
    strokePath(cr, ring, kWhite, 3, 0.85);
    cairo_restore(cr);
}

void drawSpotlight(cairo_t* cr, int w, int h) {
    // Works in pixels, not in the unit box. At 512 x 512 the radius is 256: the centre is fully
    // clear out to about 133 pixels and the halo is brightest near 174. The last stop has alpha 0,
    // and cairo extends it outwards, so the corners stay clear too.
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 0.98, 0.8, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.52, 1, 0.98, 0.8, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.62, 1, 0.95, 0.6, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.68, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.76, 1, 0.9, 0.45, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 0.85, 0.3, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Sparkles on the halo make it read as magic rather than as a plain circle.
    for (int i = 0; i < 8; ++i) {
        // Eight sparkles, one every 45 degrees, alternate between 0.86 and 0.8 of the radius; the
        // 0.3 offset keeps them off the horizontal and vertical axes.
        double a = i * M_PI / 4 + 0.3, rr = r * (i % 2 ? 0.8 : 0.86);
        cairo_new_path(cr);
        starShape(cr, cx + rr * std::cos(a), cy + rr * std::sin(a), r * 0.05, r * 0.018);
        setRgba(cr, kWhite, 0.9);
        cairo_fill(cr);
    }
}

void drawTutorialMask(cairo_t* cr, int w, int h) {
    // The dimming has to be painted first, because the hole is made by taking alpha away from what
    // is already there.
    setRgba(cr, hex(0x120A24), 0.78);
    cairo_paint(cr);
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 8.0;
    // At 1024 pixels r is 128, and the edge fades over 12 pixels, from 122 to 134. Inside the
    // inner circle cairo keeps the first stop, outside the outer one the last.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r - 6, cx, cy, r + 6);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    // This operator scales the existing alpha by one minus the source alpha, so the gradient's
    // colour does not matter. It stays set on the context, so anything drawn afterwards would
    // erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// --- panels, bars, buttons ------------------------------------------------------------------

void drawPanel(cairo_t* cr, int w, int h) {
    // Corners stay inside 96 px so the sprite slices into nine with a flat middle.
    auto p = [w, h](cairo_t* c) { rounded(c, 14, 10, w - 28, h - 30, 64); };
    // At 512 x 512 the shape spans y 10 to 492. The 10-pixel outline takes it to 502 and the
    // shadow to 511, which is why the bottom margin is larger than the top one.
    sticker(cr, p, hex(0xFFFFFF), hex(0xEDEBFA), 10, true, false);
    // Runs 20 pixels inside the panel edge on all four sides. Its corners end at 80 pixels from
    // the left and 86 from the bottom, so they also fit the 96-pixel slices.
    strokePath(cr, [w, h](cairo_t* c) { rounded(c, 34, 30, w - 68, h - 70, 46); }, hex(0xD9D3F2), 5);
}

void drawBarTop(cairo_t* cr, int w, int h) {
    // The top and side edges lie 20 pixels outside the image, so their outline is cropped and only
    // the curved lower edge shows. That curve is lowest in the middle, at h - 33.5: for a height
    // of 200 this is 166.5, which leaves room for the outline and shadow.
    auto p = [w, h](cairo_t* c) {
        cairo_move_to(c, -20, -20);
        cairo_line_to(c, w + 20, -20);
        cairo_line_to(c, w + 20, h - 50);
        cairo_curve_to(c, w * 0.75, h - 28, w * 0.25, h - 28, -20, h - 50);
        cairo_close_path(c);
    };
    sticker(cr, p, hex(0x9D7CFF), hex(0x6A45D8), 7, true, false);
    // Follows the lower edge from above. Its middle is at h - 56.5, 23 pixels over the edge, so a
    // change to one curve needs the same change to the other.
    strokePath(cr, [w, h](cairo_t* c) {
        cairo_move_to(c, 30, h - 70);
        cairo_curve_to(c, w * 0.3, h - 52, w * 0.7, h - 52, w - 30, h - 70);
    }, hex(0xB9A2FF), 5, 0.8);
}

void drawBarBottom(cairo_t* cr, int w, int h) {
    // The counterpart of drawBarTop: sides and bottom run off the image and the curved top edge
    // peaks at y 30.5 in the middle.
    auto p = [w, h](cairo_t* c) {
        cairo_move_to(c, -20, h + 20);
        cairo_line_to(c, w + 20, h + 20);
        cairo_line_to(c, w + 20, 50);
        cairo_curve_to(c, w * 0.75, 24, w * 0.25, 24, -20, 50);
        cairo_close_path(c);
    };
    // No shadow here, because it would fall downwards, behind the bar itself.
    sticker(cr, p, hex(0x9D7CFF), hex(0x6A45D8), 7, false, false);
    strokePath(cr, [w](cairo_t* c) {
        cairo_move_to(c, 30, 62);
        cairo_curve_to(c, w * 0.3, 42, w * 0.7, 42, w - 30, 62);
    }, hex(0xC3B0FF), 5, 0.8);
}

void drawButton(cairo_t* cr, int w, int h) {
    // A radius of half the height makes the ends full semicircles. At 512 x 170 the body spans y
    // 10 to 150, and outline and shadow end near 165.
    sticker(cr, [w, h](cairo_t* c) { rounded(c, 12, 10, w - 24, h - 30, (h - 30) / 2.0); }, hex(0x8EEA6A), hex(0x34A94A), 8);
}

void drawButtonRound(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // Centred at 48 instead of 50 to leave room below: the outline spans y 2 to 94 and the shadow
    // ends at 97.6.
    sticker(cr, [](cairo_t* c) { cairo_arc(c, 50, 48, 42, 0, 2 * M_PI); }, hex(0x7CC8FF), hex(0x3A7EEA), 4);
}

void drawSwitch(cairo_t* cr, int w, int h, bool on) {
    // The track takes 62 percent of the height and sits 4 pixels above the middle, which leaves
    // space for the knob's shadow. At height 128 it is about 79 high and starts near y 20.
    double th = h * 0.62, ty = (h - th) / 2 - 4;
    sticker(cr, [=](cairo_t* c) { rounded(c, 10, ty, w - 20, th, th / 2); }, on ? hex(0x8EEA6A) : hex(0xC9C3E0),
            on ? hex(0x34A94A) : hex(0x9A90C2), 6, true, false);
    // The knob and its outline stay inside the sprite at either end of the track.
    double kr = h * 0.36, kx = on ? w - 9 - kr : 9 + kr, ky = ty + th / 2;
    // Drawn after the track so that it lies on top. With h = 128 the radius is about 46, and the
    // 6-pixel outline stops 3 pixels from the side of the sprite in both states.
    sticker(cr, [=](cairo_t* c) { cairo_arc(c, kx, ky, kr, 0, 2 * M_PI); }, kWhite, kCream, 6);
}
// These wrappers fix the state so that both switches have the same (cr, w, h) signature as the
// other draw functions in the table.
void drawSwitchOn(cairo_t* cr, int w, int h) { drawSwitch(cr, w, h, true); }
void drawSwitchOff(cairo_t* cr, int w, int h) { drawSwitch(cr, w, h, false); }

// --- icons ----------------------------------------------------------------------------------

void iconHint(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    for (int i = 0; i < 5; ++i) {
        // Five rays at 198, 234, 270, 306 and 342 degrees form a fan over the upper half, leaving
        // the space around the socket free.
        double a = M_PI * (1.1 + i * 0.2);
        lineGlyph(cr, [a](cairo_t* c) {
            cairo_move_to(c, 50 + 31 * std::cos(a), 44 + 31 * std::sin(a));
            cairo_line_to(c, 50 + 38 * std::cos(a), 44 + 38 * std::sin(a));
        }, 4, hex(0xFFE873), 3);
    }
    // The socket comes before the bulb, whose neck reaches down to y 69 and so covers the socket's
    // top edge at 66.
    sticker(cr, [](cairo_t* c) { rounded(c, 38, 66, 24, 20, 6); }, hex(0xD9DCEB), hex(0x9CA1BE), 4, true, false);
    sticker(cr, [](cairo_t* c) {
        // The arc runs clockwise from about 140 to 400 degrees, over the top, and leaves the
        // bottom open. The two lines then narrow the glass to a neck 16 units wide.
        cairo_arc(c, 50, 45, 22, M_PI * 0.78, M_PI * 2.22);
        cairo_line_to(c, 58, 69);
        cairo_line_to(c, 42, 69);
        cairo_close_path(c);
    }, hex(0xFFF3A0), hex(0xFFC83D), 4.5);
    strokePath(cr, [](cairo_t* c) { cairo_move_to(c, 44, 55); cairo_line_to(c, 48, 49); cairo_line_to(c, 52, 55); cairo_line_to(c, 56, 49); }, hex(0xF29A1F), 3);
}

void iconTime(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // Drawn first so that the outline of the face, which begins at y 15.5, overlaps the lower end
    // of the button.
    sticker(cr, [](cairo_t* c) { rounded(c, 42, 8, 16, 12, 4); }, hex(0xFF7C7C), hex(0xE0454F), 4, true, false);
    sticker(cr, [](cairo_t* c) { cairo_arc(c, 50, 56, 36, 0, 2 * M_PI); }, kWhite, kCream, 4.5);
    // Twelve marks at 30-degree steps, between radius 27 and 30, all inside the face of radius 36.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        strokePath(cr, [a](cairo_t* c) {
            cairo_move_to(c, 50 + 27 * std::cos(a), 56 + 27 * std::sin(a));
            cairo_line_to(c, 50 + 30 * std::cos(a), 56 + 30 * std::sin(a));
        }, kOutline, 3);
    }
    strokePath(cr, [](cairo_t* c) { cairo_move_to(c, 50, 56); cairo_line_to(c, 50, 34); }, kOutline, 5);
    strokePath(cr, [](cairo_t* c) { cairo_move_to(c, 50, 56); cairo_line_to(c, 64, 64); }, hex(0xF2545B), 5);
    // The hub goes last to cover the point where both hands start.
    fillPath(cr, [](cairo_t* c) { cairo_arc(c, 50, 56, 5, 0, 2 * M_PI); }, kOutline);
}

void iconPause(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // Both bars share one path, so all shadows and outlines are down before any fill. Of the
    // 16-unit gap between them, 7 units stay open once both outlines are drawn.
    glyph(cr, [](cairo_t* c) { rounded(c, 24, 18, 18, 64, 7); rounded(c, 58, 18, 18, 64, 7); });
}

void iconPlay(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    glyph(cr, [](cairo_t* c) {
        cairo_move_to(c, 32, 22);
        // The corners are rounded by curves that do not reach their control points: on the right
        // those are at x 86, but the edge ends at 84.5.
        cairo_curve_to(c, 32, 14, 38, 12, 44, 15);
        cairo_line_to(c, 80, 43);
        cairo_curve_to(c, 86, 47, 86, 53, 80, 57);
        cairo_line_to(c, 44, 85);
        cairo_curve_to(c, 38, 88, 32, 86, 32, 78);
        cairo_close_path(c);
    });
}

// Adds the path only, without painting, so iconSound and iconMute show the same speaker in the
// same place. Its signature lets it be passed straight to glyph.
void speaker(cairo_t* c) {
    cairo_move_to(c, 14, 38);
    cairo_line_to(c, 30, 38);
    cairo_line_to(c, 50, 20);
    cairo_line_to(c, 50, 80);
    cairo_line_to(c, 30, 62);
    cairo_line_to(c, 14, 62);
    cairo_close_path(c);
}

void iconSound(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // The waves cover 0.8 radians, about 46 degrees, above and below the horizontal. With outline
    // each is 16 wide and the radii are 16 apart, so the two bands just touch at radius 24.
    lineGlyph(cr, [](cairo_t* c) { cairo_arc(c, 52, 50, 16, -0.8, 0.8); }, 7);
    lineGlyph(cr, [](cairo_t* c) { cairo_arc(c, 52, 50, 32, -0.8, 0.8); }, 7);
    glyph(cr, speaker);
}

void iconMute(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    glyph(cr, speaker);
    // Both strokes are in one path, so the whole outline is laid down before the red. Two separate
    // calls would draw the second outline across the first bar.
    lineGlyph(cr, [](cairo_t* c) { cairo_move_to(c, 62, 38); cairo_line_to(c, 84, 62); cairo_move_to(c, 84, 38); cairo_line_to(c, 62, 62); }, 8,
              hex(0xFF5C6C));
}

void iconMusic(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    glyph(cr, [](cairo_t* c) {
        cairo_new_sub_path(c);
        // The scale turns the unit circle into a 13 by 10 ellipse. It is undone before anything is
        // painted, so the outline has an even width instead of being squashed with the note head.
        cairo_save(c);
        cairo_translate(c, 30, 74);
        cairo_scale(c, 13, 10);
        cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(c);
        // Starts a separate subpath; otherwise cairo would join the two heads with a straight
        // line.
        cairo_new_sub_path(c);
        cairo_save(c);
        cairo_translate(c, 70, 66);
        cairo_scale(c, 13, 10);
        cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(c);
        // Stems and beam run clockwise, like the heads. The overlaps fill under the winding rule
        // only because the directions agree; reversing one would cut holes where a stem meets its
        // head.
        cairo_move_to(c, 36, 74);
        cairo_line_to(c, 36, 26);
        cairo_line_to(c, 82, 16);
        cairo_line_to(c, 82, 66);
        cairo_line_to(c, 76, 66);
        cairo_line_to(c, 76, 32);
        cairo_line_to(c, 42, 40);
        cairo_line_to(c, 42, 74);
        cairo_close_path(c);
    });
}

void iconVibration(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // s mirrors the zigzag: the left one swings between x 18 and 12, the right one between 82 and
    // 88. With outline they end 2.5 units short of the phone's own outline.
    for (int s = -1; s <= 1; s += 2)
        lineGlyph(cr, [s](cairo_t* c) {
            double x = 50 + s * 32;
            cairo_move_to(c, x, 28);
            cairo_line_to(c, x + s * 6, 36);
            cairo_line_to(c, x, 44);
            cairo_line_to(c, x + s * 6, 52);
            cairo_line_to(c, x, 60);
            cairo_line_to(c, x + s * 6, 68);
        }, 5);
    glyph(cr, [](cairo_t* c) { rounded(c, 32, 14, 36, 72, 9); });
    fillPath(cr, [](cairo_t* c) { rounded(c, 38, 22, 24, 48, 4); }, hex(0x6FB7FF));
    fillPath(cr, [](cairo_t* c) { cairo_arc(c, 50, 78, 3.5, 0, 2 * M_PI); }, kOutline);
}

void iconLock(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // The shackle is drawn before the body so that its legs, which end at y 48, disappear behind
    // the body that starts at 44.
    lineGlyph(cr, [](cairo_t* c) { cairo_move_to(c, 34, 48); cairo_line_to(c, 34, 34); cairo_arc(c, 50, 34, 16, M_PI, 2 * M_PI); cairo_line_to(c, 66, 48); },
              9, hex(0xD9DCEB), 4);
    sticker(cr, [](cairo_t* c) { rounded(c, 22, 44, 56, 44, 10); }, hex(0xFFE36E), hex(0xF29A1F), 4.5);
    fillPath(cr, [](cairo_t* c) { cairo_arc(c, 50, 62, 6, 0, 2 * M_PI); rounded(c, 47, 62, 6, 14, 3); }, kOutline);
}

void iconSettings(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    glyph(cr, [](cairo_t* c) {
        const int teeth = 8;
        cairo_new_sub_path(c);
        // Four points make one tooth: up to radius 40, along the top, down to 31, then along the
        // gap. The 32 points are 11.25 degrees apart, so the first tooth's top runs from 5.625 to
        // 16.875 degrees.
        for (int i = 0; i < teeth * 4; ++i) {
            double a = i * 2 * M_PI / (teeth * 4) - M_PI / (teeth * 4);
            double r = (i % 4 == 1 || i % 4 == 2) ? 40 : 31;
            double x = 50 + r * std::cos(a), y = 50 + r * std::sin(a);
            if (i == 0) cairo_move_to(c, x, y);
            else cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
        cairo_new_sub_path(c);
        // Runs against the direction of the teeth, so the winding count inside is zero and the
        // fill leaves a hole. The 4.5 outline narrows the hole from radius 13 to 8.5.
        cairo_arc_negative(c, 50, 50, 13, 2 * M_PI, 0);
        cairo_close_path(c);
    });
}

// The left arrow is the right one mirrored by x to 100 - x, so the tip moves from 86 to 14. The
// flip ends with the restore, before any painting, and affects only the points.
void arrowPath(cairo_t* c, bool right) {
    cairo_save(c);
    if (!right) {
        cairo_translate(c, 100, 0);
        cairo_scale(c, -1, 1);
    }
    cairo_move_to(c, 16, 40);
    cairo_line_to(c, 50, 40);
    cairo_line_to(c, 50, 20);
    cairo_line_to(c, 86, 50);
    cairo_line_to(c, 50, 80);
    cairo_line_to(c, 50, 60);
    cairo_line_to(c, 16, 60);
    cairo_close_path(c);
    cairo_restore(c);
}
void iconNext(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    glyph(cr, [](cairo_t* c) { arrowPath(c, true); });
}
void iconPrev(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    glyph(cr, [](cairo_t* c) { arrowPath(c, false); });
}

void iconBack(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // The arc begins at (60, 36), exactly where the line ends, and goes round the right side to
    // (60, 76).
    lineGlyph(cr, [](cairo_t* c) { cairo_move_to(c, 34, 36); cairo_line_to(c, 60, 36); cairo_arc(c, 60, 56, 20, -M_PI / 2, M_PI / 2); cairo_line_to(c, 40, 76); }, 11);
    // Drawn second to hide the rounded start of the shaft at x 34. The head is centred on the
    // shaft's height, y 36.
    glyph(cr, [](cairo_t* c) { cairo_move_to(c, 14, 36); cairo_line_to(c, 40, 14); cairo_line_to(c, 40, 58); cairo_close_path(c); });
}

void iconRestart(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // Sweeps 324 degrees clockwise and leaves a 36-degree gap just right of the top. The head
    // drawn next covers the start of the arc.
    lineGlyph(cr, [](cairo_t* c) { cairo_arc(c, 50, 52, 28, -M_PI * 0.35, M_PI * 1.45); }, 11);
    glyph(cr, [](cairo_t* c) { cairo_move_to(c, 58, 10); cairo_line_to(c, 84, 30); cairo_line_to(c, 56, 44); cairo_close_path(c); });
}

void iconMenu(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // Tiles of 19 at a pitch of 24 leave gaps of 5, less than two outlines of 4.5, so the outlines
    // merge into one dark grid.
    glyph(cr, [](cairo_t* c) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) rounded(c, 16 + i * 24, 16 + j * 24, 19, 19, 5);
    });
}

void iconRate(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    sticker(cr, [](cairo_t* c) { starShape(c, 50, 54, 40, 19); }, hex(0xFFE873), hex(0xF7A823), 4.5);
    // Small enough to need a thinner outline, and without a shadow so it looks printed on the
    // star.
    sticker(cr, [](cairo_t* c) {
        cairo_move_to(c, 50, 66);
        cairo_curve_to(c, 36, 56, 40, 44, 50, 50);
        cairo_curve_to(c, 60, 44, 64, 56, 50, 66);
        cairo_close_path(c);
    }, hex(0xFF7C9C), hex(0xF2456B), 2.5, false, false);
}

void iconQuit(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // The ring leaves 72 degrees open, centred on the top. The bar comes second because its
    // outline slightly overlaps the ring's ends.
    lineGlyph(cr, [](cairo_t* c) { cairo_arc(c, 50, 54, 30, -M_PI * 0.3, M_PI * 1.3); }, 11);
    lineGlyph(cr, [](cairo_t* c) { cairo_move_to(c, 50, 16); cairo_line_to(c, 50, 52); }, 11, hex(0xFF5C6C));
}

void iconClose(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    lineGlyph(cr, [](cairo_t* c) { cairo_move_to(c, 26, 26); cairo_line_to(c, 74, 74); cairo_move_to(c, 74, 26); cairo_line_to(c, 26, 74); }, 14);
}

void iconVideo(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    sticker(cr, [](cairo_t* c) { rounded(c, 10, 22, 80, 58, 14); }, hex(0xFF7C7C), hex(0xE0454F), 4.5);
    glyph(cr, [](cairo_t* c) { cairo_move_to(c, 42, 36); cairo_line_to(c, 64, 51); cairo_line_to(c, 42, 66); cairo_close_path(c); }, kWhite, 3);
}

void iconNoConnection(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // Arcs over the top of a shared centre at (50, 80). Each is 16 wide with its outline and the
    // radii are 16 apart, so the bands touch without overlapping.
    for (double r : {14.0, 30.0, 46.0})
        lineGlyph(cr, [r](cairo_t* c) { cairo_arc(c, 50, 80, r, -M_PI * 0.78, -M_PI * 0.22); }, 8, hex(0xD9DCEB), 4);
    glyph(cr, [](cairo_t* c) { cairo_arc(c, 50, 80, 7, 0, 2 * M_PI); }, hex(0xD9DCEB));
    // Drawn last so that it crosses all the arcs.
    lineGlyph(cr, [](cairo_t* c) { cairo_move_to(c, 20, 18); cairo_line_to(c, 80, 86); }, 9, hex(0xFF5C6C));
}

// --- level buttons, logo, decoration ---------------------------------------------------------

void drawLevelBorder(cairo_t* cr, int w, int h) {
    // White so the game tints it (won / not yet won); the inner edge keeps a faint shade.
    auto outer = [w, h](cairo_t* c) { rounded(c, 8, 8, w - 16, h - 16, 44); };
    auto inner = [w, h](cairo_t* c) { rounded(c, 30, 30, w - 60, h - 60, 26); };
    cairo_new_path(cr);
    outer(cr);
    inner(cr);
    // With even-odd the inner rectangle is cut out whichever way the two are wound, leaving a band
    // 22 pixels wide.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The fill rule stays on the context, so it goes back to cairo's default for whatever is drawn
    // later.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    strokePath(cr, inner, hex(0xDCDCE6), 3);
}

void drawLevelButton(cairo_t* cr, int w, int h) {
    sticker(cr, [w, h](cairo_t* c) { rounded(c, 14, 10, w - 28, h - 30, 40); }, hex(0xFFFFFF), hex(0xE2DDF7), 7, true, false);
    fillPath(cr, [w](cairo_t* c) { rounded(c, 32, 24, w - 64, 30, 15); }, kWhite, 0.7);
}

// Bubble letters: each letter is a skeleton of strokes, drawn as a fat round-capped stroke in
// three passes (shadow, outline, fill) and a thin highlight.
using Skeleton = void (*)(cairo_t*);
// Letters use a shared frame with the top near y 0 and the baseline at 100. Only the centre line
// is given; the stroke width in drawTitle provides the body, so shapes need room around them.
void letterF(cairo_t* c) {
    cairo_move_to(c, 0, 100); cairo_line_to(c, 0, 4); cairo_line_to(c, 52, 4);
    cairo_move_to(c, 0, 50); cairo_line_to(c, 40, 50);
}
void letterA(cairo_t* c) {
    cairo_new_sub_path(c);
    // The bowl is a full circle that starts and ends at (58, 72), on the line of the stem, which
    // hides the join.
    cairo_arc(c, 30, 72, 28, 0, 2 * M_PI);
    cairo_move_to(c, 58, 46); cairo_line_to(c, 58, 100);
}
void letterR(cairo_t* c) {
    cairo_move_to(c, 0, 100); cairo_line_to(c, 0, 46);
    cairo_move_to(c, 0, 72); cairo_curve_to(c, 2, 50, 18, 42, 40, 46);
}
void letterK(cairo_t* c) {
    cairo_move_to(c, 0, 100); cairo_line_to(c, 0, 0);
    cairo_move_to(c, 44, 44); cairo_line_to(c, 2, 76);
    cairo_move_to(c, 16, 66); cairo_line_to(c, 46, 100);
}

void drawTitle(cairo_t* cr, int w, int h) {
    const Skeleton letters[4] = {letterF, letterA, letterR, letterK};
    // These arrays and fills run parallel to letters and share the index i. Tilt is in radians,
    // positive clockwise; a negative lift raises the letter.
    const double xs[4] = {0, 92, 186, 256}, tilt[4] = {-0.07, 0.05, -0.04, 0.07}, lift[4] = {0, 10, 4, -6};
    const Rgb fills[4] = {hex(0xFF6B6B), hex(0xFFC93C), hex(0x5ED15A), hex(0x4DA8FF)};
    // Content spans x -40..410 and y -30..172 in letter units (strokes included); fit and centre.
    const double x0 = -40, x1 = 410, y0 = -30, y1 = 172;
    // The tighter side decides: at 1024 x 400 the width allows about 2.28 and the height 1.98, so
    // the scale becomes 1.98 * 0.96, about 1.90.
    const double scale = std::min(w / (x1 - x0), h / (y1 - y0)) * 0.96;
    cairo_translate(cr, (w - (x1 - x0) * scale) / 2 - x0 * scale, (h - (y1 - y0) * scale) / 2 - y0 * scale);
    cairo_scale(cr, scale, scale);
    // Passes are the outer loop, so a layer is finished for all letters before the next begins.
    // With the loops swapped, one letter's outline would cover its neighbour's fill.
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_translate(cr, xs[i] + 20, lift[i] + 12);
            cairo_rotate(cr, tilt[i]);
            cairo_new_path(cr);
            letters[i](cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            if (pass == 0) {
                cairo_translate(cr, 0, 0);
                cairo_identity_matrix(cr);
                // The matrix is now the identity, so the width is in pixels and needs the scale by
                // hand. It equals 60 letter units, 7 more on each side than the 46 of the outline
                // pass.
                cairo_set_line_width(cr, 60 * scale);
                setRgba(cr, hex(0x1C0E3A), 0.35);
                cairo_save(cr);
                cairo_translate(cr, 0, 9 * scale);
                cairo_stroke(cr);
                cairo_restore(cr);
            } else if (pass == 1) {
                cairo_set_line_width(cr, 46);
                setRgba(cr, kOutline, 1);
                cairo_stroke(cr);
            } else if (pass == 2) {
                cairo_set_line_width(cr, 32);
                // Defined in the letter's own frame, so the gradient tilts with it. Round caps
                // that reach past 0 or 100 take the nearest end colour.
                cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 100);
                Rgb a = lighten(fills[i], 0.35), b = darken(fills[i], 0.15);
                cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
                cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
                cairo_set_source(cr, g);
                cairo_stroke(cr);
                cairo_pattern_destroy(g);
            } else {
                cairo_translate(cr, -5, -6);
                cairo_set_line_width(cr, 7);
                setRgba(cr, kWhite, 0.55);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
    // A little magnifier peeking over the last letter: this is a game about looking closely.
    cairo_save(cr);
    cairo_translate(cr, 378, 60);
    cairo_rotate(cr, 0.45);
    // The handle goes first so the rim covers its upper end. The 0.45 turn is clockwise, which
    // swings the handle to the lower left.
    sticker(cr, [](cairo_t* c) { rounded(c, -9, 18, 18, 46, 8); }, hex(0xB5651D), hex(0x7A4B33), 5, true, false);
    sticker(cr, [](cairo_t* c) { cairo_arc(c, 0, 0, 28, 0, 2 * M_PI); }, hex(0xFFE36E), hex(0xF29A1F), 5);
    fillPath(cr, [](cairo_t* c) { cairo_arc(c, 0, 0, 18, 0, 2 * M_PI); }, hex(0xBDE8FF));
    fillPath(cr, [](cairo_t* c) { cairo_arc(c, -6, -6, 7, 0, 2 * M_PI); }, kWhite, 0.9);
    cairo_restore(cr);
}

void drawMagnifier(cairo_t* cr, int w, int h) {
    unitBox(cr, w, h);
    // Points pass through these calls from the last to the first: up 14, turned 45 degrees
    // anticlockwise, shrunk, then moved to the middle. The lens centre (0, -12) lands near (36,
    // 36) and the handle's end (0, 88) near (90, 90).
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 0.76, 0.76);
    cairo_rotate(cr, -M_PI / 4);
    cairo_translate(cr, 0, -14);
    sticker(cr, [](cairo_t* c) { rounded(c, -8, 22, 16, 24, 4); }, hex(0x9CA1BE), hex(0x6E7394), 3, true, false);
    sticker(cr, [](cairo_t* c) { rounded(c, -10, 42, 20, 46, 9); }, hex(0xC98A4B), hex(0x7A4B33), 3.5);
    auto ring = [](cairo_t* c) { cairo_arc(c, 0, -12, 34, 0, 2 * M_PI); };
    // sticker fills the whole disc, so the glass below lies on gold, not on a transparent hole,
    // and lets a quarter of it through.
    sticker(cr, ring, hex(0xFFE36E), hex(0xF29A1F), 3.5);
    fillPath(cr, [](cairo_t* c) { cairo_arc(c, 0, -12, 25, 0, 2 * M_PI); }, hex(0xCFF0FF), 0.75);
    strokePath(cr, [](cairo_t* c) { cairo_arc(c, 0, -12, 25, 0, 2 * M_PI); }, kOutline, 2.5);
    fillPath(cr, [](cairo_t* c) { cairo_save(c); cairo_translate(c, -10, -24); cairo_rotate(c, -0.6); cairo_scale(c, 10, 5); cairo_arc(c, 0, 0, 1, 0, 2 * M_PI); cairo_restore(c); }, kWhite, 0.9);
}

void drawBackground(cairo_t* cr, int w, int h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.56, 0.42, 0.96);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0.43, 0.55, 0.98);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.32, 0.78, 0.92);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Soft rays from above the title.
    cairo_new_path(cr);
    // Sixteen wedges of 11.25 degrees with equal gaps. At 1080 x 1920 their radius of 2304 passes
    // the farthest corner, about 1592 away, so no ray ends inside the picture.
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        cairo_move_to(cr, w / 2.0, h * 0.22);
        cairo_arc(cr, w / 2.0, h * 0.22, h * 1.2, a, a + M_PI / 16);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
    // Scattered confetti shapes: stars, rings and dots in soft white.
    uint32_t s = 12345;
    // A fixed seed and 32-bit wrap-around give the same confetti on every run. The upper 24 bits
    // divided by 2^24 are at least 0 and always below 1, so int(rnd() * 3) can only be 0, 1 or 2.
    auto rnd = [&s] {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 70; ++i) {
        // Each shape takes five numbers in a fixed order: x, y, radius, alpha, then kind. Adding
        // or removing a call changes all the shapes after it. Radii run from 10 to 38 and alpha
        // from 0.08 to 0.2.
        double x = rnd() * w, y = rnd() * h, r = 10 + rnd() * 28, a = 0.08 + rnd() * 0.12;
        int kind = int(rnd() * 3);
        cairo_new_path(cr);
        if (kind == 0) {
            starShape(cr, x, y, r, r * 0.45);
            cairo_set_source_rgba(cr, 1, 1, 1, a);
            cairo_fill(cr);
        } else if (kind == 1) {
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_set_line_width(cr, r * 0.3);
            cairo_set_source_rgba(cr, 1, 1, 1, a);
            cairo_stroke(cr);
        } else {
            cairo_arc(cr, x, y, r * 0.5, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, a);
            cairo_fill(cr);
        }
    }
    // Darkens the outer part only. At 1080 x 1920 the fade starts 432 pixels from the centre and
    // would end at 1440; the corners, at about 1101, reach an alpha near 0.23.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2.0, h / 2.0, w * 0.4, w / 2.0, h / 2.0, h * 0.75);
    cairo_pattern_add_color_stop_rgba(v, 0, 0.1, 0.05, 0.3, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.1, 0.05, 0.3, 0.35);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

void drawWhite(cairo_t* cr, int, int) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A row holds file name, width, height, description and draw function. Functions that
// use unitBox adapt to the size, but those with fixed pixel margins, such as drawPanel, need
// checking if their row's size changes.
const std::vector<SpriteSpec>& uiSprites() {
    static const std::vector<SpriteSpec> sprites = {
        {"star.png", 256, 256, "gold star: stars won on a level", drawStar},
        {"star_empty.png", 256, 256, "empty star slot", drawStarEmpty},
        {"tick_empty.png", 128, 128, "found-count slot, not yet found", drawTickEmpty},
        {"tick_filled.png", 128, 128, "found-count slot, found", drawTickFilled},
        {"cross.png", 256, 256, "wrong-tap cross", drawCross},
        {"found_ring.png", 256, 256, "ring around a found difference (transparent inside)", drawFoundRing},
        {"missed_ring.png", 256, 256, "dashed magenta ring around a missed difference, shown after time-up", drawMissedRing},
        {"spotlight.png", 512, 512, "hint spotlight: bright halo, transparent centre", drawSpotlight},
        {"tutorial_mask.png", 1024, 1024, "tutorial dimmer with a round hole (radius 128)", drawTutorialMask},
        {"panel.png", 512, 512, "popup panel, 9-slice with 96 px corners", drawPanel},
        {"bar_top.png", 1080, 200, "top bar of the level screen", drawBarTop},
        {"bar_bottom.png", 1080, 200, "bottom bar of the level screen", drawBarBottom},
        {"button.png", 512, 170, "wide rounded button", drawButton},
        {"button_round.png", 256, 256, "round button", drawButtonRound},
        {"switch_on.png", 256, 128, "settings switch, on", drawSwitchOn},
        {"switch_off.png", 256, 128, "settings switch, off", drawSwitchOff},
        {"icon_hint.png", 256, 256, "hint (light bulb)", iconHint},
        {"icon_time.png", 256, 256, "time (stopwatch)", iconTime},
        {"icon_pause.png", 256, 256, "pause", iconPause},
        {"icon_play.png", 256, 256, "play / resume", iconPlay},
        {"icon_sound.png", 256, 256, "sound effects", iconSound},
        {"icon_music.png", 256, 256, "music", iconMusic},
        {"icon_vibration.png", 256, 256, "vibration", iconVibration},
        {"icon_lock.png", 256, 256, "lock", iconLock},
        {"icon_settings.png", 256, 256, "settings (gear)", iconSettings},
        {"icon_next.png", 256, 256, "next page / level", iconNext},
        {"icon_prev.png", 256, 256, "previous page", iconPrev},
        {"icon_back.png", 256, 256, "back", iconBack},
        {"icon_restart.png", 256, 256, "restart", iconRestart},
        {"icon_menu.png", 256, 256, "level menu", iconMenu},
        {"icon_rate.png", 256, 256, "rate the game", iconRate},
        {"icon_quit.png", 256, 256, "quit", iconQuit},
        {"icon_close.png", 256, 256, "close", iconClose},
        {"icon_mute.png", 256, 256, "all sound off", iconMute},
        {"icon_video.png", 256, 256, "rewarded video", iconVideo},
        {"icon_noconnection.png", 256, 256, "no connection", iconNoConnection},
        {"level_border.png", 256, 256, "level button border, white for tinting", drawLevelBorder},
        {"level_button.png", 256, 256, "level button face", drawLevelButton},
        {"title.png", 1024, 400, "game logo \"Fark\"", drawTitle},
        {"magnifier.png", 512, 512, "magnifying-glass decoration", drawMagnifier},
        {"background.png", 1080, 1920, "menu background (portrait)", drawBackground},
        {"white.png", 16, 16, "plain white for tinted fills", drawWhite},
    };
    return sprites;
}

}  // namespace forge
