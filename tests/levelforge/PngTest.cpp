// The PNG writer: what it writes, any PNG reader (here cairo's) reads back exactly.
#include <gtest/gtest.h>

#include <algorithm>

#include "Png.h"
#include "Rng.h"
#include "TestKit.h"

namespace forge {
namespace {

Image noisy(int w, int h, bool alpha, uint64_t seed) {
    Image img(w, h, alpha);
    Rng r(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t a = alpha ? uint32_t(r.irange(0, 2) == 0 ? 0 : (r.chance(0.5) ? 255 : r.irange(1, 254))) : 255;
            // Premultiplied, so no channel exceeds alpha.
            auto ch = [&] { return uint32_t(r.irange(0, int(a))); };
            uint32_t px = a << 24 | ch() << 16 | ch() << 8 | ch();
            // Flat runs as in real art, so every filter gets used.
            if (x > 0 && r.chance(0.6)) px = img.row(y)[x - 1];
            img.row(y)[x] = px;
        }
    img.markDirty();
    return img;
}

TEST(Png, OpaquePicturesRoundTripExactly) {
    test::ScratchDir dir("png");
    Image img = noisy(123, 77, false, 3);
    std::string err;
    ASSERT_TRUE(writePng(dir / "a.png", img, &err)) << err;
    Image back = readPng(dir / "a.png", &err);
    ASSERT_TRUE(back.valid()) << err;
    ASSERT_EQ(back.width(), 123);
    ASSERT_EQ(back.height(), 77);
    for (int y = 0; y < 77; ++y)
        for (int x = 0; x < 123; ++x) ASSERT_EQ(back.pixel(x, y), img.pixel(x, y)) << x << "," << y;
}

TEST(Png, TransparencySurvivesWithinRounding) {
    test::ScratchDir dir("png");
    Image img = noisy(64, 64, true, 9);
    std::string err;
    ASSERT_TRUE(writePng(dir / "a.png", img, &err)) << err;
    Image back = readPng(dir / "a.png", &err);
    ASSERT_TRUE(back.valid() && back.hasAlpha()) << err;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint32_t p = img.pixel(x, y), q = back.pixel(x, y);
            ASSERT_EQ(p >> 24, q >> 24);
            for (int s = 0; s < 24; s += 8) ASSERT_LE(std::abs(int((p >> s) & 255) - int((q >> s) & 255)), 1);
        }
}

// The pair writer copies filtered rows the two pictures share; a row that changes, or sits
// under one that does, must be filtered afresh or the second file decodes wrong.
TEST(Png, PairWriterGivesTheBytesOfTwoSingleWrites) {
    for (bool alpha : {false, true}) {
        Image a = noisy(97, 61, alpha, 5), b = noisy(97, 61, alpha, 5);
        // Rows 30 to 45 repeat row 29, so they filter with Up against the row above.
        for (Image* im : {&a, &b})
            for (int y = 30; y < 46; ++y) std::copy_n(im->row(29), 97, im->row(y));
        // Changes on the first row, mid-picture, a lone pixel at a row's end, the last row, and
        // separate spans on one row.
        for (int x = 10; x < 40; ++x) b.row(0)[x] ^= 0x00102030u;
        for (int y = 20; y < 24; ++y)
            for (int x = 30; x < 50; ++x) b.row(y)[x] = alpha ? 0x80402010u : 0xFF123456u;
        for (int x = 0; x < 97; ++x) b.row(35)[x] ^= 0x00030303u;
        b.row(40)[96] ^= 0x00010000u;
        b.row(60)[0] ^= 0x00000001u;
        // Two edits far apart on one row, then one pixel each on the next.
        for (int x : {5, 6, 80}) b.row(50)[x] ^= 0x00202020u;
        for (int x : {12, 70}) b.row(51)[x] ^= 0x00040404u;
        b.markDirty();
        std::vector<uint8_t> pa, pb;
        encodePngPair(a, b, pa, pb);
        EXPECT_EQ(pa, encodePng(a)) << "alpha " << alpha;
        EXPECT_EQ(pb, encodePng(b)) << "alpha " << alpha;
        // Identical pictures, and pictures that differ everywhere.
        encodePngPair(a, a, pa, pb);
        EXPECT_EQ(pb, encodePng(a));
        Image c = noisy(97, 61, alpha, 6);
        encodePngPair(a, c, pa, pb);
        EXPECT_EQ(pb, encodePng(c));
    }
}

// Bands of rows the two pictures share are compressed once: a change in one band only, with
// shared bands before and after it (and the last, short band shared), still gives the bytes of
// a single write, and the file reads back as the picture.
TEST(Png, PairWriterSharesUnchangedBandsExactly) {
    test::ScratchDir dir("pngpair");
    for (bool alpha : {false, true}) {
        Image a = noisy(150, 131, alpha, 11), b = noisy(150, 131, alpha, 11);
        for (int y = 50; y < 53; ++y)
            for (int x = 60; x < 90; ++x) b.row(y)[x] = alpha ? 0xC0603010u : 0xFF345678u;
        b.markDirty();
        std::vector<uint8_t> pa, pb;
        encodePngPair(a, b, pa, pb);
        EXPECT_EQ(pa, encodePng(a)) << "alpha " << alpha;
        EXPECT_EQ(pb, encodePng(b)) << "alpha " << alpha;
        std::string err;
        ASSERT_TRUE(writeFile(dir / "b.png", pb, &err)) << err;
        Image back = readPng(dir / "b.png", &err);
        ASSERT_TRUE(back.valid()) << err;
        for (int y = 0; y < 131; ++y)
            for (int x = 0; x < 150; ++x) {
                uint32_t p = b.pixel(x, y), q = back.pixel(x, y);
                ASSERT_EQ(p >> 24, q >> 24) << x << "," << y;
                for (int s = 0; s < 24; s += 8) ASSERT_LE(std::abs(int((p >> s) & 255) - int((q >> s) & 255)), alpha ? 1 : 0);
            }
    }
}

TEST(Png, ReadingNamesTheFileAndWhy) {
    std::string err;
    EXPECT_FALSE(readPng("/nonexistent/dir/x.png", &err).valid());
    EXPECT_NE(err.find("/nonexistent/dir/x.png"), std::string::npos);
    EXPECT_NE(err.find("no such file"), std::string::npos);
}

}  // namespace
}  // namespace forge
