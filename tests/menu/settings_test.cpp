// The settings switches: the stored state shown at once when a panel opens and applied to the
// mixers, toggles that animate, store and persist, and the mute button.
#include <gtest/gtest.h>

#include "game/audio/Mixers.h"
#include "game/audio/MuteButton.h"
#include "game/audio/SettingsSwitches.h"
#include "game/scenes/SettingsKit.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/support/TestEngine.h"

namespace fark::game {
namespace {

// Runs the settings switches and the mute button in a small engine with one scene, and checks what
// a press or an opening leaves behind: the stored keys, the mixer levels, the listener volume and
// the animator triggers. Building a Panel registers the scene; open() loads it and steps one
// frame, and must come before a test looks up an object. The mixers are reached through static
// functions and keep their levels from one Panel to the next, so some tests set a level by hand
// first. Stored settings pass between two runs through a shared data directory.
struct Panel {
  explicit Panel(const std::string& dataDir = "") : te([&] {
    EngineConfig c = test::TestEngine::screen(1080, 1920);
    c.dataDir = dataDir;
    return c;
  }()) {
    te->registerScene(1, SceneDef{"menu", [this](Scene& s) {
                                    auto& canvas = s.create("Canvas");
                                    canvas.add<Canvas>();
                                    auto& panel = s.create("SettingsPanel", &canvas);
                                    panel.setPosition({540, 960, 0});
                                    panel.setSize({760, 700});
                                    addSettingsSwitches(panel);
                                    addRelaxedModeSwitch(panel, {}, -300);
                                    auto& mute = s.create("MuteButton", &panel);
                                    mute.setSize({100, 100});
                                    auto& effect = s.create("MuteEffect", &mute);
                                    effect.setActive(false);
                                    auto& m = mute.add<MuteButton>();
                                    m.mutedIcon = Ref<GameObject>(&effect);
                                    Ref<MuteButton> ms(&m);
                                    mute.add<Button>().setClick([ms] { ms->toggleMute(); });
                                  }, {}});
  }
  void open() {
    te->loadScene(1);
    te.step();
  }
  // Finds inactive objects too, because MuteEffect starts inactive and is looked up again after
  // the mute is lifted.
  GameObject& object(const char* name) { return *te->findIncludingInactive(name); }
  Animator& anim(const char* name) { return object(name).require<Animator>(); }
  void press(const char* name) { object(name).require<Button>().click(); }
  // Picks one object's triggers out of the trace, oldest first. A test that wants the triggers
  // fired by opening has to make its log before open().
  std::vector<std::string> triggers(const test::TraceLog& log, const std::string& name) const {
    std::vector<std::string> v;
    for (auto& e : log.of("animator"))
      if (e["object"] == name) v.push_back(e["trigger"]);
    return v;
  }
  test::TestEngine te;
};

// Plain functions, so that the case table below can hold them as pointers beside a null for
// vibration.
float music() { return Mixers::music()->getFloat(Mixers::kMusicParam); }
float fx() { return Mixers::fx()->getFloat(Mixers::kFxParam); }

TEST(Settings, AFreshInstallShowsMusicAndSoundOnAndVibrationOffAtOnce) {
  // Both levels start at the silent end, so reading 0 afterwards shows that opening the panel
  // wrote them.
  Mixers::music()->setFloat(Mixers::kMusicParam, -80);
  Mixers::fx()->setFloat(Mixers::kFxParam, -80);
  Panel p;
  p.open();
  EXPECT_EQ(music(), 0);
  EXPECT_EQ(fx(), 0);
  // An opening is expected to fire hemenAc for on and hemenKapa for off; a press fires Selected or
  // Disabled instead.
  EXPECT_EQ(p.anim("MusicSwitch").lastTrigger(), "hemenAc");
  EXPECT_EQ(p.anim("SoundSwitch").lastTrigger(), "hemenAc");
  EXPECT_EQ(p.anim("VibrationSwitch").lastTrigger(), "hemenKapa");
  EXPECT_EQ(p.anim("VibrationSwitch").state(), "off");
}

TEST(Settings, EachToggleFlipsItsStoredKeyItsLookAndItsMixer) {
  struct Case {
    const char* sw;
    const char* key;
    float (*mixer)();  // null: vibration has no mixer
    // The keys have opposite senses: musicmuted holds 1 when the music is off, while vibration
    // holds 0 when it is off.
    int offValue;      // the stored value that means "off"
  };
  const Case cases[] = {
      {"MusicSwitch", "musicmuted", &music, 1},
      {"SoundSwitch", "volumemuted", &fx, 1},
      {"VibrationSwitch", "vibration", nullptr, 0},
  };
  for (const Case& c : cases) {
    Panel p;
    p.open();
    // The starting side is read from the switch, and the expectations follow from it. Music starts
    // on, so the first press stores 1, fires Disabled and sets -80, and the second stores 0.
    // Vibration starts off, so its first press stores 1 - 0 = 1 and fires Selected.
    const bool startsOn = p.anim(c.sw).state() == "on";
    p.press(c.sw);
    EXPECT_EQ(p.te->prefs().getInt(c.key), startsOn ? c.offValue : 1 - c.offValue) << c.sw;
    EXPECT_EQ(p.anim(c.sw).lastTrigger(), startsOn ? "Disabled" : "Selected") << c.sw;
    if (c.mixer) {
      EXPECT_EQ(c.mixer(), startsOn ? -80 : 0) << c.sw;
    }
    p.press(c.sw);
    EXPECT_EQ(p.te->prefs().getInt(c.key), startsOn ? 1 - c.offValue : c.offValue) << c.sw;
    EXPECT_EQ(p.anim(c.sw).lastTrigger(), startsOn ? "Selected" : "Disabled") << c.sw;
    if (c.mixer) {
      EXPECT_EQ(c.mixer(), startsOn ? 0 : -80) << c.sw;
    }
  }
}

TEST(Settings, TheSwitchesPersistAcrossRunsAndAreShownAgainWhenThePanelReopens) {
  // Declared ahead of both panels, so it outlives them; the inner block destroys the first engine
  // before the second one opens the same directory.
  test::TempDir dir;
  {
    Panel p(dir.str());
    p.open();
    p.press("MusicSwitch");
    p.press("VibrationSwitch");
    p.te.step();  // the frame's end writes the store
  }
  // The first run left the music at -80 in the shared mixer. Without this reset the check below
  // would pass even if the new run applied nothing.
  Mixers::music()->setFloat(Mixers::kMusicParam, 0);
  Panel again(dir.str());
  test::TraceLog log;
  again.open();
  EXPECT_EQ(music(), -80);
  EXPECT_EQ(fx(), 0);
  EXPECT_EQ(again.anim("MusicSwitch").state(), "off");
  EXPECT_EQ(again.anim("VibrationSwitch").state(), "on");

  // Reopening the panel applies the stored state again, at once.
  Mixers::music()->setFloat(Mixers::kMusicParam, 0);
  GameObject& panel = again.object("SettingsPanel");
  panel.setActive(false);
  // No frame is stepped after this, so the level must be applied while the panel is being enabled.
  panel.setActive(true);
  EXPECT_EQ(music(), -80);
  auto seen = again.triggers(log, "MusicSwitch");
  // Stops the test here when there is no trigger, since back() needs at least one element.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), "hemenKapa");
}

TEST(Settings, EachStateShowsItsOwnArtAndAFlipPopsTheSwitch) {
  Panel p;
  p.open();
  GameObject& sw = p.object("MusicSwitch");
  Image& look = sw.require<Image>();
  // Copies, because look refers to the live image, which the press changes.
  const SpritePtr on = look.sprite;
  const Color onColor = look.color;
  p.press("MusicSwitch");
  EXPECT_NE(sw.localScale().x, 1) << "a flip pops";
  // Either difference is enough: a switch may swap its sprite, its colour or both.
  EXPECT_TRUE(look.sprite != on || look.color != onColor) << "off looks different from on";
  // Long enough for the pop to settle back to a scale of 1.
  p.te.stepSeconds(0.4);
  EXPECT_NEAR(sw.localScale().x, 1, 1e-4);
  p.press("MusicSwitch");
  EXPECT_EQ(look.sprite, on);
  EXPECT_EQ(look.color, onColor);
}

TEST(Settings, MuteSilencesEverythingUntilPressedAgainAndIsStored) {
  test::TempDir dir;
  {
    Panel p(dir.str());
    test::TraceLog log;
    p.open();
    p.press("MuteButton");
    EXPECT_EQ(p.te->listenerVolume(), 0);
    EXPECT_TRUE(p.object("MuteEffect").activeSelf());
    EXPECT_EQ(p.te->prefs().getInt("allMuted"), 1);
    // The switches show what is heard: nothing, while their own settings stay as they were.
    EXPECT_EQ(p.triggers(log, "MusicSwitch").back(), "hemenKapa");
    EXPECT_EQ(p.triggers(log, "SoundSwitch").back(), "hemenKapa");
    EXPECT_EQ(p.te->prefs().getInt("musicmuted"), 0);
    // The store is written at the frame's end, so allMuted needs this step to reach the next run.
    p.te.step();
  }
  {
    // The next run starts silenced, its switches showing so.
    Panel again(dir.str());
    test::TraceLog log;
    again.open();
    EXPECT_EQ(again.triggers(log, "MusicSwitch").back(), "hemenKapa");
    again.press("MuteButton");
    // A press flips the state, so a volume of 1 here also shows that the run began muted.
    EXPECT_EQ(again.te->listenerVolume(), 1);
    EXPECT_FALSE(again.object("MuteEffect").activeSelf());
    EXPECT_EQ(again.te->prefs().getInt("allMuted"), 0);
    // The music comes back on because musicmuted stayed 0 throughout the mute.
    EXPECT_EQ(again.triggers(log, "MusicSwitch").back(), "hemenAc");
    EXPECT_EQ(again.triggers(log, "SoundSwitch").back(), "hemenAc");
  }
}

TEST(Settings, ASwitchPressedUnderMuteAllBringsItsSoundBack) {
  Panel p;
  test::TraceLog log;
  p.open();
  p.press("MuteButton");
  // Under the mute the switch shows off although musicmuted is 0. A plain flip would store 1 and
  // keep the music off; the press is expected to lift the silence and leave the key at 0.
  p.press("MusicSwitch");
  EXPECT_EQ(p.te->listenerVolume(), 1) << "the silence is lifted";
  EXPECT_EQ(p.te->prefs().getInt("allMuted"), 0);
  EXPECT_EQ(p.te->prefs().getInt("musicmuted"), 0) << "and the music is on, as the switch now shows";
  EXPECT_EQ(p.triggers(log, "MusicSwitch").back(), "hemenAc");
  EXPECT_FALSE(p.object("MuteEffect").activeSelf()) << "the mute button shows the silence lifted too";
}

TEST(Settings, TheRelaxedGameIsOffAtFirstAndItsSwitchIsKeptAcrossRuns) {
  test::TempDir dir;
  {
    Panel p(dir.str());
    test::TraceLog log;
    p.open();
    // The whole list is compared, so opening must fire exactly one trigger for this switch.
    EXPECT_EQ(p.triggers(log, "RelaxedSwitch"), std::vector<std::string>{"hemenKapa"}) << "timed by default";
    p.press("RelaxedSwitch");
    EXPECT_EQ(p.te->prefs().getInt("relaxedMode"), 1);
    EXPECT_EQ(p.triggers(log, "RelaxedSwitch").back(), "Selected");
    p.te.step();
  }
  Panel again(dir.str());
  test::TraceLog log;
  again.open();
  // The stored 1 is shown at once on opening, with hemenAc and without the animated Selected.
  EXPECT_EQ(again.triggers(log, "RelaxedSwitch"), std::vector<std::string>{"hemenAc"});
  again.press("RelaxedSwitch");
  EXPECT_EQ(again.te->prefs().getInt("relaxedMode"), 0);
}

}  // namespace
}  // namespace fark::game
