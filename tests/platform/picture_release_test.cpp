// Decoded pictures a scene stops showing go back once the frame is over, although a renderer
// keeps the last frame it drew (pictures and all) for screenshots; and not while a scene load
// still counts on what it has decoded.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/render/DrawList.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

void writePng(const std::filesystem::path& p) {
  std::filesystem::create_directories(p.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 90, 200, 255));
  IMG_SavePNG(s, p.string().c_str());
  SDL_FreeSurface(s);
}

// Keeps the last list it was given, as the SDL renderers do for their screenshots.
class KeepingRenderer : public Renderer {
 public:
  void draw(const DrawList& list) override { last = list; }
  bool savePng(const std::string&) override { return false; }
  bool shows(const std::string& path) const {
    for (auto& c : last.cmds)
      if (c.kind == DrawCmd::Kind::Quad && c.image && c.image->path == path) return true;
    return false;
  }
  DrawList last;
};

struct PictureRelease : ::testing::Test {
  PictureRelease() : te(config()) {
    for (const char* name : {"old", "new", "loading"}) writePng(assets.path() / (std::string(name) + ".png"));
    te->registerScene(0, SceneDef{"pictures", [this](Scene& s) {
                                    GameObject& cam = s.create("cam");
                                    cam.setPosition({0, 0, -10});
                                    cam.add<Camera>();
                                    picture = &s.create("picture").add<SpriteRenderer>();
                                    picture->sprite = s.engine().resources().loadSprite("old");
                                    picture->unitsPerPixel = 1;
                                  }, {}});
    te->registerScene(1, SceneDef{"slow", [](Scene& s) { s.create("slow"); },
                                  [](Engine&) { return std::vector<std::string>{"loading"}; }});
    te->loadScene(0);
    te->setRenderer(&renderer);
    te.step();
  }
  EngineConfig config() {
    EngineConfig c = test::TestEngine::screen(64, 64);
    c.assetDir = assets.str();
    return c;
  }
  // Shows the new picture instead of the old one and asks for the trim, in one frame that is
  // drawn or not.
  std::weak_ptr<const Sprite> swap(bool drawn) {
    std::weak_ptr<const Sprite> old = picture->sprite;
    te->setRenderer(drawn ? &renderer : nullptr);
    picture->sprite = te->resources().loadSprite("new");
    te->trimPicturesAfterFrame();
    te.step();
    return old;
  }
  test::TempDir assets;
  test::TestEngine te;
  KeepingRenderer renderer;
  SpriteRenderer* picture = nullptr;
};

TEST_F(PictureRelease, ThePictureShownBeforeGoesOnceAFrameWithoutItIsDrawn) {
  struct Case {
    const char* name;
    bool swapFrameDrawn;
  };
  for (Case c : {Case{"every frame drawn", true}, Case{"the swap frame not drawn", false}}) {
    SCOPED_TRACE(c.name);
    te->setRenderer(&renderer);
    picture->sprite = te->resources().loadSprite("old");
    te.step();
    ASSERT_TRUE(renderer.shows("old")) << "the renderer holds the picture it drew last";
    std::weak_ptr<const Sprite> old = swap(c.swapFrameDrawn);
    if (!c.swapFrameDrawn) {
      // Still in the list the renderer kept; the next drawn frame replaces that list.
      te->setRenderer(&renderer);
      te.step();
    }
    EXPECT_TRUE(renderer.shows("new"));
    EXPECT_TRUE(old.expired());
    EXPECT_FALSE(te->resources().isCached("old"));
    EXPECT_TRUE(te->resources().isCached("new"));
  }
}

TEST_F(PictureRelease, ALoadStillRunningKeepsWhatItHasDecoded) {
  auto load = te->loadSceneAsync(1);
  load->allowActivation = false;
  te.step(3);
  ASSERT_FLOAT_EQ(load->progress(), 0.9f) << "its one picture is counted, the scene not built";
  std::weak_ptr<const Sprite> old = swap(true);
  EXPECT_TRUE(te->resources().isCached("loading")) << "nothing holds it yet, but the scene will";
  EXPECT_TRUE(te->resources().isCached("old")) << "the trim waits for the load";
  load->allowActivation = true;
  te.step(2);
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(old.expired()) << "and runs once the load is done";
  EXPECT_FALSE(te->resources().isCached("loading")) << "the scene built holds no sprite of it";
}

}  // namespace
}  // namespace fark
