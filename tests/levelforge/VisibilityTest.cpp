// The fairness check on colour: a change must survive every kind of colour blindness.
#include <gtest/gtest.h>

#include "TestKit.h"
#include "Visibility.h"

namespace forge {
namespace {

using test::fillRect;
using test::plainImage;

// Measures a 100x100 square changing colour on an otherwise equal light grey ground. The square
// keeps 50 pixels from each side of the region, and a change seen in full counts 100 * 100 = 10000
// pixels.
ChangeStats squareChange(Rgb from, Rgb to) {
    Image a = plainImage(200, 200, hex(0xEEEEEE)), b = plainImage(200, 200, hex(0xEEEEEE));
    fillRect(a, 50, 50, 100, 100, from);
    fillRect(b, 50, 50, 100, 100, to);
    return measureChange(a, b, {0, 0, 200, 200});
}

TEST(Visibility, RejectsARedGreenSwapThatADeutanCannotSee) {
    // Same deutan appearance (a confusion pair), yet far apart for typical vision.
    ChangeStats s = squareChange({200 / 255.0, 80 / 255.0, 60 / 255.0}, {106 / 255.0, 140 / 255.0, 50 / 255.0});
    EXPECT_EQ(s.seen[0], 100 * 100) << "a typical player sees the whole square change";
    // Under 100 of the 10000 changed pixels, so less than one percent may be noticed.
    EXPECT_LT(s.seen[int(Vision::Deutan)], 100);
    std::string why = judgeVisibility(s, VisibilityRule{});
    EXPECT_NE(why.find("deutan"), std::string::npos) << why;
}

TEST(Visibility, AcceptsAChangeWithALightnessStep) {
    ChangeStats s = squareChange(hex(0xC8503C), hex(0x2E4A9E));
    EXPECT_EQ(judgeVisibility(s, VisibilityRule{}), "");
    for (Vision v : kAllVisions) EXPECT_EQ(s.seen[int(v)], 100 * 100) << visionName(v);
}

TEST(Visibility, RejectsAChangeTooFaintForAnyone) {
    ChangeStats s = squareChange(hex(0x808080), hex(0x838383));
    // The greys are three steps apart in each channel: every pixel counts as differing, yet the
    // rule still has to reject the change.
    EXPECT_EQ(s.differing, 100 * 100);
    EXPECT_NE(judgeVisibility(s, VisibilityRule{}).find("too faint"), std::string::npos);
}

TEST(Visibility, BoundsTheChangedPixelsAndNoticesAChangeCutAtTheRegionEdge) {
    Image a = plainImage(300, 300, hex(0xFFFFFF)), b = plainImage(300, 300, hex(0xFFFFFF));
    fillRect(b, 40, 60, 30, 20, hex(0x000000));
    ChangeStats inside = measureChange(a, b, {0, 0, 300, 300});
    EXPECT_EQ(inside.bounds.x0, 40);
    EXPECT_EQ(inside.bounds.y0, 60);
    // The far bounds are one past the last changed pixel: 40 + 30 = 70, while the last changed
    // column is 69.
    EXPECT_EQ(inside.bounds.x1, 70);
    EXPECT_EQ(inside.bounds.y1, 80);
    EXPECT_FALSE(inside.touchesEdge);
    // This region starts at x 50 and cuts through the change, which runs from 40 to 70.
    EXPECT_TRUE(measureChange(a, b, {50, 50, 200, 200}).touchesEdge);
}

}  // namespace
}  // namespace forge
