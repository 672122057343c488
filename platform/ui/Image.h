// A UI picture or plain coloured rectangle filling its object's rect.
#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Resources.h"

namespace fark {

class Image : public Behaviour<Image> {
 public:
  static const char* kindName() { return "Image"; }
  const char* className() const override { return "Image"; }

  SpritePtr sprite;  // none: a plain rectangle of `color`
  Color color = Color::white();
  bool catchesTouches = true;
  // Keeps the sprite's proportions inside the rect (letterboxed) instead of stretching it.
  bool preserveAspect = false;
  // Fills the whole rect with the sprite at its own proportions, cutting what hangs over the
  // rect's sides (a background on any screen shape); never stretched.
  bool coversRect = false;
  // Draws the sprite as nine slices with corners of this many sprite pixels (0: stretched).
  int sliceBorder = 0;
  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }
};

}  // namespace fark
