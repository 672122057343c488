/*
 * Clamps values on setting and scales them to a share.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace fark {

void Slider::setValue(float v) { value_ = std::clamp(v, minValue, maxValue); }

// Equal bounds give 0 instead of dividing by zero.
float Slider::normalized() const { return maxValue == minValue ? 0.f : (value_ - minValue) / (maxValue - minValue); }

}  // namespace fark
