// Screen captures for the real-window test: an X server's own picture of its screen and the
// game's PNG screenshots, in the same plain RGB form so regions of the two can be compared.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fark::quality {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, top row first
  const std::uint8_t* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// The whole root window of the X display named like ":99"; throws std::runtime_error when the
// display cannot be opened or read.
RgbImage captureScreen(const std::string& display);
RgbImage readPng(const std::string& path);
// For a person to look at what the test saw; false when it cannot be written.
bool writePng(const RgbImage& img, const std::string& path);

// The mean absolute difference per channel (0..255) between `a`'s rectangle (ax, ay, w, h) and
// `b` sampled over the same rectangle scaled by `bScale` (b pixels per a pixel).
double meanDifference(const RgbImage& a, int ax, int ay, int w, int h, const RgbImage& b, int bx, int by, double bScale);

}  // namespace fark::quality
