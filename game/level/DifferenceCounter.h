// The heart of a level attempt, on the level object (tag "level"): counts the differences
// found, flies a star to a tick slot for each, wins the level at five and rates it by the time
// left. It also restarts, resumes and moves on to the next level inside the scene, toggles the
// pause covers and hides the in-level UI when an attempt ends.
#pragma once
#include <memory>
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/services/Review.h"
#include "platform/ui/Text.h"

namespace fark {
class Engine;
}

namespace fark::game {

class LevelClock;
class LevelSelectToggle;
class PictureLayout;

class DifferenceCounter : public Behaviour<DifferenceCounter> {
 public:
  static const char* kindName() { return "DifferenceCounter"; }
  const char* className() const override { return "DifferenceCounter"; }

  static Ref<DifferenceCounter> instance;

  std::vector<Ref<GameObject>> upperMarks;  // found marker of each difference, upper picture
  std::vector<Ref<GameObject>> lowerMarks;  // the same, lower picture
  std::vector<Ref<GameObject>> covers;      // each with a sprite: dark covers shown while paused
  Ref<Text> countText;                      // "count/5"
  static int count;                         // finds of the current attempt; outlives the scene
  Ref<GameObject> winMenu;
  Ref<GameObject> gameEndMenu;                // the end-of-game menu after the last level
  std::vector<Ref<GameObject>> stars;         // the win menu's three stars
  std::vector<Ref<GameObject>> gameEndStars;  // the end-of-game menu's three stars
  std::vector<Ref<GameObject>> ticks;         // tick slots, filled in the order of the finds
  std::vector<Ref<GameObject>> playControls;  // in-level UI hidden when an attempt ends
  int thisLevel = 0;
  Ref<LevelClock> clock;
  Ref<LevelSelectToggle> levelSelectToggle;
  Ref<PictureLayout> layout;
  int starsEarned = 0;
  ReviewService* reviewManager = nullptr;
  std::shared_ptr<ReviewInfo> reviewInfo;
  Ref<GameObject> uiParticleParent;  // parent of the flying stars
  Ref<Camera> uiParticleCamera;      // screen to world for the flying stars
  Ref<GameObject> flyingStar;        // template of the flying star

  static constexpr int kLastLevel = 100;

  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;

  // --- finding and winning ------------------------------------------------------------
  void onDifferenceFound(GameObject& click);
  Routine flyStarToTick(int count);
  void checkForWin();
  Routine startWin();
  void win();
  void winDaily();
  Routine showStars(Ref<GameObject> menu, std::vector<Ref<GameObject>> row);
  Routine requestReview();

  // --- small operations for button bindings --------------------------------------------
  void resetCount() { count = 0; }
  void resetCountFor(GameObject* /*level*/) { count = 0; }
  int foundCount() const { return count; }
  // The count is unused: button bindings pass it.
  void removeLater(GameObject& object, int count);
  void openLevelMenu();

  // --- between attempts ---------------------------------------------------------------
  void toggleCovers();
  Routine fadeCovers();
  void restartLevel(bool isResume);
  void showPlayControls(bool shown);
  void nextLevel();

  // The counter on the object tagged "level"; a failed lookup when there is none.
  static DifferenceCounter& onLevelObject(Engine& engine);
  // Stars for the seconds left: 3 from 120, 2 from 60, else 1.
  static int starsFor(int secondsLeft);

 private:
  // Stars still in the air and the routines flying them: a fresh restart takes them back,
  // or they would land on the new attempt's slots.
  std::vector<RoutineId> flights_;
  std::vector<Ref<GameObject>> starsInFlight_;
  void cancelFlights();
};

}  // namespace fark::game
