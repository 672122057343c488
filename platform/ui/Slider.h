// A progress bar from minValue to maxValue; the fill covers the share of its rect's width.
#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Resources.h"

namespace fark {

class Slider : public Behaviour<Slider> {
 public:
  static const char* kindName() { return "Slider"; }
  const char* className() const override { return "Slider"; }
  float minValue = 0, maxValue = 1;
  float value() const { return value_; }
  void setValue(float v);  // clamped to [minValue, maxValue]
  float normalized() const;
  Color background = Color::rgba8(40, 40, 60, 200);
  Color fill = Color::rgba8(255, 200, 60);
  SpritePtr backgroundSprite, fillSprite;
  int sliceBorder = 0;

 private:
  float value_ = 0;
};

}  // namespace fark
