// The menu scene (build index 1): the main screen and the level-select screen side by side, the
// settings panel that drops over both, and the loading screen of the switch to a level.
//
// Both screens are laid out in a frame 1920 units high centred on the screen, scaled to the
// screen's height, so their buttons' hidden places (±(960 + 0.6 h)) lie just outside the screen
// on every screen; the frame's width follows the screen's proportion. The screens, the
// magnifying glasses and the settings panel move in screen pixels.
#include "game/scenes/MenuScene.h"

#include <algorithm>
#include <string>

#include "game/audio/MuteButton.h"
#include "game/flow/LevelPrefetch.h"
#include "game/flow/LevelSelectToggle.h"
#include "game/flow/LevelStarter.h"
#include "game/daily/DailyPuzzle.h"
#include "game/menu/DailyButtonState.h"
#include "game/menu/DailyCalendar.h"
#include "game/flow/SceneSwitcher.h"
#include "game/progress/StoredKeys.h"
#include "game/menu/LevelButtonBorder.h"
#include "game/menu/LevelButtonStars.h"
#include "game/menu/LevelSelect.h"
#include "game/menu/MenuAnimations.h"
#include "game/menu/ProgressGlance.h"
#include "game/menu/QuitConfirm.h"
#include "game/words/Translations.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/QuitConfirmKit.h"
#include "game/scenes/RateButtonKit.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/SettingsKit.h"
#include "game/view/MirrorForReading.h"
#include "platform/Engine.h"

namespace fark::game {

namespace menuscene {

namespace {

const Color kInk = kit::colors::ink;
const Color kPassed = kit::colors::gold;
const Color kLocked = Color::rgba8(196, 188, 226);
const Color kNextMark = Color::rgba8(90, 235, 255);
constexpr int kLevelCount = 100;

struct Frame {
  float W, H;    // the screen, in pixels
  float scale;   // pixels per layout unit
  float width;   // the layout's width in its own units
};

Frame frameOf(Engine& e) {
  float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
  float s = H / 1920.f;
  return {W, H, s, W / s};
}

// A screen: centred on the screen, in layout units.
GameObject& screenRoot(Scene& s, GameObject& canvas, const std::string& name, const Frame& f) {
  GameObject& o = kit::group(s, &canvas, name, {f.W / 2, f.H / 2}, {f.width, 1920});
  o.setLocalScale({f.scale, f.scale, 1});
  o.setTraceActive(true);
  return o;
}

Text& translated(Scene& s, GameObject* parent, kit::LabelDef def, const char* key, bool typed = false) {
  Text& t = kit::label(s, parent, def);
  Translations::attach(t.gameObject(), key, typed);
  return t;
}

struct Face {
  const char* sprite = "UI/button";
  int slice = 0;
};

// A wide button with an icon and a translated caption.
Button& captionButton(Scene& s, GameObject* parent, const char* name, Vec2 pos, Vec2 size, const char* icon,
                      const char* key, std::function<void()> click, Face face = {}) {
  constexpr float kIconShare = 0.5f;
  Button& b = kit::button(s, parent, {name, pos, size, face.sprite, Color::white(), face.slice, icon, kIconShare, " "},
                          std::move(click));
  // The caption takes the room right of the icon, so a long translation shrinks instead of
  // running over it.
  const float side = std::min(size.x, size.y);
  const float left = -size.x / 2 + side * (0.55f + kIconShare / 2) + 14;
  const float right = size.x / 2 - side * 0.32f;
  GameObject& caption = *b.gameObject().findChild("Caption");
  caption.setLocalPosition({(left + right) / 2, 4, 0});
  caption.setSize({right - left, size.y * 0.5f});
  caption.require<Text>().maxSize = static_cast<int>(size.y * 0.4f);
  Translations::attach(caption, key);
  return b;
}

struct Built {
  GameObject* mainScreen = nullptr;
  GameObject* levelSelect = nullptr;
  GameObject* title = nullptr;
  GameObject* magnifiers = nullptr;
  GameObject* settingsButton = nullptr;
  std::vector<GameObject*> mainButtons;
  std::vector<GameObject*> levelSelectButtons;
  GameObject* darkness = nullptr;
  GameObject* settingsPanel = nullptr;
  LevelSelect* levels = nullptr;
  GameObject* dailyButton = nullptr;
};

// The screen switch and the settings go through the scene's animation script, found when
// pressed: the buttons exist before the script's instance is set.
void switchScreens() { MenuAnimations::instance->toggleScreens(); }

// Today's puzzle is chosen and its making begins; the switch's loading bar waits for it.
void startDailyPuzzle() {
  SceneSwitcher& flow = SceneSwitcher::instance.get();
  LevelPrefetch::letGo(flow.engine());
  DailyPuzzle::begin(flow.engine());
  flow.switchScene("2,1");
}

// A day picked on the calendar: its puzzle, the same way.
void startDailyPuzzleOf(const CalendarDate& day) {
  SceneSwitcher& flow = SceneSwitcher::instance.get();
  LevelPrefetch::letGo(flow.engine());
  DailyPuzzle::begin(flow.engine(), day);
  flow.switchScene("2,1");
}

void buildMainScreen(Scene& s, GameObject& canvas, const Frame& f, Built& b, Ref<LevelSelectToggle> exit) {
  GameObject& screen = screenRoot(s, canvas, "MainScreen", f);
  b.mainScreen = &screen;

  GameObject& glasses = kit::group(s, &screen, "Magnifiers", {0, -740});
  kit::image(s, &glasses, {"MagnifierLeft", {-f.width / 2 + std::max(150.f, f.width * 0.035f + 125), 0}, {250, 250}, "UI/magnifier"});
  kit::image(s, &glasses, {"MagnifierRight", {f.width / 2 - std::max(125.f, f.width * 0.035f + 90), 70}, {180, 180}, "UI/magnifier"});
  b.magnifiers = &glasses;

  // Labels and panels keep clear of the screen's sides on the narrowest phones too.
  const float titleW = std::min(860.f, f.width * 0.9f);
  Image& title = kit::image(s, &screen, {"TitleGraphic", {0, 560}, {titleW, titleW * 400 / 1024}, "UI/title"});
  b.title = &title.gameObject();
  translated(s, b.title, {"TitleText", {0, -titleW * 0.27f}, {std::min(900.f, f.width * 0.9f), 110}, "", 8, 76,
                          Color::white(), 5},
             "menu.title", true);

  GameObject& play =
      captionButton(s, &screen, "PlayButton", {0, 150}, {620, 190}, "UI/icon_play", "menu.play", switchScreens)
          .gameObject();
  b.mainButtons.push_back(&play);
  // The daily puzzle rides under the play button, so it slides in and out with it.
  Button& daily =
      captionButton(s, &play, "DailyButton", {0, -200}, {540, 160}, "UI/icon_time", "menu.daily", startDailyPuzzle);
  // Along the foot of the button, under its icon and caption: today's state, the run, the wait.
  Text& dailyStatus = kit::label(s, &daily.gameObject(),
                                 {"DailyStatus", {0, -58}, {500, 36}, " ", 8, 32, Color::white(), 3, kInk});
  daily.gameObject().add<DailyButtonState>().status = &dailyStatus;
  b.dailyButton = &daily.gameObject();
  GameObject& rate =
      // A white face, so the warm colours the rate button cycles through show as they are.
      captionButton(s, &screen, "RateButton", {0, -240}, {540, 160}, "UI/icon_rate", "menu.rate", {}, {"UI/panel", 96})
          .gameObject();
  addRateButton(rate);
  b.mainButtons.push_back(&rate);
  // A page cannot close its browser tab: where the platform has no quitting, there is no Quit.
  if (s.engine().platform().canQuit())
    b.mainButtons.push_back(&captionButton(s, &screen, "QuitButton", {0, -430}, {540, 160}, "UI/icon_quit", "menu.quit",
                                           [exit] { exit->quitGame(); })
                                 .gameObject());
  b.settingsButton = &kit::button(s, &screen,
                                  {"SettingsButton", {f.width / 2 - std::max(100.f, f.width * 0.035f + 70), 810}, {140, 140}, "UI/button_round",
                                   Color::white(), 0, "UI/icon_settings", 0.6f},
                                  [] { MenuAnimations::instance->bringPopupDown(); })
                          .gameObject();
}

// The template the level menu copies nine times. Child 0 is the border, child 2's child 0 the
// picture that the dressing turns untinted; the number label is child 1.
GameObject& buildLevelButton(Scene& s, GameObject& holder) {
  const Vec2 size{270, 320};
  Image& face = kit::image(s, &holder, {"LevelButton", {0, 0}, size, "", Color{1, 1, 1, 0}, 0, true, false});
  GameObject& root = face.gameObject();
  Image& border = kit::image(s, &root, {"Border", {0, 0}, size, "UI/level_border", kLocked, 60});
  // Narrower than the border's inside by the outline, so "100" stands clear of the border.
  kit::label(s, &root, {"Number", {0, 34}, {176, 132}, "", 8, 110, Color::white(), 6});
  GameObject& plate = kit::group(s, &root, "Plate", {0, -108}, {214, 76});
  kit::image(s, &plate, {"Picture", {0, 0}, {214, 76}, "UI/level_button", Color{0.55f, 0.55f, 0.6f, 0.8f}, 30});
  std::vector<Ref<GameObject>> stars;
  GameObject& row = kit::group(s, &root, "Stars", {0, -108});
  for (int k = 0; k < 3; ++k) {
    Vec2 at{-64.f + 64.f * static_cast<float>(k), 0};
    kit::image(s, &plate, {"Slot" + std::to_string(k + 1), at, {58, 58}, "UI/star_empty"});
    stars.emplace_back(&kit::image(s, &row, {"Star" + std::to_string(k + 1), at, {62, 62}, "UI/star"}).gameObject());
  }
  // Every level can be played: the lock stays in the button for the dressing to take away,
  // but is never drawn, not even for the frame before the dressing runs.
  Image& lock = kit::image(s, &root, {"Lock", {0, 40}, {120, 120}, "UI/icon_lock", Color::white(), 0, false, true, false});

  root.add<Button>();
  root.add<LevelButtonStars>().stars = stars;
  auto& dress = root.add<LevelButtonBorder>();
  dress.lockIcon = &lock.gameObject();
  dress.levelBorder = &border;
  dress.passedColor = kPassed;
  return root;
}

void buildLevelSelect(Scene& s, GameObject& canvas, const Frame& f, Built& b, Ref<LevelStarter> starter,
                      GameObject& templates) {
  GameObject& screen = screenRoot(s, canvas, "LevelSelect", f);
  screen.setActive(false);  // the animations show it the first time it opens
  b.levelSelect = &screen;

  // The page shrinks on screens narrower than 9:16 so it keeps clear of both sides. In
  // landscape the page buttons stand either side of it and the star total under it, so the
  // page takes the height they leave.
  const bool wide = f.W > f.H;
  const float pageScale = wide ? 1.25f : std::min(1.f, f.width * 0.92f / 956);
  const Vec2 pageAt{0, wide ? -40.f : 10.f};
  const Vec3 pageScales{pageScale, pageScale, 1};
  kit::image(s, &screen, {"PageFrame", pageAt, {956, 1106}, "UI/panel", Color::white(), 96})
      .gameObject()
      .setLocalScale(pageScales);
  Image& page = kit::image(s, &screen, {"FakePanel", pageAt, {900, 1050}, "", Color::white(), 0, false, false});
  page.gameObject().setLocalScale(pageScales);
  GameObject& panel = kit::group(s, &screen, "LevelPanel", pageAt, {900, 1050});
  panel.setLocalScale(pageScales);
  const float sideX = 956 * pageScale / 2 + 80 + 165;
  const Vec2 prevAt = wide ? Vec2{-sideX, pageAt.y} : Vec2{-220, -770};
  const Vec2 nextAt = wide ? Vec2{sideX, pageAt.y} : Vec2{220, -770};
  const Vec2 totalAt = wide ? Vec2{0, -840} : Vec2{0, -640};

  Button& back = kit::button(s, &screen,
                             {"LevelSelectBackButton", {-f.width / 2 + std::max(95.f, f.width * 0.035f + 65), 810}, {130, 130}, "UI/button_round",
                              Color::white(), 0, "UI/icon_back", 0.6f},
                             switchScreens);
  Button& prev = kit::button(
      s, &screen, {"PrevPageButton", prevAt, {330, 120}, "UI/button", Color::white(), 0, "UI/icon_prev", 0.8f});
  Button& next = kit::button(
      s, &screen, {"NextPageButton", nextAt, {330, 120}, "UI/button", Color::white(), 0, "UI/icon_next", 0.8f});

  const float headerW = std::min(640.f, f.width - 250);
  Image& header = kit::image(s, &screen, {"LevelSelectHeader", {60, 810}, {headerW, 150}, "UI/panel", Color::white(), 70});
  GameObject& head = header.gameObject();
  translated(s, &head, {"LevelSelectTitle", {-60, 2}, {headerW - 190, 90}, "", 20, 64, kInk}, "menu.levels");
  Image& badge = kit::image(s, &head, {"PageBadge", {headerW / 2 - 70, 0}, {110, 110}, "UI/button_round"});
  Text& number = kit::label(s, &badge.gameObject(), {"PageNumber", {0, 4}, {80, 70}, "", 20, 60, Color::white(), 4});

  // Progress at a glance, between the page and its buttons: the stars earned, and a ring over
  // the first level not yet passed, drawn above the buttons.
  GameObject& total = kit::group(s, &screen, "StarTotalRow", totalAt, {420, 100});
  kit::image(s, &total, {"StarTotalIcon", {-150, 0}, {96, 96}, "UI/star"});
  kit::label(s, &total, {"StarTotal", {50, 2}, {290, 84}, "0/300", 20, 70, Color::white(), 5, kInk, Align::Left});
  Image& mark = kit::image(s, &screen, {"NextLevelMark", {0, 0}, {270, 320}, "UI/level_border", kNextMark, 60});
  mark.gameObject().setActive(false);
  ProgressGlance& glance = screen.add<ProgressGlance>();
  glance.starTotal = total.findChild("StarTotal")->get<Text>();
  glance.buttons = &panel;
  glance.mark = &mark.gameObject();

  LevelSelect& levels = screen.add<LevelSelect>();
  levels.buttonPanel = &panel;
  levels.pageLabel = &number;
  levels.pagePicture = &page;
  levels.passedColor = kPassed;
  levels.lockedColor = kLocked;
  levels.startLevel = [starter](int level) { starter->startLevel(level); };
  levels.levelButton = &buildLevelButton(s, templates);
  levels.levelCount = kLevelCount;
  b.levels = &levels;
  Ref<LevelSelect> menu(&levels);
  prev.setClick([menu] { menu->previousPage(); });
  next.setClick([menu] { menu->nextPage(); });

  // Slot order of the slides: 0 and 3 enter from above, 1 and 2 from below.
  b.levelSelectButtons = {&back.gameObject(), &prev.gameObject(), &next.gameObject(), &head};
}

// Drops over both screens; its editor place is the middle of the screen.
void buildSettingsPanel(Scene& s, GameObject& canvas, const Frame& f, Built& b) {
  Image& dark = kit::image(s, &canvas, {"MenuDarkness", {f.W / 2, f.H / 2}, {f.W, f.H}, "", kit::colors::shade, 0,
                                        false, false});
  dark.setAlpha(0);
  b.darkness = &dark.gameObject();

  // Tall enough for the relaxed game's switch under the Mute All row.
  const Vec2 size{std::min(820.f, f.width - 60), 1010};
  Image& panelImage = kit::image(s, &canvas, {"SettingsPanel", {f.W / 2, f.H / 2}, size, "UI/panel",
                                              Color::white(), 96, true});
  GameObject& panel = panelImage.gameObject();
  panel.setLocalScale({f.scale, f.scale, 1});
  panel.setTraceActive(true);
  b.settingsPanel = &panel;

  translated(s, &panel, {"SettingsTitle", {-30, 320}, {size.x - 340, 110}, "", 24, 80, kInk}, "settings.title");
  kit::button(s, &panel,
              {"SettingsCloseButton", {size.x / 2 - 80, 340}, {110, 110}, "UI/button_round", Color::white(), 0,
               "UI/icon_close", 0.6f},
              [] { MenuAnimations::instance->sendPopupUp(); });

  const float rowW = size.x - 140;
  addSettingsSwitches(panel, {rowW, 140, 150});

  GameObject& row = kit::group(s, &panel, "MuteRow", {0, -270}, {rowW, 140});
  kit::image(s, &row, {"Icon", {-rowW / 2 + 50, 0}, {84, 84}, "UI/icon_mute"});
  translated(s, &row, {"Label", {-rowW / 2 + 110 + (rowW - 320) / 2, 0}, {rowW - 320, 84}, "", 18, 50, kInk,
                       0, kInk, Align::Left},
             "settings.mute");
  Button& mute = kit::button(s, &row, {"MuteButton", {rowW / 2 - 70, 0}, {120, 120}, "UI/button_round",
                                       Color::white(), 0, "UI/icon_sound", 0.6f});
  // Covers the button while everything is silent, so the button itself says so.
  Image& effect = kit::image(s, &mute.gameObject(), {"MuteEffect", {0, 0}, {120, 120}, "UI/button_round",
                                                     Color::rgba8(255, 150, 160)});
  kit::image(s, &effect.gameObject(), {"Icon", {0, 0}, {72, 72}, "UI/icon_mute"});
  effect.gameObject().setActive(false);
  auto& m = mute.gameObject().add<MuteButton>();
  m.mutedIcon = &effect.gameObject();
  Ref<MuteButton> ms(&m);
  mute.setClick([ms] { ms->toggleMute(); });

  addRelaxedModeSwitch(panel, {rowW, 140, 150}, -410);
}

// The month calendar of the dailies: a round button beside the Daily button opens it over
// both screens, in the settings panel's frame, so it fits portrait and landscape alike.
void buildDailyCalendar(Scene& s, GameObject& canvas, const Frame& f, Built& b) {
  GameObject& holder = s.create("DailyCalendar");
  DailyCalendar& calendar = holder.add<DailyCalendar>();
  Ref<DailyCalendar> cal(&calendar);

  // Beside the Daily button, kept inside the screen's margins on the narrowest phones.
  const Vec2 dailySize{540, 160};
  Button& open = kit::button(s, b.dailyButton,
                             {"CalendarButton", {std::min(dailySize.x / 2 + 80, f.width * 0.46f - 62), 0}, {120, 120}, "UI/button_round",
                              Color::white(), 0, "UI/star", 0.55f},
                             [cal] { cal->open(); });
  (void)open;

  Image& dark = kit::image(s, &canvas, {"CalendarDarkness", {f.W / 2, f.H / 2}, {f.W, f.H}, "", kit::colors::shade, 0,
                                        true, false, false});
  dark.setAlpha(0.75f);
  const Vec2 size{std::min(940.f, f.width - 60), 1340};
  Image& panelImage = kit::image(s, &canvas, {"CalendarPanel", {f.W / 2, f.H / 2}, size, "UI/panel", Color::white(),
                                              96, true, true, false});
  GameObject& panel = panelImage.gameObject();
  panel.setLocalScale({f.scale, f.scale, 1});
  panel.setTraceActive(true);
  calendar.popup = &panel;
  calendar.shade = &dark.gameObject();
  calendar.play = [](const CalendarDate& day) { startDailyPuzzleOf(day); };

  const float cellW = std::min(120.f, (size.x - 80) / 7);
  const float top = size.y / 2;
  calendar.title = &kit::label(s, &panel, {"CalendarTitle", {0, top - 170}, {size.x - 440, 100}, " ", 20, 64, kInk});
  calendar.previous = &kit::button(s, &panel,
                                   {"CalendarPrevButton", {-size.x / 2 + 130, top - 170}, {130, 110}, "UI/button",
                                    Color::white(), 0, "UI/icon_prev", 0.7f},
                                   [cal] { cal->previousMonth(); });
  calendar.next = &kit::button(s, &panel,
                               {"CalendarNextButton", {size.x / 2 - 130, top - 170}, {130, 110}, "UI/button",
                                Color::white(), 0, "UI/icon_next", 0.7f},
                               [cal] { cal->nextMonth(); });
  kit::button(s, &panel,
              {"CalendarCloseButton", {size.x / 2 - 60, top - 60}, {90, 90}, "UI/button_round", Color::white(), 0,
               "UI/icon_close", 0.6f},
              [cal] { cal->close(); });

  auto columnX = [&](int c) { return (static_cast<float>(c) - 3) * cellW; };
  for (int c = 0; c < 7; ++c)
    calendar.weekdays.emplace_back(&kit::label(
        s, &panel, {"Weekday" + std::to_string(c + 1), {columnX(c), top - 285}, {cellW - 8, 60}, " ", 14, 44, kInk}));
  const float rowH = 160;
  for (int i = 0; i < DailyCalendar::kCells; ++i) {
    const Vec2 at{columnX(i % 7), top - 390 - rowH * static_cast<float>(i / 7)};
    Button& day = kit::button(s, &panel, {"CalendarDay" + std::to_string(i + 1), at, {cellW - 8, rowH - 10},
                                          "UI/panel", Color::rgba8(226, 220, 250), 20});
    day.setClick([cal, i] { cal->tapCell(i); });
    GameObject& o = day.gameObject();
    DailyCalendar::Cell cell;
    cell.button = &day;
    cell.todayMark = &kit::image(s, &o, {"TodayMark", {0, 0}, {cellW, rowH}, "UI/level_border", kNextMark, 60,
                                         false, false, false})
                          .gameObject();
    cell.number = &kit::label(s, &o, {"Number", {0, 22}, {cellW - 24, 70}, " ", 14, 56, kInk});
    cell.stars = &kit::label(s, &o, {"Stars", {0, -40}, {cellW - 16, 40}, " ", 10, 34, kPassed, 2, kInk});
    calendar.cells.push_back(cell);
  }
}

void build(Scene& s) {
  Engine& e = s.engine();
  const Frame f = frameOf(e);
  // Back in the menu, the level scene plays one of the hundred levels until the daily puzzle
  // is chosen again.
  if (!s.isLayoutCopy()) DailyPuzzle::clearChoice();

  // Tree order is waking order: the sound player and the animations set their instances
  // before anything needs them.
  levelscene::Wiring sounds{s, f.W, f.H, {}};
  levelscene::buildSounds(sounds, levelscene::Track::Menu);
  MenuAnimations& anim = s.create("MenuAnimations").add<MenuAnimations>();
  SceneSwitcher& flow = s.create("Flow").add<SceneSwitcher>();
  GameObject& selectLevel = s.create("SelectLevel");
  LevelStarter& starter = selectLevel.add<LevelStarter>();
  // The level most likely opened from here decodes while the menu's intro plays.
  selectLevel.add<LevelPrefetch>().levelCount = kLevelCount;
  LevelSelectToggle& exit = s.create("OpenLevelMenu").add<LevelSelectToggle>();

  GameObject& canvas = kit::canvas(s, "MenuCanvas", 0);
  kit::image(s, &canvas, {"Background", {f.W / 2, f.H / 2}, {f.W, f.H}, "UI/background", Color::white(), 0, false,
                          false})
      .coversRect = true;
  GameObject& templates = kit::group(s, &canvas, "Templates", {0, 0});
  templates.setActive(false);

  Built b;
  buildMainScreen(s, canvas, f, b, Ref<LevelSelectToggle>(&exit));
  buildLevelSelect(s, canvas, f, b, Ref<LevelStarter>(&starter), templates);
  buildSettingsPanel(s, canvas, f, b);
  buildDailyCalendar(s, canvas, f, b);
  QuitConfirm& quit = addQuitConfirm(s, canvas, {f.scale, f.width, {f.W / 2, f.H / 2}});
  kit::LoadingScreen loading = kit::loadingScreen(s, canvas, false);
  quit.mainScreen = b.mainScreen;
  quit.settingsPanel = b.settingsPanel;
  quit.loadingScreen = &loading.screen;
  exit.askToQuit = [confirm = Ref<QuitConfirm>(&quit)] { confirm->ask(); };

  flow.runsStartUp = false;
  flow.slider = &loading.bar;
  flow.loadingScreen = &loading.screen;
  flow.mainMenu = b.mainScreen;
  flow.levelSelect = b.levelSelect;
  starter.switcher = &flow;
  exit.mainMenu = b.mainScreen;

  anim.inMenuScene = true;
  anim.mainButtonSeconds = 0.9f;
  anim.mainButtonGap = 0.12f;
  anim.magnifiers = b.magnifiers;
  anim.mainButtons = {b.mainButtons.begin(), b.mainButtons.end()};
  anim.mainMenu = b.mainScreen;
  anim.settingsButton = b.settingsButton;
  anim.titleGraphic = b.title;
  anim.levelSelectButtons = {b.levelSelectButtons.begin(), b.levelSelectButtons.end()};
  anim.levelSelect = b.levelSelect;
  anim.darkBackground = b.darkness;
  anim.popupMenu = b.settingsPanel;
  anim.popupMenu2 = quit.panel;
  mirrorForReading(s);
}

std::vector<std::string> pictures(Engine& e) {
  std::vector<std::string> list = kit::uiSprites();
  for (const char* p : {"UI/switch_on", "UI/switch_off", "UI/icon_music", "UI/icon_sound", "UI/icon_vibration",
                        "UI/icon_settings", "UI/icon_prev", "UI/icon_rate", "UI/icon_lock", "UI/icon_mute",
                        "UI/level_border"})
    list.emplace_back(p);
  // The page the level menu opens on, so it shows at once.
  list.push_back("fakeLevels/sayfa" + std::to_string(std::max(0, LevelSelect::pageOf(e.prefs().getInt(StoredKeys::kLastLevel))) + 1));
  return list;
}

}  // namespace
}  // namespace menuscene

SceneDef menuScene() { return SceneDef{"menu", menuscene::build, menuscene::pictures}; }

}  // namespace fark::game
