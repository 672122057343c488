// What colour an object may turn into in a difference: the colours a thing of its kind really
// comes in (an autumn bush, a black sheep, a red or blue car), never any hue a dice throws.
#pragma once
#include <string>
#include <vector>

#include "Color.h"

namespace forge {

// The colours a kind's main body may take, as players know it. Empty for kinds whose colour is
// fixed by nature (the sun, clouds, snow): those are never recoloured. A kind not listed by
// name takes its family's colours, and an unknown family the colours things are painted in.
const std::vector<Rgb>& colourAlternatives(const std::string& kind);
bool hasFixedColour(const std::string& kind);

}  // namespace forge
