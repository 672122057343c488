/*
 * Builds the message as a canvas, a panel and a label in the engine's kept scene, after removing
 * any earlier notice, and schedules its own removal.
 */
#include "platform/ui/Notice.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark {

void Notice::show(Engine& engine, const std::string& text, double seconds) {
  if (GameObject* old = engine.findIncludingInactive(kObject)) engine.destroyImmediate(*old);
  const float W = static_cast<float>(engine.screenWidth()), H = static_cast<float>(engine.screenHeight());
  // The tighter axis sets the scale, so a 540 by 960 screen gives 0.5 and a panel 95 pixels high.
  const float s = std::min(W / 1080.f, H / 1920.f);
  Scene& kept = engine.keptScene();

  GameObject& root = kept.create(kObject);
  root.setLocalPosition({W / 2, H / 2, 0});
  root.setSize({W, H});
  root.add<Canvas>().order = kCanvasOrder;
  // Near the top, clear of the bars' buttons in the middle of the screen.
  GameObject& panel = kept.create("NoticePanel", &root);
  panel.setLocalPosition({0, H / 2 - 230 * s, 0});
  panel.setSize({W * 0.92f, 190 * s});
  Image& back = panel.add<Image>();
  back.color = {0.08f, 0.08f, 0.12f, 0.88f};
  back.catchesTouches = false;
  GameObject& label = kept.create(kTextObject, &panel);
  label.setSize({W * 0.86f, 170 * s});
  Text& t = label.add<Text>();
  t.font = "DejaVuSans";
  t.bestFit = true;
  t.wrap = true;
  // On very small screens the floors take over: at a scale of 0.2 the sizes 3 and 8 become 8 and
  // 10, keeping the minimum below the maximum.
  t.minSize = std::max(8, static_cast<int>(18 * s));
  t.maxSize = std::max(10, static_cast<int>(44 * s));
  t.setText(text);
  engine.destroy(root, seconds);
  log::info("shown to the player: " + text);
}

}  // namespace fark
