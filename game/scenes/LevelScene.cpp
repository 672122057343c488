// The level scene's builder: the objects in the order their scripts must wake up, then the
// scripts' wiring. The parts are built in LevelSceneHud, LevelScenePictures, LevelSceneBar and
// LevelSceneMenus.
#include "game/scenes/LevelScene.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "game/audio/GameSounds.h"
#include "game/daily/DailyPuzzle.h"
#include "game/daily/DailyWinRecord.h"
#include "game/audio/Mixers.h"
#include "game/audio/MusicFade.h"
#include "game/audio/MusicPlayer.h"
#include "game/flow/SceneSwitcher.h"
#include "game/level/DifferenceCounter.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelClock.h"
#include "game/level/LevelRecord.h"
#include "game/level/PauseControl.h"
#include "game/progress/StoredKeys.h"
#include "game/menu/ClockAlarmLook.h"
#include "game/menu/LevelMenus.h"
#include "game/menu/WinSummary.h"
#include "game/menu/MenuAnimations.h"
#include "game/scenes/LevelHintsKit.h"
#include "game/scenes/LevelZoomKit.h"
#include "game/scenes/SceneKit.h"
#include "game/view/MirrorForReading.h"
#include "game/services/LevelAnalytics.h"
#include "game/services/RatingPrompt.h"
#include "game/view/PictureLayout.h"
#include "platform/Camera.h"
#include "platform/Engine.h"

namespace fark::game {

namespace levelscene {

void buildSounds(Wiring& w, Track track) {
  GameObject& o = w.scene.create("Sounds");
  auto source = [&](const char* name) {
    AudioSource& s = o.add<AudioSource>();
    s.name = name;
    s.mixer = Mixers::fx();
    s.mixerParam = Mixers::kFxParam;
    return Ref<AudioSource>(&s);
  };
  auto clip = [](std::string name, std::string path) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), std::move(path)});
  };
  GameSounds& sounds = o.add<GameSounds>();
  sounds.effectsSource = source("effects");
  sounds.musicSource = MusicPlayer::of(w.scene.engine()).source;
  sounds.alarmSource = source("alarm");
  sounds.findSource = source("finds");
  sounds.wrongTapClip = clip("wrongTap", "Sounds/wrong.wav");
  // A track is streamed from its file: decoded whole it would be 19 MB and a frame's hitch.
  AudioClip music = track == Track::Menu ? AudioClip{"menuMusic", "Sounds/menu-music.wav"}
                                         : AudioClip{"levelMusic", "Sounds/level-music.wav"};
  music.stream = true;
  sounds.musicClip = std::make_shared<const AudioClip>(std::move(music));
  sounds.timeUpClip = clip("timeUp", "Sounds/timeup.wav");
  sounds.tickingClip = clip("ticking", "Sounds/tick.wav");
  sounds.winClip = clip("win", "Sounds/win.wav");
  sounds.buttonClip = clip("buttonClick", "Sounds/button.wav");
  for (int i = 0; i < 5; ++i)
    sounds.findClips.push_back(
        clip("find[" + std::to_string(i) + "]", "Sounds/click" + std::to_string(i + 1) + ".wav"));
  w.sounds = &sounds;
  if (track == Track::Level) o.add<MusicFade>().music = sounds.musicSource;
}

namespace {

std::vector<Ref<GameObject>> refs(const std::vector<GameObject*>& objects) {
  return {objects.begin(), objects.end()};
}

void wireScripts(Wiring& w) {
  MenuAnimations& anim = *w.animations;
  anim.inMenuScene = false;
  anim.darkBackground = w.darkness;
  anim.popupMenu = w.pausePopup;
  anim.topBarItems = refs({w.pauseButton, w.timerPanel, w.infoPanel});
  anim.bottomBarItems = refs({w.hintButton, w.timeButton});
  anim.starRow = refs(w.slots);

  DifferenceCounter& c = *w.counter;
  c.upperMarks = refs(w.markers[0]);
  c.lowerMarks = refs(w.markers[1]);
  c.covers = refs({w.covers[0], w.covers[1]});
  c.countText = w.spotText->get<Text>();
  c.stars = refs(w.winStars);
  c.ticks = refs(w.ticks);
  // Never the level object or the timer label: hiding the clock would restart its three
  // minutes when it is shown again.
  c.playControls = refs({w.pauseButton, w.hintButton});
  if (w.offersTime) c.playControls.emplace_back(w.timeButton);
  c.clock = w.clock;
  c.layout = w.layout;
  c.uiParticleParent = w.particles;
  c.uiParticleCamera = w.particleCamera;
  c.flyingStar = w.flyingStar;

  LevelClock& clock = *w.clock;
  clock.text = w.timer->get<Text>();
  clock.minus30 = w.minus30;
  clock.cross = w.cross;

  w.layout->topBar = w.topBar;
  w.layout->bottomBar = w.bottomBar;

  PauseControl& p = *w.pause;
  p.pauseMenu = w.pauseMenu;
  p.leaveMenu = w.backMenu;
  p.clock = w.clock;
  p.answersBackKey = true;

  w.creator->levelLabel = w.levelNumber->get<Text>();
  w.creator->recordsFile = (std::filesystem::path(w.scene.engine().resources().assetDir()) / LevelRecord::kFileName).string();
  LevelRecord::File records = LevelRecord::read(w.creator->recordsFile);
  w.creator->records = std::move(records.lines);
  w.creator->recordsProblem = std::move(records.problem);
  w.creator->clock = w.clock;
  w.creator->dailyLevel = [](const std::string& day) {
    SuppliedLevel supplied;
    std::optional<CalendarDate> date = CalendarDate::parse(day);
    std::shared_ptr<const DailyLevel> made = date ? DailyPuzzle::level(*date) : nullptr;
    if (!made || !made->ok()) {
      supplied.problem = made && !made->problems.empty() ? made->problems.front() : "it was never made";
      return supplied;
    }
    supplied.record = made->record;
    supplied.pictures = {DailyPuzzle::picturePath(*date, 1), DailyPuzzle::picturePath(*date, 2)};
    supplied.recordWidth = static_cast<float>(kRecordWidth);
    return supplied;
  };
}

// What the level tells, heard by the menus, the reports, the rating prompt and the daily
// record: they sit on the level object so they go with the scene.
void addLevelListeners(Wiring& w) {
  GameObject& level = w.counter->gameObject();
  LevelMenus& menus = level.add<LevelMenus>();
  menus.winMenu = w.winMenu;
  menus.gameEndMenu = w.gameEndMenu;
  menus.loseMenu = w.gameOverMenu;
  menus.winStars = refs(w.winStars);
  menus.gameEndStars = refs(w.gameEndStars);
  menus.resumeButton = w.gameOverMenu->findChild("LoseResumeButton");
  menus.showMissedButton = w.gameOverMenu->findChild("ShowMissedButton");
  menus.answersSeenNote = w.gameOverMenu->findChild("AnswersSeenNote");
  level.add<LevelAnalytics>();
  level.add<RatingPrompt>();
  level.add<DailyWinRecord>();
  level.add<WinSummary>().summary = w.winSummary;
  ClockAlarmLook& alarm = w.timer->add<ClockAlarmLook>();
  alarm.label = w.timer->get<Text>();
  alarm.alarmColor = kit::colors::danger;
}

// The parts are steps (Scene::thenBuild), in the order the builder ran them: built at once they
// run straight after one another, and a browser page runs a few a frame while its loading bar
// stays up.
void build(Scene& s) {
  Engine& e = s.engine();
  float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
  auto w = std::make_shared<Wiring>(Wiring{s, W, H, barBands(W, H)});

  // Tree order is waking order: the sound player and the animations first, so their
  // instances are there when the level builds and the layout runs.
  s.thenBuild([w] {
    buildSounds(*w, Track::Level);
    w->animations = &w->scene.create("Animations").add<MenuAnimations>();
    buildHud(*w);
  });
  s.thenBuild([w] { buildPictures(*w); });
  s.thenBuild([w] { fitBarWords(*w); });
  s.thenBuild([w] { buildBar(*w); });
  s.thenBuild([w] { buildMenus(*w); });
  s.thenBuild([w] {
    Scene& s = w->scene;
    GameObject& level = s.create("Level");
    level.setTag("level");
    w->counter = &level.add<DifferenceCounter>();
    w->layout = &s.create("Layout").add<PictureLayout>();
    w->pause = &s.create("Pause").add<PauseControl>();

    GameObject& loading = kit::canvas(s, "LoadingCanvas", 1000);
    kit::LoadingScreen screen = kit::loadingScreen(s, loading, false);
    SceneSwitcher& flow = s.create("Flow").add<SceneSwitcher>();
    flow.runsStartUp = false;
    flow.loadingScreen = &screen.screen;
    flow.slider = &screen.bar;

    // The hint's script arrives with the rewarded videos; its object is named for them.
    s.create("Hint");

    wireScripts(*w);
    addLevelListeners(*w);
    bindPictures(*w);
    bindMenus(*w);
  });

  // Zoom and pan, the hint, the Tutorial and the reward buttons come last: they find the
  // objects above by name.
  s.thenBuild([w] {
    Scene& s = w->scene;
    // This scene's own cameras: the scene may be built again beside the live one, to lay it
    // out for a new screen size.
    auto camera = [&](const char* name) -> Camera& {
      GameObject* found = nullptr;
      s.forEach([&](GameObject& o) {
        if (!found && o.name() == name) found = &o;
      });
      if (!found) throw MissingObject(std::string("level scene: no \"") + name + "\"");
      return found->require<Camera>();
    };
    Camera& upper = camera("üstkamera");
    Camera& lower = camera("altkamera");
    LevelZoomDef zoom;
    zoom.upperPicture = w->pictures[0];
    addLevelZoom(s, upper, lower, zoom);
    addLevelHints(s);
  });
  Scene* scene = &s;
  s.thenBuild([scene] { mirrorForReading(*scene); });
  s.thenBuild([scene] { kit::fitTranslatedLabels(*scene); });
}

std::vector<std::string> pictures(Engine& e) {
  std::vector<std::string> list;
  const auto& day = DailyPuzzle::chosen();
  if (!day) {
    // A fresh install has no level yet; the loader makes it the first before the level loads.
    int level = std::max(1, e.prefs().getInt(StoredKeys::kActiveLevel));
    list = {LevelBuilder::picturePath(level, 1), LevelBuilder::picturePath(level, 2)};
  }
  for (auto& p : kit::uiSprites()) list.push_back(p);
  // The Tutorial and the pause menu's settings build with the scene: pictures missing here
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
