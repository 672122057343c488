// Where the two pictures and the two bars go on a screen of a given size, worked out before
// anything is built: the scene places the bar elements over the bands, and the layout later
// slides the cameras' viewports into the same places.
//
// Phones of the 9:16 family keep the game's original formulas. Other portrait screens (tablets,
// short wide phones) are fitted: the bars get what their elements need and the two 3:2 pictures
// get the rest, as wide as the screen allows. A screen wider than it is tall puts the pictures
// side by side between the bars.
#pragma once
#include "platform/Math.h"

namespace fark::game {

// The bar sizes the scene gives its bars before the layout runs, in the bars' layer units.
struct SceneBars {
  float layerHeight = 3413.333f;  // the bars' layer is this many units high on every screen
  float topBarHeight = 0;
  float bottomBarHeight = 0;
  int upperPixelHeight = 0;       // the upper camera's pixel height as the scene set it
};

struct SplitScreen {
  enum class Kind { ShortScreen, TallScreen, Fitted, SideBySide };
  Kind kind = Kind::Fitted;
  // The star row and the two video buttons in one row, the buttons either side of the row,
  // rather than the row above the buttons: a lower bar, where height is short.
  bool bottomInOneRow = false;

  Rect upper, lower;              // the viewports once the slide has ended
  float upperFromX = 0, lowerFromX = 0;
  double slideSeconds = 0;

  // The bars' bands on the screen, in pixels from the bottom edge.
  float topLow = 0, topHigh = 0;
  float bottomLow = 0, bottomHigh = 0;

  // What the bars hold, in pixels: the height of the top bar's elements, the star slots and
  // the video buttons.
  float topItem = 0, slot = 0, button = 0;
  // How far the bars' elements keep from the screen's edges.
  Vec2 margin;
};

// A screen taller than 9:16 gets wider margins: its corners are rounded and cut by notches.
Vec2 screenMargin(float W, float H);

// `mirrored`: a right-to-left language, whose reading starts at the right: the upper (original)
// picture stands on the right when the pictures are side by side.
SplitScreen planSplitScreen(float W, float H, const SceneBars& bars, bool mirrored = false);

// The bottom bar's content height for a plan's slot and button sizes.
float bottomBarContentHeight(const SplitScreen& s);
// The width one row of star slots and video buttons takes.
float bottomRowWidth(float slot, float button);

}  // namespace fark::game
