// Axis-aligned pixel boxes: object extents, predicted change regions and difference areas.
#pragma once
#include <algorithm>

namespace forge {

// A box is half open: x0 and y0 belong to it, x1 and y1 do not. Boxes from 0 to 10 and from 10 to
// 20 therefore share no point and do not intersect.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
    double area() const { return empty() ? 0 : w() * h(); }
    Box grown(double m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
    Box shifted(double dx, double dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    bool contains(double x, double y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    bool intersects(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // Empty boxes are ignored, so a union can be built up from a default Box without pulling in
    // the origin.
    Box unite(const Box& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    // Boxes that lie apart give reversed edges; empty() reports this and area() returns 0, but w()
    // or h() can be negative.
    Box intersect(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

}  // namespace forge
