// UI sprites the scenes rely on for their shape, not only their look.
#include <gtest/gtest.h>

#include <algorithm>

#include "Image.h"
#include "Manifest.h"

namespace forge {
namespace {

// Looks the sprite up in uiSprites() and renders it into a new image with alpha at the sprite's
// own size. An unknown name records a failure and still returns a 1x1 image, so callers need no
// check and the remaining names are still tested.
Image draw(const std::string& name) {
    for (const SpriteSpec& s : uiSprites())
        if (name == s.name) {
            Image img(s.w, s.h, true);
            cairo_t* cr = cairo_create(img.surface());
            s.draw(cr, s.w, s.h);
            cairo_destroy(cr);
            // Cairo wants a surface flushed before its pixels are read directly, so this comes
            // after the last drawing and before a caller reads the image.
            img.flush();
            return img;
        }
    ADD_FAILURE() << "no sprite " << name;
    return Image(1, 1, true);
}

// Takes the position as fractions from 0 to 1, so a check does not depend on the sprite's size.
// Scaling by size minus one keeps 1.0 on the last pixel; at width 256, 0.5 gives 127.5 and reads
// column 127.
int alphaAt(const Image& img, double fx, double fy) {
    return int(img.pixel(int(fx * (img.width() - 1)), int(fy * (img.height() - 1))) >> 24);
}

TEST(UiSprites, EveryNameTheScenesUseIsThere) {
    const char* names[] = {"star.png", "star_empty.png", "tick_empty.png", "tick_filled.png", "cross.png", "found_ring.png",
                           "missed_ring.png",
                           "spotlight.png", "tutorial_mask.png", "panel.png", "bar_top.png", "bar_bottom.png", "button.png",
                           "button_round.png", "switch_on.png", "switch_off.png", "icon_hint.png", "icon_time.png",
                           "icon_pause.png", "icon_play.png", "icon_sound.png", "icon_music.png", "icon_vibration.png",
                           "icon_lock.png", "icon_settings.png", "icon_next.png", "icon_prev.png", "icon_back.png",
                           "icon_restart.png", "icon_menu.png", "icon_rate.png", "icon_quit.png", "icon_close.png",
                           "icon_mute.png", "icon_video.png", "icon_noconnection.png", "level_border.png",
                           "level_button.png", "title.png", "magnifier.png", "background.png", "white.png"};
    for (const char* n : names) {
        Image img = draw(n);
        long opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) opaque += (img.pixel(x, y) >> 24) > 0;
        EXPECT_GT(opaque, 0) << n << " is empty";
    }
}

TEST(UiSprites, RingsAndMasksAreOpenInTheMiddle) {
    for (const char* n : {"found_ring.png", "missed_ring.png", "spotlight.png", "tutorial_mask.png", "level_border.png"}) {
        Image img = draw(n);
        EXPECT_EQ(alphaAt(img, 0.5, 0.5), 0) << n << " centre";
    }
    Image mask = draw("tutorial_mask.png");
    EXPECT_GT(alphaAt(mask, 0.02, 0.02), 150) << "corners are dark";
    // These two probes bracket the hole's edge: clear at 0.11 of the width from the centre and
    // dark at 0.14, so a centred round hole is 0.22 to 0.28 of the side across.
    EXPECT_EQ(alphaAt(mask, 0.5 + 0.11, 0.5), 0) << "hole is about a quarter of the side";
    EXPECT_GT(alphaAt(mask, 0.5 + 0.14, 0.5), 150);
    Image ring = draw("found_ring.png");
    EXPECT_EQ(alphaAt(ring, 0.5, 0.5), 0);
    EXPECT_EQ(int(ring.pixel(int(0.5 * 255), int(0.1 * 255)) >> 24), 255) << "thick outline";
}

TEST(UiSprites, LevelBorderIsWhiteForTinting) {
    Image img = draw("level_border.png");
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            uint32_t p = img.pixel(x, y);
            int a = int(p >> 24);
            // Cairo keeps colour multiplied by alpha, so a half-transparent white edge pixel reads
            // about 128 per channel and would fail the limit below. Only fully opaque pixels show
            // the true colour.
            if (a < 255) continue;
            int r = int((p >> 16) & 255), g = int((p >> 8) & 255), b = int(p & 255);
            ASSERT_GE(std::min({r, g, b}), 200) << x << "," << y;
        }
}

}  // namespace
}  // namespace forge
