// The level scene (build index 2): two pictures through their cameras between a top and a
// bottom bar, the in-level UI over them, and the popups and end menus.
//
// Draw order: "HudCanvas" (0: background, "TopBar", "BottomBar"), the picture cameras
// "üstkamera" and "altkamera" (10), "OverlayCanvas" (20: every bar element, the flying stars,
// the cross and "-30", "Darkness", popups and end menus), "LoadingCanvas" (1000). Upper
// picture and areas on layer 10, its overlays on 9; lower on 11 and 8.
#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Scene.h"

namespace fark {
class Camera;
class GameObject;
class Slider;
class Text;
}  // namespace fark

namespace fark::game {

class GameSounds;
class MenuAnimations;
class PauseControl;
class LevelClock;
class LevelBuilder;
class PictureLayout;
class DifferenceCounter;

SceneDef levelScene();

namespace levelscene {

// The bands the layout gives the bars, in screen pixels (lower-left origin), and the sizes of
// what they hold: the bar elements are placed over them when the scene is built.
struct Bands {
  float topLow = 0, topHigh = 0;        // the top bar: from the upper picture's top to the screen's top
  float bottomLow = 0, bottomHigh = 0;  // the bottom bar: from the screen's bottom to the lower picture
  float topItem = 0;                    // height of the top bar's elements
  float slot = 0, button = 0;           // the star slots and the video buttons
  Vec2 margin;                          // kept from the screen's edges
  bool bottomInOneRow = false;          // the video buttons either side of the star row
  bool sideBySide = false;              // the pictures next to each other (a landscape screen)
};
Bands barBands(float W, float H);

// Sizes in the bars' layer: a layer 3413.333 units high scaled onto the screen, which is the
// unit the layout's bar formulas are written in.
constexpr float kBarLayerHeight = 3413.333f;
constexpr float kTopBarHeight = 341.333f;   // a tenth of the layer
constexpr float kBottomBarHeight = 354.f;   // keeps the small-screen bar standing on the bottom edge
// The picture cameras' viewport height as the scene sets it, before the layout fits them.
constexpr float kUpperViewportHeight = 0.375f;

// What one builder leaves for the others to wire.
struct Wiring {
  Scene& scene;
  float W, H;
  Bands bands;

  GameObject* topBar = nullptr;
  GameObject* bottomBar = nullptr;
  GameObject* overlay = nullptr;

  // pictures
  LevelBuilder* creator = nullptr;
  GameObject* pictures[2] = {nullptr, nullptr};
  std::vector<GameObject*> areas[2];
  std::vector<GameObject*> markers[2];
  std::vector<GameObject*> missedRings[2];
  GameObject* covers[2] = {nullptr, nullptr};
  Camera* particleCamera = nullptr;

  // bars
  GameObject* timer = nullptr;
  GameObject* timerPanel = nullptr;
  GameObject* infoPanel = nullptr;
  GameObject* levelNumber = nullptr;
  GameObject* spotText = nullptr;
  GameObject* pauseButton = nullptr;
  GameObject* hintButton = nullptr;
  GameObject* timeButton = nullptr;
  bool offersTime = true;  // the "+30" is offered: not in the relaxed game, which has no clock
  std::vector<GameObject*> slots;  // the star row
  std::vector<GameObject*> ticks;  // a filled tick in each slot
  GameObject* minus30 = nullptr;
  GameObject* particles = nullptr;
  GameObject* templates = nullptr;
  GameObject* cross = nullptr;
  GameObject* flyingStar = nullptr;

  // menus
  GameObject* darkness = nullptr;
  GameObject* pausePopup = nullptr;
  GameObject* pauseMenu = nullptr;
  GameObject* backMenu = nullptr;
  GameObject* winMenu = nullptr;
  Text* winSummary = nullptr;  // the win menu's line about the attempt
  GameObject* gameOverMenu = nullptr;
  GameObject* gameEndMenu = nullptr;
  GameObject* revealCatcher = nullptr;
  std::vector<GameObject*> winStars;
  std::vector<GameObject*> gameEndStars;

  // scripts
  GameSounds* sounds = nullptr;
  MenuAnimations* animations = nullptr;
  DifferenceCounter* counter = nullptr;
  LevelClock* clock = nullptr;
  PictureLayout* layout = nullptr;
  PauseControl* pause = nullptr;
};

// The scene's sound player; the menus and the levels each have their own music.
enum class Track { Menu, Level };
void buildSounds(Wiring& w, Track track);
void buildHud(Wiring& w);
void buildPictures(Wiring& w);
void buildBar(Wiring& w);
// Measures the bar's words ahead of buildBar, in build steps of their own.
void fitBarWords(Wiring& w);
void buildMenus(Wiring& w);
// Binds buttons and areas once every object exists.
void bindPictures(Wiring& w);
void bindMenus(Wiring& w);

}  // namespace levelscene
}  // namespace fark::game
