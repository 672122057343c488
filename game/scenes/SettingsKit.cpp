#include "game/scenes/SettingsKit.h"

#include <string>

#include "game/audio/Mixers.h"
#include "game/audio/SettingsSwitches.h"
#include "game/menu/Translations.h"
#include "game/scenes/SceneKit.h"
#include "platform/Engine.h"
#include "platform/Tween.h"
#include "platform/ui/Animator.h"

namespace fark::game {

namespace {

constexpr Vec2 kTrack{200, 100};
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

GameObject& addRow(Scene& s, GameObject& parent, const Row& row, float y, const SettingsSwitchesDef& def) {
  GameObject& r = kit::group(s, &parent, std::string(row.name) + "Row", {0, y}, {def.width, def.rowHeight});
  const float left = -def.width / 2;
  kit::image(s, &r, {"Icon", {left + 50, 0}, {84, 84}, row.icon});
  const float labelW = def.width - 110 - kTrack.x - 20;
  Text& text = kit::label(s, &r, {"Label", {left + 110 + labelW / 2, 0}, {labelW, def.rowHeight * 0.6f}, "", 18, 50,
                                  kit::colors::ink, 0, kit::colors::ink, Align::Left});
  Translations::attach(text.gameObject(), row.label);
  Image& track = kit::image(s, &r, {std::string(row.name) + "Switch", {def.width / 2 - kTrack.x / 2, 0}, kTrack,
                                    "UI/switch_off", Color::white(), 0, true});
  GameObject& sw = track.gameObject();
  sw.setTraceActive(true);
  sw.add<Button>();
  return sw;
}

}  // namespace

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
