// The dark background, the pause popup with its leave confirmation, and the three end menus:
// won, time up, and the end of the game after the last level. All of them show at the pause
// popup's scene place, the screen's centre; the end menus wait, inactive, above the screen.
#include <algorithm>

#include "game/level/EndMenuButtons.h"
#include "game/level/PauseControl.h"
#include "game/menu/MenuAnimations.h"
#include "game/menu/Translations.h"
#include "game/reveal/MissedReveal.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/SettingsKit.h"
#include "platform/GameObject.h"

namespace fark::game::levelscene {

namespace {

constexpr int kPanelSlice = 120;

struct MenuSizes {
  float pw, ph;      // panel
  float round;       // round buttons
  Vec2 pill;         // the main action
};

MenuSizes sizes(const Wiring& w) {
  // In landscape the height is the limit: the panel takes more of it, since the pictures
  // either side leave the width free.
  float pw = std::min(w.W * 0.84f, w.H * (w.W > w.H ? 0.6f : 0.47f));
  return {pw, pw * 0.92f, pw * 0.2f, {pw * 0.42f, pw * 0.17f}};
}

GameObject& panel(Wiring& w, GameObject& parent, const char* name, Vec2 pos, const MenuSizes& m, bool active) {
  Image& img = kit::image(w.scene, &parent,
                          {name, pos, {m.pw, m.ph}, "UI/panel", Color::white(), kPanelSlice, true, false, active});
  img.gameObject().setTraceActive(true);
  return img.gameObject();
}

// Three round/pill/round buttons in a row at the panel's foot.
void actionRow(Wiring& w, GameObject& parent, const MenuSizes& m, float y, const char* left, const char* leftIcon,
               const char* middle, const char* middleIcon, const char* middleCaption, const char* right,
               const char* rightIcon) {
  Scene& s = w.scene;
  float dx = m.pill.x / 2 + m.round * 0.75f;
  kit::button(s, &parent, {left, {-dx, y}, {m.round, m.round}, "UI/button_round", Color::white(), 0, leftIcon});
  kit::button(s, &parent,
              {middle, {0, y}, m.pill, "UI/button", Color::white(), 0, middleIcon, 0.7f, middleCaption ? middleCaption : ""});
  kit::button(s, &parent, {right, {dx, y}, {m.round, m.round}, "UI/button_round", Color::white(), 0, rightIcon});
}

// The stars start dark; the win lights those earned.
void starRow(Wiring& w, GameObject& parent, const MenuSizes& m, float y, std::vector<GameObject*>* stars) {
  Scene& s = w.scene;
  for (int i = 0; i < 3; ++i) {
    bool middle = i == 1;
    float side = m.pw * (middle ? 0.27f : 0.21f);
    Vec2 pos{(static_cast<float>(i) - 1) * m.pw * 0.26f, y + (middle ? m.ph * 0.05f : 0)};
    Image& empty = kit::image(s, &parent, {"StarSlot" + std::to_string(i + 1), pos, {side, side}, "UI/star_empty"});
    Image& star = kit::image(s, &empty.gameObject(),
                             {"Star", {0, 0}, {side, side}, "UI/star", Color::white(), 0, false, true, false});
    stars->push_back(&star.gameObject());
  }
}

}  // namespace

void buildMenus(Wiring& w) {
  Scene& s = w.scene;
  GameObject& overlay = *w.overlay;
  MenuSizes m = sizes(w);
  Vec2 centre{w.W / 2, w.H / 2};
  Vec2 waiting{w.W / 2, w.H + m.ph * 1.2f};  // where a taken-up menu rests
  float foot = -m.ph * 0.3f;

  Color clear = kit::colors::shade;
  clear.a = 0;
  Image& dark = kit::image(s, &overlay, {"Darkness", centre, {w.W, w.H}, "", clear});
  dark.gameObject().setTraceActive(true);
  w.darkness = &dark.gameObject();

  // --- pause ------------------------------------------------------------------------------
  w.pausePopup = &panel(w, overlay, "PausePopup", centre, m, true);
  kit::image(s, w.pausePopup, {"PauseIcon", {0, m.ph * 0.33f}, {m.pw * 0.17f, m.pw * 0.17f}, "UI/icon_pause"});
  w.pauseMenu = &kit::group(s, w.pausePopup, "PauseMenu", {0, 0}, {m.pw, m.ph});
  w.pauseMenu->setTraceActive(true);
  actionRow(w, *w.pauseMenu, m, foot, "PauseRestartButton", "UI/icon_restart", "PauseContinueButton", "UI/icon_play",
            nullptr, "PauseLeaveButton", "UI/icon_quit");
  // The same music, sound and vibration switches as the menu's settings panel, between the
  // popup's icon and its buttons, each row sized from the popup.
  addSettingsSwitches(*w.pauseMenu, {m.pw * 0.8f, m.ph * 0.12f, m.ph * 0.155f});

  MenuSizes inner = m;
  inner.pw *= 0.94f;
  inner.ph *= 0.94f;
  w.backMenu = &panel(w, *w.pausePopup, "BackMenu", {0, 0}, inner, false);
  kit::image(s, w.backMenu, {"LeaveIcon", {0, inner.ph * 0.18f}, {m.pw * 0.3f, m.pw * 0.3f}, "UI/icon_quit"});
  float dx = m.round * 0.9f;
  kit::button(s, w.backMenu, {"LeaveYesButton", {-dx, foot}, {m.round, m.round}, "UI/tick_filled"});
  kit::button(s, w.backMenu,
              {"LeaveNoButton", {dx, foot}, {m.round, m.round}, "UI/button_round", Color::white(), 0, "UI/icon_close"});

  // --- won --------------------------------------------------------------------------------
  w.winMenu = &panel(w, overlay, "Winmenu", waiting, m, false);
  starRow(w, *w.winMenu, m, m.ph * 0.12f, &w.winStars);
  actionRow(w, *w.winMenu, m, foot, "WinRestartButton", "UI/icon_restart", "WinNextButton", "UI/icon_next", nullptr,
            "WinMenuButton", "UI/icon_menu");

  // --- time up ----------------------------------------------------------------------------
  w.gameOverMenu = &panel(w, overlay, "GameOverMenu", waiting, m, false);
  kit::image(s, w.gameOverMenu, {"TimeUpIcon", {0, m.ph * 0.27f}, {m.pw * 0.21f, m.pw * 0.21f}, "UI/icon_time"});
  kit::label(s, w.gameOverMenu,
             {"TimeUp", {0, m.ph * 0.09f}, {m.pw * 0.46f, m.ph * 0.13f}, "00:00", 12, 120, kit::colors::danger, 4,
              Color::white()});
  const Vec2 show{m.pw * 0.5f, m.pw * 0.15f};
  Button& showMissed = kit::button(s, w.gameOverMenu,
                                   {"ShowMissedButton", {0, -m.ph * 0.09f}, show, "UI/button", Color::white(), 0,
                                    "UI/icon_hint", 0.7f, " "});
  Translations::attach(*showMissed.gameObject().findChild("Caption"), "level.showMissed");
  actionRow(w, *w.gameOverMenu, m, foot, "LoseRestartButton", "UI/icon_restart", "LoseResumeButton", "UI/icon_video",
            "+01:00", "LoseMenuButton", "UI/icon_menu");

  // --- the end of the game ------------------------------------------------------------------
  w.gameEndMenu = &panel(w, overlay, "GameEndMenu", waiting, m, false);
  kit::image(s, w.gameEndMenu, {"GameEndTitle", {0, m.ph * 0.3f}, {m.pw * 0.62f, m.pw * 0.24f}, "UI/title"});
  starRow(w, *w.gameEndMenu, m, m.ph * 0.02f, &w.gameEndStars);
  kit::button(s, w.gameEndMenu,
              {"GameEndMenuButton", {0, foot}, m.pill, "UI/button", Color::white(), 0, "UI/icon_menu", 0.7f});

  // Over everything while the missed differences show: any tap brings the lose menu back.
  Image& catcher =
      kit::image(s, &overlay, {"RevealCatcher", centre, {w.W, w.H}, "", Color{1, 1, 1, 0}, 0, true, false, false});
  catcher.gameObject().setTraceActive(true);
  catcher.gameObject().add<Button>();
  w.revealCatcher = &catcher.gameObject();
}

void bindMenus(Wiring& w) {
  GameObject& overlay = *w.overlay;
  auto find = [&](const char* name) -> GameObject& {
    GameObject* o = overlay.findChild(name);
    if (!o) throw MissingObject(std::string("level scene: no \"") + name + "\"");
    return *o;
  };
  auto bind = [&](const char* name, std::function<void()> fn) { find(name).require<Button>().addClick(std::move(fn)); };
  // A menu's buttons act only while it is down: a quick second tap while it goes up again
  // must not move on another level or pause again.
  Ref<MenuAnimations> anim = w.animations;
  auto bindWhileDown = [&](const char* name, GameObject* menu, std::function<void()> fn) {
    Ref<GameObject> m = menu;
    bind(name, [anim, m, fn] {
      if (anim->isDown(*m)) fn();
    });
  };
  auto restarter = [&](const char* name) { return Ref<EndMenuButtons>(&find(name).add<EndMenuButtons>()); };

  Ref<PauseControl> pause = w.pause;
  Ref<GameObject> back = w.backMenu;
  bind("PauseButton", [pause] { pause->togglePause(); });
  bindWhileDown("PauseContinueButton", w.pausePopup, [pause] { pause->togglePause(); });
  // Restarting from the pause closes the pause first, so the covers and popup go away.
  Ref<EndMenuButtons> fromPause = restarter("PauseRestartButton");
  bindWhileDown("PauseRestartButton", w.pausePopup, [pause, fromPause] {
    pause->togglePause();
    fromPause->restart(false);
  });
  bindWhileDown("PauseLeaveButton", w.pausePopup, [pause] { pause->askToLeave(); });
  bind("LeaveYesButton", [pause] { pause->leaveToMenu(); });
  bind("LeaveNoButton", [back] { back->setActive(false); });

  Ref<EndMenuButtons> winRestart = restarter("WinRestartButton");
  bindWhileDown("WinRestartButton", w.winMenu, [winRestart] { winRestart->restart(false); });
  Ref<EndMenuButtons> winNext = restarter("WinNextButton");
  bindWhileDown("WinNextButton", w.winMenu, [winNext] { winNext->goToNextLevel(); });
  Ref<EndMenuButtons> loseRestart = restarter("LoseRestartButton");
  bindWhileDown("LoseRestartButton", w.gameOverMenu, [loseRestart] { loseRestart->restart(false); });
  // "LoseResumeButton" pays through a rewarded video; the video buttons bind it.
  MissedReveal& reveal = w.scene.create("Reveal").add<MissedReveal>();
  for (std::size_t k = 0; k < w.markers[0].size(); ++k) {
    reveal.foundMarkers.emplace_back(w.markers[0][k]);
    reveal.upperRings.emplace_back(w.missedRings[0][k]);
    reveal.lowerRings.emplace_back(w.missedRings[1][k]);
  }
  reveal.catcher = w.revealCatcher;
  Ref<GameObject> lose = w.gameOverMenu;
  reveal.takeMenuUp = [anim, lose] { anim->sendEndMenuUp(lose.get()); };
  reveal.bringMenuDown = [anim, lose] { anim->bringEndMenuDown(lose.get()); };
  Ref<MissedReveal> shown(&reveal);
  bindWhileDown("ShowMissedButton", w.gameOverMenu, [shown] { shown->reveal(); });
  w.revealCatcher->require<Button>().addClick([shown] { shown->hide(); });
  bindWhileDown("WinMenuButton", w.winMenu, [pause] { pause->leaveToMenu(); });
  bindWhileDown("LoseMenuButton", w.gameOverMenu, [pause] { pause->leaveToMenu(); });
  bindWhileDown("GameEndMenuButton", w.gameEndMenu, [pause] { pause->leaveToMenu(); });
}

}  // namespace fark::game::levelscene
