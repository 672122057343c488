// Every timed UI move of the menu and level scenes. In the level scene (`inMenuScene` off) it
// drops the top-bar elements in, raises the bottom-bar elements and the star row, and brings
// popups and end menus down over the dark background and up again. In the menu scene it also
// opens the remembered screen and switches between the main screen and level selection.
// Bar, popup and menu positions are world positions of the interface layer (y up from the
// screen's bottom, one unit per pixel); menu buttons move in local positions of a layout 1920
// units high centred on 0.
#pragma once
#include <array>
#include <set>
#include <vector>

#include "platform/Component.h"
#include "platform/Easing.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace fark::game {

class MenuAnimations : public Behaviour<MenuAnimations> {
 public:
  static const char* kindName() { return "MenuAnimations"; }
  const char* className() const override { return "MenuAnimations"; }

  enum class Screen { Main = 0, LevelSelect = 1 };

  static Ref<MenuAnimations> instance;

  // --- the menu scene ---------------------------------------------------------------------
  float mainButtonSeconds = 1;               // seconds a main button takes for 1297 layout units
  float mainButtonGap = 0.1f;                // real seconds between consecutive main buttons
  Ref<GameObject> magnifiers;                // the magnifying glasses
  std::vector<Ref<GameObject>> mainButtons;  // at most three, in the order they move
  Ref<GameObject> mainMenu;
  Ref<GameObject> settingsButton;
  Ref<GameObject> titleGraphic;
  std::vector<Ref<GameObject>> levelSelectButtons;  // four: 0 and 3 enter from above, 1 and 2 from below
  Ref<GameObject> levelSelect;
  std::array<Vec2, 4> levelSelectButtonsShown{};
  std::array<Vec2, 4> levelSelectButtonsHidden{};
  std::array<Vec2, 4> mainButtonsShown{};  // slots 0 to 2 main buttons, 3 settings
  std::array<Vec2, 4> mainButtonsHidden{};

  // --- the level scene --------------------------------------------------------------------
  // Slots 0 to 2 the top bar, 3 and 4 the bottom bar, 5 to 9 the star row.
  std::array<Vec2, 10> barSlotsShown{};
  std::array<Vec2, 10> barSlotsHidden{};

  bool isSwiping = false;
  bool inMenuScene = false;  // on for the menu scene's instance
  Curve buttonCurve = Curve::easeInOut();
  Curve mainButtonCurve = Curve::easeInOut();

  Ref<GameObject> darkBackground;  // the dark background behind popups, with an image
  Ref<GameObject> popupMenu;       // its scene place is where every popup and end menu shows
  Ref<GameObject> popupMenu2;
  Vec2 popupShown{};
  Vec2 popupHidden{};
  std::vector<Ref<GameObject>> topBarItems;     // the top-bar elements, at most three
  std::vector<Ref<GameObject>> bottomBarItems;  // the bottom-bar elements, at most two
  std::vector<Ref<GameObject>> starRow;         // the star row, at most five

  Screen openScreen = Screen::Main;

  void onCreate() override;
  void onFirstFrame() override;

  // --- in-game ------------------------------------------------------------------------------
  void dropTopBarIn();
  void raiseBottomBarIn();
  void raiseStarRowIn();
  void bringPopupDown();
  void sendPopupUp();
  void bringPopup2Down();
  void sendPopup2Up();
  void bringEndMenuDown(GameObject& endMenu);
  void sendEndMenuUp(GameObject& endMenu);
  // True while the win, lose or end-of-game menu is down.
  bool endMenuIsDown() const { return !endMenusDown_.empty(); }
  // True from a popup's or end menu's way down until it is sent up again: its buttons act
  // only then, so a second tap while it leaves does not act twice.
  bool isDown(const GameObject& menu) const { return endMenusDown_.count(&menu) || popupsDown_.count(&menu); }

  // --- menu ---------------------------------------------------------------------------------
  void animateMainScreen(bool forward);
  void animateLevelSelect(bool forward);
  void toggleScreens();
  Routine openMainScreenFirst();
  Routine openLevelSelectFirst();
  Routine slideMainButtonsUp();
  Routine slideMainButtonsDown();
  Routine slideLevelSelectButtonsUp();
  Routine slideLevelSelectButtonsDown();
  Routine openLevelSelect();
  Routine openMainMenu();

  // A position slot is empty while it is (0, 0); it is filled the first time it is needed.
  static bool isEmpty(Vec2 slot) { return slot.sqrMagnitude() < 1e-5f * 1e-5f; }

 private:
  enum class Next { Bottom, Stars, None };
  void popupSetup();
  void menuFirstFrame();
  // The main buttons and the settings button sliding in; the two entrances differ only in
  // how long they hold the switch back afterwards.
  Routine slideMainButtonsIn(double finalWait);
  Routine slideGroupIn(std::vector<Ref<GameObject>> group, int firstSlot, double tween, double gap, Next next,
                    const char* move);
  void showDark();
  void hideDark();
  void moveMenu(GameObject& menu, Vec3 target, const char* move, double seconds);
  Vec3 hiddenPopupPlace() const;

  std::set<const GameObject*> endMenusDown_;
  std::set<const GameObject*> popupsDown_;
};

}  // namespace fark::game
