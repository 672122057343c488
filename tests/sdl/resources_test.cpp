// Pictures: decoded to straight RGBA whatever the PNG's own format, shared through the cache,
// decoded ahead on the workers, and a missing or broken file reported once.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/Resources.h"
#include "tests/sdl/SdlTestSupport.h"

namespace fark::sdltest {
namespace {

// Writes a PNG of the given SDL pixel format, with a different colour in each corner and a
// half-transparent middle when the format has alpha.
void writePng(const std::string& path, int w, int h, Uint32 format) {
  // The picture is first drawn in RGBA32, whose bytes lie in memory as R, G, B, A on any machine,
  // so the writes below need no masks.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are stepped by the pitch, which is in bytes and may be wider than w * 4.
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      // Dividing by w - 1 makes the last column exactly 255: with w = 9, x = 8 gives 8 * 255 / 8.
      // Both sides must be at least 2, or this divides by zero.
      p[0] = static_cast<std::uint8_t>(x * 255 / (w - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / (h - 1));
      p[2] = 77;
      // For 9 by 7 this is pixel (4, 3), the one the format test reads back as its middle.
      p[3] = (x == w / 2 && y == h / 2) ? 128 : 255;
    }
  // Converting to a format without alpha drops the 128, so the middle is saved opaque.
  SDL_Surface* out = SDL_ConvertSurfaceFormat(s, format, 0);
  SDL_FreeSurface(s);
  ASSERT_EQ(IMG_SavePNG(out, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(out);
}

struct FormatCase {
  const char* name;
  Uint32 format;
  // Whether the format keeps the middle pixel's 128; without alpha it reads back as 255.
  bool alpha;
};

class PictureFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PictureFormats, DecodeToStraightRgba) {
  TempDir dir;
  // Saving a PNG does not create folders, so they must exist first.
  std::filesystem::create_directories(dir.path() / "Levels/new3");
  writePng(dir.file("Levels/new3/1.png"), 9, 7, GetParam().format);
  Resources res(dir.path().string());
  SpritePtr s = res.loadSprite("Levels/new3/1");
  ASSERT_TRUE(s);
  ASSERT_EQ(s->width(), 9);
  ASSERT_EQ(s->height(), 7);
  auto at = [&](int x, int y) {
    // Decoded rows are packed with no padding, 9 pixels of 4 bytes each; the size checks above
    // keep this index in range.
    const std::uint8_t* p = s->image->pixels.data() + (y * 9 + x) * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(0, 0), (Rgba{0, 0, 77, 255}));
  EXPECT_EQ(at(8, 0), (Rgba{255, 0, 77, 255}));
  EXPECT_EQ(at(0, 6), (Rgba{0, 255, 77, 255}));
  // Straight alpha: the colour of a half-covered pixel is not darkened.
  Rgba mid = at(4, 3);
  EXPECT_EQ(mid[3], GetParam().alpha ? 128 : 255);
  // Colour multiplied by alpha would give about 39 here (77 * 128 / 255).
  EXPECT_EQ(mid[2], 77);
}

// The cases' names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pngs, PictureFormats,
                         ::testing::Values(FormatCase{"rgba", SDL_PIXELFORMAT_RGBA32, true},
                                           FormatCase{"argb", SDL_PIXELFORMAT_ARGB8888, true},
                                           FormatCase{"rgb", SDL_PIXELFORMAT_RGB24, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureCache, PreloadedAndLoadedAreOneAndTheSame) {
  TempDir dir;
  for (int i = 0; i < 6; ++i) writePng(dir.file("p" + std::to_string(i) + ".png"), 64, 64, SDL_PIXELFORMAT_RGBA32);
  Resources res(dir.path().string());
  std::vector<std::shared_future<SpritePtr>> pending;
  // All six are asked for before any is waited on, so the loads below may meet a picture at any
  // stage of its decoding.
  for (int i = 0; i < 6; ++i) pending.push_back(res.preload("p" + std::to_string(i)));
  for (int i = 0; i < 6; ++i) {
    SpritePtr viaLoad = res.loadSprite("p" + std::to_string(i));
    ASSERT_TRUE(viaLoad);
    // Compares pointers: equal pixels in a second copy would fail.
    EXPECT_EQ(viaLoad, pending[static_cast<std::size_t>(i)].get());
    EXPECT_TRUE(res.isCached("p" + std::to_string(i)));
  }
  EXPECT_EQ(res.preload("p0").get(), res.loadSprite("p0"));
}

TEST(PictureCache, TrimLetsGoOfPicturesNobodyHolds) {
  TempDir dir;
  writePng(dir.file("a.png"), 8, 8, SDL_PIXELFORMAT_RGBA32);
  writePng(dir.file("b.png"), 8, 8, SDL_PIXELFORMAT_RGBA32);
  Resources res(dir.path().string());
  SpritePtr held = res.loadSprite("a");
  // The returned pointer dies with this statement and a weak one holds nothing, so the test no
  // longer owns "b" when trim runs.
  std::weak_ptr<const Sprite> dropped = res.loadSprite("b");
  res.trim();
  EXPECT_TRUE(res.isCached("a"));
  EXPECT_FALSE(res.isCached("b"));
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(res.loadSprite("a"), held);
}

TEST(PictureCache, PicturesKeptAheadOutliveTrimsUntilOthersAreNamed) {
  TempDir dir;
  for (const char* n : {"a", "b", "c"}) writePng(dir.file(std::string(n) + ".png"), 8, 8, SDL_PIXELFORMAT_RGBA32);
  Resources res(dir.path().string());
  res.keepAhead({"a", "b"});
  // Only a weak pointer is kept; the future and its picture pointer are temporaries, so the test
  // itself does not keep "a" alive.
  std::weak_ptr<const Sprite> a = res.preload("a").get();
  ASSERT_TRUE(res.preload("b").get());
  res.trim();
  EXPECT_TRUE(res.isCached("a")) << "held by nothing but kept ahead";
  EXPECT_TRUE(res.isCached("b"));
  // Taken before the list changes, so "b" is dropped from the list while still in use, and "a" is
  // not.
  SpritePtr b = res.loadSprite("b");
  res.keepAhead({"c"});
  // The decoding thread may still be returning from the task that made it; it lets go then.
  for (int i = 0; i < 200 && !a.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(a.expired()) << "the old guess goes at once";
  EXPECT_FALSE(res.isCached("a"));
  EXPECT_EQ(res.loadSprite("b"), b) << "someone took it: it stays the one picture of its name";
  EXPECT_EQ(res.keptAhead(), std::vector<std::string>{"c"});
  EXPECT_TRUE(res.preload("c").get());
  // An empty list releases "c" without any trim.
  res.keepAhead({});
  EXPECT_FALSE(res.isCached("c"));
}

// Let go of straight after it was named, the picture may still be decoding or be done: either
// way it leaves the cache, unless it was asked for again in between.
TEST(PictureCache, AGuessLetGoWhileItDecodesLeavesTheCacheUnlessAskedForAgain) {
  struct Case {
    const char* name;
    bool askedAgain;
  };
  for (Case c : {Case{"let go", false}, Case{"asked for again", true}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // A large picture takes longer to decode, which makes it likelier that the release below comes
    // before it is done.
    writePng(dir.file("big.png"), 1200, 800, SDL_PIXELFORMAT_RGBA32);
    Resources res(dir.path().string());
    res.keepAhead({"big"});
    std::shared_future<SpritePtr> first = res.preload("big");
    res.keepAhead({});
    // When not asked again, this is a second handle on the same result.
    std::shared_future<SpritePtr> wanted = c.askedAgain ? res.preload("big") : first;
    // Waiting here means the cache is looked at only after decoding has ended.
    ASSERT_TRUE(wanted.get()) << "whoever waits still gets the picture";
    ASSERT_TRUE(first.get());
    EXPECT_EQ(res.isCached("big"), c.askedAgain);
    if (c.askedAgain) {
      EXPECT_EQ(res.loadSprite("big"), wanted.get()) << "the picture waited for is the one the cache keeps";
    }
  }
}

TEST(PictureErrors, MissingOrBrokenFilesGiveNothingAndOneLine) {
  TempDir dir;
  { std::ofstream(dir.file("broken.png")) << "not a png at all"; }
  LogCapture log;
  Resources res(dir.path().string());
  // Three rounds ask for the missing picture three times and the broken one six, by both routes,
  // yet each may log one line.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(res.loadSprite("nowhere/missing"), nullptr);
    EXPECT_EQ(res.loadSprite("broken"), nullptr);
    EXPECT_EQ(res.preload("broken").get(), nullptr);
  }
  EXPECT_EQ(log.linesContaining("missing.png"), 1);
  EXPECT_EQ(log.linesContaining("broken.png"), 1);
}

TEST(PicturePaths, ResolveUnderTheAssetFolder) {
  Resources res("/assets");
  EXPECT_EQ(res.resolve("Levels/new12/1"), "/assets/Levels/new12/1.png");
  // A name that already has an extension keeps it; the one passed in is not added.
  EXPECT_EQ(res.resolve("Sounds/win.wav", ".png"), "/assets/Sounds/win.wav");
  // An absolute path is not put under the asset folder but still gains the extension.
  EXPECT_EQ(res.resolve("/abs/pic"), "/abs/pic.png");
}

}  // namespace
}  // namespace fark::sdltest
