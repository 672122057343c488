// The level scene's builder: the objects in the order their scripts must wake up, then the
// scripts' wiring. The parts are built in LevelSceneHud, LevelScenePictures, LevelSceneBar and
// LevelSceneMenus.
#include "scenes/LevelScene.h"

#include "audio/AllSoundsSc.h"
#include "audio/Mixers.h"
#include "flow/startGame.h"
#include "game/daily/DailyPuzzle.h"
#include "level/LevelRecord.h"
#include "level/PauseScript.h"
#include "level/TimerCountdown.h"
#include "level/levelCreator.h"
#include "level/spotcount.h"
#include "menu/AnimasyonScript.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "scenes/LevelHintsKit.h"
#include "scenes/LevelZoomKit.h"
#include "scenes/SceneKit.h"
#include "view/setCamera.h"

namespace fark::game {

namespace levelscene {

void buildSounds(Wiring& w) {
  GameObject& o = w.scene.create("Sounds");
  auto source = [&](const char* name, bool music) {
    AudioSource& s = o.add<AudioSource>();
    s.name = name;
    s.mixer = music ? Mixers::music() : Mixers::fx();
    s.mixerParam = music ? Mixers::kMusicParam : Mixers::kFxParam;
    return Ref<AudioSource>(&s);
  };
  auto clip = [](std::string name, std::string path) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), std::move(path)});
  };
  AllSoundsSc& sounds = o.add<AllSoundsSc>();
  sounds.AsWrongCLick = source("AsWrongCLick", false);
  sounds.AsMusic = source("AsMusic", true);
  sounds.AsAlarm = source("AsAlarm", false);
  sounds.Asclicksounds = source("Asclicksounds", false);
  sounds.wrongclick = clip("wrongclick", "Sounds/wrong.wav");
  sounds.music = clip("music", "Sounds/music.wav");
  sounds.zrr = clip("zrr", "Sounds/timeup.wav");
  sounds.tiktak = clip("tiktak", "Sounds/tick.wav");
  sounds.Winsound = clip("Winsound", "Sounds/win.wav");
  for (int i = 0; i < 5; ++i)
    sounds.clicksounds.push_back(
        clip("clicksounds[" + std::to_string(i) + "]", "Sounds/click" + std::to_string(i + 1) + ".wav"));
  sounds.AsMusic->clip = sounds.music;
  w.sounds = &sounds;
}

namespace {

std::vector<Ref<GameObject>> refs(const std::vector<GameObject*>& objects) {
  return {objects.begin(), objects.end()};
}

void wireScripts(Wiring& w) {
  AnimasyonScript& anim = *w.animations;
  anim.mainmenu_mu = false;
  anim.karanlikArkaplan = w.darkness;
  anim.popupMenu = w.pausePopup;
  anim.usttekiUI = refs({w.pauseButton, w.timerPanel, w.infoPanel});
  anim.level_ve_hint = refs({w.hintButton, w.timeButton});
  anim.alttaki_yildizlar = refs(w.slots);

  spotcount& c = *w.counter;
  c.ust = refs(w.markers[0]);
  c.alt = refs(w.markers[1]);
  c.covers = refs({w.covers[0], w.covers[1]});
  c.spottext = w.spotText->get<Text>();
  c.Winmenu = w.winMenu;
  c.gameisEnd = w.gameEndMenu;
  c.stars = refs(w.winStars);
  c.tiks = refs(w.ticks);
  // Never the level object or the timer label: hiding the clock would restart its three
  // minutes when it is shown again.
  c.kapatilacakSeyler = refs({w.pauseButton, w.hintButton, w.timeButton});
  c.timercount = w.clock;
  c.SetCamera = w.layout;
  c.uiParticleParent = w.particles;
  c.uiParticleCamera = w.particleCamera;
  c.ucan_Yildiz = w.flyingStar;

  TimerCountdown& clock = *w.clock;
  clock.text = w.timer->get<Text>();
  clock.gameovermenu = w.gameOverMenu;
  clock.minus30 = w.minus30;
  clock.cross = w.cross;

  w.layout->ustpanel = w.topBar;
  w.layout->altpanel = w.bottomBar;

  PauseScript& p = *w.pause;
  p.PauseMenu = w.pauseMenu;
  p.BackMenu = w.backMenu;
  p.tcd = w.clock;
  p.isTek = true;

  w.creator->levelNumb = w.levelNumber->get<Text>();
  w.creator->seedList = LevelRecord::readFile(w.scene.engine().resources().assetDir() + "/levels.txt");
}

void build(Scene& s) {
  Engine& e = s.engine();
  float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
  Wiring w{s, W, H, barBands(W, H)};

  // Tree order is waking order: the sound player and the animations first, so their
  // instances are there when the level builds and the layout runs.
  buildSounds(w);
  w.animations = &s.create("Animations").add<AnimasyonScript>();
  buildHud(w);
  buildPictures(w);
  buildBar(w);
  buildMenus(w);

  GameObject& level = s.create("Level");
  level.setTag("level");
  w.counter = &level.add<spotcount>();
  w.layout = &s.create("Layout").add<setCamera>();
  w.pause = &s.create("Pause").add<PauseScript>();

  GameObject& loading = kit::canvas(s, "LoadingCanvas", 1000);
  kit::LoadingScreen screen = kit::loadingScreen(s, loading, false);
  startGame& flow = s.create("Flow").add<startGame>();
  flow.startInstant = false;
  flow.loadingScreen = &screen.screen;
  flow.slider = &screen.bar;

  // The hint's script arrives with the rewarded videos; its object is named for them.
  s.create("Hint");

  wireScripts(w);
  bindPictures(w);
  bindMenus(w);

  // Zoom and pan, the hint, the tutorial and the reward buttons come last: they find the
  // objects above by name.
  Camera& upper = e.findIncludingInactive("üstkamera")->require<Camera>();
  Camera& lower = e.findIncludingInactive("altkamera")->require<Camera>();
  addLevelZoom(s, upper, lower);
  addLevelHints(s);
}

std::vector<std::string> pictures(Engine& e) {
  std::vector<std::string> list;
  const auto& day = DailyPuzzle::chosen();
  if (!day) {
    int level = e.prefs().getInt("activeLevel");
    list = {levelCreator::picturePath(level, 1), levelCreator::picturePath(level, 2)};
  }
  for (auto& p : kit::uiSprites()) list.push_back(p);
  // The tutorial and the pause menu's settings build with the scene: pictures missing here
  // would be decoded one after another on the main thread in the frame the level opens.
  for (const char* p : {"UI/spotlight", "UI/tutorial_mask", "UI/switch_on", "UI/switch_off", "UI/icon_music",
                        "UI/icon_sound", "UI/icon_vibration", "UI/missed_ring"})
    list.emplace_back(p);
  // The daily puzzle's pictures last: they are still being made while the others decode, and
  // the bar waits for them at its end.
  if (day) {
    list.push_back(DailyPuzzle::picturePath(*day, 1));
    list.push_back(DailyPuzzle::picturePath(*day, 2));
  }
  return list;
}

}  // namespace
}  // namespace levelscene

SceneDef levelScene() { return SceneDef{"level", levelscene::build, levelscene::pictures}; }

}  // namespace fark::game
