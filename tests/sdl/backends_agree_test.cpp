// The window and the headless paths draw the same frame: the proving scene through a real
// window on an Xvfb display of the test's own (read back before presenting) and through the
// software renderer must match but for a few levels of rounding.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/Engine.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/sdl/TwoCameraScene.h"
#include "tests/sdl/XvfbServer.h"

namespace fark::sdltest {
namespace {

// SDL reads the video driver and display when its video part starts; both go back afterwards.
class VideoOn {
 public:
  explicit VideoOn(const std::string& display) {
    keep("DISPLAY");
    keep("SDL_VIDEODRIVER");
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!ok_) error_ = SDL_GetError();
  }
  ~VideoOn() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    for (auto& [k, v] : saved_)
      if (v.first) setenv(k.c_str(), v.second.c_str(), 1);
      else unsetenv(k.c_str());
  }
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  void keep(const char* name) {
    const char* v = std::getenv(name);
    saved_[name] = {v != nullptr, v ? v : ""};
  }
  bool ok_ = false;
  std::string error_;
  std::map<std::string, std::pair<bool, std::string>> saved_;
};

struct DriverCase {
  const char* name;
  const char* renderDriver;  // nullptr: whatever SDL picks for a window
};

class BackendsAgree : public ::testing::TestWithParam<DriverCase> {};

TEST_P(BackendsAgree, OnTheProvingScene) {
  constexpr int W = 360, H = 640;
  XvfbServer x(800, 900);
  if (!x.running()) GTEST_SKIP() << x.problem();
  if (GetParam().renderDriver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam().renderDriver);
  VideoOn video(x.display());
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  ASSERT_TRUE(video.ok()) << video.error();

  log::setQuiet(true);
  EngineConfig cfg;
  cfg.screenWidth = W;
  cfg.screenHeight = H;
  Engine engine(cfg);
  TwoCameraScene scene(W, H);
  scene.registerInto(engine);
  engine.loadScene(0);

  WindowOptions opts;
  opts.windowWidth = W;
  opts.windowHeight = H;
  opts.vsync = false;
  if (GetParam().renderDriver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam().renderDriver);
  sdl::SdlWindow window(W, H, opts, &engine.fonts());
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  ASSERT_TRUE(window.ok());
  // The software path first: a window lets go of the pictures' pixels once they are textures.
  sdl::SoftwareRenderer soft(W, H, &engine.fonts());
  engine.setRenderer(&soft);
  engine.iterate(16667);

  engine.setRenderer(&window.renderer());
  engine.iterate(16667);
  std::vector<std::uint8_t> shown;
  int sw = 0, sh = 0;
  ASSERT_TRUE(window.renderer().readPixels(shown, sw, sh));
  window.present();
  ASSERT_EQ(sw, W) << "window drawn by " << window.driverName();
  ASSERT_EQ(sh, H);
  engine.setRenderer(nullptr);

  int off = 0, worst = 0;
  long total = 0;
  for (int y = 0; y < H; ++y)
    for (int x2 = 0; x2 < W; ++x2) {
      Rgba a = pixelOf(shown, W, x2, y), b = pixelOf(soft, x2, y);
      int d = 0;
      for (std::size_t k = 0; k < 3; ++k) d = std::max(d, std::abs(a[k] - b[k]));
      worst = std::max(worst, d);
      total += d;
      if (d > 6) ++off;
    }
  double share = static_cast<double>(off) / (W * H);
  RecordProperty("driver", window.driverName());
  RecordProperty("worst", worst);
  RecordProperty("differing", off);
  // Glyph and disc edges may round a little differently on a GPU driver; nothing else may.
  EXPECT_LT(share, 0.002) << off << " pixels differ by more than 6 levels (worst " << worst << ") on "
                          << window.driverName();
  EXPECT_LT(static_cast<double>(total) / (W * H), 0.5) << "mean difference on " << window.driverName();
  // The window path alone matches the geometry too: it drew the scene, not just whatever the
  // software path drew.
  Rect box = scene.labelBox();
  int wrong = 0;
  for (int y = 0; y < H; ++y)
    for (int x2 = 0; x2 < W; ++x2)
      if (!(x2 >= box.x && x2 < box.x + box.w && y >= box.y && y < box.y + box.h) &&
          !near(pixelOf(shown, W, x2, y), scene.expected(x2, y), 6))
        ++wrong;
  EXPECT_LT(wrong, W * H / 500) << "window pixels off the geometry on " << window.driverName();
}

INSTANTIATE_TEST_SUITE_P(Drivers, BackendsAgree,
                         ::testing::Values(DriverCase{"default", nullptr}, DriverCase{"software", "software"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fark::sdltest
