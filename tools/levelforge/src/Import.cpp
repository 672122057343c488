#include "Import.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Png.h"
#include "Verify.h"

namespace forge {

namespace {

struct Region {
    int x0, y0, x1, y1;  // half-open
    long pixels;
    bool near(const Region& o, int gap) const {
        return x0 - gap < o.x1 && o.x0 - gap < x1 && y0 - gap < o.y1 && o.y0 - gap < y1;
    }
    void absorb(const Region& o) {
        x0 = std::min(x0, o.x0);
        y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1);
        y1 = std::max(y1, o.y1);
        pixels += o.pixels;
    }
};

int channelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int s = 0; s < 32; s += 8) d = std::max(d, std::abs(int((a >> s) & 255) - int((b >> s) & 255)));
    return d;
}

std::vector<Region> components(const std::vector<uint8_t>& mask, int w, int h) {
    std::vector<Region> out;
    std::vector<uint8_t> seen(mask.size(), 0);
    std::vector<int> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = size_t(y) * size_t(w) + size_t(x);
            if (!mask[i] || seen[i]) continue;
            Region r{x, y, x + 1, y + 1, 0};
            stack.push_back(int(i));
            seen[i] = 1;
            while (!stack.empty()) {
                int p = stack.back();
                stack.pop_back();
                int px = p % w, py = p / w;
                ++r.pixels;
                r.x0 = std::min(r.x0, px);
                r.y0 = std::min(r.y0, py);
                r.x1 = std::max(r.x1, px + 1);
                r.y1 = std::max(r.y1, py + 1);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        size_t j = size_t(ny) * size_t(w) + size_t(nx);
                        if (mask[j] && !seen[j]) {
                            seen[j] = 1;
                            stack.push_back(int(j));
                        }
                    }
            }
            out.push_back(r);
        }
    return out;
}

}  // namespace

ImportResult importImages(const Image& a, const Image& b, const ImportOptions& opt) {
    ImportResult res;
    const int w = a.width(), h = a.height();
    if (w != b.width() || h != b.height()) {
        res.message = "the pictures differ in size: " + std::to_string(w) + "x" + std::to_string(h) + " and " +
                      std::to_string(b.width()) + "x" + std::to_string(b.height());
        return res;
    }
    if (w < 3 * kMinTapSide || h < 2 * kMinTapSide) {
        res.message = "the pictures are " + std::to_string(w) + "x" + std::to_string(h) +
                      ", too small to hold five tappable 100x100 areas";
        return res;
    }
    std::vector<uint8_t> mask(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            mask[size_t(y) * size_t(w) + size_t(x)] = channelDistance(a.pixel(x, y), b.pixel(x, y)) > opt.threshold;

    std::vector<Region> regions;
    for (const Region& r : components(mask, w, h))
        if (r.pixels >= opt.minSpeck) regions.push_back(r);
    // Join fragments of one change (an outline broken by anti-aliasing, a striped object).
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < regions.size() && !merged; ++i)
            for (size_t j = i + 1; j < regions.size() && !merged; ++j)
                if (regions[i].near(regions[j], opt.joinGap)) {
                    regions[i].absorb(regions[j]);
                    regions.erase(regions.begin() + long(j));
                    merged = true;
                }
    }
    res.regions = int(regions.size());
    if (regions.size() < size_t(kDiffs)) {
        res.message = regions.empty() ? "the pictures show no differences"
                                      : "found only " + std::to_string(regions.size()) +
                                            " separate differences; a level needs exactly five";
        return res;
    }
    if (regions.size() > size_t(kDiffs)) {
        res.message = "found " + std::to_string(regions.size()) +
                      " separate differences; a level needs exactly five (a higher threshold ignores faint ones)";
        return res;
    }
    // Reading order, so the same pictures always give the same record.
    std::sort(regions.begin(), regions.end(), [](const Region& p, const Region& q) {
        return p.y0 + p.y1 != q.y0 + q.y1 ? p.y0 + p.y1 < q.y0 + q.y1 : p.x0 + p.x1 < q.x0 + q.x1;
    });
    for (int k = 0; k < kDiffs; ++k) {
        const Region& r = regions[size_t(k)];
        double bw = r.x1 - r.x0 + 2.0 * opt.margin, bh = r.y1 - r.y0 + 2.0 * opt.margin;
        double aw = std::ceil(std::max(bw, kMinTapSide) / 2) * 2, ah = std::ceil(std::max(bh, kMinTapSide) / 2) * 2;
        if (aw > w || ah > h) {
            res.message = "difference " + std::to_string(k + 1) + " is larger than the picture allows";
            return res;
        }
        double cx = std::round((r.x0 + r.x1) / 2.0), cy = std::round((r.y0 + r.y1) / 2.0);
        Area ar{std::clamp(cx - aw / 2, 0.0, w - aw), std::clamp(cy - ah / 2, 0.0, h - ah), aw, ah};
        res.areas[size_t(k)] = ar;
    }
    for (int k = 0; k < kDiffs; ++k)
        for (int j = 0; j < k; ++j)
            if (res.areas[size_t(k)].overlaps(res.areas[size_t(j)])) {
                res.message = "differences " + std::to_string(j + 1) + " and " + std::to_string(k + 1) +
                              " are too close: their tappable areas would overlap";
                return res;
            }
    res.ok = true;
    res.record = formatRecord(res.areas, w, h);
    res.message = "found five differences";
    return res;
}

ImportResult importFiles(const std::string& pathA, const std::string& pathB, const ImportOptions& opt) {
    ImportResult res;
    std::string err;
    Image a = readPng(pathA, &err);
    if (!a.valid()) {
        res.message = err;
        return res;
    }
    Image b = readPng(pathB, &err);
    if (!b.valid()) {
        res.message = err;
        return res;
    }
    return importImages(a, b, opt);
}

}  // namespace forge
