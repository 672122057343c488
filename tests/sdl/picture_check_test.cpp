// Pictures whose file is not what a picture should be are refused before any decoding: a tiny
// PNG that declares enormous dimensions must not make the decoder ask for gigabytes, and a pipe
// at a picture's path must not hold a decode thread forever.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <SDL2/SDL_image.h>

#include <fstream>
#include <functional>

#include "platform/PictureCheck.h"
#include "platform/Resources.h"
#include "tests/sdl/SdlTestSupport.h"

namespace fark::sdltest {
namespace {

// A PNG signature and header chunk declaring w x h, padded with junk to `size` bytes.
std::string declaredPng(std::uint32_t w, std::uint32_t h, std::size_t size = 2048) {
  // The result starts with the eight-byte PNG signature. The length is given explicitly, as it is
  // for the later literal that holds zero bytes.
  std::string b("\x89PNG\r\n\x1a\n", 8);
  // PNG stores integers most significant byte first, so 20000 (0x4e20) goes out as 00 00 4e 20.
  auto be32 = [&](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((v >> shift) & 0xff));
  };
  // The header chunk's data length: two four-byte sides plus the five single bytes appended after
  // them.
  be32(13);
  b += "IHDR";
  be32(w);
  be32(h);
  // Without the explicit length the string would end at the first zero byte and keep two bytes of
  // the five.
  b += std::string("\x08\x06\x00\x00\x00", 5);
  // The filler also stands where the chunk's checksum belongs, so only the declared sides mean
  // anything. A size below the 29 bytes written so far would cut the header short.
  b.resize(size, '\x5a');
  return b;
}

// `what` becomes the test's name, so it may hold only letters, digits and underscores. `reason` is
// text the log must contain.
struct RefusedPicture {
  const char* what;
  std::function<void(const std::string& file)> make;
  std::string reason;
};

class RefusedPictures : public ::testing::TestWithParam<RefusedPicture> {};

// The folder has to exist before `make` runs, since writing a file, pipe or link does not create
// it. The sprite is asked for without its extension, while the log is searched for the full file
// name; exactly one line may mention it, so a refusal is reported once.
TEST_P(RefusedPictures, AreReportedAndShowNothingWithoutDecoding) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Levels/new1");
  GetParam().make(dir.file("Levels/new1/1.png"));
  LogCapture log;
  Resources res(dir.path().string());
  EXPECT_EQ(res.loadSprite("Levels/new1/1"), nullptr);
  EXPECT_EQ(log.linesContaining("Levels/new1/1.png"), 1) << log.text();
  EXPECT_EQ(log.linesContaining(GetParam().reason), 1) << log.text();
}

// 100000x1 is only 100000 pixels, so that case needs a limit on the side and not just on the area.
// A pipe with no writer blocks whoever opens it for reading, and /dev/zero never ends.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedPictures,
    ::testing::Values(
        RefusedPicture{"tiny_file_declaring_65535_square",
                       [](const std::string& f) { std::ofstream(f, std::ios::binary) << declaredPng(65535, 65535); },
                       "declares 65535x65535"},
        RefusedPicture{"declaring_20000_square",
                       [](const std::string& f) { std::ofstream(f, std::ios::binary) << declaredPng(20000, 20000); },
                       "declares 20000x20000"},
        RefusedPicture{"one_side_too_long",
                       [](const std::string& f) { std::ofstream(f, std::ios::binary) << declaredPng(100000, 1); },
                       "declares 100000x1"},
        RefusedPicture{"not_a_png", [](const std::string& f) { std::ofstream(f, std::ios::binary) << "GIF89a......"; },
                       "not a PNG"},
        RefusedPicture{"named_pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
                       "not a plain file"},
        RefusedPicture{"link_to_dev_zero",
                       [](const std::string& f) { std::filesystem::create_symlink("/dev/zero", f); },
                       "not a plain file"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PictureCheck, LetsThroughTheSizesTheGameDraws) {
  for (auto [w, h] : {std::pair{2400, 1600}, {1080, 1920}, {4096, 4096}, {1, 1}})
    EXPECT_EQ(PictureCheck::headerProblem(reinterpret_cast<const unsigned char*>(declaredPng(w, h).data()), 2048), "")
        << w << "x" << h;
  // One column more than the largest size accepted above, which pins the limit from both sides.
  // The temporary string lives until the end of the full expression, so its data pointer is valid
  // throughout the call.
  EXPECT_NE(PictureCheck::headerProblem(reinterpret_cast<const unsigned char*>(declaredPng(4097, 4096).data()), 2048), "");
}

TEST(PictureCheck, AGoodPictureStillDecodes) {
  TempDir dir;
  // Unequal sides, so a swapped width and height would fail the checks below.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 40, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(s, dir.file("ok.png").c_str()), 0);
  SDL_FreeSurface(s);
  Resources res(dir.path().string());
  SpritePtr sprite = res.loadSprite("ok");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->width(), 64);
  EXPECT_EQ(sprite->height(), 40);
}

}  // namespace
}  // namespace fark::sdltest
