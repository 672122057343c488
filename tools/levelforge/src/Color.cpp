/*
 * Converts colours between bytes, gamma-coded and linear RGB, HSL and Lab, and measures how far
 * apart two of them look. Channels run from 0 to 1, and hue is a fraction of a full turn. Weighted
 * sums for Lab and for colour-blind vision are taken in linear light, so conversions pass through
 * toLinear or its byte table first. Edits such as darken and shiftHsl go through HSL instead.
 */
#include "Color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace forge {

namespace {

double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

// A byte has only 256 values, so the costly power is worked out once for each and then looked up.
const std::array<double, 256>& linearTable() {
    static const std::array<double, 256> t = [] {
        std::array<double, 256> a{};
        for (int i = 0; i < 256; ++i) {
            double c = i / 255.0;
            a[size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return a;
    }();
    return t;
}

double toLinear(double c) {
    c = clamp01(c);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double toGamma(double c) {
    c = clamp01(c);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// The cube root is too steep near zero, so a straight line that meets it at the threshold takes
// over there.
double labF(double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; }

// The divisors are the X and Z of the white point, so white comes out at L 100 with a and b close
// to 0.
Lab linearToLab(double r, double g, double b) {
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    double fx = labF(x), fy = labF(y), fz = labF(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Machado, Oliveira and Fernandes (2009), severity 1.0.
constexpr double kProtan[9] = {0.152286, 1.052583, -0.204868, 0.114503, 0.786281,
                               0.099216, -0.003882, -0.048116, 1.051998};
constexpr double kDeutan[9] = {0.367322, 0.860646, -0.227968, 0.280085, 0.672501,
                               0.047413, -0.011820, 0.042940, 0.968881};
constexpr double kTritan[9] = {1.255528, -0.076749, -0.178779, -0.078411, 0.930809,
                               0.147602, 0.004733, 0.691367, 0.303900};

const double* matrixFor(Vision v) {
    switch (v) {
        case Vision::Protan: return kProtan;
        case Vision::Deutan: return kDeutan;
        case Vision::Tritan: return kTritan;
        case Vision::Normal: break;
    }
    return nullptr;
}

// The sums go into new variables because each needs all three old channels. Results can leave the
// range: pure green under kProtan gives a red of 1.05 and a blue of -0.05, clamped to 1 and 0.
void simulateLinear(Vision v, double& r, double& g, double& b) {
    const double* m = matrixFor(v);
    if (!m) return;
    double R = m[0] * r + m[1] * g + m[2] * b;
    double G = m[3] * r + m[4] * g + m[5] * b;
    double B = m[6] * r + m[7] * g + m[8] * b;
    r = clamp01(R);
    g = clamp01(G);
    b = clamp01(B);
}

}  // namespace

Rgb hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }

// Saturation rises a little as lightness falls, so shades do not turn grey: t = 0.28 multiplies
// them by 1.07 and 0.72.
Rgb darken(Rgb c, double t) {
    double h, s, l;
    toHsl(c, h, s, l);
    return hsl(h, std::min(1.0, s * (1 + 0.25 * t)), l * (1 - t));
}

// One wrap each way is enough, since hsl passes a hue within a third of the range 0 to 1.
double hue2rgb(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

Rgb hsl(double h, double s, double l) {
    // Hue wraps round, -0.1 becoming 0.9, while the other two are clamped; shiftHsl relies on
    // both.
    h = h - std::floor(h);
    s = clamp01(s);
    l = clamp01(l);
    if (s == 0) return {l, l, l};
    double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    double p = 2 * l - q;
    return {hue2rgb(p, q, h + 1.0 / 3), hue2rgb(p, q, h), hue2rgb(p, q, h - 1.0 / 3)};
}

void toHsl(Rgb c, double& h, double& s, double& l) {
    double mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    l = (mx + mn) / 2;
    // A grey has no hue, and d would be zero in the divisions below.
    if (mx == mn) {
        h = s = 0;
        return;
    }
    double d = mx - mn;
    s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    // The strongest channel picks the sector of the colour wheel, counted in sixths: pure blue
    // gives 4, then 4 / 6 = 0.67. Reds that lean to blue get 6 added so the hue is not negative.
    if (mx == c.r)
        h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    h /= 6;
}

Rgb shiftHsl(Rgb c, double dh, double ds, double dl) {
    double h, s, l;
    toHsl(c, h, s, l);
    return hsl(h + dh, s + ds, l + dl);
}

Lab toLab(Rgb c) { return linearToLab(toLinear(c.r), toLinear(c.g), toLinear(c.b)); }

Lab toLab8(uint8_t r, uint8_t g, uint8_t b) {
    const auto& t = linearTable();
    return linearToLab(t[r], t[g], t[b]);
}

// Plain straight-line distance in Lab.
double deltaE(const Lab& x, const Lab& y) {
    double dl = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

double deltaE(Rgb x, Rgb y) { return deltaE(toLab(x), toLab(y)); }

const char* visionName(Vision v) {
    switch (v) {
        case Vision::Normal: return "normal";
        case Vision::Protan: return "protan";
        case Vision::Deutan: return "deutan";
        case Vision::Tritan: return "tritan";
    }
    return "?";
}

// toGamma clamps to 0..1, so the rounded values fit a byte.
void simulate(Vision v, uint8_t r, uint8_t g, uint8_t b, uint8_t out[3]) {
    const auto& t = linearTable();
    double R = t[r], G = t[g], B = t[b];
    simulateLinear(v, R, G, B);
    out[0] = uint8_t(std::lround(toGamma(R) * 255));
    out[1] = uint8_t(std::lround(toGamma(G) * 255));
    out[2] = uint8_t(std::lround(toGamma(B) * 255));
}

// Goes from linear light straight to Lab, without the rounding to bytes that simulate brings.
Lab toLabSeen(Vision v, uint8_t r, uint8_t g, uint8_t b) {
    const auto& t = linearTable();
    double R = t[r], G = t[g], B = t[b];
    simulateLinear(v, R, G, B);
    return linearToLab(R, G, B);
}

}  // namespace forge
