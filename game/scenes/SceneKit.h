// Small builders for the scenes' UI, in the style of definition structs with defaults: a
// picture, a label, a button with an icon, a loading screen. Positions are local positions of
// the rect's centre in the parent; on a canvas root they are screen pixels (lower-left origin).
#pragma once
#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace fark::game::kit {

// The colours the scenes share, so menus and bars read as one game.
namespace colors {
inline const Color ink = Color::rgba8(52, 30, 86);        // outlines and dark text
inline const Color gold = Color::rgba8(255, 204, 64);
inline const Color danger = Color::rgba8(236, 72, 96);
inline const Color frame = Color::rgba8(38, 26, 64);      // around the pictures
inline const Color shade = Color::rgba8(14, 8, 30);       // covers and the dark background
}  // namespace colors

// A sprite under the asset folder ("UI/panel"); nullptr (with one log line) when missing.
SpritePtr sprite(Scene& scene, const std::string& path);

struct ImageDef {
  std::string name;
  Vec2 pos, size;
  std::string sprite;  // empty: a plain rectangle of `color`
  Color color = Color::white();
  int slice = 0;       // nine-slice corner size in sprite pixels
  bool catchesTouches = false;
  bool preserveAspect = true;
  bool active = true;
};
Image& image(Scene& scene, GameObject* parent, const ImageDef& def);

struct LabelDef {
  std::string name;
  Vec2 pos, size;
  std::string text;
  int minSize = 14, maxSize = 120;  // best fit between these
  Color color = Color::white();
  int outline = 0;
  Color outlineColor = colors::ink;
  Align align = Align::Center;
  std::string font = "DejaVuSans-Bold";
  bool active = true;
};
Text& label(Scene& scene, GameObject* parent, const LabelDef& def);

struct ButtonDef {
  std::string name;
  Vec2 pos, size;
  std::string sprite = "UI/button_round";
  Color color = Color::white();
  int slice = 0;
  std::string icon;          // drawn centred over the button
  float iconShare = 0.58f;   // icon size as a share of the button's smaller side
  std::string caption;       // a label beside the icon, or alone
  bool active = true;
};
// Named buttons trace every change of their activity.
Button& button(Scene& scene, GameObject* parent, const ButtonDef& def, std::function<void()> click = {});

// A plain container with a rect.
GameObject& group(Scene& scene, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size = {});

// A canvas object at the screen origin, drawn and tapped by `order` among cameras.
GameObject& canvas(Scene& scene, const std::string& name, int order);

// The loading screen every scene shows while a switch is under way: the background, the title
// and the progress bar "ProgressBar".
struct LoadingScreen {
  GameObject& screen;
  Slider& bar;
};
LoadingScreen loadingScreen(Scene& scene, GameObject& canvasObj, bool active);

// The UI sprites these builders and the scenes use, for decoding while a scene loads.
const std::vector<std::string>& uiSprites();

// Measures a text's best fit ahead, one size tried a build step (Scene::thenBuild), so that
// the builder's own bestFit for it later finds the answer ready: a long text tried at many
// sizes is a long piece of work, and a browser page builds its scene a few steps a frame.
void fitInSteps(Scene& scene, const std::string& font, const std::string& text, Vec2 box, int minSize, int maxSize,
                bool wrap);
// The same for the scene's translated labels in sight, with the texts they will show, when the
// scene is built in slices: they get their texts as the scene wakes, and are fitted as it is
// first drawn, in that same frame.
void fitTranslatedLabels(Scene& scene);

}  // namespace fark::game::kit
