// Drawing a level picture at any density: a clipped repaint touches its boxes' pixels only and
// paints there what a whole render paints, and changes measure the same in units at every density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "Render.h"
#include "TestKit.h"
#include "Theme.h"
#include "Visibility.h"

namespace forge {
namespace {

using test::fillUnits;

Image pictureAt(double ppu) { return Image(int(kPicW * ppu + 0.5), int(kPicH * ppu + 0.5), false, ppu); }

int channelGap(uint32_t a, uint32_t b) {
    int d = 0;
    for (int sh = 0; sh < 24; sh += 8) d = std::max(d, std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)));
    return d;
}

struct ClipCase {
    double ppu;
    int level;
};

// cairo rasterises a clipped fill in spans of its own, so a few anti-aliased pixels inside the
// clip come out a few steps off the whole render (both pictures of a level are repainted the
// same way, so that never reads as a difference). A clip edge that cuts a pixel blends in the
// stale colour instead, far past this.
constexpr int kAntialiasSlack = 24;

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.ppu << " pixels a unit, level " << c.level; }

class ClippedRender : public ::testing::TestWithParam<ClipCase> {};

// Boxes with fractional edges, over objects, shadows and the background: at a density that is
// not a whole number their edges fall inside pixels, where a clip laid in units would blend the
// old pixel with the new one.
TEST_P(ClippedRender, RepaintsItsBoxesOnlyAndAsAWholeRenderDoes) {
    const ClipCase c = GetParam();
    const Scene s = makeScene(1, c.level);
    Image whole = pictureAt(c.ppu);
    renderScene(s, whole);
    Image part = pictureAt(c.ppu);
    const uint32_t stale = 0xFF00FFu;  // a colour no scene paints over a whole box
    for (int y = 0; y < part.height(); ++y) std::fill_n(part.row(y), part.width(), stale);
    part.markDirty();
    const std::vector<Box> clip = {{103.3, 57.7, 311.1, 190.2}, {640.5, 402.25, 797.9, 611.6}, {5.2, 700.4, 181.7, 799.9}};
    renderScene(s, part, &clip);
    std::vector<PixelBox> px;
    for (const Box& b : clip) px.push_back(clipPixels(b, c.ppu));
    long outsideTouched = 0, insideOff = 0, inside = 0;
    int worst = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const bool in = std::any_of(px.begin(), px.end(), [&](const PixelBox& p) { return x >= p.x0 && x < p.x1 && y >= p.y0 && y < p.y1; });
            const uint32_t got = part.pixel(x, y);
            if (!in) {
                outsideTouched += got != stale;
                continue;
            }
            ++inside;
            const int gap = channelGap(got, whole.pixel(x, y));
            worst = std::max(worst, gap);
            insideOff += gap > kAntialiasSlack;
        }
    EXPECT_EQ(outsideTouched, 0) << "pixels painted outside the clip";
    EXPECT_GT(inside, 0);
    EXPECT_EQ(insideOff, 0) << "pixels inside the clip unlike the whole render, worst channel gap " << worst;
}

INSTANTIATE_TEST_SUITE_P(Densities, ClippedRender,
                         ::testing::Values(ClipCase{1, 5}, ClipCase{2, 5}, ClipCase{2.2, 5}, ClipCase{2.2, 68}, ClipCase{2.2, 100}));

struct MeasureCase {
    double ppu;
    double x, y, w, h;     // the changed square, in units
    PixelBox bounds;       // what measureChange must report, in units
    int area;              // changed area in units
};

void PrintTo(const MeasureCase& c, std::ostream* os) {
    *os << c.ppu << " pixels a unit, " << c.w << "x" << c.h << " at " << c.x << "," << c.y;
}

class MeasureAtDensity : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(MeasureAtDensity, CountsAndBoundsInUnits) {
    const MeasureCase c = GetParam();
    Image a = pictureAt(c.ppu), b = pictureAt(c.ppu);
    fillUnits(a, 0, 0, kPicW, kPicH, hex(0xEEEEEE));
    fillUnits(b, 0, 0, kPicW, kPicH, hex(0xEEEEEE));
    fillUnits(b, c.x, c.y, c.w, c.h, hex(0x203060));
    const ChangeStats s = measureChange(a, b, {0, 0, kPicW, kPicH});
    EXPECT_EQ(s.bounds.x0, c.bounds.x0);
    EXPECT_EQ(s.bounds.y0, c.bounds.y0);
    EXPECT_EQ(s.bounds.x1, c.bounds.x1);
    EXPECT_EQ(s.bounds.y1, c.bounds.y1);
    EXPECT_NEAR(s.differing, c.area, c.area * 0.03 + 1);
    EXPECT_NEAR(s.seen[0], c.area, c.area * 0.03 + 1);
    EXPECT_FALSE(s.touchesEdge);
    // The same change measured in a region that cuts through it is seen to leak.
    const PixelBox cut{int(c.x + c.w / 2), 0, kPicW, kPicH};
    EXPECT_TRUE(measureChange(a, b, cut).touchesEdge);
}

INSTANTIATE_TEST_SUITE_P(Densities, MeasureAtDensity,
                         ::testing::Values(MeasureCase{1, 100, 50, 40, 20, {100, 50, 140, 70}, 800},
                                           MeasureCase{2, 100, 50, 40, 20, {100, 50, 140, 70}, 800},
                                           // On the five-unit grid every edge is a whole pixel.
                                           MeasureCase{2.2, 100, 50, 40, 20, {100, 50, 140, 70}, 800},
                                           // Off it, edges land inside pixels and bounds grow outward to whole units.
                                           MeasureCase{2.2, 101, 53, 37, 24, {100, 53, 139, 77}, 888},
                                           MeasureCase{2.2, 1137, 771, 61, 27, {1136, 770, 1199, 799}, 1647}));

}  // namespace
}  // namespace forge
