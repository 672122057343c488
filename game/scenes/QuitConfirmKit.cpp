/*
 * Builds the question as one panel with a label and two captioned buttons, and ties both buttons
 * to a single QuitConfirm component. The component is made after the panel it points to and before
 * the buttons whose clicks call it.
 */
#include "game/scenes/QuitConfirmKit.h"

#include <algorithm>

#include "game/menu/QuitConfirm.h"
#include "game/words/Translations.h"
#include "game/scenes/SceneKit.h"

namespace fark::game {

QuitConfirm& addQuitConfirm(Scene& s, GameObject& canvas, const QuitConfirmDef& def) {
  const Color ink = kit::colors::ink;
  // Keeps the panel at least 60 units narrower than the layout: a width of 700 gives 640, one of
  // 1080 gives the full 760.
  const Vec2 size{std::min(760.f, def.width - 60), 660};
  Image& panelImage = kit::image(s, &canvas, {"QuitConfirm", def.centre, size, "UI/panel", Color::white(), 96, true});
  GameObject& panel = panelImage.gameObject();
  panel.setLocalScale({def.scale, def.scale, 1});
  panel.setTraceActive(true);

  kit::image(s, &panel, {"QuitIcon", {0, 190}, {150, 150}, "UI/icon_quit"});
  Text& question = kit::label(s, &panel, {"QuitQuestion", {0, 50}, {size.x - 100, 100}, " ", 20, 70, ink});
  Translations::attach(question.gameObject(), "menu.quitQuestion");

  // On an object of its own: the panel is put away between questions, and the back key must
  // still be heard then.
  QuitConfirm& confirm = s.create("QuitQuestionAnswer").add<QuitConfirm>();
  confirm.panel = &panel;
  Ref<QuitConfirm> answer(&confirm);
  // Taken from the panel's width so the buttons move with it: 760 puts them at -182.4 and 182.4,
  // 640 at -153.6 and 153.6.
  const float dx = size.x * 0.24f, foot = -110;
  auto answerButton = [&](const char* name, float x, const char* face, const char* icon, const char* key,
                          std::function<void()> click) {
    kit::button(s, &panel, {name, {x, foot}, {130, 130}, face, Color::white(), 0, icon}, std::move(click));
    Text& caption = kit::label(s, &panel, {std::string(name) + "Caption", {x, foot - 100}, {220, 56}, " ", 16, 44, ink});
    Translations::attach(caption.gameObject(), key);
  };
  answerButton("QuitYesButton", -dx, "UI/tick_filled", "", "level.yes", [answer] { answer->leave(); });
  answerButton("QuitNoButton", dx, "UI/button_round", "UI/icon_close", "level.no", [answer] { answer->stay(); });
  return confirm;
}

}  // namespace fark::game
