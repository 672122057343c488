// Colours as the artist thinks of them (sRGB, 0..1), plus the perceptual measures levelforge uses
// to judge whether a difference can be seen: CIELAB distance and colour-blind simulation.
#pragma once
#include <cstdint>

namespace forge {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double t);   // toward white
Rgb darken(Rgb c, double t);    // toward black, keeping saturation
Rgb hsl(double h, double s, double l);
void toHsl(Rgb c, double& h, double& s, double& l);
Rgb shiftHsl(Rgb c, double dh, double ds, double dl);

struct Lab {
    double L = 0, a = 0, b = 0;
};
Lab toLab(Rgb c);
Lab toLab8(uint8_t r, uint8_t g, uint8_t b);
double deltaE(const Lab& x, const Lab& y);
double deltaE(Rgb x, Rgb y);

enum class Vision { Normal, Protan, Deutan, Tritan };
constexpr Vision kAllVisions[] = {Vision::Normal, Vision::Protan, Vision::Deutan, Vision::Tritan};
const char* visionName(Vision v);
// How a dichromat of that kind sees an 8-bit sRGB colour (full-severity Machado et al. model,
// applied in linear light).
void simulate(Vision v, uint8_t r, uint8_t g, uint8_t b, uint8_t out[3]);
Lab toLabSeen(Vision v, uint8_t r, uint8_t g, uint8_t b);

}  // namespace forge
