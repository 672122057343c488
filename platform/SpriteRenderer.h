// A picture in the world, drawn by every camera that draws the object's layer.
#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Resources.h"

namespace fark {

class SpriteRenderer : public Behaviour<SpriteRenderer> {
 public:
  static const char* kindName() { return "SpriteRenderer"; }
  const char* className() const override { return "SpriteRenderer"; }

  SpritePtr sprite;
  Color color = Color::white();
  // World units per sprite pixel before the object's scale: 1 / pixels-per-unit.
  float unitsPerPixel = 0.01f;
  // When set, the sprite's edge colour is extended past the sprite to the viewport's edges,
  // so a mask with a hole can darken a whole picture however small its texture is.
  bool extendEdges = false;
  // Draw order among sprites of the same layer; ties keep tree order.
  int sortingOrder = 0;
  // "The sprite is on": drawn only while enabled (the component's own flag).
  bool isOn() const { return enabled(); }
  void setOn(bool on) { setEnabled(on); }
  // World-space size of the drawn sprite.
  Vec2 worldSize() const;
};

}  // namespace fark
