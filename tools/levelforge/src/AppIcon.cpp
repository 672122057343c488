/*
 * Draws the icon as vector shapes in a space 100 units wide, whatever the pixel size. drawAppIcon
 * sets up that space and a Pen, then paints from back to front: tile, two pictures, magnifier. The
 * Pen carries the size into the drawing steps, where it widens thin lines and drops fine detail.
 * writeAppIcons repeats this for each size in the list and saves the results.
 */
#include "AppIcon.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "Draw.h"
#include "Png.h"
#include "UiKit.h"

namespace forge {

namespace {

using namespace ui;

// Below this many pixels the gloss, the hills and the sun's rays only blur into mud.
constexpr int kDetailedFrom = 48;

// Converts between icon units and pixels. At 16 pixels one pixel is 100 / 16 = 6.25 units, so
// atLeast(3) gives 6.875 units, or 1.1 pixels; at 256 pixels the floor is about 0.43 and the 3
// units stand.
struct Pen {
    double unitsPerPixel;
    bool detailed;
    // Lines never thinner than about one pixel, however small the icon.
    double atLeast(double units, double pixels = 1.1) const { return std::max(units, pixels * unitsPerPixel); }
};

void tile(cairo_t* cr, const Pen& pen) {
    auto shape = [](cairo_t* c) { rounded(c, 5, 5, 90, 90, 21); };
    cairo_new_path(cr);
    shape(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 5, 0, 95);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.56, 0.42, 0.96);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 0.43, 0.55, 0.98);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.32, 0.78, 0.92);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    strokePath(cr, shape, kOutline, pen.atLeast(3));
}

// One of the level's two pictures: sky, a hill, and the sun that only the upper one has.
void picture(cairo_t* cr, const Pen& pen, double y, bool withSun) {
    // The card is used twice, first as the clip for the scenery and then as the outline.
    auto card = [y](cairo_t* c) { rounded(c, 17, y, 66, 33, 6); };
    cairo_save(cr);
    cairo_new_path(cr);
    card(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, y, 100, 33);
    fillVertical(cr, y, hex(0x8FDBFF), y + 33, hex(0xD8F4FF));
    cairo_new_path(cr);
    if (pen.detailed) {
        // The hills run past the card's sides and bottom; the clip trims them to its rounded
        // corners.
        cairo_move_to(cr, 10, y + 36);
        cairo_curve_to(cr, 30, y + 12, 50, y + 14, 62, y + 24);
        cairo_curve_to(cr, 70, y + 18, 80, y + 17, 90, y + 22);
        cairo_line_to(cr, 90, y + 36);
    } else {
        cairo_rectangle(cr, 10, y + 22, 80, 14);
    }
    cairo_close_path(cr);
    setColor(cr, kGreen);
    cairo_fill(cr);
    if (withSun) {
        if (pen.detailed)
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                cairo_move_to(cr, 33 + 8.5 * std::cos(a), y + 11 + 8.5 * std::sin(a));
                cairo_line_to(cr, 33 + 11.5 * std::cos(a), y + 11 + 11.5 * std::sin(a));
            }
        // Without detail no rays were added and the fill above has already cleared the path, so
        // this stroke draws nothing.
        cairo_set_line_width(cr, pen.atLeast(2));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, kGoldDark);
        cairo_stroke(cr);
        fillPath(cr, [y](cairo_t* c) { cairo_arc(c, 33, y + 11, 6.5, 0, 2 * M_PI); }, kGold);
    }
    // Drops the clip before the outline is drawn, or the outer half of the line would be cut away.
    cairo_restore(cr);
    strokePath(cr, card, kOutline, pen.atLeast(2.5));
}

// The magnifier rests on the lower picture, over the place where its sun is missing, with the
// red ring the game puts round a found difference.
void magnifier(cairo_t* cr, const Pen& pen) {
    // Tied to picture(): its sun sits at x 33 and y + 11, and the lower picture starts at 53, so
    // 53 + 11 = 64. Move one and the other has to follow.
    const double cx = 33, cy = 64, r = 14;  // over where the lower picture's sun would be
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -M_PI / 4);
    // Laid out straight below the glass; the turn of -45 degrees swings it to the lower right.
    auto handle = [r](cairo_t* c) { rounded(c, -4.5, r + 2, 9, 19, 4.5); };
    if (pen.detailed)
        sticker(cr, handle, hex(0xC98A4B), hex(0x7A4B33), 2.5, true, false);
    else {
        fillPath(cr, handle, hex(0xA0683A));
        strokePath(cr, handle, kOutline, pen.atLeast(2));
    }
    cairo_restore(cr);
    auto glass = [=](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); };
    fillPath(cr, glass, hex(0xE8F8FF), 0.55);
    strokePath(cr, [=](cairo_t* c) { cairo_arc(c, cx, cy, 7, 0, 2 * M_PI); }, kRed, pen.atLeast(2.2, 1));
    // The dark ring goes under a narrower gold one, leaving a rim of (7.5 - 4.5) / 2 = 1.5 units
    // on both sides. At 16 pixels the minimum widths take over and leave 0.6 pixel.
    strokePath(cr, glass, kOutline, pen.atLeast(7.5, 2.6));
    strokePath(cr, glass, kGold, pen.atLeast(4.5, 1.4));
    if (pen.detailed)
        fillPath(cr, [=](cairo_t* c) {
            // The scaling turns a unit circle into an ellipse. Restoring the matrix does not undo
            // the path, since cairo keeps points already transformed.
            cairo_save(c);
            cairo_translate(c, cx - 6, cy - 6);
            cairo_rotate(c, -0.7);
            cairo_scale(c, 4.5, 2.2);
            cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(c);
        }, kWhite, 0.85);
}

}  // namespace

const std::vector<int>& appIconSizes() {
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

Image drawAppIcon(int size) {
    Image img(size, size, true);
    cairo_t* cr = cairo_create(img.surface());
    unitBox(cr, size, size);
    // So 48 pixels and up get the detail, while 32 and below get the plain shapes.
    Pen pen{100.0 / size, size >= kDetailedFrom};
    tile(cr, pen);
    picture(cr, pen, 13, true);
    picture(cr, pen, 53, false);
    magnifier(cr, pen);
    cairo_destroy(cr);
    img.flush();
    return img;
}

// A size that fails is reported and counted, and the remaining sizes are still written.
int writeAppIcons(const std::string& dir, std::ostream& err) {
    int failures = 0;
    for (int size : appIconSizes()) {
        std::string path = dir + "/icon-" + std::to_string(size) + ".png", why;
        if (!writePng(path, drawAppIcon(size), &why)) {
            err << "levelforge: " << why << "\n";
            ++failures;
        }
    }
    return failures;
}

}  // namespace forge
