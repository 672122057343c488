// Turns a Scene into pixels: background, then each depth plane with its soft drop shadows
// underneath, then the theme's overlay.
#pragma once
#include <vector>

#include "Box.h"
#include "Image.h"
#include "Scene.h"

namespace forge {

// Level pictures are drawn at twice their 1200x800 units, so the game's closest zoom still
// shows art about as sharp as the screen. Scenes, records and every analysis stay in units.
constexpr int kPictureDensity = 2;
constexpr int kPicPixelsW = kPicW * kPictureDensity;
constexpr int kPicPixelsH = kPicH * kPictureDensity;

// An opaque level picture, kPicPixelsW x kPicPixelsH, at kPictureDensity pixels a unit.
Image blankPicture();

// The scene is drawn in units, scaled to out's density. With clip (in units), only pixels inside those boxes are painted; they come out exactly as a full render
// would paint them, which is what lets the second picture start as a copy of the first.
// inks, when given, holds inkBox of every object of s (same order), so a caller that renders a
// scene several times measures each object once.
void renderScene(const Scene& s, Image& out, const std::vector<Box>* clip = nullptr,
                 const std::vector<Box>* inks = nullptr);
void drawObject(Ctx& c, const Obj& o);
// Extents of everything the object itself paints, in picture pixels.
Box inkBox(const Obj& o);
// Every pixel an object can influence: its ink plus its blurred drop shadow.
Box influenceBox(const Scene& s, const Obj& o);
void shadowOffset(const Scene& s, const Obj& o, double& dx, double& dy);
double outlineWidthFor(const Obj& o);

}  // namespace forge
