// Turns a Scene into pixels: background, then each depth plane with its soft drop shadows
// underneath, then the theme's overlay.
#pragma once
#include <vector>

#include "Box.h"
#include "Image.h"
#include "Scene.h"
#include "Visibility.h"

namespace forge {

// Level pictures are drawn at 2.2 pixels a unit of their 1200x800 units, so at the game's
// closest zoom on a 1440-wide phone a picture pixel covers about 1.3 screen pixels and edges
// stay crisp. Scenes, records and every analysis stay in units. Five units are eleven pixels,
// so boxes on a five-unit grid land on whole pixels.
constexpr double kPictureDensity = 2.2;
constexpr int kPicPixelsW = int(kPicW * kPictureDensity + 0.5);
constexpr int kPicPixelsH = int(kPicH * kPictureDensity + 0.5);

// The pixels of a box in units at a density: the box grown to whole units, then to every
// pixel those units touch. A clipped render paints exactly these, and the search copies and
// measures exactly these.
PixelBox clipPixels(const Box& unitsBox, double ppu);

// An opaque level picture, kPicPixelsW x kPicPixelsH, at kPictureDensity pixels a unit.
Image blankPicture();

// The scene is drawn in units, scaled to out's density. With clip (in units), only the pixels
// clipPixels gives for those boxes are painted, as a full render paints them up to a few
// anti-aliased steps; both pictures of a level are repainted inside the same boxes, which is
// what lets them start as copies of one full render.
// inks, when given, holds inkBox of every object of s (same order), so a caller that renders a
// scene several times measures each object once.
// backdrop, when given, holds the scene's background as renderBackdrop paints it, whole: it is
// copied in rather than drawn again, which is most of what a clipped repaint costs. It may be
// out itself, when out holds the backdrop already.
void renderScene(const Scene& s, Image& out, const std::vector<Box>* clip = nullptr,
                 const std::vector<Box>* inks = nullptr, const Image* backdrop = nullptr);
// The scene's background alone (sky, far planes, ground), over the whole picture.
void renderBackdrop(const Scene& s, Image& out);
void drawObject(Ctx& c, const Obj& o);
// Extents of everything the object itself paints, in picture pixels.
Box inkBox(const Obj& o);
// Every pixel an object can influence: its ink plus its blurred drop shadow.
Box influenceBox(const Scene& s, const Obj& o);
// The same from the object's inkBox, when the caller has it already.
Box influenceBox(const Scene& s, const Obj& o, const Box& ink);
void shadowOffset(const Scene& s, const Obj& o, double& dx, double& dy);
double outlineWidthFor(const Obj& o);

}  // namespace forge
