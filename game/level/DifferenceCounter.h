// The heart of a level attempt, on the level object (tag "level"): counts the differences
// found, flies a star to a tick slot for each, wins the level at five and rates it by the time
// left. It also restarts, resumes and moves on to the next level inside the scene, toggles the
// pause covers and hides the in-level UI when an attempt ends.
//
// It publishes what happened (LevelEvents.h) and stores the hundred levels' progress; the
// sounds, the end menus, analytics, the daily record and the rating prompt listen.
#pragma once
#include <memory>
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "game/events/LevelEvents.h"

namespace fark {
class Engine;
}

namespace fark::game {

class LevelClock;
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
  std::vector<Ref<GameObject>> stars;         // the win menu's three stars (the end menus light them)
  std::vector<Ref<GameObject>> ticks;         // tick slots, filled in the order of the finds
  std::vector<Ref<GameObject>> playControls;  // in-level UI hidden when an attempt ends
  int thisLevel = 0;
  Ref<LevelClock> clock;
  Ref<PictureLayout> layout;
  int starsEarned = 0;
  int wrongTaps = 0;  // of the current attempt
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
  // Time ran out (the clock tells): the attempt ends unwon.
  void lose();
  void countWrongTap() { ++wrongTaps; }
  // Won or lost, until the next attempt begins: the back key must not pause it again.
  bool attemptOver() const { return attemptOver_; }
  // The missed differences were shown after this attempt was lost: it is over for good, can
  // be restarted but not resumed, and a win of it would store nothing.
  bool answersSeen() const { return answersSeen_; }
  PlayedLevel played() const;

  // --- small operations for button bindings --------------------------------------------
  void resetCount() { count = 0; }
  void resetCountFor(GameObject* /*level*/) { count = 0; }
  int foundCount() const { return count; }
  // The count is unused: button bindings pass it.
  void removeLater(GameObject& object, int count);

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
  bool attemptOver_ = false;
  bool answersSeen_ = false;
};

}  // namespace fark::game
