/*
 * Builds three on/off switch rows (music, sound, vibration) under a parent object and ties them to
 * one setVolume script. A switch carries an Image for its track, a Button for taps and an Animator
 * whose triggers change the track and move the knob. A tap calls the script, which holds the three
 * animators and the two mixers. The rows come first, because the looks find the track's Image on
 * the switch and the knob as its child.
 */
#include "scenes/SettingsKit.h"

#include <string>

#include "audio/Mixers.h"
#include "audio/setVolume.h"
#include "menu/Translations.h"
#include "platform/Engine.h"
#include "platform/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark::game {

namespace {

constexpr Vec2 kTrack{190, 92};
constexpr float kKnob = 76;
// How far the knob's centre sits from the track's centre in either state: (190 - 76) / 2 - 8 = 49,
// which leaves 8 units between the knob and the track's end.
constexpr float kKnobTravel = (kTrack.x - kKnob) / 2 - 8;
constexpr double kSlide = 0.15;
const Color kOnColor = Color::rgba8(88, 204, 110);
const Color kOffColor = Color::rgba8(150, 156, 170);

GameObject& child(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  GameObject& o = parent.scene()->create(name, &parent);
  o.setLocalPosition({at.x, at.y, 0});
  o.setSize(size);
  return o;
}

Image& picture(GameObject& o, const std::string& sprite, Color tint = Color::white()) {
  auto& img = o.add<Image>();
  img.sprite = o.engine().resources().loadSprite(sprite);
  img.color = tint;
  img.preserveAspect = true;
  img.catchesTouches = false;
  return img;
}

// The look of one state: the track's art (or colour, without art) and the knob's side.
void showState(Animator& a, bool on, double seconds) {
  GameObject& sw = a.gameObject();
  auto& track = sw.require<Image>();
  SpritePtr art = sw.engine().resources().loadSprite(on ? "UI/switch_on" : "UI/switch_off");
  track.sprite = art;
  track.color = art ? Color::white() : (on ? kOnColor : kOffColor);
  // Relies on addRow making the knob the switch's first child; a child created before it would be
  // moved instead.
  GameObject& knob = sw.child(0);
  tween::moveLocal(knob, {on ? kKnobTravel : -kKnobTravel, 0, 0}, seconds, EaseKind::OutQuad);
}

// Two triggers slide the knob over kSlide and the two "hemen" ones pass 0 seconds; both pairs end
// in the same "on" and "off" states.
Animator& addSwitchLooks(GameObject& sw) {
  auto& anim = sw.add<Animator>();
  anim.addTrigger("Selected", {"on", [](Animator& a) { showState(a, true, kSlide); }});
  anim.addTrigger("Disabled", {"off", [](Animator& a) { showState(a, false, kSlide); }});
  anim.addTrigger("hemenAc", {"on", [](Animator& a) { showState(a, true, 0); }});
  anim.addTrigger("hemenKapa", {"off", [](Animator& a) { showState(a, false, 0); }});
  return anim;
}

struct Row {
  const char* name;
  const char* icon;
  const char* label;
};

GameObject& addRow(GameObject& parent, const Row& row, float y, const SettingsSwitchesDef& def) {
  GameObject& r = child(parent, std::string(row.name) + "Row", {0, y}, {def.width, def.rowHeight});
  const float left = -def.width / 2;
  picture(child(r, "Icon", {left + 50, 0}, {84, 84}), row.icon, Color::rgba8(255, 214, 102));

  // The label fills the space from 110 past the left edge to 20 short of the track. With a width
  // of 700 it is 380 wide and centred at -50, so it spans -240 to 140, and the track begins at
  // 160.
  GameObject& label = child(r, "Label", {left + 110 + (def.width - 110 - kTrack.x - 20) / 2, 0},
                            {def.width - 110 - kTrack.x - 20, def.rowHeight * 0.6f});
  auto& text = label.add<Text>();
  text.bestFit = true;
  text.minSize = 18;
  text.maxSize = 50;
  text.align = Align::Left;
  text.color = Color::rgba8(70, 52, 110);
  Translations::attach(label, row.label);

  GameObject& sw = child(r, std::string(row.name) + "Switch", {def.width / 2 - kTrack.x / 2, 0}, kTrack);
  sw.setTraceActive(true);
  auto& track = sw.add<Image>();
  track.color = kOffColor;
  track.preserveAspect = true;
  sw.add<Button>();
  GameObject& knob = child(sw, "Knob", {-kKnobTravel, 0}, {kKnob, kKnob});
  auto& k = knob.add<Image>();
  k.sprite = knob.engine().resources().loadSprite("UI/button_round");
  // The knob lies over the track, so it lets touches through to the Button's own Image.
  k.catchesTouches = false;
  return sw;
}

}  // namespace

setVolume& addSettingsSwitches(GameObject& parent, const SettingsSwitchesDef& def) {
  GameObject& holder = child(parent, "SettingsSwitches", {0, 0}, {def.width, def.rowHeight * 3});
  GameObject& music = addRow(holder, {"Music", "UI/icon_music", "settings.music"}, def.firstRowY, def);
  GameObject& sound = addRow(holder, {"Sound", "UI/icon_sound", "settings.sound"}, def.firstRowY - def.rowHeight, def);
  GameObject& vibration =
      addRow(holder, {"Vibration", "UI/icon_vibration", "settings.vibration"}, def.firstRowY - 2 * def.rowHeight, def);

  auto& vol = holder.add<setVolume>();
  vol.musicmixer = Mixers::music();
  vol.FXmixer = Mixers::fx();
  vol.musicAnim = Ref<Animator>(&addSwitchLooks(music));
  vol.soundAnim = Ref<Animator>(&addSwitchLooks(sound));
  vol.vibrationAnim = Ref<Animator>(&addSwitchLooks(vibration));

  Ref<setVolume> v(&vol);
  music.require<Button>().setClick([v] { v->mutemusic("music"); });
  sound.require<Button>().setClick([v] { v->mutevolume("sound"); });
  vibration.require<Button>().setClick([v] { v->openVibration("vibration"); });
  return vol;
}

}  // namespace fark::game
