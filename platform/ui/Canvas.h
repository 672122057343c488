// A screen-space canvas: origin at the screen's lower-left corner, one unit per pixel. Its UI
// children are drawn in tree order after (or before) the cameras, by `order`.
#pragma once
#include "platform/Component.h"

namespace fark {

class Canvas : public Behaviour<Canvas> {
 public:
  static const char* kindName() { return "Canvas"; }
  const char* className() const override { return "Canvas"; }
  // Draw order among cameras and canvases: lower first, higher on top.
  int order = 100;
};

}  // namespace fark
