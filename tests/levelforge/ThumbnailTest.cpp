// A level's two thumbnails are made together, the second's first halving taken from the first's
// where the pictures match: they must be the very pixels each picture scaled on its own gives.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "Image.h"
#include "TestKit.h"

namespace forge {
namespace {

bool samePixels(const Image& x, const Image& y) {
    if (x.width() != y.width() || x.height() != y.height()) return false;
    for (int r = 0; r < x.height(); ++r)
        if (std::memcmp(x.row(r), y.row(r), size_t(x.width()) * 4) != 0) return false;
    return true;
}

struct Case {
    std::string name;
    int w, h;                               // of the pictures
    std::function<void(Image&)> edit;       // what the second picture changes
};

TEST(Thumbnails, APairScalesAsEachPictureOnItsOwn) {
    const Rgb sky = hex(0x88C8F0), red = hex(0xD03030), dark = hex(0x202040);
    const Case cases[] = {
        {"no change", 1200, 800, [](Image&) {}},
        // One changed row under an output row: the row pair (2y, 2y + 1) is judged, not row 2y alone.
        {"one odd row", 1200, 800, [&](Image& b) { test::fillRect(b, 300, 401, 200, 1, red); }},
        {"first and last rows", 1200, 800, [&](Image& b) {
             test::fillRect(b, 0, 0, 1200, 1, red);
             test::fillRect(b, 0, 799, 1200, 1, dark);
         }},
        {"a disc in a corner", 1200, 800, [&](Image& b) { test::fillCircle(b, 1150, 760, 40, dark); }},
        // An odd width leaves a last column no output pixel reads.
        {"odd width", 1201, 801, [&](Image& b) { test::fillRect(b, 1200, 0, 1, 801, red); test::fillRect(b, 10, 10, 30, 30, red); }},
    };
    for (const Case& c : cases) {
        Image a = test::plainImage(c.w, c.h, sky);
        test::fillCircle(a, 500, 300, 120, hex(0x40A040));
        test::fillRect(a, 100, 600, 900, 60, hex(0x806040));
        Image b = a.copy();
        c.edit(b);
        b.flush();
        Image pa, pb;
        downscalePair(a, b, 200, 133, pa, pb);
        EXPECT_TRUE(samePixels(pa, downscale(a, 200, 133))) << c.name << ": first picture";
        EXPECT_TRUE(samePixels(pb, downscale(b, 200, 133))) << c.name << ": second picture";
    }
}

}  // namespace
}  // namespace forge
