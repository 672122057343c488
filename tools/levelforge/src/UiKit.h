// The UI's house style: chunky "sticker" shapes with a deep violet outline, a top-lit gradient
// fill, a glossy highlight and a soft shadow. Sprites draw in a 100x100 unit box.
#pragma once
#include <cairo.h>

#include <functional>

#include "Color.h"

namespace forge::ui {

using Path = std::function<void(cairo_t*)>;

extern const Rgb kOutline;  // deep violet shared by every sprite
extern const Rgb kGold, kGoldDark, kWhite, kCream, kGreen, kRed, kBlue, kPurple, kOrange, kGrey;

// Scales the context so the sprite's w x h pixels become a 100-unit box (centred, aspect kept
// for square content).
void unitBox(cairo_t* cr, int w, int h);
void sticker(cairo_t* cr, const Path& p, Rgb top, Rgb bottom, double outline = 5, bool shadow = true, bool gloss = true);
void fillPath(cairo_t* cr, const Path& p, Rgb c, double alpha = 1);
void strokePath(cairo_t* cr, const Path& p, Rgb c, double width, double alpha = 1);
void rounded(cairo_t* cr, double x, double y, double w, double h, double r);
void starShape(cairo_t* cr, double cx, double cy, double ro, double ri);
// A white glyph icon on a transparent ground: outline, fill, soft shadow.
void glyph(cairo_t* cr, const Path& p, Rgb fill = kWhite, double outline = 4.5);
// A line glyph: the stroke itself is the shape (arrows, waves), outlined.
void lineGlyph(cairo_t* cr, const Path& p, double width, Rgb fill = kWhite, double outline = 4.5);

}  // namespace forge::ui
