/*
 * Builds a two-camera scene from engine objects and, separately, works out by arithmetic the
 * colour each screen pixel should have. Both sides draw on the same layer geometry, patterns and
 * label box, so a change to one of those moves the scene and the expectation together. The
 * constructor makes the pictures, registerInto hands the engine a builder holding its own copies,
 * and expected repeats the painting order pixel by pixel: camera B, camera A, then the panel.
 */
#include "tests/sdl/TwoCameraScene.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark::sdltest {

namespace {

constexpr float kPixelsPerUnit = 100;  // sprites at 0.01 units a pixel, drawn one to one
constexpr int kDisc = 64;
const Color kDiscA{1, 0.9f, 0.2f, 0.5f}, kDiscB{0.2f, 0.4f, 1, 0.6f};
const Color kPanel{0, 0, 0, 0.5f};

// Red and green ramps that repeat every 256 pixels, with a blue check of 16-pixel squares: (16, 0)
// gives an odd sum and 220, (16, 16) an even one and 30. A shifted or flipped picture therefore
// shows in the colours. patternB uses a reversed ramp and 8-pixel squares, so the two cannot be
// confused.
std::array<int, 4> patternA(int x, int y) { return {x & 255, y & 255, ((x >> 4) + (y >> 4)) & 1 ? 220 : 30, 255}; }
std::array<int, 4> patternB(int x, int y) { return {255 - (x & 255), 128, ((x >> 3) + (y >> 3)) & 1 ? 200 : 60, 255}; }
// Tests the pixel's centre against a circle of radius 31 in the 64-pixel square. On row 32, x = 1
// lies 30.5 from the middle and is inside, while x = 0 lies 31.5 away and is outside, which leaves
// a transparent rim.
bool inDisc(int x, int y) {
  float dx = static_cast<float>(x) + 0.5f - kDisc / 2.f, dy = static_cast<float>(y) + 0.5f - kDisc / 2.f;
  return dx * dx + dy * dy <= (kDisc / 2.f - 1) * (kDisc / 2.f - 1);
}

SpritePtr makeSprite(const std::string& name, int w, int h, std::array<int, 4> (*at)(int, int)) {
  auto img = std::make_shared<ImageData>();
  img->width = w;
  img->height = h;
  img->path = name;
  img->pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto c = at(x, y);
      for (int k = 0; k < 4; ++k)
        img->pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(c[static_cast<std::size_t>(k)]);
    }
  auto s = std::make_shared<Sprite>();
  s->image = img;
  s->path = name;
  return s;
}

// Blends a straight-alpha colour onto dst and leaves dst's alpha as it was. Disc A's red over 100
// gives 255 * 0.5 + 100 * 0.5 = 177.5, rounded to 178. Because of the rounding at each step, a
// comparison with a renderer may need a small tolerance.
std::array<int, 4> over(std::array<int, 4> dst, Color c, float a) {
  for (int k = 0; k < 3; ++k) {
    float s = (k == 0 ? c.r : k == 1 ? c.g : c.b) * 255.f;
    dst[static_cast<std::size_t>(k)] = static_cast<int>(std::lround(s * a + static_cast<float>(dst[static_cast<std::size_t>(k)]) * (1 - a)));
  }
  return dst;
}

}  // namespace

// Everything in screen pixels, lower-left origin, from the screen size alone.
struct TwoCameraScene::Layer {
  Rect viewport;    // normalized, as given to the camera
  Vec2 discOffset;  // from the camera's centre, in pixels
  Color disc;
  Rect pixels(int W, int H) const {
    return {viewport.x * static_cast<float>(W), viewport.y * static_cast<float>(H), viewport.w * static_cast<float>(W),
            viewport.h * static_cast<float>(H)};
  }
};

namespace {
// A hangs past the left and top edges, B past the right and bottom; the discs straddle the
// line where the two meet, one from each side.
TwoCameraScene::Layer layerA(int W, int H) { return {{-0.25f, 0.5f, 1.25f, 0.6f}, {0.3f * W, -0.3f * H + 12}, kDiscA}; }
// B ends at -0.1 + 0.6 = 0.5 of the height, where A begins. Its disc centre lands at 0.2H + 0.3H -
// 12, 12 pixels below that line, and A's lands 12 above it. With a radius of 31 both reach across
// and are cut off by their own viewport.
TwoCameraScene::Layer layerB(int W, int H) { return {{0, -0.1f, 1.25f, 0.6f}, {-0.475f * W, 0.3f * H - 12}, kDiscB}; }
}  // namespace

TwoCameraScene::TwoCameraScene(int W, int H) : W_(W), H_(H) {
  // As tall as the viewport but only W wide, while the viewport is 1.25 W. With W = 400 camera A's
  // picture spans -50 to 350, so the columns from 350 to 400 stay without a picture.
  pictureA_ = makeSprite("pictureA", W, static_cast<int>(std::lround(0.6 * H)), patternA);
  pictureB_ = makeSprite("pictureB", W, static_cast<int>(std::lround(0.6 * H)), patternB);
  disc_ = makeSprite("disc", kDisc, kDisc, [](int x, int y) -> std::array<int, 4> {
    return {255, 255, 255, inDisc(x, y) ? 255 : 0};
  });
}

// Centred on the screen, so the box has the same coordinates whether y is counted from the top or
// from the bottom.
Rect TwoCameraScene::labelBox() const {
  float w = 0.8f * static_cast<float>(W_), h = 0.1f * static_cast<float>(H_);
  return {(static_cast<float>(W_) - w) / 2, (static_cast<float>(H_) - h) / 2, w, h};
}

void TwoCameraScene::registerInto(Engine& engine, int index) const {
  // Local copies for the builder to capture by value: the engine may run it later, and it must not
  // depend on this object still being there.
  SpritePtr a = pictureA_, b = pictureB_, disc = disc_;
  int W = W_, H = H_;
  Rect label = labelBox();
  engine.registerScene(index, SceneDef{"two cameras", [=](Scene& s) {
    auto camera = [&](const char* name, Vec3 at, const Layer& l, int layer, int depth, const SpritePtr& picture) {
      auto& cam = s.create(name);
      cam.setPosition({at.x, at.y, -10});
      auto& c = cam.add<Camera>();
      c.viewport = l.viewport;
      // Half the viewport's height in world units, which makes one picture pixel cover one screen
      // pixel. For H = 600 the viewport is 360 pixels high and the size is 360 / 2 / 100 = 1.8.
      c.orthographicSize = l.pixels(W, H).h / 2 / kPixelsPerUnit;
      // Each camera sees just its own layer, so neither picture can turn up in the other's
      // viewport.
      c.layerMask = Camera::layers({layer});
      c.depth = depth;
      auto& pic = s.create(std::string(name) + " picture");
      pic.setLayer(layer);
      pic.setPosition(at);
      pic.add<SpriteRenderer>().sprite = picture;
      auto& d = s.create(std::string(name) + " disc");
      d.setLayer(layer);
      d.setPosition({at.x + l.discOffset.x / kPixelsPerUnit, at.y + l.discOffset.y / kPixelsPerUnit, 0});
      auto& sr = d.add<SpriteRenderer>();
      sr.sprite = disc;
      sr.color = l.disc;
      // Puts the disc above its picture, the order in which expected blends them.
      sr.sortingOrder = 1;
    };
    camera("camera B", {100, 0, 0}, layerB(W, H), 9, 0, b);
    camera("camera A", {0, 0, 0}, layerA(W, H), 8, 1, a);
    auto& canvas = s.create("canvas");
    canvas.add<Canvas>();
    // labelBox counts y from the top, the canvas position from the bottom, hence the flip.
    Vec3 centre{label.x + label.w / 2, static_cast<float>(H) - (label.y + label.h / 2), 0};
    auto& panel = s.create("panel", &canvas);
    panel.setSize({label.w, label.h});
    panel.setPosition(centre);
    panel.add<Image>().color = kPanel;
    auto& text = s.create("label", &canvas);
    text.setSize({label.w, label.h});
    text.setPosition(centre);
    auto& t = text.add<Text>();
    t.setText(kLabel);
    t.font = kFont;
    t.bestFit = true;
    t.minSize = 8;
    t.maxSize = 400;
  }, {}});
}

std::array<int, 4> TwoCameraScene::expected(int x, int yTop) const {
  // Where no picture or disc reaches, opaque black remains, so the frame has to be cleared to
  // black.
  std::array<int, 4> out{0, 0, 0, 255};
  // Pixel centres, lower-left origin.
  float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(H_ - yTop) - 0.5f;
  // Paints one camera's share of this pixel onto `out`: nothing outside its viewport, else the
  // picture, then the disc over it.
  auto shade = [&](const Layer& l, const SpritePtr& pic, std::array<int, 4> (*pattern)(int, int)) {
    Rect vp = l.pixels(W_, H_);
    // Half-open bounds: a pixel on the line where the viewports meet belongs to one camera only.
    if (px < vp.x || px >= vp.x + vp.w || py < vp.y || py >= vp.y + vp.h) return;
    Vec2 c{vp.x + vp.w / 2, vp.y + vp.h / 2};
    // The picture centred on its camera, top row first.
    float left = c.x - static_cast<float>(pic->width()) / 2, top = c.y + static_cast<float>(pic->height()) / 2;
    // Rows count down from the picture's top. With H = 600, camera A's centre is at 480 and its
    // picture's top at 660, so the top screen row (py = 599.5) shows row floor(60.5) = 60, the
    // first 60 being off screen.
    int tx = static_cast<int>(std::floor(px - left)), ty = static_cast<int>(std::floor(top - py));
    if (tx >= 0 && tx < pic->width() && ty >= 0 && ty < pic->height()) out = pattern(tx, ty);
    float dl = c.x + l.discOffset.x - kDisc / 2.f, dt = c.y + l.discOffset.y + kDisc / 2.f;
    int dx = static_cast<int>(std::floor(px - dl)), dy = static_cast<int>(std::floor(dt - py));
    if (dx >= 0 && dx < kDisc && dy >= 0 && dy < kDisc && inDisc(dx, dy)) out = over(out, l.disc, l.disc.a);
  };
  // The order follows the camera depths, 0 for B and 1 for A, with the panel last because the
  // canvas lies over both.
  shade(layerB(W_, H_), pictureB_, patternB);
  shade(layerA(W_, H_), pictureA_, patternA);
  Rect panel = labelBox();
  if (static_cast<float>(x) + 0.5f >= panel.x && static_cast<float>(x) + 0.5f < panel.x + panel.w &&
      static_cast<float>(yTop) + 0.5f >= panel.y && static_cast<float>(yTop) + 0.5f < panel.y + panel.h)
    out = over(out, kPanel, kPanel.a);
  return out;
}

}  // namespace fark::sdltest
