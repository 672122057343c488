/*
 * Turns the level thumbnails of one page into two pictures: a soft background for the menu and a
 * sheet for looking over the levels. The background starts on a half-size canvas, where the upper
 * pictures are laid out and blurred pixel by pixel, and is then enlarged and tinted. The sheet
 * shows upper and lower pictures sharp, with numbered boxes on their areas. Both builders read the
 * thumbnails through pointers that must not be null, and return a new image.
 */
#include "Pages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BgKit.h"
#include "Draw.h"
#include "Manifest.h"
#include "Scene.h"

namespace forge {

// Three rounds of a plain average over 2r + 1 pixels, across and then down, which comes close to a
// Gaussian blur. A running sum gains one pixel and loses one per step, so the time per pixel does
// not grow with r, which must not be negative. Cairo needs the flush before its pixels are touched
// directly and the dirty mark afterwards.
void blurImage(Image& img, int r) {
    img.flush();
    const int w = img.width(), h = img.height();
    // Long enough for a row or a column. Results wait here because the window still has to
    // subtract old pixels up to r + 1 behind; writing in place would feed it blurred ones.
    std::vector<uint32_t> tmp(size_t(std::max(w, h)));
    auto pass = [&](auto get, auto set, int n, int lines) {
        for (int l = 0; l < lines; ++l) {
            int s[4] = {0, 0, 0, 0};
            auto add = [&](uint32_t p, int sign) {
                for (int c = 0; c < 4; ++c) s[c] += sign * int((p >> (8 * c)) & 255);
            };
            // Fills the window for position -1, so that the first step below makes it right for 0:
            // with r = 6 it holds -7 to 5, then gains 6 and loses -7. Indexes past the ends repeat
            // the border pixel.
            for (int i = -r - 1; i < r; ++i) add(get(l, std::clamp(i, 0, n - 1)), 1);
            for (int i = 0; i < n; ++i) {
                add(get(l, std::min(i + r, n - 1)), 1);
                add(get(l, std::max(i - r - 1, 0)), -1);
                uint32_t v = 0;
                for (int c = 0; c < 4; ++c) v |= uint32_t(s[c] / (2 * r + 1)) << (8 * c);
                tmp[size_t(i)] = v;
            }
            for (int i = 0; i < n; ++i) set(l, i, tmp[size_t(i)]);
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass([&](int y, int x) { return img.row(y)[x]; }, [&](int y, int x, uint32_t v) { img.row(y)[x] = v; }, w, h);
        pass([&](int x, int y) { return img.row(y)[x]; }, [&](int x, int y, uint32_t v) { img.row(y)[x] = v; }, h, w);
    }
    img.markDirty();
}

namespace {

void drawImageCover(cairo_t* cr, const Image& src, double x, double y, double w, double h) {
    // The larger ratio fills the box and the clip cuts off the rest: a 200 by 100 source in a 100
    // by 100 box gets scale 1 and loses 50 on either side.
    double s = std::max(w / src.width(), h / src.height());
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, src.surface(), -src.width() / 2.0, -src.height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // Clips intersect, so without this the next cell would be cut down to nothing.
    cairo_restore(cr);
}

}  // namespace

Image makePagePicture(int page, const std::vector<const LevelThumb*>& levels) {
    // Drawn at half size and blurred there: the menu shows it behind the buttons, soft.
    const int S = kPageSize / 2;
    Image small(S, S, false);
    cairo_t* cr = cairo_create(small.surface());
    Rgb hue = hsl(std::fmod(page * 0.137, 1.0), 0.55, 0.7);
    setColor(cr, hue);
    cairo_paint(cr);
    // One level fills the square; otherwise the grid is three by three, and a tenth level would
    // fall below the edge. An empty list leaves the plain hue.
    if (levels.size() == 1) {
        drawImageCover(cr, levels[0]->upper, 0, 0, S, S);
    } else {
        const double cell = S / 3.0;
        for (size_t i = 0; i < levels.size(); ++i) {
            int col = int(i % 3), row = int(i / 3);
            drawImageCover(cr, levels[i]->upper, col * cell, row * cell, cell, cell);
        }
    }
    cairo_destroy(cr);
    blurImage(small, 6);

    Image out(kPageSize, kPageSize, false);
    cr = cairo_create(out.surface());
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, small.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Without padding, the bilinear filter would mix transparent pixels into the border.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    // The gradients below are given in full-size pixels, so the doubling has to be off.
    cairo_identity_matrix(cr);
    // A light wash in the page's colour keeps the buttons readable over any picture.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kPageSize);
    Rgb top = lighten(hue, 0.5), bot = hue;
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, bot.r, bot.g, bot.b, 0.35);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_pattern_t* v = cairo_pattern_create_radial(500, 500, 300, 500, 500, 720);
    cairo_pattern_add_color_stop_rgba(v, 0, 0.1, 0.05, 0.25, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.1, 0.05, 0.25, 0.35);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    cairo_destroy(cr);
    out.flush();
    return out;
}

Image makeContactSheet(int page, const std::vector<const LevelThumb*>& levels) {
    const int pad = 20, label = 30, gap = 6, header = 56;
    const int cellW = kThumbW, cellH = label + 2 * kThumbH + gap;
    const int cols = levels.size() == 1 ? 1 : 3;
    // Rounds up: 7 levels in 3 columns give (7 + 2) / 3 = 3 rows. An empty list gives 0, which
    // leaves just the header and padding.
    const int rows = int((levels.size() + size_t(cols) - 1) / size_t(cols));
    const int W = pad + cols * (cellW + pad), H = header + rows * (cellH + pad) + pad;
    Image out(W, H, false);
    cairo_t* cr = cairo_create(out.surface());
    setColor(cr, hex(0x26233A));
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 26);
    setColor(cr, hex(0xFFFFFF));
    cairo_move_to(cr, pad, 38);
    std::string title = "Fark levels - page " + std::to_string(page);
    cairo_show_text(cr, title.c_str());
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelThumb& t = *levels[i];
        double x = pad + double(i % size_t(cols)) * (cellW + pad), y = header + double(i / size_t(cols)) * (cellH + pad);
        cairo_set_font_size(cr, 19);
        setColor(cr, hex(0xFFE08A));
        cairo_move_to(cr, x, y + 22);
        std::string name = "Level " + std::to_string(t.level) + "  " + t.theme;
        cairo_show_text(cr, name.c_str());
        // Areas are in units of the full picture and shrink by the thumbnail's ratio before the
        // offset is added. The thumbnails are painted unscaled, so they have to be kThumbW by
        // kThumbH already.
        const double sx = double(kThumbW) / kPicW, sy = double(kThumbH) / kPicH;
        for (int which = 0; which < 2; ++which) {
            double ty = y + label + which * (kThumbH + gap);
            cairo_set_source_surface(cr, (which ? t.lower : t.upper).surface(), x, ty);
            cairo_paint(cr);
            for (int k = 0; k < kDiffs; ++k) {
                const Area& a = t.areas[size_t(k)];
                double ax = x + a.x * sx, ay = ty + a.y * sy, aw = a.w * sx, ah = a.h * sy;
                numberedBox(cr, ax, ay, aw, ah, k + 1, 3.5, 9, 13);
            }
        }
    }
    cairo_destroy(cr);
    out.flush();
    return out;
}

}  // namespace forge
