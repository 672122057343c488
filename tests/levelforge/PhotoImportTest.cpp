// Importing photographs: a landscape photo a Debian package ships (lomiri-wallpapers-16.04),
// edited here in five ways (a painted disc, a recoloured patch, a cloned patch, a blurred
// patch, a mirrored patch), saved as RGB and RGBA PNGs and through a JPEG round trip.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Import.h"
#include "PictureFile.h"
#include "Png.h"
#include "TestKit.h"

namespace forge {
namespace {

// Makes pairs of pictures from one photograph, writes them in different file formats and checks
// that the importer finds the edits and nothing else. The path is the same in most tests: photo()
// loads and scales the source, edited() changes a copy, save() writes it, importFiles() compares
// the two files and expectAreasHold() matches the areas with the edits. Boxes and areas are in
// units of a picture 1200 wide, while the painting code works in pixels, so boxes pass through kPx
// first.
const char* const kPhoto = "/usr/share/backgrounds/aitzgorri_by_Aitzol_Berasategi.jpg";
constexpr int kW = 1800, kH = 1200;  // 1.5 pixels a unit
constexpr double kPx = kW / 1200.0;

// The edits' boxes in units.
const Box kDisc{265, 605, 335, 675}, kRecolour{180, 290, 320, 390}, kClone{960, 140, 1070, 230},
    kBlur{560, 130, 720, 240}, kMirror{840, 340, 940, 540};
const Box kExtra[2] = {{520, 560, 560, 600}, {1040, 620, 1080, 660}};

// An unreadable photo comes back as an invalid image, which SetUp turns into a failure for each
// test.
Image photo() {
    std::string err;
    Image full = readPicture(kPhoto, &err);
    if (!full.valid()) return full;
    // Crop to exactly 3:2, then scale to the test size.
    const int h = full.height(), w = h * 3 / 2;
    Image crop(w, h, false);
    cairo_t* cr = cairo_create(crop.surface());
    // The negative offset cuts the same amount from the left and the right. A photo 1600 by 1000
    // would keep 1500 columns and be shifted by 50.
    cairo_set_source_surface(cr, full.surface(), -(full.width() - w) / 2.0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    crop.flush();
    return downscale(crop, kW, kH);
}

struct PixelBox {
    int x0, y0, x1, y1;
};
// The right and bottom edges are exclusive in the loops that use this. kRecolour becomes columns
// 270 to 479 and rows 435 to 584.
PixelBox px(const Box& b) {
    return {int(b.x0 * kPx), int(b.y0 * kPx), int(b.x1 * kPx), int(b.y1 * kPx)};
}

// The radius comes from the width alone, so the box has to be square. kDisc is 70 units wide and
// gives a radius of 52.5 pixels around (450, 960).
void disc(Image& img, const Box& b, Rgb c) {
    test::fillCircle(img, b.cx() * kPx, b.cy() * kPx, b.w() / 2 * kPx, c);
}

// With subtle, the recoloured patch is only lifted by 30 levels, a change a player still sees.
Image edited(const Image& src, bool sevenEdits, bool subtle = false) {
    Image img = src.copy();
    disc(img, kDisc, hex(0xD03030));
    PixelBox r = px(kRecolour);
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            uint32_t p = img.row(y)[x];
            if (subtle) {
                uint32_t v = 0xFF000000u;
                // Each colour channel is capped at 255 before it is put back, so a value of 240
                // becomes 255 and can't spill into the next channel.
                for (int sh = 0; sh < 24; sh += 8) v |= uint32_t(std::min(255u, ((p >> sh) & 255) + 30)) << sh;
                img.row(y)[x] = v;
            } else {
                // Alpha and green stay where they are while the other two trade places: 0xFF102030
                // becomes 0xFF302010.
                img.row(y)[x] = (p & 0xFF00FF00u) | ((p >> 16) & 255) | ((p & 255) << 16);  // red and blue swapped
            }
        }
    // The patch is copied from 500 units to the left and 300 units further down, that is 750 and
    // 450 pixels. It reads from src, so the edits already made to img can't get into it.
    PixelBox c = px(kClone);
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) img.row(y)[x] = src.row(y + int(300 * kPx))[x - int(500 * kPx)];
    // Blur: a box of 25 pixels, three passes, only inside the patch.
    PixelBox bl = px(kBlur);
    for (int pass = 0; pass < 3; ++pass) {
        // Every pass reads from a copy, since averaging in place would mix in pixels this pass has
        // already blurred.
        Image before = img.copy();
        for (int y = bl.y0; y < bl.y1; ++y)
            for (int x = bl.x0; x < bl.x1; ++x) {
                int s[3] = {0, 0, 0}, n = 0;
                // Steps of 3 from -12 to 12 give 9 by 9, or 81, samples for each pixel. Clamping
                // them to the patch keeps colours from outside out of the blur.
                for (int dy = -12; dy <= 12; dy += 3)
                    for (int dx = -12; dx <= 12; dx += 3) {
                        uint32_t p = before.row(std::clamp(y + dy, bl.y0, bl.y1 - 1))[std::clamp(x + dx, bl.x0, bl.x1 - 1)];
                        s[0] += (p >> 16) & 255, s[1] += (p >> 8) & 255, s[2] += p & 255, ++n;
                    }
                img.row(y)[x] = 0xFF000000u | uint32_t(s[0] / n) << 16 | uint32_t(s[1] / n) << 8 | uint32_t(s[2] / n);
            }
    }
    PixelBox m = px(kMirror);
    // Mirroring in place would read columns already overwritten once past the middle. From the
    // copy, column 1260 takes column 1409, the last one in the patch.
    Image before = img.copy();
    for (int y = m.y0; y < m.y1; ++y)
        for (int x = m.x0; x < m.x1; ++x) img.row(y)[x] = before.row(y)[m.x1 - 1 - (x - m.x0)];
    if (sevenEdits)
        for (const Box& e : kExtra) disc(img, e, hex(0xF0E040));
    // The rows were written directly, so the surface is marked as changed before cairo uses it
    // again.
    img.markDirty();
    return img;
}

// Saves through SDL_image, as a photo editor would: RGB or RGBA PNG, or JPEG.
enum class Format { Rgb, Rgba, Jpeg };
bool save(const Image& img, const std::string& path, Format f) {
    const bool alpha = f == Format::Rgba;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.width(), img.height(), alpha ? 32 : 24,
                                                    alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    for (int y = 0; y < img.height(); ++y) {
        // Each row starts at a multiple of the pitch, which SDL may make larger than the bytes the
        // pixels need.
        auto* d = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < img.width(); ++x) {
            uint32_t p = img.row(y)[x];
            *d++ = uint8_t(p >> 16), *d++ = uint8_t(p >> 8), *d++ = uint8_t(p);
            // Alpha is always full, so the RGBA file differs from the RGB one in format but not in
            // what it shows.
            if (alpha) *d++ = 255;
        }
    }
    int rc = f == Format::Jpeg ? IMG_SaveJPG(s, path.c_str(), 85) : IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return rc == 0;
}

// Byte 25 of a PNG is the colour type: 8 bytes of signature, 8 of chunk length and name, 8 of
// width and height and 1 of bit depth come before it. The result is -1 if the file can't be read
// or is too short.
int pngColourType(const std::string& path) {
    std::vector<uint8_t> bytes;
    return readFile(path, bytes) && bytes.size() > 25 ? bytes[25] : -1;
}

// Each edit lies in exactly one area, and each area holds one edit.
void expectAreasHold(const std::array<Area, kDiffs>& areas, const std::vector<Box>& edits) {
    // Only the centre of each edit is tested. A count of 0 means the edit was missed, and 2 means
    // that two areas overlap on it.
    for (const Box& e : edits) {
        int holders = 0;
        for (const Area& a : areas)
            if (a.x <= e.cx() && e.cx() <= a.right() && a.y <= e.cy() && e.cy() <= a.bottom()) ++holders;
        EXPECT_EQ(holders, 1) << "edit at " << e.cx() << "," << e.cy();
    }
}

// The photo is loaded once for the whole suite and the folder is shared, so files stay behind from
// one test to the next. Each test therefore saves the files it reads, and must not change the
// shared photo.
class PhotoImport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        original_ = new Image(photo());
        dir_ = new test::ScratchDir("photo");
    }
    static void TearDownTestSuite() {
        delete original_;
        delete dir_;
    }
    void SetUp() override {
        // A fatal failure here keeps the test body from running on an invalid picture.
        ASSERT_TRUE(original_->valid()) << kPhoto << " is missing: ./setup.sh installs lomiri-wallpapers-16.04";
    }
    static Image* original_;
    static test::ScratchDir* dir_;
};
Image* PhotoImport::original_ = nullptr;
test::ScratchDir* PhotoImport::dir_ = nullptr;

// The two boxes in kExtra are left out, as only an edit with sevenEdits set paints them.
const std::vector<Box> kFiveEdits = {kDisc, kRecolour, kClone, kBlur, kMirror};

TEST_F(PhotoImport, AnRgbAndAnRgbaFileOfOnePhotoAreTheSamePicture) {
    ASSERT_TRUE(save(*original_, *dir_ / "rgb.png", Format::Rgb));
    ASSERT_TRUE(save(*original_, *dir_ / "rgba.png", Format::Rgba));
    // Without this check the comparison could pass simply because both files were stored in the
    // same format.
    ASSERT_EQ(pngColourType(*dir_ / "rgb.png"), 2);
    ASSERT_EQ(pngColourType(*dir_ / "rgba.png"), 6);
    std::string err;
    Image a = readPicture(*dir_ / "rgb.png", &err), b = readPicture(*dir_ / "rgba.png", &err);
    ASSERT_TRUE(a.valid() && b.valid()) << err;
    for (int y = 0; y < kH; y += 7)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
    ImportResult r = importFiles(*dir_ / "rgb.png", *dir_ / "rgba.png");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.regions, 0);
    EXPECT_EQ(r.noiseFloor, 0);
    EXPECT_NE(r.message.find("no differences"), std::string::npos) << r.message;
}

TEST_F(PhotoImport, FindsTheFiveEditsAcrossAnRgbAndAnRgbaFile) {
    ASSERT_TRUE(save(*original_, *dir_ / "a.png", Format::Rgb));
    ASSERT_TRUE(save(edited(*original_, false), *dir_ / "b.png", Format::Rgba));
    ImportResult r = importFiles(*dir_ / "a.png", *dir_ / "b.png");
    ASSERT_TRUE(r.ok) << r.message << " (" << r.regions << " candidates)";
    expectAreasHold(r.areas, kFiveEdits);
    // The blurred patch is one difference, not its fragments: its area covers all of it.
    for (const Area& a : r.areas)
        if (a.x <= kBlur.cx() && kBlur.cx() <= a.right() && a.y <= kBlur.cy() && kBlur.cy() <= a.bottom()) {
            // The area may fall short of the patch by at most 15 units on either side, so it must
            // reach from 575 or less to 705 or more.
            EXPECT_LE(a.x, kBlur.x0 + 15);
            EXPECT_GE(a.right(), kBlur.x1 - 15);
        }
}

TEST_F(PhotoImport, JpegNoiseMakesNoDifferenceAndDropsNoEdit) {
    ASSERT_TRUE(save(*original_, *dir_ / "a.png", Format::Rgb));
    ASSERT_TRUE(save(*original_, *dir_ / "a.jpg", Format::Jpeg));
    ASSERT_TRUE(save(edited(*original_, false), *dir_ / "b.jpg", Format::Jpeg));
    // Compression alone: noise everywhere, and it is measured and ignored.
    ImportResult same = importFiles(*dir_ / "a.png", *dir_ / "a.jpg");
    // The floor must be above zero, otherwise zero regions would not show that noise was present
    // and ignored.
    EXPECT_GT(same.noiseFloor, 0);
    EXPECT_EQ(same.regions, 0) << same.message;
    // The edits through JPEG, against the lossless upper picture and against its JPEG; and with
    // the recolour only a faint lift, which the noise must not hide.
    ASSERT_TRUE(save(edited(*original_, false, true), *dir_ / "faint.jpg", Format::Jpeg));
    for (const char* lower : {"b.jpg", "faint.jpg"})
        for (const char* upper : {"a.png", "a.jpg"}) {
            ImportResult r = importFiles(*dir_ / upper, *dir_ / lower);
            ASSERT_TRUE(r.ok) << upper << " " << lower << ": " << r.message << " (" << r.regions << " candidates, noise "
                              << r.noiseFloor << ")";
            expectAreasHold(r.areas, kFiveEdits);
        }
}

TEST_F(PhotoImport, MoreThanFiveAreShownNumberedAndFiveArePicked) {
    ASSERT_TRUE(save(*original_, *dir_ / "a7.jpg", Format::Jpeg));
    ASSERT_TRUE(save(edited(*original_, true), *dir_ / "b7.png", Format::Rgba));
    ImportOptions opt;
    opt.candidatesPath = *dir_ / "b7-candidates.png";
    ImportResult r = importFiles(*dir_ / "a7.jpg", *dir_ / "b7.png", opt);
    ASSERT_FALSE(r.ok);
    ASSERT_EQ(r.regions, 7) << r.message;
    EXPECT_NE(r.message.find("found 7"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(opt.candidatesPath), std::string::npos) << r.message;
    std::string err;
    Image sheet = readPng(opt.candidatesPath, &err);
    ASSERT_TRUE(sheet.valid()) << err;
    // The sheet is 1200 pixels wide although the pictures compared are 1800.
    EXPECT_EQ(sheet.width(), 1200);

    // Pick the five edits by the numbers of their candidates.
    std::vector<int> pick;
    // Candidates are numbered from 1 while the vector counts from 0, hence k + 1. The size check
    // that follows catches an edit that no candidate contains, or one that several do.
    for (const Box& e : kFiveEdits)
        for (size_t k = 0; k < r.candidates.size(); ++k)
            if (r.candidates[k].contains(e.cx(), e.cy())) pick.push_back(int(k + 1));
    ASSERT_EQ(pick.size(), size_t(kDiffs));
    opt.pick = pick;
    ImportResult picked = importFiles(*dir_ / "a7.jpg", *dir_ / "b7.png", opt);
    ASSERT_TRUE(picked.ok) << picked.message;
    expectAreasHold(picked.areas, kFiveEdits);

    // The three bad picks are one number too few, an 8 where only 7 candidates exist, and a
    // repeated 1.
    for (std::vector<int> bad : {std::vector<int>{1, 2, 3, 4}, {1, 2, 3, 4, 8}, {1, 1, 2, 3, 4}}) {
        opt.pick = bad;
        ImportResult refused = importFiles(*dir_ / "a7.jpg", *dir_ / "b7.png", opt);
        EXPECT_FALSE(refused.ok);
        EXPECT_NE(refused.message.find("five different candidates from 1 to 7"), std::string::npos) << refused.message;
    }
}

// Both arguments are the same picture, so the complaint about its shape must come before "no
// differences".
TEST_F(PhotoImport, RefusesPicturesThatAreNotThreeByTwo) {
    Image square = downscale(*original_, 900, 900);
    ImportResult r = importImages(square, square);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("3:2"), std::string::npos) << r.message;
}

}  // namespace
}  // namespace forge
