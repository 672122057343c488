// The window draws a picture shown smaller than itself, once it rests, from a copy filtered to
// the size it shows at. What the player sees must not change when the copy takes over, a
// picture on the move must never get one, and a copy must never outlive its picture or place.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <new>
#include <vector>

#include "platform/sdl/RestCopies.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/sdl/WindowPath.h"

namespace fark::sdltest {
namespace {

// A clear colour that is neither black nor white, so a copy that gets see-through parts wrong shows.
struct RestWindow : WindowPath {
  RestWindow() : WindowPath(320, 240) { clear = {0.1f, 0.2f, 0.3f, 1}; }
};

// Detail in every pixel, so filtering from the wrong place or at the wrong size shows.
std::shared_ptr<ImageData> detailed(int seed = 0, int alpha = 255) {
  return makeImage(600, 400, [=](int x, int y) { return Rgba{(x * 7 + seed) % 256, (y * 13) % 256, ((x ^ y) * 5 + seed) % 256, alpha}; });
}

int differingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
    if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
  return n;
}

struct RestCase {
  const char* name;
  Rect dst;
  Color color;
  bool flip;
  int alpha;
};

class RestingPicture : public testing::TestWithParam<RestCase> {};

TEST_P(RestingPicture, ShowsTheSamePixelsOnceItsCopyTakesOver) {
  const RestCase& c = GetParam();
  RestWindow w;
  auto pic = detailed(0, c.alpha);
  DrawCmd cmd = quadCmd(c.dst, c.color, pic);
  cmd.flipX = c.flip;
  // A ground under it, so fading and see-through pixels show what they are blended with.
  const std::vector<DrawCmd> frame{quadCmd({0, 0, 320, 240}, {0.9f, 0.5f, 0.1f, 1}), cmd};
  auto direct = w.draw(frame);
  EXPECT_EQ(w.renderer->stats().restMade, 0u) << "the first frame draws the picture itself";
  auto fromCopy = w.draw(frame);
  EXPECT_EQ(w.renderer->stats().restMade, 1u);
  EXPECT_EQ(w.renderer->stats().restKept, 1u);
  EXPECT_EQ(differingPixels(direct, fromCopy), 0);
  auto again = w.draw(frame);
  EXPECT_EQ(w.renderer->stats().restMade, 1u) << "made once, then kept";
  EXPECT_EQ(differingPixels(direct, again), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestingPicture,
    testing::Values(RestCase{"Halved", {10, 10, 300, 200}, Color::white(), false, 255},
                    RestCase{"UnevenlyShrunk", {3, 7, 281, 203}, Color::white(), false, 255},
                    RestCase{"Mirrored", {5, 5, 290, 210}, Color::white(), true, 255},
                    RestCase{"TintedAndFaded", {0, 0, 300, 200}, {0.5f, 1, 0.8f, 0.6f}, false, 255},
                    RestCase{"SeeThrough", {0, 10, 300, 200}, Color::white(), false, 120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RestCopies, APictureOnTheMoveIsDrawnDirectlyEveryFrame) {
  RestWindow w;
  auto pic = detailed();
  for (int i = 0; i < 6; ++i) w.draw({quadCmd({static_cast<float>(i), 0, 300, 200}, Color::white(), pic)});
  EXPECT_EQ(w.renderer->stats().restMade, 0u);
  // A zoom: the same place, a new size each frame.
  for (int i = 0; i < 6; ++i) w.draw({quadCmd({0, 0, 300.f - static_cast<float>(i), 200}, Color::white(), pic)});
  EXPECT_EQ(w.renderer->stats().restMade, 0u);
}

TEST(RestCopies, OnlyAPictureShownSmallerThanItselfGetsOne) {
  struct Case {
    const char* what;
    Rect dst;
    std::shared_ptr<ImageData> pic;
  };
  const Case cases[] = {
      {"at its own size", {0, 0, 600, 400}, detailed()},
      {"enlarged", {0, 0, 320, 240}, makeImage(240, 180, [](int x, int y) { return Rgba{x * 3, y * 4, 9, 255}; })},
      {"too small to be worth it", {0, 0, 150, 100}, detailed()},
  };
  for (const Case& c : cases) {
    RestWindow w;
    for (int i = 0; i < 3; ++i) w.draw({quadCmd(c.dst, Color::white(), c.pic)});
    EXPECT_EQ(w.renderer->stats().restMade, 0u) << c.what;
  }
}

TEST(RestCopies, ANewPictureAtTheOldOnesAddressAndPlaceIsNotTheOldOne) {
  RestWindow w;
  sdl::ImageTextures textures(w.sdl);
  sdl::RestCopies rests(w.sdl);
  // The next level: another picture of the same size in the same place, here at the freed
  // picture's very address, as an allocator may well hand out.
  alignas(ImageData) unsigned char storage[sizeof(ImageData)];
  auto inStorage = [&](int seed) {
    return std::shared_ptr<ImageData>(new (storage) ImageData(*detailed(seed)), [](ImageData* p) { p->~ImageData(); });
  };
  const SDL_Rect src{0, 0, 600, 400}, dst{10, 10, 300, 200};
  auto before = inStorage(0);
  const sdl::ImageTexture* t = textures.get(*before);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(rests.get(before, *t, src, dst, dst, false, 1), nullptr) << "first seen";
  ASSERT_NE(rests.get(before, *t, src, dst, dst, false, 2), nullptr) << "at rest";
  before.reset();
  auto next = inStorage(91);
  const sdl::ImageTexture* t2 = textures.get(*next);
  ASSERT_NE(t2, nullptr);
  EXPECT_EQ(rests.get(next, *t2, src, dst, dst, false, 3), nullptr) << "the old picture's copy came back";
  EXPECT_NE(rests.get(next, *t2, src, dst, dst, false, 4), nullptr) << "the new one rests in its turn";
}

TEST(RestCopies, ACopyGoesWhenItsPictureIsNoLongerDrawn) {
  RestWindow w;
  auto pic = detailed();
  w.draw({quadCmd({0, 0, 300, 200}, Color::white(), pic)});
  w.draw({quadCmd({0, 0, 300, 200}, Color::white(), pic)});
  ASSERT_EQ(w.renderer->stats().restKept, 1u);
  w.draw({quadCmd({0, 0, 10, 10}, {1, 0, 0, 1})});
  EXPECT_EQ(w.renderer->stats().restKept, 0u);
}

}  // namespace
}  // namespace fark::sdltest
