#include "game/view/MirrorForReading.h"

#include <string>

#include "game/menu/Translations.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark::game {

namespace {

// An arrow that points the way the reading goes, and the one it becomes.
const char* turnedArrow(const std::string& path) {
  if (path == "UI/icon_next") return "UI/icon_prev";
  if (path == "UI/icon_prev") return "UI/icon_next";
  if (path == "UI/icon_back") return "UI/icon_next";
  return nullptr;
}

void mirrorObject(Scene& scene, GameObject& o, float W, bool absolute) {
  Vec3 p = o.localPosition();
  o.setLocalPosition({absolute ? W - p.x : -p.x, p.y, p.z});
  if (Text* t = o.get<Text>()) {
    if (t->align == Align::Left) t->align = Align::Right;
    else if (t->align == Align::Right) t->align = Align::Left;
  }
  if (Image* img = o.get<Image>(); img && img->sprite)
    if (const char* turned = turnedArrow(img->sprite->path))
      if (SpritePtr s = scene.engine().resources().loadSprite(turned)) img->sprite = s;
}

// Children of a laid-out box stand about its middle; children of a plain group at the canvas's
// origin stand in screen pixels.
void mirrorChildren(Scene& scene, GameObject& parent, float W, bool absolute) {
  for (auto& c : parent.children()) {
    mirrorObject(scene, *c, W, absolute);
    mirrorChildren(scene, *c, W, false);
  }
}

}  // namespace

void mirrorForReading(Scene& scene) {
  Engine& e = scene.engine();
  if (!Translations::isRightToLeft(e.systemLanguage())) return;
  const float W = static_cast<float>(e.screenWidth());
  for (auto& root : scene.roots()) {
    if (!root->get<Canvas>()) continue;
    for (auto& c : root->children()) {
      if (c->hasRect()) {
        mirrorObject(scene, *c, W, true);
        mirrorChildren(scene, *c, W, false);
      } else {
        // A plain group at the origin holds things placed in screen pixels.
        mirrorChildren(scene, *c, W, c->localPosition().x == 0);
      }
    }
  }
}

}  // namespace fark::game
