// The level record: one line of 35 numbers, five groups of (x, y, width, height, scale x, y, z).
// Positions are area centres in the picture parent's space: one unit per picture pixel, origin
// at the picture's centre, y up.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace forge {

constexpr int kDiffs = 5;
constexpr int kRecordNumbers = 7 * kDiffs;

struct Area {  // in image pixels, top-left origin, y down
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool overlaps(const Area& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
    // Pixel (px, py) belongs to the area when its centre does.
    bool holdsPixel(int px, int py) const {
        double cx = px + 0.5, cy = py + 0.5;
        return cx >= x && cx <= right() && cy >= y && cy <= bottom();
    }
};

std::string formatRecord(const std::array<Area, kDiffs>& areas, int picW, int picH);
// Parses one record line. Accepts "." or "," as the decimal mark, as the game does.
bool parseRecord(const std::string& line, std::array<double, kRecordNumbers>& out, std::string* err);
std::array<Area, kDiffs> areasOf(const std::array<double, kRecordNumbers>& rec, int picW, int picH);
std::string formatNumber(double v);

}  // namespace forge
