#include "Visibility.h"

#include <algorithm>
#include <cstdio>

namespace forge {

ChangeStats measureChange(const Image& a, const Image& b, PixelBox r) {
    ChangeStats s;
    r.x0 = std::max(r.x0, 0);
    r.y0 = std::max(r.y0, 0);
    r.x1 = std::min(r.x1, std::min(a.width(), b.width()));
    r.y1 = std::min(r.y1, std::min(a.height(), b.height()));
    int bx0 = r.x1, by0 = r.y1, bx1 = r.x0, by1 = r.y0;
    double sumDE = 0;
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            uint32_t pa = a.pixel(x, y), pb = b.pixel(x, y);
            if (pa == pb) continue;
            ++s.differing;
            bx0 = std::min(bx0, x);
            by0 = std::min(by0, y);
            bx1 = std::max(bx1, x + 1);
            by1 = std::max(by1, y + 1);
            if ((x == r.x0 && x > 0) || (y == r.y0 && y > 0) || (x == r.x1 - 1 && r.x1 < a.width()) ||
                (y == r.y1 - 1 && r.y1 < a.height()))
                s.touchesEdge = true;
            uint8_t ar = uint8_t(pa >> 16), ag = uint8_t(pa >> 8), ab = uint8_t(pa);
            uint8_t br = uint8_t(pb >> 16), bg = uint8_t(pb >> 8), bb = uint8_t(pb);
            for (int v = 0; v < 4; ++v) {
                Vision vis = kAllVisions[v];
                double d = deltaE(toLabSeen(vis, ar, ag, ab), toLabSeen(vis, br, bg, bb));
                if (d > kSeenDeltaE) {
                    ++s.seen[v];
                    if (v == 0) sumDE += d;
                }
            }
        }
    }
    if (s.differing) s.bounds = {bx0, by0, bx1, by1};
    s.meanDeltaE = s.seen[0] ? sumDE / s.seen[0] : 0;
    return s;
}

std::string judgeVisibility(const ChangeStats& s, const VisibilityRule& rule) {
    char buf[160];
    if (s.seen[0] < rule.minSeen) {
        std::snprintf(buf, sizeof buf, "too faint: %d clearly changed pixels, need %d", s.seen[0], rule.minSeen);
        return buf;
    }
    for (int v = 1; v < 4; ++v) {
        double need = rule.keepUnderCvd * s.seen[0];
        if (s.seen[v] < need) {
            std::snprintf(buf, sizeof buf, "vanishes under %s vision: %d of %d changed pixels stay visible",
                          visionName(kAllVisions[v]), s.seen[v], s.seen[0]);
            return buf;
        }
    }
    return {};
}

}  // namespace forge
