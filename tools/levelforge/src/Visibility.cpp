#include "Visibility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace forge {

namespace {

// The four simulated Lab colours of a pixel colour. Flat art repeats a handful of colours over
// a whole change, so converting each once (three cube roots per vision) saves most of the cost
// of judging a change; the values are the very ones a direct conversion gives.
struct SeenLab {
    uint32_t key = 0;  // colour | 1 << 24 once filled
    Lab lab[4];
};

class SeenCache {
public:
    const Lab* get(uint32_t rgb) {
        SeenLab& e = slots_[(rgb * 2654435761u) >> (32 - kBits)];
        const uint32_t key = rgb | 1u << 24;
        if (e.key != key) {
            const uint8_t r = uint8_t(rgb >> 16), g = uint8_t(rgb >> 8), b = uint8_t(rgb);
            for (int v = 0; v < 4; ++v) e.lab[v] = toLabSeen(kAllVisions[v], r, g, b);
            e.key = key;
        }
        return e.lab;
    }

private:
    static constexpr int kBits = 14;
    std::vector<SeenLab> slots_ = std::vector<SeenLab>(size_t(1) << kBits);
};

}  // namespace

ChangeStats measureChange(const Image& a, const Image& b, PixelBox r) {
    ChangeStats s;
    const double ppu = a.pixelsPerUnit();
    r = {pixelFloor(r.x0, ppu), pixelFloor(r.y0, ppu), pixelCeil(r.x1, ppu), pixelCeil(r.y1, ppu)};
    r.x0 = std::max(r.x0, 0);
    r.y0 = std::max(r.y0, 0);
    r.x1 = std::min(r.x1, std::min(a.width(), b.width()));
    r.y1 = std::min(r.y1, std::min(a.height(), b.height()));
    int bx0 = r.x1, by0 = r.y1, bx1 = r.x0, by1 = r.y0;
    double sumDE = 0;
    thread_local SeenCache cache;
    // The last pair of colours judged; a masked colour never has its top byte set.
    uint32_t lastA = 0xFFFFFFFFu, lastB = 0xFFFFFFFFu, lastSeen = 0;
    double lastDE = 0;
    for (int y = r.y0; y < r.y1; ++y) {
        // Most rows of a region match byte for byte: one compare skips them.
        if (r.x1 > r.x0 && std::memcmp(a.row(y) + r.x0, b.row(y) + r.x0, size_t(r.x1 - r.x0) * 4) == 0) continue;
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
            // Flat art changes whole runs of pixels from one colour to one other: a pair like the
            // one before is judged already.
            if ((pa & 0xFFFFFFu) != lastA || (pb & 0xFFFFFFu) != lastB) {
                lastA = pa & 0xFFFFFFu;
                lastB = pb & 0xFFFFFFu;
                Lab la[4], lb[4];
                std::copy_n(cache.get(lastA), 4, la);
                std::copy_n(cache.get(lastB), 4, lb);
                lastSeen = 0;
                lastDE = 0;
                for (int v = 0; v < 4; ++v) {
                    // Squared against the squared threshold: the root only for the mean.
                    const double dl = la[v].L - lb[v].L, da = la[v].a - lb[v].a, db = la[v].b - lb[v].b;
                    const double d2 = dl * dl + da * da + db * db;
                    if (d2 > kSeenDeltaE * kSeenDeltaE) {
                        lastSeen |= 1u << v;
                        if (v == 0) lastDE = std::sqrt(d2);
                    }
                }
            }
            for (int v = 0; v < 4; ++v) s.seen[v] += int(lastSeen >> v & 1u);
            if (lastSeen & 1u) sumDE += lastDE;
        }
    }
    s.meanDeltaE = s.seen[0] ? sumDE / s.seen[0] : 0;
    const bool any = s.differing > 0;
    if (ppu != 1) {
        // Bounds grow outward to whole units; counts become areas in units, to the nearest one.
        bx0 = unitFloor(bx0, ppu);
        by0 = unitFloor(by0, ppu);
        bx1 = unitCeil(bx1, ppu);
        by1 = unitCeil(by1, ppu);
        const double perUnit = ppu * ppu;
        // A change smaller than a unit still counts as one: it must not read as no change.
        s.differing = std::max(any ? 1 : 0, int(std::lround(s.differing / perUnit)));
        for (int& v : s.seen) v = int(std::lround(v / perUnit));
    }
    if (any) s.bounds = {bx0, by0, bx1, by1};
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

int phoneClearPixels(const Image& a, const Image& b, PixelBox r) {
    const double ppu = a.pixelsPerUnit();
    const double k = kPhonePixelsPerUnit / ppu;  // screen pixels a picture pixel
    const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
    // The picture pixels a screen pixel averages: those whose centres fall in it.
    auto first = [k](int p) { return int(std::ceil(p / k - 0.5)); };
    const int px0 = std::max(0, int(std::floor(r.x0 * kPhonePixelsPerUnit))), px1 = int(std::ceil(r.x1 * kPhonePixelsPerUnit));
    const int py0 = std::max(0, int(std::floor(r.y0 * kPhonePixelsPerUnit))), py1 = int(std::ceil(r.y1 * kPhonePixelsPerUnit));
    const int cols = std::max(0, px1 - px0);
    std::vector<int> sumA(size_t(cols) * 3), sumB(size_t(cols) * 3), count(static_cast<size_t>(cols));
    int clear = 0;
    for (int py = py0; py < py1; ++py) {
        const int y0 = std::max(0, first(py)), y1 = std::min(h, first(py + 1));
        if (y1 <= y0) continue;
        std::fill(sumA.begin(), sumA.end(), 0);
        std::fill(sumB.begin(), sumB.end(), 0);
        std::fill(count.begin(), count.end(), 0);
        bool differs = false;
        const int x0 = std::max(0, first(px0)), x1 = std::min(w, first(px1));
        if (x1 <= x0) continue;
        for (int y = y0; y < y1; ++y) {
            const uint32_t* ra = a.row(y);
            const uint32_t* rb = b.row(y);
            // Rows that match still count in the average; a screen row of matching rows is skipped.
            differs = differs || std::memcmp(ra + x0, rb + x0, size_t(x1 - x0) * 4) != 0;
            int p = px0, next = first(px0 + 1);
            for (int x = x0; x < x1; ++x) {
                while (x >= next) next = first(++p + 1);
                const size_t c = size_t(p - px0);
                const uint32_t pa = ra[x], pb = rb[x];
                sumA[c * 3] += int(pa >> 16 & 0xFF);
                sumA[c * 3 + 1] += int(pa >> 8 & 0xFF);
                sumA[c * 3 + 2] += int(pa & 0xFF);
                sumB[c * 3] += int(pb >> 16 & 0xFF);
                sumB[c * 3 + 1] += int(pb >> 8 & 0xFF);
                sumB[c * 3 + 2] += int(pb & 0xFF);
                ++count[c];
            }
        }
        if (!differs) continue;
        for (int c = 0; c < cols; ++c) {
            const int n = count[size_t(c)];
            if (n == 0) continue;
            for (int ch = 0; ch < 3; ++ch)
                if (std::abs(sumA[size_t(c) * 3 + size_t(ch)] - sumB[size_t(c) * 3 + size_t(ch)]) >= kPhoneClearStep * n) {
                    ++clear;
                    break;
                }
        }
    }
    return clear;
}

double clutterAround(const Image& img, PixelBox r, int stride) {
    // Judged on one pixel a unit, so a denser picture reads as just as busy.
    const double ppu = img.pixelsPerUnit();
    const int uw = img.unitWidth(), uh = img.unitHeight();
    r.x0 = std::max(r.x0, 0);
    r.y0 = std::max(r.y0, 0);
    r.x1 = std::min(r.x1, uw - 1);
    r.y1 = std::min(r.y1, uh - 1);
    if (r.x1 <= r.x0 || r.y1 <= r.y0) return 0;
    auto step = [](uint32_t a, uint32_t b) {
        int d = 0;
        for (int sh = 0; sh < 24; sh += 8) d = std::max(d, std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)));
        return d;
    };
    // The pixel nearest each unit's corner, clamped for a unit whose corner rounds past the edge;
    // worked out once a column and once a row of the region, not three times a sample.
    std::vector<int> col(size_t(r.x1 - r.x0 + 1)), line(size_t(r.y1 - r.y0 + 1));
    for (int x = r.x0; x <= r.x1; ++x) col[size_t(x - r.x0)] = std::min(img.width() - 1, int(x * ppu + 0.5));
    for (int y = r.y0; y <= r.y1; ++y) line[size_t(y - r.y0)] = std::min(img.height() - 1, int(y * ppu + 0.5));
    constexpr int kEdge = 28;
    long edges = 0, total = 0;
    stride = std::max(1, stride);
    for (int y = r.y0; y < r.y1; y += stride) {
        const int here = line[size_t(y - r.y0)], below = line[size_t(y + 1 - r.y0)];
        for (int x = r.x0; x < r.x1; x += stride) {
            const int cx = col[size_t(x - r.x0)], right = col[size_t(x + 1 - r.x0)];
            const uint32_t p = img.pixel(cx, here);
            if (step(p, img.pixel(right, here)) > kEdge || step(p, img.pixel(cx, below)) > kEdge) ++edges;
            ++total;
        }
    }
    return double(edges) / double(total);
}

double hardnessScore(const Hardness& h) {
    auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    // Each term runs from the boldest change the set makes (0) to the subtlest it allows (1).
    double small = unit(std::log(30000.0 / std::max(1, h.seen)) / std::log(30000.0 / 200.0));
    double faint = unit((75.0 - h.meanDeltaE) / 55.0);
    double tiny = unit(std::log(300.0 / std::max(1.0, h.objectSide)) / std::log(300.0 / 30.0));
    double busy = unit(h.clutter / 0.15);
    // What is edited and what surrounds it weigh more than how small it is: a set that grew
    // harder by shrinking its edits would end in squinting, not looking.
    return 100 * (0.25 * small + 0.3 * faint + 0.05 * tiny + 0.2 * unit(h.kind) + 0.2 * busy);
}

}  // namespace forge
