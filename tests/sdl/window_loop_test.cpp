// The desktop frame loop on SDL's dummy video driver: it draws through the window's renderer
// for as long as it runs, maps window pixels to game pixels through the logical size, and ends
// when the game quits or the window is closed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/Engine.h"
#include "platform/Trace.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/support/TestEngine.h"

namespace fark::sdltest {
namespace {

struct LoopFixture : ::testing::Test {
  LoopFixture() {
    log::setQuiet(true);
    EngineConfig cfg;
    cfg.screenWidth = 90;
    cfg.screenHeight = 160;
    engine = std::make_unique<Engine>(cfg);
    engine->registerScene(0, SceneDef{"ui", [](Scene& s) {
                                        auto& canvas = s.create("canvas");
                                        canvas.add<Canvas>();
                                        auto& b = s.create("button", &canvas);
                                        b.setSize({40, 40});
                                        b.setPosition({20, 140, 0});  // the top-left corner area
                                        b.add<Image>().color = {1, 0, 0, 1};
                                        b.add<Button>();
                                      }, {}});
    engine->loadScene(0);
    opts.windowWidth = 180;  // twice the game's size
    opts.windowHeight = 320;
  }
  void SetUp() override {
    if (!SDL_getenv("SDL_VIDEODRIVER") || std::string(SDL_getenv("SDL_VIDEODRIVER")) != "dummy")
      GTEST_SKIP() << "runs on SDL's dummy video driver (SDL_VIDEODRIVER=dummy, the test program's default)";
  }
  std::unique_ptr<Engine> engine;
  WindowOptions opts;
};

// SDL maps a click to game pixels only for its renderer's own window: the newest one.
Uint32 loopWindowId() {
  Uint32 newest = 0;
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_GetWindowFromID(id)) newest = id;
  return newest;
}

SDL_Event click(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = loopWindowId();
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST_F(LoopFixture, RunsFramesThroughTheWindowUntilTheGameQuits) {
  int frames = 0;
  Renderer* during = nullptr;
  TempDir dir;
  int rc = runWindowed(*engine, opts, [&](Engine& e) {
    ++frames;
    during = e.renderer();
    if (frames == 3) {
      ASSERT_TRUE(e.renderer()->savePng(dir.file("shot.png")));
    }
    if (frames == 5) e.quit();
  });
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(frames, 5);
  EXPECT_NE(during, nullptr);
  EXPECT_EQ(engine->renderer(), nullptr) << "the window's renderer is gone with the window";
  EXPECT_GT(engine->realMicros(), 0);
  // The screenshot has the game's size, not the window's, and shows the red button.
  SDL_Surface* s = IMG_Load(dir.file("shot.png").c_str());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 90);
  EXPECT_EQ(s->h, 160);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + 20 * rgba->pitch + 20 * 4;
  EXPECT_TRUE(near({p[0], p[1], p[2], 255}, {255, 0, 0, 255}, 2));
  p = static_cast<const std::uint8_t*>(rgba->pixels) + 100 * rgba->pitch + 60 * 4;
  EXPECT_TRUE(near({p[0], p[1], p[2], 255}, {0, 0, 0, 255}, 2));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
}

TEST_F(LoopFixture, ClosingTheWindowEndsTheLoop) {
  int frames = 0;
  runWindowed(*engine, opts, [&](Engine&) {
    if (++frames == 2) {
      SDL_Event q{};
      q.type = SDL_QUIT;
      SDL_PushEvent(&q);
    }
    ASSERT_LT(frames, 100) << "the loop did not end";
  });
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_LE(frames, 3);
}

TEST_F(LoopFixture, WindowPixelsBecomeGamePixels) {
  test::TraceLog trace;
  int frames = 0;
  runWindowed(*engine, opts, [&](Engine& e) {
    ++frames;
    // Window (40, 40) is game (20, 20) from the top: the button's centre.
    if (frames == 2) {
      SDL_Event d = click(SDL_MOUSEBUTTONDOWN, 40, 40);
      SDL_PushEvent(&d);
    }
    if (frames == 4) {
      SDL_Event u = click(SDL_MOUSEBUTTONUP, 40, 40);
      SDL_PushEvent(&u);
    }
    if (frames == 8) e.quit();
  });
  auto inputs = trace.of("input");
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_EQ(inputs[0]["kind"], "down");
  EXPECT_EQ(inputs[0]["x"], 20);
  EXPECT_EQ(inputs[0]["y"], 20);
  auto taps = trace.of("tap");
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0]["target"], "button");
  EXPECT_EQ(taps[0]["x"], 20);
  EXPECT_EQ(taps[0]["y"], 20);
}

TEST(WindowFit, PortraitWithinTheShareOfTheDesktop) {
  struct Case {
    int usableW, usableH, w, h;
  } cases[] = {{1920, 1050, 532, 945}, {800, 600, 304, 540}, {400, 2000, 360, 640}};
  for (auto c : cases) {
    int w = 0, h = 0;
    sdl::SdlWindow::fitToDisplay(1080, 1920, c.usableW, c.usableH, 0.9f, w, h);
    EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
    EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
  }
}

}  // namespace
}  // namespace fark::sdltest
