/*
 * Builds the notice from a canvas, a dark panel and a label in the engine's kept scene, and finds
 * it again by object name. Creation and layout are separate, so a resize runs the same layout on
 * the notice already up.
 */
#include "platform/ui/Notice.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark {

namespace {

// Near the top, clear of the bars' buttons in the middle of the screen; every place and size
// from the screen as it is now.
void place(Engine& engine, GameObject& root) {
  const float W = static_cast<float>(engine.screenWidth()), H = static_cast<float>(engine.screenHeight());
  // The tighter side sets the scale: 1080 by 1920 gives 1, and 540 by 1920 gives 0.5.
  const float s = std::min(W / 1080.f, H / 1920.f);
  root.setLocalPosition({W / 2, H / 2, 0});
  root.setSize({W, H});
  GameObject* panel = root.findChild("NoticePanel");
  if (!panel) return;
  // Measured from the middle of the screen: at 1920 high, 960 - 230 puts the panel 730 above it,
  // which is 230 below the top edge.
  panel->setLocalPosition({0, H / 2 - 230 * s, 0});
  panel->setSize({W * 0.92f, 190 * s});
  GameObject* label = panel->findChild(Notice::kTextObject);
  if (!label) return;
  label->setSize({W * 0.86f, 170 * s});
  if (Text* t = label->get<Text>()) {
    // The floors keep the range in order on tiny screens: at scale 0.2 the sizes 3 and 8 become 8
    // and 10.
    t->minSize = std::max(8, static_cast<int>(18 * s));
    t->maxSize = std::max(10, static_cast<int>(44 * s));
  }
}

}  // namespace

void Notice::show(Engine& engine, const std::string& text, double seconds) {
  // Removed at once, so the name lookup cannot find the old notice beside the new one.
  if (GameObject* old = engine.findIncludingInactive(kObject)) engine.destroyImmediate(*old);
  Scene& kept = engine.keptScene();

  GameObject& root = kept.create(kObject);
  root.add<Canvas>().order = kCanvasOrder;
  GameObject& panel = kept.create("NoticePanel", &root);
  Image& back = panel.add<Image>();
  back.color = {0.08f, 0.08f, 0.12f, 0.88f};
  back.catchesTouches = false;
  GameObject& label = kept.create(kTextObject, &panel);
  Text& t = label.add<Text>();
  t.font = "DejaVuSans";
  t.bestFit = true;
  t.wrap = true;
  // Needs the panel and label to exist already, since it looks them up by name.
  place(engine, root);
  t.setText(text);
  engine.destroy(root, seconds);
  log::info("shown to the player: " + text);
}

void Notice::layOutAgain(Engine& engine) {
  if (GameObject* root = engine.findIncludingInactive(kObject)) place(engine, *root);
}

}  // namespace fark
