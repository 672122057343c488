// Turns the frame into a flat draw list: each camera's sprites clipped to its on-screen
// viewport, then each canvas's UI in tree order, all in the order of the passes.
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/render/Passes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace fark {

namespace {

// Appends commands to `out` for one frame. Camera and UI rectangles come in with the origin at the
// lower left and are flipped once, as the command is made: with H 720, a rectangle at y 100 and 50
// high lands at y 570. rawQuad() and clip() take rectangles already flipped, so flipping before
// quad() or sliced() would mirror the position twice.
struct Builder {
  Engine& engine;
  DrawList& out;
  float H;

  // Lower-left-origin rectangle to the list's top-left origin.
  Rect flip(Rect r) const { return {r.x, H - (r.y + r.h), r.w, r.h}; }

  void quad(const SpritePtr& sprite, Rect dstLL, Color c, bool flipX = false) {
    // Invisible or empty quads never reach the list. With no sprite, or a sprite without an image,
    // cmd.image stays null and a plain rectangle is drawn.
    if (c.a <= 0.001f || dstLL.w == 0 || dstLL.h == 0) return;
    DrawCmd cmd;
    cmd.kind = DrawCmd::Kind::Quad;
    if (sprite && sprite->image) {
      cmd.image = sprite->image;
      cmd.src = {0, 0, static_cast<float>(sprite->width()), static_cast<float>(sprite->height())};
    }
    cmd.dst = flip(dstLL);
    cmd.color = c;
    cmd.flipX = flipX;
    out.cmds.push_back(std::move(cmd));
  }

  // Makes no checks of its own: the callers drop empty pieces, and `dstTL` must already have the
  // top-left origin.
  void rawQuad(const std::shared_ptr<const ImageData>& img, Rect src, Rect dstTL, Color c) {
    DrawCmd cmd;
    cmd.image = img;
    cmd.src = src;
    cmd.dst = dstTL;
    cmd.color = c;
    out.cmds.push_back(std::move(cmd));
  }

  void clip(Rect tl) {
    DrawCmd cmd;
    cmd.kind = DrawCmd::Kind::Clip;
    cmd.dst = tl;
    out.cmds.push_back(cmd);
  }
  void noClip() {
    DrawCmd cmd;
    cmd.kind = DrawCmd::Kind::NoClip;
    out.cmds.push_back(cmd);
  }

  // Nine slices: corners keep their size, edges and middle stretch.
  void sliced(const SpritePtr& sprite, Rect dstLL, Color c, float border, float scale) {
    auto& img = sprite->image;
    float sw = static_cast<float>(sprite->width()), sh = static_cast<float>(sprite->height());
    float b = std::min({border, sw / 2, sh / 2});
    // Both borders stop at half the size so that opposite corners cannot overlap. A 64×64 sprite
    // with border 16 and scale 2 on a 200×50 target gives b = 16 and db = min(32, 100, 25) = 25.
    // The middle row is then 0 high and is skipped, leaving six quads.
    float db = std::min({b * scale, dstLL.w / 2, dstLL.h / 2});
    Rect d = flip(dstLL);
    float sx[4] = {0, b, sw - b, sw}, sy[4] = {0, b, sh - b, sh};
    float dx[4] = {d.x, d.x + db, d.x + d.w - db, d.x + d.w}, dy[4] = {d.y, d.y + db, d.y + d.h - db, d.y + d.h};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
        Rect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
        if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) rawQuad(img, src, dst, c);
      }
  }

  void cameraPass(Camera& cam) {
    if (!cam.isActiveAndEnabled()) return;
    Rect vp = cam.pixelRect();
    float W = static_cast<float>(engine.screenWidth());
    // The part of the viewport on the screen: one at x -100, 800 wide, becomes x 0, 700 wide.
    // Returning before clip() when nothing is left keeps each clip paired with the noClip() at the
    // end.
    Rect visible{std::max(vp.x, 0.f), std::max(vp.y, 0.f), 0, 0};
    visible.w = std::min(vp.x + vp.w, W) - visible.x;
    visible.h = std::min(vp.y + vp.h, H) - visible.y;
    if (visible.w <= 0 || visible.h <= 0) return;
    clip(flip(visible));
    std::vector<SpriteRenderer*> sprites;
    for (Scene* s : engine.loadedScenes())
      for (auto& r : s->roots()) collect(*r, cam, sprites);
    for (auto& r : engine.keptScene().roots()) collect(*r, cam, sprites);
    // The sort must be stable: sprites with equal sortingOrder keep the order collect() found them
    // in, parents before children and the kept scene last.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](SpriteRenderer* a, SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    for (SpriteRenderer* sr : sprites) drawSprite(cam, *sr, visible);
    noClip();
  }

  void collect(GameObject& o, Camera& cam, std::vector<SpriteRenderer*>& out) {
    // An inactive object or a canvas cuts off its whole subtree, while a layer the camera does not
    // draw skips just the object's own sprites and still visits its children. Renderers without a
    // sprite are left out here, which lets drawSprite() use sr.sprite unchecked.
    if (!o.activeSelf() || o.get<Canvas>()) return;
    if (cam.drawsLayer(o.layer()))
      for (auto& c : o.components())
        if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get()); sr && sr->enabled() && !sr->isDestroyed() && sr->sprite)
          out.push_back(sr);
    for (auto& k : o.children()) collect(*k, cam, out);
  }

  void drawSprite(Camera& cam, SpriteRenderer& sr, Rect visible) {
    Vec3 centre = sr.gameObject().position();
    Vec2 size = sr.worldSize();
    // The corners use the absolute size, so a and b keep their order; a negative width shows up
    // only as flipX.
    Vec3 a = cam.worldToScreenPoint({centre.x - std::fabs(size.x) / 2, centre.y - std::fabs(size.y) / 2, 0});
    Vec3 b = cam.worldToScreenPoint({centre.x + std::fabs(size.x) / 2, centre.y + std::fabs(size.y) / 2, 0});
    Rect r{a.x, a.y, b.x - a.x, b.y - a.y};
    quad(sr.sprite, r, sr.color, size.x < 0);
    if (sr.extendEdges && sr.sprite->image && sr.sprite->image->width > 0) {
      auto px = sr.sprite->image->corner();
      Color edge{px[0] / 255.f * sr.color.r, px[1] / 255.f * sr.color.g, px[2] / 255.f * sr.color.b,
                 px[3] / 255.f * sr.color.a};
      // Above and below span the full viewport width, left and right only the sprite's height, so
      // the four bars do not overlap. For a sprite 960×720 at x 160 in a 1280×720 viewport, the
      // first two have no height and are dropped, and the sides are 160 wide each.
      float L = visible.x, R = visible.x + visible.w, B = visible.y, T = visible.y + visible.h;
      quad(nullptr, {L, r.y + r.h, R - L, T - (r.y + r.h)}, edge);  // above
      quad(nullptr, {L, B, R - L, r.y - B}, edge);                  // below
      quad(nullptr, {L, r.y, r.x - L, r.h}, edge);                  // left
      quad(nullptr, {r.x + r.w, r.y, R - (r.x + r.w), r.h}, edge);  // right
    }
  }

  void canvasPass(GameObject& canvas) {
    // Starts at the children: components on the canvas object itself are not drawn here.
    for (auto& k : canvas.children()) ui(*k);
  }

  void ui(GameObject& o) {
    if (!o.activeSelf()) return;
    // An object without a rect draws nothing itself, but its children are still visited. Drawing
    // it before them puts children on top.
    if (o.hasRect()) {
      Rect r = uiScreenRect(o);
      Vec3 scale = o.lossyScale();
      for (auto& c : o.components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        if (auto* img = dynamic_cast<Image*>(c.get())) drawImage(o, *img, r, scale);
        else if (auto* t = dynamic_cast<Text*>(c.get())) drawText(*t, r, scale);
        else if (auto* s = dynamic_cast<Slider*>(c.get())) drawSlider(*s, r, scale);
      }
    }
    for (auto& k : o.children()) ui(*k);
  }

  void drawImage(GameObject& o, Image& img, Rect r, Vec3 scale) {
    // A copy, so dimming leaves the component's own colour as it was.
    Color c = img.color;
    if (auto* b = o.get<Button>(); b && !b->interactable && b->dimWhenDisabled) {
      c.r *= 0.6f;
      c.g *= 0.6f;
      c.b *= 0.6f;
    }
    if (img.sprite && img.preserveAspect && img.sprite->height() > 0 && r.h != 0) {
      float ar = static_cast<float>(img.sprite->width()) / static_cast<float>(img.sprite->height());
      float w = r.w, h = r.h;
      // Fits the whole sprite inside and centres it: 200×100 in a 300×300 rectangle becomes
      // 300×150, moved up by 75.
      if (w / h > ar) w = h * ar; else h = w / ar;
      r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    if (img.sprite && img.coversRect && img.sprite->image && img.sprite->height() > 0 && r.w > 0 && r.h > 0) {
      float sw = static_cast<float>(img.sprite->width()), sh = static_cast<float>(img.sprite->height());
      Rect src{0, 0, sw, sh};
      // The opposite of the fit above: the rectangle stays and the source is cropped. For 200×100
      // on 300×300, src.w = 100 and src.x = 50, the middle half of the picture. This branch
      // returns before slicing and mirroring.
      if (r.w / r.h > sw / sh) src.h = sw * r.h / r.w; else src.w = sh * r.w / r.h;
      src.x = (sw - src.w) / 2;
      src.y = (sh - src.h) / 2;
      if (c.a > 0.001f) rawQuad(img.sprite->image, src, flip(r), c);
      return;
    }
    if (img.sprite && img.sliceBorder > 0 && img.sprite->image)
      sliced(img.sprite, r, c, static_cast<float>(img.sliceBorder), std::fabs(scale.x));
    else
      quad(img.sprite, r, c, scale.x < 0);
  }

  void drawText(Text& t, Rect r, Vec3 scale) {
    if (t.text().empty() || t.color.a <= 0.001f) return;
    DrawCmd cmd;
    cmd.kind = DrawCmd::Kind::Label;
    cmd.dst = flip(r);
    cmd.text = t.text();
    cmd.font = t.font;
    cmd.fontSize = std::max(1, static_cast<int>(std::lround(t.resolvedFontSize() * std::fabs(scale.y))));
    cmd.align = t.align;
    // At least 1, because 0 means a single unwrapped line.
    cmd.wrapWidth = t.wrap ? std::max(1, static_cast<int>(r.w)) : 0;
    cmd.color = t.color;
    cmd.outline = static_cast<int>(std::lround(t.outline * std::fabs(scale.y)));
    cmd.outlineColor = t.outlineColor;
    // The outline fades along with the text.
    cmd.outlineColor.a *= t.color.a;
    out.cmds.push_back(std::move(cmd));
  }

  void drawSlider(Slider& s, Rect r, Vec3 scale) {
    if (s.backgroundSprite && s.sliceBorder > 0) sliced(s.backgroundSprite, r, s.background, float(s.sliceBorder), scale.x);
    else quad(s.backgroundSprite, r, s.background);
    float f = s.normalized();
    if (f <= 0) return;
    // The fill is cut from the right, 200 wide at 0.25 giving 50, and a sliced one is laid out
    // afresh in that width, so its corners are not squashed until the width runs short.
    Rect fr{r.x, r.y, r.w * f, r.h};
    if (s.fillSprite && s.sliceBorder > 0) sliced(s.fillSprite, fr, s.fill, float(s.sliceBorder), scale.x);
    else quad(s.fillSprite, fr, s.fill);
  }
};

}  // namespace

void buildDrawList(Engine& engine, DrawList& out) {
  // Empties the commands but leaves out.clear alone. Each pass must carry a camera or a canvas, as
  // the canvas is dereferenced whenever the camera is null.
  out.reset(engine.screenWidth(), engine.screenHeight());
  Builder b{engine, out, static_cast<float>(engine.screenHeight())};
  for (const Pass& p : collectPasses(engine)) {
    if (p.camera) b.cameraPass(*p.camera);
    else b.canvasPass(*p.canvas);
  }
}

}  // namespace fark
