#include "game/scenes/SceneKit.h"

#include <algorithm>

#include "game/words/TranslatedLabel.h"
#include "platform/LocalForms.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"

namespace fark::game::kit {

SpritePtr sprite(Scene& scene, const std::string& path) {
  // An empty path means a plain coloured rectangle, so resources are not asked and no missing
  // sprite is logged.
  if (path.empty()) return nullptr;
  return scene.engine().resources().loadSprite(path);
}

Image& image(Scene& scene, GameObject* parent, const ImageDef& def) {
  GameObject& o = scene.create(def.name, parent);
  o.setLocalPosition({def.pos.x, def.pos.y, 0});
  o.setSize(def.size);
  Image& img = o.add<Image>();
  img.sprite = sprite(scene, def.sprite);
  img.color = def.color;
  img.sliceBorder = def.slice;
  img.catchesTouches = def.catchesTouches;
  // Slicing wins over the default preserveAspect, so a sliced panel can fill a rect of any
  // proportion.
  img.preserveAspect = def.preserveAspect && def.slice == 0;
  if (!def.active) o.setActive(false);
  return img;
}

Text& label(Scene& scene, GameObject* parent, const LabelDef& def) {
  GameObject& o = scene.create(def.name, parent);
  o.setLocalPosition({def.pos.x, def.pos.y, 0});
  o.setSize(def.size);
  Text& t = o.add<Text>();
  t.font = def.font;
  t.bestFit = true;
  t.minSize = def.minSize;
  t.maxSize = def.maxSize;
  t.color = def.color;
  t.outline = def.outline;
  t.outlineColor = def.outlineColor;
  t.align = def.align;
  // A number a scene writes in ("00:00", "-30") reads in the language's own digits.
  t.setText(localDigits(def.text, scene.engine().systemLanguage()));
  if (!def.active) o.setActive(false);
  return t;
}

Button& button(Scene& scene, GameObject* parent, const ButtonDef& def, std::function<void()> click) {
  // The face catches touches for the button. def.active is not passed on here but applied at the
  // end.
  Image& face = image(scene, parent, {def.name, def.pos, def.size, def.sprite, def.color, def.slice, true});
  GameObject& o = face.gameObject();
  float side = std::min(def.size.x, def.size.y);
  float iconSide = side * def.iconShare;
  if (!def.icon.empty()) {
    // With a caption the icon sits at the left and the caption fills the rest.
    float x = def.caption.empty() ? 0 : -def.size.x / 2 + side * 0.55f;
    image(scene, &o, {"Icon", {x, 0}, {iconSide, iconSide}, def.icon});
  }
  // For a 620 by 190 button with iconShare 0.5, the icon is 95 wide and centred at -205.5, so it
  // ends at -158. The caption runs from -146.6 to 260.4. A caption of one space still creates the
  // child, for a caller to fill later.
  if (!def.caption.empty()) {
    // Beside an icon the caption takes the room right of it, so the two never overlap.
    float left = def.icon.empty() ? -def.size.x * 0.42f : -def.size.x / 2 + side * 0.55f + iconSide / 2 + side * 0.06f;
    float right = def.size.x * 0.42f;
    label(scene, &o,
          {"Caption", {(left + right) / 2, 0}, {right - left, def.size.y * 0.56f}, def.caption, 6, 90, Color::white(), 3});
  }
  Button& b = o.add<Button>();
  // An empty function is not added, so a caller may leave click out and set it afterwards.
  if (click) b.addClick(std::move(click));
  if (!def.active) o.setActive(false);
  o.setTraceActive(true);
  return b;
}

GameObject& group(Scene& scene, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  GameObject& o = scene.create(name, parent);
  o.setLocalPosition({pos.x, pos.y, 0});
  // A zero size leaves the new object's own size alone; one non-zero side is enough to set both.
  if (size.x != 0 || size.y != 0) o.setSize(size);
  return o;
}

GameObject& canvas(Scene& scene, const std::string& name, int order) {
  GameObject& o = scene.create(name);
  o.add<Canvas>().order = order;
  return o;
}

LoadingScreen loadingScreen(Scene& scene, GameObject& canvasObj, bool active) {
  Engine& e = scene.engine();
  float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
  // The screen's pictures must all be there in its first frame; the workers decode the small
  // ones while this thread decodes the full-screen background, rather than one after another.
  for (const char* p : {"UI/title", "UI/magnifier"}) e.resources().preload(p);
  // It catches every touch, so nothing below reacts while a scene loads.
  Image& back = image(scene, &canvasObj,
                      {"LoadingScreen", {W / 2, H / 2}, {W, H}, "UI/background", Color::white(), 0, true, false});
  back.coversRect = true;
  GameObject& screen = back.gameObject();
  float titleW = std::min(W * 0.78f, H * 0.44f);
  image(scene, &screen, {"Title", {0, H * 0.12f}, {titleW, titleW * 0.39f}, "UI/title"});
  image(scene, &screen, {"Magnifier", {0, -H * 0.05f}, {titleW * 0.32f, titleW * 0.32f}, "UI/magnifier"});

  GameObject& barObj = scene.create("ProgressBar", &screen);
  barObj.setLocalPosition({0, -H * 0.18f, 0});
  barObj.setSize({std::min(W * 0.7f, H * 0.4f), std::max(18.f, H * 0.022f)});
  Slider& bar = barObj.add<Slider>();
  bar.background = Color::rgba8(40, 26, 80, 200);
  bar.fill = colors::gold;
  if (!active) screen.setActive(false);
  screen.setTraceActive(true);
  return {screen, bar};
}

const std::vector<std::string>& uiSprites() {
  // Built on the first call and shared afterwards; a scene that needs more sprites copies the list
  // and extends its copy.
  static const std::vector<std::string> list = {
      "UI/background", "UI/title",       "UI/magnifier",   "UI/panel",        "UI/bar_top",
      "UI/bar_bottom", "UI/button",      "UI/button_round", "UI/white",       "UI/found_ring",
      "UI/cross",      "UI/star",        "UI/star_empty",  "UI/tick_empty",   "UI/tick_filled",
      "UI/level_button", "UI/icon_pause", "UI/icon_play",  "UI/icon_restart", "UI/icon_next",
      "UI/icon_menu",  "UI/icon_hint",   "UI/icon_time",   "UI/icon_video",   "UI/icon_noconnection",
      "UI/icon_quit",  "UI/icon_close",  "UI/icon_back"};
  return list;
}

void fitInSteps(Scene& scene, const std::string& font, const std::string& text, Vec2 box, int minSize, int maxSize,
                bool wrap) {
  scene.thenBuild([s = &scene, font, text, box, minSize, maxSize, wrap] {
    if (!s->engine().fonts().bestFitStep(font, text, box, minSize, maxSize, wrap))
      fitInSteps(*s, font, text, box, minSize, maxSize, wrap);
  });
}

void fitTranslatedLabels(Scene& scene) {
  // A copy built only to be measured is never drawn; a scene built in one go is fitted as it
  // is drawn, which costs the same there, and a headless run may never draw it at all.
  if (scene.isLayoutCopy() || scene.engine().loadPacing() != Engine::LoadPacing::InSlices) return;
  const std::string language = scene.engine().systemLanguage();
  scene.forEach([&](GameObject& o) {
    auto* words = o.get<TranslatedLabel>();
    Text* label = words ? words->label.tryGet() : nullptr;
    if (!label || !label->bestFit || !label->gameObject().activeInHierarchy() || words->texts.empty()) return;
    // The text TranslatedLabel picks as it wakes.
    std::size_t k = static_cast<std::size_t>(words->languageIndex);
    for (std::size_t i = 0; i < words->languages.size(); ++i)
      if (words->languages[i] == language) k = i;
    if (k >= words->texts.size() || words->texts[k].empty()) return;
    fitInSteps(scene, label->font, words->texts[k], label->gameObject().size(), label->minSize, label->maxSize, label->wrap);
  });
}

}  // namespace fark::game::kit
