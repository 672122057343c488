#include "game/scenes/SettingsKit.h"

#include <algorithm>
#include <string>

#include "game/audio/Mixers.h"
#include "game/audio/SettingsSwitches.h"
#include "game/menu/RelaxedModeSwitch.h"
#include "game/menu/Translations.h"
#include "game/scenes/SceneKit.h"
#include "platform/Engine.h"
#include "platform/Tween.h"
#include "platform/ui/Animator.h"

namespace fark::game {

namespace {

constexpr double kPop = 0.18;
// Without the switch art a switch still reads as on or off by its colour.
const Color kOnColor = Color::rgba8(88, 204, 110);
const Color kOffColor = Color::rgba8(170, 164, 200);

// One look of a switch: its art for the state, with a little pop when the player flips it.
void showState(Animator& a, bool on, bool animated) {
  GameObject& sw = a.gameObject();
  Image& track = sw.require<Image>();
  track.sprite = sw.engine().resources().loadSprite(on ? "UI/switch_on" : "UI/switch_off");
  track.color = track.sprite ? Color::white() : (on ? kOnColor : kOffColor);
  tween::killAll(sw);
  if (animated) {
    sw.setLocalScale({1.15f, 0.9f, 1});
    tween::scale(sw, {1, 1, 1}, kPop, EaseKind::OutBack);
  } else {
    sw.setLocalScale({1, 1, 1});
  }
}

Animator& addSwitchLooks(GameObject& sw) {
  auto& anim = sw.add<Animator>();
  anim.addTrigger("Selected", {"on", [](Animator& a) { showState(a, true, true); }});
  anim.addTrigger("Disabled", {"off", [](Animator& a) { showState(a, false, true); }});
  anim.addTrigger("hemenAc", {"on", [](Animator& a) { showState(a, true, false); }});
  anim.addTrigger("hemenKapa", {"off", [](Animator& a) { showState(a, false, false); }});
  return anim;
}

struct Row {
  const char* name;
  const char* icon;
  const char* label;
};

// Everything in a row takes its size from the row's height, so a row reads the same in the
// menu's panel and in the pause popup on any screen: the icon at the left, the switch at the
// right and the label in the room between them.
GameObject& addRow(Scene& s, GameObject& parent, const Row& row, float y, const SettingsSwitchesDef& def) {
  const float rowH = def.rowHeight;
  GameObject& r = kit::group(s, &parent, std::string(row.name) + "Row", {0, y}, {def.width, rowH});
  const float left = -def.width / 2, gap = rowH * 0.1f;
  const float icon = rowH * 0.6f;
  const Vec2 track{rowH * 1.4f, rowH * 0.7f};
  kit::image(s, &r, {"Icon", {left + gap / 2 + icon / 2, 0}, {icon, icon}, row.icon});
  const float labelLeft = left + gap / 2 + icon + gap, labelRight = def.width / 2 - track.x - gap;
  const float labelW = std::max(1.f, labelRight - labelLeft);
  Text& text = kit::label(s, &r, {"Label", {labelLeft + labelW / 2, 0}, {labelW, rowH * 0.6f}, "", 6,
                                  static_cast<int>(rowH * 0.36f), kit::colors::ink, 0, kit::colors::ink, Align::Left});
  Translations::attach(text.gameObject(), row.label);
  Image& trackImage = kit::image(s, &r, {std::string(row.name) + "Switch", {def.width / 2 - track.x / 2, 0}, track,
                                         "UI/switch_off", Color::white(), 0, true});
  GameObject& sw = trackImage.gameObject();
  sw.setTraceActive(true);
  sw.add<Button>();
  return sw;
}

}  // namespace

void addRelaxedModeSwitch(GameObject& parent, const SettingsSwitchesDef& def, float y) {
  Scene& s = *parent.scene();
  GameObject& sw = addRow(s, parent, {"Relaxed", "UI/icon_time", "settings.relaxed"}, y, def);
  auto& relaxed = sw.add<RelaxedModeSwitch>();
  relaxed.look = &addSwitchLooks(sw);
  Ref<RelaxedModeSwitch> r(&relaxed);
  sw.require<Button>().setClick([r] { r->toggle(); });
}

SettingsSwitches& addSettingsSwitches(GameObject& parent, const SettingsSwitchesDef& def) {
  Scene& s = *parent.scene();
  GameObject& holder = kit::group(s, &parent, "SettingsSwitches", {0, 0}, {def.width, def.rowHeight * 3});
  GameObject& music = addRow(s, holder, {"Music", "UI/icon_music", "settings.music"}, def.firstRowY, def);
  GameObject& sound =
      addRow(s, holder, {"Sound", "UI/icon_sound", "settings.sound"}, def.firstRowY - def.rowHeight, def);
  GameObject& vibration = addRow(s, holder, {"Vibration", "UI/icon_vibration", "settings.vibration"},
                                 def.firstRowY - 2 * def.rowHeight, def);

  auto& vol = holder.add<SettingsSwitches>();
  vol.musicMixer = Mixers::music();
  vol.effectsMixer = Mixers::fx();
  vol.musicAnim = &addSwitchLooks(music);
  vol.soundAnim = &addSwitchLooks(sound);
  vol.vibrationAnim = &addSwitchLooks(vibration);

  Ref<SettingsSwitches> v(&vol);
  music.require<Button>().setClick([v] { v->toggleMusic("music"); });
  sound.require<Button>().setClick([v] { v->toggleEffects("sound"); });
  vibration.require<Button>().setClick([v] { v->toggleVibration("vibration"); });
  return vol;
}

}  // namespace fark::game
