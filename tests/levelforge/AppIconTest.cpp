// The desktop icon: every size the icon theme asks for, a rounded tile with a see-through
// margin (desktops draw it on any ground), and the files the install picks up.
#include <gtest/gtest.h>

#include <filesystem>

#include "AppIcon.h"
#include "Png.h"
#include "TestKit.h"

namespace forge {
namespace {

uint8_t alphaAt(const Image& img, int x, int y) { return static_cast<uint8_t>(img.row(y)[x] >> 24); }

TEST(AppIcon, EverySizeIsASquareTileOnAClearGround) {
    for (int size : appIconSizes()) {
        Image img = drawAppIcon(size);
        ASSERT_TRUE(img.valid()) << size;
        EXPECT_EQ(img.width(), size);
        EXPECT_EQ(img.height(), size);
        ASSERT_TRUE(img.hasAlpha()) << size;
        int last = size - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(alphaAt(img, x, y), 0) << size << "px corner " << x << "," << y;
        EXPECT_EQ(alphaAt(img, size / 2, size / 2), 255) << size << "px centre";
        EXPECT_EQ(alphaAt(img, size / 2, size / 5), 255) << size << "px upper picture";
    }
}

TEST(AppIcon, TheCommandLineWritesOneFilePerSize) {
    test::ScratchDir dir("app-icon");
    std::string out;
    ASSERT_EQ(test::runLevelforge("--icons " + dir.path(), &out), 0) << out;
    for (int size : appIconSizes()) {
        std::string err;
        Image img = readPng(dir / ("icon-" + std::to_string(size) + ".png"), &err);
        ASSERT_TRUE(img.valid()) << err;
        EXPECT_EQ(img.width(), size);
    }
    EXPECT_NE(test::runLevelforge("--icons /proc/no-such-place", &out), 0) << "an unwritable folder is a failure";
}

}  // namespace
}  // namespace forge
