// The two pictures, their difference areas with found markers, the pause covers and the two
// picture cameras, all under the level builder "templateLevel"; and the camera the flying
// stars are placed through.
#include "game/level/DifferenceCounter.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelClock.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/SceneKit.h"
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"

namespace fark::game::levelscene {

namespace {

// World units per picture pixel: a 1200x800 picture is 15x10 units, the height a camera of
// orthographic size 5 shows.
constexpr float kPictureScale = 0.0125f;
// The upper camera starts in the middle of the bounds the pan keeps it in.
constexpr Vec3 kPictureCentre{-605.5f, -1040.5f, 0};
// Backdrop and covers reach well past the picture, so zooming out or panning never shows
// the bare screen behind a viewport.
constexpr Vec2 kSurround{48, 32};

struct Side {
  const char* holder;
  const char* parent;
  const char* cover;
  const char* camera;
  float y;
  int pictureLayer, overlayLayer;
  Rect viewport;  // as the scene sets it, before the layout fits it
};

const Side kSides[2] = {
    {"UpperHolder", "UpperPicture", "UpperCover", "üstkamera", 0, 10, 9, {0, 0.5f, 1, 0.375f}},
    {"LowerHolder", "LowerPicture", "LowerCover", "altkamera", -100, 11, 8, {0, 0.1f, 1, 0.375f}},
};

SpriteRenderer& sprite(GameObject& o, const SpritePtr& s, float unitsPerPixel, int order, Color c = Color::white()) {
  SpriteRenderer& r = o.add<SpriteRenderer>();
  r.sprite = s;
  r.unitsPerPixel = unitsPerPixel;
  r.sortingOrder = order;
  r.color = c;
  return r;
}

}  // namespace

void buildPictures(Wiring& w) {
  Scene& s = w.scene;
  SpritePtr white = kit::sprite(s, "UI/white");
  SpritePtr ring = kit::sprite(s, "UI/found_ring");
  SpritePtr missedRing = kit::sprite(s, "UI/missed_ring");
  float whitePx = white && white->width() > 0 ? static_cast<float>(white->width()) : 16.f;

  GameObject& root = s.create("templateLevel");
  w.creator = &root.add<LevelBuilder>();
  for (int i = 0; i < 2; ++i) {
    const Side& side = kSides[i];
    GameObject& holder = s.create(side.holder, &root);
    holder.setLocalPosition({0, side.y, 0});

    GameObject& parent = s.create(side.parent, &holder);
    parent.setLocalPosition(kPictureCentre);
    parent.setLocalScale({kPictureScale, kPictureScale, kPictureScale});
    GameObject& picture = s.create("Picture", &parent);
    picture.setLayer(side.pictureLayer);
    sprite(picture, nullptr, 1, 0);
    picture.add<Button>();
    w.pictures[i] = &picture;
    for (int k = 1; k <= 5; ++k) {
      GameObject& area = s.create("Area" + std::to_string(k), &parent);
      area.setLayer(side.pictureLayer);
      area.setSize({100, 100});
      area.add<Button>();
      GameObject& marker = s.create("Found", &area);
      marker.setLayer(side.pictureLayer);
      sprite(marker, ring, 1, 5);
      marker.setActive(false);
      // Shown only after time ran out, when the player asks to see what was missed.
      GameObject& missed = s.create("Missed", &area);
      missed.setLayer(side.pictureLayer);
      sprite(missed, missedRing, 1, 6);
      missed.setActive(false);
      w.areas[i].push_back(&area);
      w.markers[i].push_back(&marker);
      w.missedRings[i].push_back(&missed);
    }
    GameObject& frame = s.create("Frame", &parent);
    frame.setLayer(side.pictureLayer);
    float px = 1 / kPictureScale;  // picture pixels per world unit
    frame.setLocalScale({kSurround.x * px / whitePx, kSurround.y * px / whitePx, 1});
    sprite(frame, white, 1, -10, kit::colors::frame);

    GameObject& cover = s.create(side.cover, &holder);
    cover.setLayer(side.overlayLayer);
    cover.setLocalPosition(kPictureCentre);
    cover.setLocalScale({kSurround.x / whitePx, kSurround.y / whitePx, 1});
    Color shade = kit::colors::shade;
    shade.a = 0;  // so the first pause fades it in
    sprite(cover, white, 1, 30, shade).setOn(false);
    w.covers[i] = &cover;

    GameObject& cam = s.create(side.camera, &holder);
    cam.setLocalPosition({kPictureCentre.x, kPictureCentre.y, -10});
    Camera& c = cam.add<Camera>();
    c.orthographicSize = 5;
    c.layerMask = Camera::layers({side.overlayLayer, side.pictureLayer});
    c.depth = 10;
    c.viewport = side.viewport;
  }

  // Its screen-to-world conversion is the identity on the canvas's pixels: the flying stars
  // take the finger's screen point through it.
  GameObject& particles = s.create("UiParticleCamera");
  particles.setPosition({w.W / 2, w.H / 2, -10});
  Camera& pc = particles.add<Camera>();
  pc.orthographicSize = w.H / 2;
  pc.viewport = {0, 0, 1, 1};
  pc.layerMask = 0;
  pc.depth = -100;
  w.particleCamera = &pc;
}

void bindPictures(Wiring& w) {
  Ref<LevelClock> clock = w.clock;
  Ref<DifferenceCounter> counter = w.counter;
  for (int i = 0; i < 2; ++i) {
    // A tap on the picture reaches it only outside every area: the areas come after it in
    // tree order and are hit first.
    w.pictures[i]->require<Button>().addClick([clock] { clock->decreaseTime(); });
    for (std::size_t k = 0; k < w.areas[i].size(); ++k) {
      Ref<GameObject> own = w.markers[i][k], upper = w.markers[0][k], lower = w.markers[1][k];
      Button& b = w.areas[i][k]->require<Button>();
      b.addClick([counter, own] { counter->onDifferenceFound(*own); });
      b.addClick([upper] { upper->setActive(true); });
      b.addClick([lower] { lower->setActive(true); });
    }
  }
}

}  // namespace fark::game::levelscene
