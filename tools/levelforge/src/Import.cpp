/*
 * Compares two versions of a picture and turns their differences into the five tappable areas of a
 * level record. Both pictures are averaged down to a working plane, the change per pixel is
 * measured against the pair's own noise, connected changes become regions, and nearby regions are
 * merged into candidates. Positions are working pixels up to the regions and picture units from
 * there on. When the candidates are not exactly five, a pick by number settles which ones count,
 * and drawCandidates paints the same numbers on the picture. A failure comes back as a message in
 * the result.
 */
#include "Import.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Draw.h"
#include "PictureFile.h"
#include "Png.h"
#include "Scene.h"
#include "Verify.h"

namespace forge {

namespace {

// Held as doubles so that ratios such as working width over unit width keep their fraction.
constexpr double kUnitsWide = kPicW, kUnitsHigh = kPicH;
// The game shows every picture at 3:2; a little slack for photographs cropped by hand.
constexpr double kAspectSlack = 0.01;
// Smaller changes (in square units) are compression noise or stray pixels, not edits.
constexpr double kMinSpeckUnits = 12;
// Fragments closer than this (units) are parts of one edit: a blurred patch, a striped object.
constexpr double kJoinGap = 40;
// A changed channel counts as different at this many levels above the pair's noise floor...
constexpr int kNoiseHeadroom = 10;
// ... and never below this, so lossless pairs ignore invisible one-level changes.
constexpr int kMinThreshold = 12;

// A picture reduced to the working size: channels as bytes, one pixel per cell.
struct Plane {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;    // 3 bytes a pixel, after the 3x3 box
    std::vector<uint8_t> sharp;  // the same before it
};

// Averages f x f blocks, then a 3x3 box: what a player sees of a change survives, while the
// pixel-level speckle of JPEG blocks and resampling mostly cancels out.
Plane workingPlane(const Image& img, int f) {
    Plane p;
    // Integer division drops a remainder of up to f - 1 columns and rows at the right and bottom:
    // with f = 2, a picture 2641 pixels wide gives 1320 cells and its last column is not read.
    p.w = img.width() / f;
    p.h = img.height() / f;
    std::vector<uint32_t> sum(size_t(p.w) * 3);
    std::vector<uint8_t> small(size_t(p.w) * size_t(p.h) * 3);
    for (int y = 0; y < p.h; ++y) {
        std::fill(sum.begin(), sum.end(), 0u);
        for (int dy = 0; dy < f; ++dy) {
            const uint32_t* row = img.row(y * f + dy);
            for (int x = 0; x < p.w; ++x)
                for (int dx = 0; dx < f; ++dx) {
                    // Only the three low bytes are read, so alpha, or the undefined top byte of an
                    // opaque surface, never counts as a change.
                    const uint32_t px = row[x * f + dx];
                    sum[size_t(x) * 3] += (px >> 16) & 255;
                    sum[size_t(x) * 3 + 1] += (px >> 8) & 255;
                    sum[size_t(x) * 3 + 2] += px & 255;
                }
        }
        const uint32_t n = uint32_t(f * f);
        // Adding half the divisor rounds to nearest: four pixels summing to 10 give (10 + 2) / 4 =
        // 3.
        for (size_t i = 0; i < sum.size(); ++i) small[size_t(y) * sum.size() + i] = uint8_t((sum[i] + n / 2) / n);
    }
    p.sharp = small;
    p.rgb.resize(small.size());
    // Coordinates past an edge repeat the border pixel, so the box below has nine samples
    // everywhere and can divide by 9 without darkening the rim. It reads from small, not p.rgb, so
    // smoothed values never feed into their neighbours.
    auto at = [&](int x, int y, int c) {
        x = std::clamp(x, 0, p.w - 1);
        y = std::clamp(y, 0, p.h - 1);
        return int(small[(size_t(y) * size_t(p.w) + size_t(x)) * 3 + size_t(c)]);
    };
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            for (int c = 0; c < 3; ++c) {
                int s = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) s += at(x + dx, y + dy, c);
                p.rgb[(size_t(y) * size_t(p.w) + size_t(x)) * 3 + size_t(c)] = uint8_t((s + 4) / 9);
            }
    return p;
}

// Takes the largest of the three channel differences rather than their mean, so a change in hue
// that moves one channel counts in full. Both planes must have the same size.
std::vector<uint8_t> changeMap(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::vector<uint8_t> d(a.size() / 3);
    for (size_t i = 0; i < d.size(); ++i) {
        int m = 0;
        for (int c = 0; c < 3; ++c) m = std::max(m, std::abs(int(a[i * 3 + size_t(c)]) - int(b[i * 3 + size_t(c)])));
        d[i] = uint8_t(m);
    }
    return d;
}

// Where nothing was edited, a pair still differs a little (JPEG, resampling, dithering). Edits
// cover a small share of a picture, so the change nine pixels in ten stay under, before the
// smoothing, is the noise.
int noiseFloorOf(const std::vector<uint8_t>& d) {
    size_t hist[256] = {};
    for (uint8_t v : d) ++hist[v];
    // The result is the smallest level that at least nine tenths of the pixels do not exceed. In a
    // map of 1000 pixels with 850 at 0, 60 at 3 and 90 higher, the running count reaches 910 at
    // level 3, so 3 is returned.
    const size_t want = d.size() * 9 / 10;
    size_t seen = 0;
    for (int v = 0; v < 256; ++v) {
        seen += hist[v];
        if (seen >= want) return v;
    }
    return 255;
}

struct Region {
    Box box;  // working pixels, half-open
    // Counts only the pixels above the high level, not the whole region; the speck filter judges
    // this number.
    long strong = 0;
};

// Connected changes above low that reach high somewhere: a soft edit keeps its faint rim, and
// a faint speck with no clear core is dropped.
std::vector<Region> regionsOf(const std::vector<uint8_t>& d, int w, int h, int low, int high) {
    // A flood fill with an explicit stack, so a large region cannot exhaust the call stack. Pixels
    // are marked when pushed, not when popped, so each enters the stack at most once. Diagonal
    // neighbours connect too, which keeps thin slanted strokes in one piece.
    std::vector<Region> out;
    std::vector<uint8_t> seen(d.size(), 0);
    std::vector<int> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = size_t(y) * size_t(w) + size_t(x);
            if (d[i] <= low || seen[i]) continue;
            int x0 = x, y0 = y, x1 = x + 1, y1 = y + 1;
            long strong = 0;
            stack.push_back(int(i));
            seen[i] = 1;
            while (!stack.empty()) {
                int p = stack.back();
                stack.pop_back();
                int px = p % w, py = p / w;
                if (d[size_t(p)] > high) ++strong;
                x0 = std::min(x0, px);
                y0 = std::min(y0, py);
                x1 = std::max(x1, px + 1);
                y1 = std::max(y1, py + 1);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        size_t j = size_t(ny) * size_t(w) + size_t(nx);
                        if (d[j] > low && !seen[j]) {
                            seen[j] = 1;
                            stack.push_back(int(j));
                        }
                    }
            }
            if (strong > 0) out.push_back({{double(x0), double(y0), double(x1), double(y1)}, strong});
        }
    return out;
}

// The larger of the horizontal and vertical gaps, zero when the boxes touch or overlap. Boxes 30
// apart in both directions count as 30, not 42, and so still fall under the join gap.
double gapBetween(const Box& a, const Box& b) {
    double gx = std::max({0.0, b.x0 - a.x1, a.x0 - b.x1});
    double gy = std::max({0.0, b.y0 - a.y1, a.y0 - b.y1});
    return std::max(gx, gy);
}

// Fragments of one edit become one difference: close together, or all within one tap.
void mergeFragments(std::vector<Box>& boxes) {
    // The search restarts after each merge because the grown box may now reach boxes it was too
    // far from before. Each merge removes one box, so the loop ends. As j is above i, erasing j
    // leaves i in place.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i)
            for (size_t j = i + 1; j < boxes.size() && !merged; ++j) {
                Box u = boxes[i].unite(boxes[j]);
                if (gapBetween(boxes[i], boxes[j]) < kJoinGap || (u.w() <= kMinTapSide && u.h() <= kMinTapSide)) {
                    boxes[i] = u;
                    boxes.erase(boxes.begin() + long(j));
                    merged = true;
                }
            }
    }
}

std::string numberList(const std::vector<int>& v) {
    std::string s;
    for (int n : v) s += (s.empty() ? "" : ",") + std::to_string(n);
    return s;
}

}  // namespace

// Expects candidates in picture units and b with a non-zero width. A picture wider than the unit
// width is scaled down to it, and a narrower one keeps its size with the boxes scaled to match.
// Numbers start at 1, as a pick expects.
Image drawCandidates(const Image& b, const std::vector<Box>& candidates) {
    const int w = std::min(b.width(), int(kUnitsWide)), h = int(std::lround(double(b.height()) * w / b.width()));
    Image out = b.width() == w ? b.copy() : downscale(b, w, h);
    const double s = w / kUnitsWide;
    cairo_t* cr = cairo_create(out.surface());
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    for (size_t k = 0; k < candidates.size(); ++k) {
        const Box& c = candidates[k];
        const int number = static_cast<int>(k + 1);
        numberedBox(cr, c.x0 * s, c.y0 * s, c.w() * s, c.h() * s, number, 4, 12, number > 9 ? 13 : 16);
    }
    cairo_destroy(cr);
    out.flush();
    return out;
}

ImportResult importImages(const Image& a, const Image& b, const ImportOptions& opt) {
    ImportResult res;
    const int w = a.width(), h = a.height();
    if (w != b.width() || h != b.height()) {
        res.message = "the pictures differ in size: " + std::to_string(w) + "x" + std::to_string(h) + " and " +
                      std::to_string(b.width()) + "x" + std::to_string(b.height());
        return res;
    }
    // Three by two tap sides leave room for six areas, the smallest such grid that holds five.
    if (w < 3 * kMinTapSide || h < 2 * kMinTapSide) {
        res.message = "the pictures are " + std::to_string(w) + "x" + std::to_string(h) +
                      ", too small to hold five tappable 100x100 areas";
        return res;
    }
    // The ratio is compared by cross-multiplying. At 2640x1770 the products differ by 12000,
    // within the slack of 21120; at 2640x1780 they differ by 24000 and the pair is refused.
    if (std::abs(double(w) * kUnitsHigh - double(h) * kUnitsWide) > kAspectSlack * double(w) * kUnitsHigh) {
        res.message = "the pictures are " + std::to_string(w) + "x" + std::to_string(h) +
                      "; the game shows pictures at 3:2 (for example 2640x1760): crop them to 3:2";
        return res;
    }
    // A 2640 pixel width gives f = 2 and a plane 1320 wide; pictures narrower than twice the unit
    // width are not reduced.
    const int f = std::max(1, w / int(kUnitsWide));
    const Plane pa = workingPlane(a, f), pb = workingPlane(b, f);
    const std::vector<uint8_t> d = changeMap(pa.rgb, pb.rgb);
    // Measured on the unsmoothed planes, where speckle has not yet been averaged away, while the
    // regions are sought in the smoothed map.
    res.noiseFloor = noiseFloorOf(changeMap(pa.sharp, pb.sharp));
    res.threshold = opt.threshold > 0 ? opt.threshold : std::max(kMinThreshold, res.noiseFloor + kNoiseHeadroom);
    // With a noise floor of 3 the threshold is 13 and low is 6; with a floor of 20 they are 30 and
    // 22. Low stays above the floor even when the caller sets a smaller threshold, so noise cannot
    // link separate edits.
    const int low = std::max(res.noiseFloor + 2, res.threshold / 2);

    const double perUnit = pa.w / kUnitsWide;  // working pixels a unit
    // The speck limit is an area, so it scales with the square of the density: at 1.1 pixels a
    // unit, 12 square units are 14.52, and a region needs 15 strong pixels. Filtering before the
    // merge keeps specks from bridging two edits.
    const double minStrong = std::max(4.0, kMinSpeckUnits * perUnit * perUnit);
    std::vector<Box> boxes;
    for (const Region& r : regionsOf(d, pa.w, pa.h, low, res.threshold))
        if (double(r.strong) >= minStrong)
            boxes.push_back({r.box.x0 / perUnit, r.box.y0 / perUnit, r.box.x1 / perUnit, r.box.y1 / perUnit});
    mergeFragments(boxes);
    // Reading order, so the same pictures always give the same numbers and record.
    std::sort(boxes.begin(), boxes.end(), [](const Box& p, const Box& q) {
        return p.cy() != q.cy() ? p.cy() < q.cy() : p.cx() < q.cx();
    });
    // Stored before the checks that follow, so a failed result still carries the candidates to
    // choose from.
    res.candidates = boxes;
    res.regions = int(boxes.size());

    std::vector<Box> chosen;
    if (!opt.pick.empty()) {
        std::vector<int> pick = opt.pick, sorted = opt.pick;
        std::sort(sorted.begin(), sorted.end());
        // Sorting a copy puts duplicates side by side and the extremes at the ends, while pick
        // keeps the caller's order, which becomes the order of the areas.
        bool valid = pick.size() == size_t(kDiffs) && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() &&
                     sorted.front() >= 1 && sorted.back() <= res.regions;
        if (!valid) {
            res.message = "--pick " + numberList(pick) + " must name five different candidates from 1 to " +
                          std::to_string(res.regions);
            return res;
        }
        for (int n : pick) chosen.push_back(boxes[size_t(n - 1)]);
    } else if (res.regions != kDiffs) {
        std::string where;
        // Drawing the candidates is only a help: if writing fails, its error joins the message and
        // the result is a failure either way.
        if (!opt.candidatesPath.empty() && !boxes.empty()) {
            std::string err;
            if (writePng(opt.candidatesPath, drawCandidates(b, boxes), &err)) where = "; they are numbered in " + opt.candidatesPath;
            else where = "; " + err;
        }
        if (boxes.empty()) res.message = "the pictures show no differences (noise floor " + std::to_string(res.noiseFloor) + ")";
        else if (res.regions < kDiffs)
            res.message = "found only " + std::to_string(res.regions) + " separate differences; a level needs exactly five" + where;
        else
            res.message = "found " + std::to_string(res.regions) + " separate differences; a level needs exactly five" + where +
                          "; choose five with --pick, for example --pick 1,2,3,4,5";
        return res;
    } else {
        chosen = boxes;
    }

    for (int k = 0; k < kDiffs; ++k) {
        const Box& r = chosen[size_t(k)];
        double bw = r.w() + 2.0 * opt.margin, bh = r.h() + 2.0 * opt.margin;
        // Rounds each side up to an even number, so half of it is whole: 130.5 becomes 132. With
        // the centre rounded below, the area's edges then fall on whole units.
        double aw = std::ceil(std::max(bw, kMinTapSide) / 2) * 2, ah = std::ceil(std::max(bh, kMinTapSide) / 2) * 2;
        // Also guards the clamps below, which need an upper bound that is not under zero.
        if (aw > kUnitsWide || ah > kUnitsHigh) {
            res.message = "difference " + std::to_string(k + 1) + " is larger than the picture allows";
            return res;
        }
        double cx = std::round(r.cx()), cy = std::round(r.cy());
        // An area near an edge is shifted inward rather than cut, keeping its full tap size. The
        // aspect slack also lets a box reach slightly past the unit height, and this brings its
        // area back inside.
        res.areas[size_t(k)] = {std::clamp(cx - aw / 2, 0.0, kUnitsWide - aw), std::clamp(cy - ah / 2, 0.0, kUnitsHigh - ah), aw, ah};
    }
    for (int k = 0; k < kDiffs; ++k)
        for (int j = 0; j < k; ++j)
            if (res.areas[size_t(k)].overlaps(res.areas[size_t(j)])) {
                // These numbers are positions among the chosen five, which after a pick can differ
                // from the candidate numbers.
                res.message = "differences " + std::to_string(j + 1) + " and " + std::to_string(k + 1) +
                              " are too close: their tappable areas would overlap, so a player could not tap each";
                return res;
            }
    // Reached only when every check has passed; an earlier return may leave some areas already
    // filled, so they mean nothing without ok.
    res.ok = true;
    res.record = formatRecord(res.areas, int(kUnitsWide), int(kUnitsHigh));
    res.message = "found five differences";
    return res;
}

ImportResult importFiles(const std::string& pathA, const std::string& pathB, const ImportOptions& opt) {
    ImportResult res;
    std::string err;
    // The first picture that cannot be read ends the import with the reader's own error, so a bad
    // first file hides any problem with the second.
    Image a = readPicture(pathA, &err);
    if (!a.valid()) {
        res.message = err;
        return res;
    }
    Image b = readPicture(pathB, &err);
    if (!b.valid()) {
        res.message = err;
        return res;
    }
    return importImages(a, b, opt);
}

}  // namespace forge
